#pragma once
// The selection a user gives hostsim (--selection): host records, one a line, in UTF-8 or in
// the host's own code page 932, whichever the bytes are.

#include <string>
#include <vector>

namespace hostsim {

/// Whether each line must be one of the host's records, or is taken as it is (to try a tool on
/// input the host would never write, as far as the host's own reading tolerates it).
enum class SelectionCheck { Records, AsGiven };

/// Reads the selection file's lines. UTF-8 when the file starts with a byte-order mark or all of
/// it is valid UTF-8, else code page 932 (UTF-16 with a byte-order mark is taken too). False,
/// with one sentence in error, when the file cannot be read, when a line holds bytes that are
/// neither, or (with SelectionCheck::Records) when a line is none of the host's records; the
/// sentence then names the file, the line (counted from 1), and for a record, the line itself
/// and what was expected.
bool ReadSelectionFile(const std::string& file, std::vector<std::u16string>& lines,
                       std::string& error, SelectionCheck check = SelectionCheck::Records);

/// The option of prepare and run that takes a selection as it is, and its help.
constexpr const char* kSelectionAsGivenOption = "--selection-as-given";
constexpr const char* kSelectionAsGivenHelp =
    "take the selection's lines as they are, unchecked (a tool's odd input)";

}  // namespace hostsim
