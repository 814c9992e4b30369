#pragma once
// What the host does with a tool's answer besides drawing it: the records that tell it to do
// nothing, to delete the selection, to show a message, or to run a tool again.

#include <string>
#include <vector>

namespace hostsim {

struct AnswerControl {
  bool NotExecuted = false;          ///< the first line is still "hq": 未実行, nothing is drawn
  bool DeleteSelection = false;      ///< "hd": the selection goes before the answer is drawn
  std::vector<std::string> Errors;   ///< "he<message>", shown as an error
  std::vector<std::string> Notices;  ///< "h#<message>", shown as a notice
  bool RunAgain = false;             ///< "hr"
  std::string RunNext;               ///< "h/NAME.BAT"
  /// The answer's other lines, the ones the host draws (none when not executed).
  std::vector<std::u16string> Drawn;
};

/// Sorts an answer's lines as the host reads them back.
AnswerControl ReadAnswerControl(const std::vector<std::u16string>& lines);

/// The lines a user sees for the control records, e.g. "error (he): …", "the selection is
/// deleted (hd)"; empty when there are none.
std::vector<std::string> DescribeControl(const AnswerControl& control);

}  // namespace hostsim
