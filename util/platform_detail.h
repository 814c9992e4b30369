#pragma once
// What the two platform files share with platform_common.cpp. Not for use outside util/.

#include <cstddef>
#include <functional>
#include <string>

#include "util/platform.h"

namespace util::detail {

/// Appends the ANSI code page bytes decoded to UTF-16 (platform file; no ASCII shortcut).
void AppendAnsi(const char* bytes, std::size_t length, std::u16string& out);

/// Decodes a whole file's bytes: byte-order mark, code page, line breaks.
LoadedText DecodeTextFile(const std::string& bytes);
/// The bytes of a saved file: optional UTF-8 byte-order mark, CR LF after every line.
std::string EncodeTextFile(const std::vector<std::u16string>& lines, bool utf8);

/// Writes bytes through sink (which writes all it is given or returns false). With the test
/// seam set, goes byte by byte and asks it before each one.
bool WriteThroughFaults(const std::string& bytes,
                        const std::function<bool(const char* data, std::size_t length)>& sink);
/// Whether the test seam lets the finished temporary file replace the target.
bool ReplaceAllowed();

/// The probe a test put in place of the keyboard, or null.
const std::function<bool()>& EscapeProbe();

/// A temporary name beside path that no other save (of this or another process) uses.
std::u16string TemporaryNameFor(const std::u16string& path, unsigned long processId);

}  // namespace util::detail
