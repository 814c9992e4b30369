#pragma once
// Whether bytes are UTF-8: the selection file and the BAT are told apart from code page 932 by it.

#include <string>

namespace hostsim {

/// True when all of bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above
/// U+10FFFF); ASCII is.
bool IsUtf8(const std::string& bytes);

}  // namespace hostsim
