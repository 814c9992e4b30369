// The parts of saving text files that are the same on every platform (the encodings of the
// lines, the test seams), and the loader built on the line decoder.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "util/PlatformDetail.h"
#include "util/Text.h"

namespace util {

namespace {

std::function<bool()> escapeProbe;
std::function<bool(std::size_t)> writeFault;
std::function<bool(int, std::size_t)> readFault;
SaveCause writeFaultCause = SaveCause::DiskFull;
LoadCause readFaultCause = LoadCause::Other;

}  // namespace

std::u16string DecodeAnsi(const std::string& bytes) {
  std::u16string text;
  unsigned char bits = 0;
  for (char byte : bytes) bits |= static_cast<unsigned char>(byte);
  if (bits & 0x80) {
    detail::AppendAnsi(bytes.data(), bytes.size(), text);
  } else {
    text.assign(bytes.begin(), bytes.end());
  }
  return text;
}

void SetEscapeProbeForTesting(std::function<bool()> probe) { escapeProbe = std::move(probe); }

void SetWriteFaultForTesting(std::function<bool(std::size_t offset)> allowWrite, SaveCause cause) {
  writeFault = std::move(allowWrite);
  writeFaultCause = cause;
}

void SetReadFaultForTesting(std::function<bool(int pass, std::size_t offset)> allowRead,
                            LoadCause cause) {
  readFault = std::move(allowRead);
  readFaultCause = cause;
}

namespace {

// The file in one of the two passes over it (0: proving it, 1: decoding it), keeping why the
// last open or read failed. A read the seam refuses fails like one the system refuses.
class PassReader {
 public:
  explicit PassReader(int pass) : pass_(pass) {}

  bool Open(const std::u16string& path) {
    if (file_.Open(path)) return true;
    error_ = detail::LoadErrorFromSystem(file_.Error());
    return false;
  }
  /// Up to size bytes at buffer, offset bytes into the pass: the number read, 0 at the end, -1
  /// on an error.
  std::ptrdiff_t Read(char* buffer, std::size_t size, std::size_t offset) {
    if (readFault && !readFault(pass_, offset)) {
      error_ = detail::LoadErrorFromCause(readFaultCause);
      return -1;
    }
    const std::ptrdiff_t count = file_.Read(buffer, size);
    if (count < 0) error_ = detail::LoadErrorFromSystem(file_.Error());
    return count;
  }
  const LoadError& Error() const { return error_; }

