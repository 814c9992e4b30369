#pragma once
// The platform seam: every service of the operating system the core needs, one function each,
// with a POSIX and a Win32 body chosen by the build. Paths are UTF-16 everywhere.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "util/LoadError.h"
#include "util/SaveError.h"

namespace util {

enum class TextEncoding { AnsiCodePage, Utf8Bom, Utf16LE, Utf16BE };

struct LoadedText {
  bool Ok = false;  ///< false when the file could not be read at all
  TextEncoding Encoding = TextEncoding::AnsiCodePage;
  std::vector<std::u16string> Lines;  ///< split at CR LF, lone CR and lone LF
  LoadError Error;                    ///< why it could not be read (Cause None when Ok)
};

/// Reads a whole text file. Encoding from a byte-order mark, else the ANSI code page (on Linux
/// code page 932). Invalid sequences decode to U+FFFD. A final line break adds no empty line.
LoadedText LoadTextFile(const std::u16string& path);

/// Receives one decoded line: its units, without the line break, valid only during the call.
using TextLineSink = std::function<void(const char16_t* units, std::size_t length)>;

/// Reads a text file as LoadTextFile does, but hands each line to onLine as soon as it is decoded
/// instead of keeping them all, so a big file costs hardly more memory than what the caller
/// makes of it. The file is read to its end before the first line goes out: a file that cannot
/// be read passes on no line. Before the first line, encoding is set and onLineCount (when given)
/// gets the number of lines as its line breaks count them. False when the file could not be read;
/// err, when given, then says why (cause None after a success).
bool ReadTextLines(const std::u16string& path, TextEncoding& encoding, const TextLineSink& onLine,
                   const std::function<void(std::size_t lines)>& onLineCount = nullptr,
                   LoadError* err = nullptr);

/// Writes lines with CR LF after each, as UTF-8 with BOM (utf8 true) or in the ANSI code page,
/// atomically: a temporary file in the same folder, flushed, then moved over the target.
/// On failure the old file stays byte for byte, no temporary file remains, and false is returned.
/// On Windows a read-only target is never replaced: that fails like any other write.
/// When err is given, it receives why the save failed (cause None after a success).
bool SaveTextFile(const std::u16string& path, const std::vector<std::u16string>& lines, bool utf8,
                  SaveError* err = nullptr);

/// Whether a file (not a folder) of that name exists, links followed; false for an empty name.
bool FileIsPresent(const std::u16string& name);
/// Deletes the file; false for an empty name or when the system refuses.
bool RemoveFile(const std::u16string& name);

/// Whether the Escape key is held down now (always false off Windows unless a test replaces it).
bool EscapePressed();

/// Test seams. A null function restores the real behaviour.
void SetEscapeProbeForTesting(std::function<bool()> probe);
/// Called with the number of bytes about to be written so far; returning false makes the write
/// fail at that point (byte offset), or at the final replace when offset == SIZE_MAX. The failed
/// save reports `cause`, with the system's text for a fault of that kind.
void SetWriteFaultForTesting(std::function<bool(std::size_t offset)> allowWrite,
                             SaveCause cause = SaveCause::DiskFull);
/// Called before each read of a file that is read as text, with the pass (0: proving the file
/// readable and counting its lines, 1: decoding it) and the bytes of that pass read so far;
/// returning false makes that read fail, and the load reports `cause`, with the system's text for a
/// fault of that kind.
void SetReadFaultForTesting(std::function<bool(int pass, std::size_t offset)> allowRead,
                            LoadCause cause = LoadCause::Other);

/// Encoding helpers shared by the loader, the saver and tests.
std::u16string DecodeAnsi(const std::string& bytes);
std::string EncodeAnsi(const std::u16string& text);

}  // namespace util
