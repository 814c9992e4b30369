#pragma once
// The selection a user gives hostsim (--selection): host records, one a line, in UTF-8 or in
// the host's own code page 932, whichever the bytes are.

#include <string>
#include <vector>

namespace hostsim {

/// Reads the selection file's lines. UTF-8 when the file starts with a byte-order mark or all of
/// it is valid UTF-8, else code page 932 (UTF-16 with a byte-order mark is taken too). False,
/// with one sentence in error, when the file cannot be read, or when a line holds bytes that are
/// neither (then the sentence names the line, counted from 1).
bool ReadSelectionFile(const std::string& file, std::vector<std::u16string>& lines,
                       std::string& error);

}  // namespace hostsim