 private:
  detail::InputFile file_;
  int pass_;
  LoadError error_;
};

// Bytes read from a file at a time: small enough to stay in the cache, large enough that the
// system calls do not count.
constexpr std::size_t kReadPiece = std::size_t{1} << 20;

bool StartsWith(const char* bytes, std::size_t size, const char* prefix, std::size_t length) {
  return size >= length && std::memcmp(bytes, prefix, length) == 0;
}

// Adds the number of LF and of CR bytes in bytes[0, size) to lineFeeds and returns.
void CountBreaks(const char* bytes, std::size_t size, std::size_t& lineFeeds,
                 std::size_t& returns) {
  std::size_t k = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time, counted in byte lanes that are summed before they can overflow.
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  while (k + 16 <= size) {
    __m128i lfLanes = zero;
    __m128i crLanes = zero;
    for (int round = 0; round < 255 && k + 16 <= size; ++round, k += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
      lfLanes = _mm_sub_epi8(lfLanes, _mm_cmpeq_epi8(block, lf));
      crLanes = _mm_sub_epi8(crLanes, _mm_cmpeq_epi8(block, cr));
    }
    const __m128i lfSums = _mm_sad_epu8(lfLanes, zero);
    const __m128i crSums = _mm_sad_epu8(crLanes, zero);
    lineFeeds += static_cast<std::size_t>(_mm_cvtsi128_si32(lfSums) +
                                          _mm_cvtsi128_si32(_mm_srli_si128(lfSums, 8)));
    returns += static_cast<std::size_t>(_mm_cvtsi128_si32(crSums) +
                                        _mm_cvtsi128_si32(_mm_srli_si128(crSums, 8)));
  }
#endif
  for (; k < size; ++k) {
    lineFeeds += bytes[k] == '\n';
    returns += bytes[k] == '\r';
  }
}

TextEncoding EncodingOf(const char* head, std::size_t size) {
  if (StartsWith(head, size, "\xEF\xBB\xBF", 3)) return TextEncoding::Utf8Bom;
  if (StartsWith(head, size, "\xFF\xFE", 2)) return TextEncoding::Utf16LE;
  if (StartsWith(head, size, "\xFE\xFF", 2)) return TextEncoding::Utf16BE;
  return TextEncoding::AnsiCodePage;
}

// What the first pass over a file found: its encoding, its size and its line breaks.
struct FileSurvey {
  TextEncoding Encoding = TextEncoding::AnsiCodePage;
  std::size_t Bytes = 0;
  std::size_t Lines = 0;  ///< as its line breaks count them
};

// Reads the file once to its end without keeping it, so that a file that cannot be read is known
// before any line goes out; finds its encoding and counts its line breaks. False when it cannot.
bool SurveyFile(PassReader& file, const std::u16string& path, char* buffer, FileSurvey& survey) {
  if (!file.Open(path)) return false;
  char head[3];
  std::size_t headSize = 0;
  std::size_t total = 0;
  std::size_t lineFeeds = 0;
  std::size_t returns = 0;
  for (;;) {
    const std::ptrdiff_t count = file.Read(buffer, kReadPiece, total);
    if (count < 0) return false;
    if (count == 0) break;
    const auto size = static_cast<std::size_t>(count);
    while (headSize < sizeof head && headSize < total + size) {
      head[headSize] = buffer[headSize - total];
      ++headSize;
    }
    CountBreaks(buffer, size, lineFeeds, returns);
    total += size;
  }
  survey.Encoding = EncodingOf(head, headSize);
  survey.Bytes = total;
  survey.Lines = std::max(lineFeeds, returns) + 1;
  return true;
}

// The host never writes UTF-16; such a file is read whole and then decoded.
bool DecodeUtf16File(PassReader& file, char* buffer, const FileSurvey& survey,
                     const TextLineSink& onLine) {
  std::string bytes;
  bytes.reserve(survey.Bytes);
  for (std::ptrdiff_t count; (count = file.Read(buffer, kReadPiece, bytes.size())) != 0;) {
    if (count < 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  if (bytes.size() >= 2) {
    detail::DecodeUtf16Lines(bytes.data() + 2, bytes.size() - 2,
                             survey.Encoding == TextEncoding::Utf16BE, onLine);
  }
  return true;
}

// Code page or UTF-8 bytes, decoded a piece at a time: each line goes out as soon as its break
// has been read, and only a line longer than the buffer makes it grow.
bool DecodeByteFile(PassReader& file, std::unique_ptr<char[]> buffer, bool utf8,
                    const TextLineSink& onLine) {
  std::size_t capacity = kReadPiece;
  std::size_t used = 0;
  std::size_t begin = 0;
  bool markSkipped = !utf8;
  std::size_t decodedBefore = 0;  // bytes of the file already moved out of the buffer
  for (;;) {
    if (used == capacity) {
      // One line longer than the buffer: room for the rest of it.
      std::unique_ptr<char[]> larger(new char[capacity * 2]);
      std::memcpy(larger.get(), buffer.get(), used);
      buffer = std::move(larger);
      capacity *= 2;
    }
    const std::ptrdiff_t count =
        file.Read(buffer.get() + used, capacity - used, decodedBefore + used);
    if (count < 0) return false;
    used += static_cast<std::size_t>(count);
    const bool atEnd = count == 0;
    if (!markSkipped) {
      if (used < 3 && !atEnd) continue;
      if (StartsWith(buffer.get(), used, "\xEF\xBB\xBF", 3)) begin = 3;
      markSkipped = true;
    }
    begin += detail::DecodeByteLines(buffer.get() + begin, used - begin, atEnd, utf8, onLine);
    if (atEnd) return true;
    // The start of a line whose end has not been read yet moves to the front.
    std::memmove(buffer.get(), buffer.get() + begin, used - begin);
    decodedBefore += begin;
    used -= begin;
    begin = 0;
  }
}

bool Failed(LoadError* err, const LoadError& error) {
  if (err != nullptr) *err = error;
  return false;
}

}  // namespace

bool ReadTextLines(const std::u16string& path, TextEncoding& encoding, const TextLineSink& onLine,
                   const std::function<void(std::size_t lines)>& onLineCount, LoadError* err) {
  // The file is read twice, a piece at a time, so that no copy of it is ever held whole: the
  // first time proves it can be read to its end, the second time decodes it.
  std::unique_ptr<char[]> buffer(new char[kReadPiece]);
  FileSurvey survey;
  {
    PassReader proving(0);  // closed before the file is opened again
    if (!SurveyFile(proving, path, buffer.get(), survey)) return Failed(err, proving.Error());
  }
  encoding = survey.Encoding;
  if (onLineCount) onLineCount(survey.Lines);

  PassReader file(1);
  bool read = file.Open(path);
  if (read && (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)) {
    read = DecodeUtf16File(file, buffer.get(), survey, onLine);
  } else if (read) {
    read = DecodeByteFile(file, std::move(buffer), encoding == TextEncoding::Utf8Bom, onLine);
  }
  if (!read) return Failed(err, file.Error());
  if (err != nullptr) *err = LoadError{};
  return true;
}

LoadedText LoadTextFile(const std::u16string& path) {
  LoadedText loaded;
  loaded.Ok = ReadTextLines(
      path, loaded.Encoding,
      [&loaded](const char16_t* units, std::size_t length) {
        loaded.Lines.emplace_back(units, length);
      },
      [&loaded](std::size_t lines) { loaded.Lines.reserve(lines); }, &loaded.Error);
  return loaded;
}

namespace detail {

namespace {

// Bytes encoded before they go to the file in one write: small enough to stay in the cache,
// large enough that the system calls do not count.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Narrows a line of units below 0x80 into bytes at out; false (with out partly written) when
// the line has another unit.
bool NarrowAscii(const char16_t* units, std::size_t length, char* out) {
  std::size_t k = 0;
#if defined(__SSE2__)
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i zero = _mm_setzero_si128();
  for (; k + 8 <= length; k += 8) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + k));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(block, high), zero)) != 0xFFFF)
      return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(block, zero));
  }
