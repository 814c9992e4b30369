#pragma once
// The records a selection may hold: what the host writes after its "#" line, each checked for its
// tag, its number of fields, numbers where numbers go and the quote before a text, so that a typo
// in a test's selection is refused instead of reaching the tool as another, plausible entity.

#include <string>

namespace hostsim {

/// What is wrong with one line of a selection, as "expected <the record's form> (<what the line
/// has instead>)"; empty when the line is one of the host's records.
std::string SelectionRecordProblem(const std::u16string& line);

}  // namespace hostsim
