/*
 * Splits a tool's answer into control records and lines left to draw, in ReadAnswerControl, and
 * words those records for the user in DescribeControl, which leaves the drawn lines out.
 */
#include "tools/Answer.h"

#include "util/Text.h"

namespace hostsim {

namespace {

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  // A text shorter than the prefix compares unequal, so no length check is needed.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

AnswerControl ReadAnswerControl(const std::vector<std::u16string>& lines) {
  AnswerControl control;
  // "hq" counts only as the first line; further down it falls through to Drawn. An empty answer is
  // treated as not executed too.
  if (lines.empty() || lines[0] == u"hq") {
    control.NotExecuted = true;
    return control;
  }
  for (const std::u16string& line : lines) {
    if (line == u"hd") {
      control.DeleteSelection = true;
    } else if (StartsWith(line, u"he")) {
      control.Errors.push_back(util::ToUtf8(line.substr(2)));
    } else if (StartsWith(line, u"h#")) {
      control.Notices.push_back(util::ToUtf8(line.substr(2)));
    } else if (line == u"hr") {
      control.RunAgain = true;
    } else if (StartsWith(line, u"h/")) {
      // A later "h/" replaces an earlier one, and a bare "h/" leaves this empty, which
      // DescribeControl takes as none.
      control.RunNext = util::ToUtf8(line.substr(2));
    } else {
      control.Drawn.push_back(line);
    }
  }
  return control;
}

std::vector<std::string> DescribeControl(const AnswerControl& control) {
  std::vector<std::string> lines;
  if (control.NotExecuted) lines.push_back("未実行: the answer still starts with \"hq\"");
  if (control.DeleteSelection) lines.push_back("the selection is deleted (hd)");
  for (const std::string& e : control.Errors) lines.push_back("error (he): " + e);
  for (const std::string& n : control.Notices) lines.push_back("notice (h#): " + n);
  if (control.RunAgain) lines.push_back("the host would run the tool again (hr); hostsim does not");
  if (!control.RunNext.empty()) {
    lines.push_back("the host would run " + control.RunNext + " next (h/); hostsim does not");
  }
  return lines;
}

}  // namespace hostsim
