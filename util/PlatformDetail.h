#pragma once
// What the two platform files share with PlatformCommon.cpp. Not for use outside util/.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "util/Platform.h"

namespace util::detail {

/// Appends the ANSI code page bytes decoded to UTF-16 (platform file; no ASCII shortcut).
void AppendAnsi(const char* bytes, std::size_t length, std::u16string& out);

/// A file read from its start to its end in pieces (platform file).
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// Opens a file (not a folder) for reading; false when it is missing or cannot be opened.
  bool Open(const std::u16string& path);
  /// Reads up to size bytes at buffer: the number read, 0 at the end, -1 on an error.
  std::ptrdiff_t Read(char* buffer, std::size_t size);
  /// The system's error code of the last Open or Read that failed.
  unsigned long Error() const { return error_; }

 private:
  std::intptr_t handle_ = -1;
  unsigned long error_ = 0;
};

/// Decodes the bytes of a UTF-16 file (after its byte-order mark) whole, line by line.
void DecodeUtf16Lines(const char* bytes, std::size_t size, bool bigEndian,
                      const TextLineSink& onLine);

/// Decodes ANSI code page or UTF-8 bytes line by line as they arrive: passes on every line whose
/// break is in bytes (all of them when atEnd) and returns how many bytes those took; the rest
/// must come again, with more behind it.
std::size_t DecodeByteLines(const char* bytes, std::size_t size, bool atEnd, bool utf8,
                            const TextLineSink& onLine);

/// Takes bytes for the file; writes all it is given or returns false.
using ByteSink = std::function<bool(const char* data, std::size_t length)>;

/// What stopped the bytes of a file on their way out.
enum class WriteStop {
  None,    ///< all written
  System,  ///< the sink failed: the system's last error says why
  Seam,    ///< the test seam refused: SeamCause() says why
  Memory,  ///< memory ran out while encoding
};

/// Writes the bytes of a saved file (optional UTF-8 byte-order mark, CR LF after every line)
/// through sink, encoded a chunk at a time. With the test seam set, goes byte by byte and asks
/// it before each one.
WriteStop WriteTextLines(const std::vector<std::u16string>& lines, bool utf8, const ByteSink& sink);
/// Whether the test seam lets the finished temporary file replace the target.
bool ReplaceAllowed();
/// The cause a failure of the test seam stands for.
SaveCause SeamCause();

/// A system error code (errno / GetLastError) and the cause a user can act on.
struct ErrorCause {
  unsigned long Code;
  SaveCause Cause;
};
/// A fixed table of ErrorCause, walked without allocating: memory may be what ran out.
struct ErrorCauseTable {
  const ErrorCause* First;
  std::size_t Count;
  const ErrorCause* begin() const { return First; }
  const ErrorCause* end() const { return First + Count; }
};
/// The system's errors a save meets, by cause; the first of each cause stands for it when the
/// test seam fails a save (platform file).
ErrorCauseTable ErrorCauses();
/// The system's own text for an error code, without a closing line break (platform file).
std::u16string SystemText(unsigned long code);

/// The error of a failed save: the cause of a system error code and the system's text for it.
SaveError ErrorFromSystem(unsigned long code);
/// The error a fault of that cause gives on this system, for the test seam.
SaveError ErrorFromCause(SaveCause cause);
/// Fills *err (when given) and returns whether the save succeeded.
bool Report(SaveError* err, SaveError error);

/// The error of a failed load: what the cause of a system error code means for a file being
/// read, and the system's text for it.
LoadError LoadErrorFromSystem(unsigned long code);
/// The error a read fault of that cause gives on this system, for the test seam.
LoadError LoadErrorFromCause(LoadCause cause);

/// The probe a test put in place of the keyboard, or null.
const std::function<bool()>& EscapeProbe();

/// A temporary name beside path that no other save (of this or another process) uses.
std::u16string TemporaryNameFor(const std::u16string& path, unsigned long processId);

}  // namespace util::detail
