#pragma once
// The "REM #…" directives of a tool's BAT file, which tell the host what to ask for and what to
// write into JWC_TEMP.TXT before it starts the tool.

#include <string>
#include <vector>

namespace hostsim {

/// The directives of the BAT (the text after "#" up to the first blank: "jww", "cd", "h0",
/// "zw", "1<prompt>", "e"), in order. Only lines whose "#" stands within their first 10 bytes
/// (in the BAT's code page) count, as the host reads them; reading stops at "#e".
/// False when the file cannot be read.
bool ReadBatDirectives(const std::string& batFile, std::vector<std::string>& directives);

/// What the host would do differently from hostsim's assumptions (one indicated point, no
/// selection, widths, Windows records, the BAT's folder as the current one): one line per
/// problem; fatal is set when the tool could not find or answer the exchange file at all.
std::vector<std::string> CheckBatDirectives(const std::vector<std::string>& directives,
                                            bool& fatal);

}  // namespace hostsim