#endif
  for (; k < length; ++k) {
    if (units[k] >= 0x80) return false;
    out[k] = static_cast<char>(units[k]);
  }
  return true;
}

// Collects encoded bytes and passes them on a chunk at a time, through the write-fault seam.
class ChunkWriter {
 public:
  explicit ChunkWriter(const ByteSink& sink) : sink_(sink), buffer_(new char[kChunkBytes]) {}

  /// Room for length bytes at the end of the buffer, or null when they do not fit even in an
  /// empty one (or passing on the full buffer failed).
  char* Room(std::size_t length) {
    if (used_ + length > kChunkBytes && !Flush()) return nullptr;
    return length <= kChunkBytes ? buffer_.get() + used_ : nullptr;
  }
  void Commit(std::size_t length) { used_ += length; }

  bool Put(const char* data, std::size_t length) {
    while (length > 0) {
      if (used_ == kChunkBytes && !Flush()) return false;
      const std::size_t part = std::min(length, kChunkBytes - used_);
      std::memcpy(buffer_.get() + used_, data, part);
      used_ += part;
      data += part;
      length -= part;
    }
    return true;
  }

  /// Passes on what was collected. After a failure nothing more goes out.
  bool Flush() {
    failed_ = failed_ || !Pass(buffer_.get(), used_);
    used_ = 0;
    return !failed_;
  }
  bool Failed() const { return failed_; }
  /// Why it failed: the sink, or the seam.
  WriteStop Stop() const {
    if (!failed_) return WriteStop::None;
    return seamRefused_ ? WriteStop::Seam : WriteStop::System;
  }

 private:
  bool Pass(const char* data, std::size_t length) {
    if (length == 0) return true;
    if (!writeFault) {
      offset_ += length;
      return sink_(data, length);
    }
    // The seam is asked for every byte, at its offset in the whole file; the bytes it allows
    // are written, and the write fails at the first one it refuses.
    std::size_t allowed = 0;
    while (allowed < length && writeFault(offset_ + allowed)) ++allowed;
    const bool written = allowed == 0 || sink_(data, allowed);
    offset_ += allowed;
    seamRefused_ = written && allowed < length;
    return written && allowed == length;
  }

