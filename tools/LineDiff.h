#pragma once
// The lines in which an expected text and the one a run gave differ, for a test's failure.

#include <string>
#include <vector>

namespace hostsim {

/// The differences as hunks, each a line "@@ line N" (N the line of the expected text's file,
/// the first expected line being on firstLine; for lines only added, the line they come before)
/// followed by the expected lines that are not in actual ("- …") and the actual lines that are
/// not expected ("+ …"). Lines both have in the same order are left out. Empty when the two are
/// equal.
std::vector<std::string> DiffLines(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual,
                                   std::size_t firstLine = 1);

}  // namespace hostsim
