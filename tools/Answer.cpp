/*
 * Splits a tool's answer into control records and lines to draw, then words those records for a
 * user. ReadAnswerControl fills an AnswerControl in one pass, and DescribeControl turns it into
 * messages without acting on it. A line that matches no record goes to drawn unchanged and in
 * order, unless the answer is empty or still begins with "hq".
 */
#include "tools/Answer.h"

#include "util/Text.h"

namespace hostsim {

namespace {

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  // compare stops at the end of a shorter text, which then simply counts as unequal.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

AnswerControl ReadAnswerControl(const std::vector<std::u16string>& lines) {
  AnswerControl control;
  if (lines.empty() || lines[0] == u"hq") {
    control.notExecuted = true;
    return control;
  }
  for (const std::u16string& line : lines) {
    if (line == u"hd") {
      control.deleteSelection = true;
    } else if (StartsWith(line, u"he")) {
      control.errors.push_back(util::ToUtf8(line.substr(2)));
    } else if (StartsWith(line, u"h#")) {
      control.notices.push_back(util::ToUtf8(line.substr(2)));
    } else if (line == u"hr") {
      control.runAgain = true;
    } else if (StartsWith(line, u"h/")) {
      // A later record replaces an earlier one: "h/A.BAT" followed by "h/B.BAT" leaves B.BAT.
      control.runNext = util::ToUtf8(line.substr(2));
    } else {
      control.drawn.push_back(line);
    }
  }
  return control;
}

std::vector<std::string> DescribeControl(const AnswerControl& control) {
  std::vector<std::string> lines;
  if (control.notExecuted) lines.push_back("未実行: the answer still starts with \"hq\"");
  if (control.deleteSelection) lines.push_back("the selection is deleted (hd)");
  for (const std::string& e : control.errors) lines.push_back("error (he): " + e);
  for (const std::string& n : control.notices) lines.push_back("notice (h#): " + n);
  if (control.runAgain) lines.push_back("the host would run the tool again (hr); hostsim does not");
  if (!control.runNext.empty()) {
    lines.push_back("the host would run " + control.runNext + " next (h/); hostsim does not");
  }
  return lines;
}

}  // namespace hostsim