  const ByteSink& sink_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t offset_ = 0;
  bool failed_ = false;
  bool seamRefused_ = false;
};

}  // namespace

WriteStop WriteTextLines(const std::vector<std::u16string>& lines, bool utf8,
                         const ByteSink& sink) {
  try {
    ChunkWriter writer(sink);
    if (utf8 && !writer.Put("\xEF\xBB\xBF", 3)) return writer.Stop();
    for (const auto& line : lines) {
      // Most lines are ASCII: narrowed straight into the chunk, with their line break.
      char* room = writer.Room(line.size() + 2);
      if (writer.Failed()) return writer.Stop();
      if (room != nullptr && NarrowAscii(line.data(), line.size(), room)) {
        room[line.size()] = '\r';
        room[line.size() + 1] = '\n';
        writer.Commit(line.size() + 2);
        continue;
      }
      std::string bytes = utf8 ? ToUtf8(line) : EncodeAnsi(line);
      bytes += "\r\n";
      if (!writer.Put(bytes.data(), bytes.size())) return writer.Stop();
    }
    writer.Flush();
    return writer.Stop();
  } catch (const std::bad_alloc&) {
    // Out of memory while encoding: the write fails like any other.
    return WriteStop::Memory;
  } catch (const std::length_error&) {
    // A line whose encoding is longer than a string can hold: memory by another name. Nothing
    // else here throws (the platforms' sinks report their failures as results).
    return WriteStop::Memory;
  }
}

bool ReplaceAllowed() { return !writeFault || writeFault(SIZE_MAX); }

SaveCause SeamCause() { return writeFaultCause; }

SaveError ErrorFromSystem(unsigned long code) {
  SaveCause cause = SaveCause::Other;
  for (const ErrorCause& known : ErrorCauses()) {
    if (known.Code == code) {
      cause = known.Cause;
      break;
    }
  }
  return SaveError{cause, SystemText(code)};
}

namespace {

// What a system error a save can meet means when the file is being read instead.
LoadCause LoadCauseOf(SaveCause cause) {
  switch (cause) {
    case SaveCause::AccessDenied:
      return LoadCause::AccessDenied;
    case SaveCause::SharingViolation:
      return LoadCause::SharingViolation;
    case SaveCause::PathMissing:
      return LoadCause::Missing;
    case SaveCause::OutOfMemory:
      return LoadCause::OutOfMemory;
    default:
      return LoadCause::Other;
  }
}

}  // namespace

LoadError LoadErrorFromSystem(unsigned long code) {
  const SaveError error = ErrorFromSystem(code);
  return LoadError{LoadCauseOf(error.Cause), error.SystemText};
}

LoadError LoadErrorFromCause(LoadCause cause) {
  // Other stands for no error a save can meet; a full disk, say, is no fault of a read.
  if (cause == LoadCause::Other) return LoadError{cause, {}};
  for (const ErrorCause& known : ErrorCauses()) {
    if (LoadCauseOf(known.Cause) == cause) return LoadError{cause, SystemText(known.Code)};
  }
  return LoadError{cause, {}};
}

SaveError ErrorFromCause(SaveCause cause) {
  for (const ErrorCause& known : ErrorCauses()) {
    if (known.Cause == cause) return SaveError{cause, SystemText(known.Code)};
  }
  return SaveError{cause, {}};
}

bool Report(SaveError* err, SaveError error) {
  const bool saved = error.Cause == SaveCause::None;
  if (err != nullptr) *err = std::move(error);
  return saved;
}

const std::function<bool()>& EscapeProbe() { return escapeProbe; }

std::u16string TemporaryNameFor(const std::u16string& path, unsigned long processId) {
  static std::atomic<unsigned> counter{0};
  const unsigned serial = ++counter;
  return path + u".tmp" + IntToText(static_cast<int>(processId % 1000000000)) + u"-" +
         IntToText(static_cast<int>(serial % 1000000000));
}

}  // namespace detail
}  // namespace util
