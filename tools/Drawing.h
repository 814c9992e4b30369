#pragma once
// A drawing: exchange files read one after the other, as the host would have drawn them. A
// drawing file is such a sequence kept in one file: for every run, the host's file (the
// environment the answer was drawn in) followed by the tool's answer.

#include <string>
#include <vector>

class TJGdata;

namespace hostsim {

/// Reads the files in order into jg as if they were one exchange file, so that an environment
/// given early (scales, text types) applies to the entities that follow. False, with the reason
/// in error, when a file is missing or cannot be read.
bool ReadDrawing(const std::vector<std::string>& files, TJGdata& jg, std::string& error);

/// Appends lines to the drawing file, creating it when missing; written as UTF-8 with a
/// byte-order mark whatever the encodings of the pieces. False when it could not be written.
bool AppendToDrawing(const std::string& drawing, const std::vector<std::u16string>& lines);

}  // namespace hostsim
