#pragma once
// What hostsim finds in a tool's BAT beyond its directives: how it is saved, what its prompts
// show, and whether its program line lets the host wait for the answer. A fault changes what
// the host answers; a warning changes only what the user sees.

#include <string>
#include <vector>

#include "tools/BatDirectives.h"

namespace hostsim {

/// How the BAT is saved, where the host would show it otherwise than written: lines ending in LF
/// alone, a UTF-8 byte-order mark, or UTF-8 text with non-ASCII characters (the host reads
/// code page 932). One warning each; none for a file that cannot be read.
std::vector<std::string> CheckBatSaving(const std::string& batFile);

/// Every warning about the BAT that leaves the host's answer as it is: its saving and its
/// prompts (CheckPrompts).
std::vector<std::string> BatWarnings(const std::string& batFile);

/// The fault of a program line that does not wait for the tool: the host reads the file back
/// before the tool has answered. Empty when the line waits (or there is none).
std::string ProgramLineFault(const BatProgram& program);

}  // namespace hostsim
