// The parts of loading and saving text files that are the same on every platform: byte-order
// marks, UTF-8 and UTF-16, line breaks, the test seams.

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "util/platform_detail.h"
#include "util/text.h"

namespace util {

namespace {

std::function<bool()> escapeProbe;
std::function<bool(std::size_t)> writeFault;

// Splits decoded text at CR LF, lone CR and lone LF; a final break adds no empty line.
void SplitLines(const std::u16string& text, std::vector<std::u16string>& lines) {
  std::size_t start = 0;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    char16_t unit = text[i];
    if (unit != u'\r' && unit != u'\n') continue;
    lines.emplace_back(text, start, i - start);
    if (unit == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.emplace_back(text, start, size - start);
}

// Code page 932 never uses the bytes of CR and LF inside a double-byte character, so the bytes
// can be split into lines first, and most lines (pure ASCII) need no conversion at all.
void SplitAnsiLines(const std::string& bytes, std::size_t start, std::vector<std::u16string>& lines) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t lineStart = start;
  unsigned char highBits = 0;
  auto emit = [&](std::size_t end) {
    std::u16string& line = lines.emplace_back();
    if (highBits & 0x80) {
      detail::AppendAnsi(data + lineStart, end - lineStart, line);
    } else {
      line.resize(end - lineStart);
      for (std::size_t k = 0; k < line.size(); ++k) line[k] = static_cast<unsigned char>(data[lineStart + k]);
    }
    highBits = 0;
  };
  for (std::size_t i = start; i < size; ++i) {
    const unsigned char byte = static_cast<unsigned char>(data[i]);
    if (byte != '\r' && byte != '\n') {
      highBits |= byte;
      continue;
    }
    emit(i);
    if (byte == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
    lineStart = i + 1;
  }
  if (lineStart < size) emit(size);
}

std::u16string DecodeUtf16(const std::string& bytes, std::size_t start, bool bigEndian) {
  std::u16string text;
  text.reserve((bytes.size() - start) / 2 + 1);
  std::size_t i = start;
  for (; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = static_cast<unsigned char>(bytes[i]);
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(bigEndian ? static_cast<char16_t>(first << 8 | second)
                             : static_cast<char16_t>(second << 8 | first));
  }
  // A byte left over is half a unit: it stands for something that cannot be read.
  if (i < bytes.size()) text.push_back(0xFFFD);
  return text;
}

bool StartsWith(const std::string& bytes, const char* prefix, std::size_t length) {
  return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

bool IsAscii(const std::u16string& text) {
  char16_t bits = 0;
  for (char16_t unit : text) bits |= unit;
  return bits < 0x80;
}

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

void SetWriteFaultForTesting(std::function<bool(std::size_t offset)> allowWrite) {
  writeFault = std::move(allowWrite);
}

namespace detail {

LoadedText DecodeTextFile(const std::string& bytes) {
  LoadedText loaded;
  loaded.ok = true;
  // Enough for files with CR LF or LF line ends, whatever their encoding.
  loaded.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
    loaded.encoding = TextEncoding::Utf8Bom;
    SplitLines(FromUtf8(bytes.substr(3)), loaded.lines);
  } else if (StartsWith(bytes, "\xFF\xFE", 2)) {
    loaded.encoding = TextEncoding::Utf16LE;
    SplitLines(DecodeUtf16(bytes, 2, false), loaded.lines);
  } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
    loaded.encoding = TextEncoding::Utf16BE;
    SplitLines(DecodeUtf16(bytes, 2, true), loaded.lines);
  } else {
    loaded.encoding = TextEncoding::AnsiCodePage;
    SplitAnsiLines(bytes, 0, loaded.lines);
  }
  return loaded;
}

std::string EncodeTextFile(const std::vector<std::u16string>& lines, bool utf8) {
  std::string bytes;
  if (utf8) bytes = "\xEF\xBB\xBF";
  for (const auto& line : lines) {
    if (IsAscii(line)) {
      bytes.append(line.begin(), line.end());
    } else {
      bytes += utf8 ? ToUtf8(line) : EncodeAnsi(line);
    }
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteThroughFaults(const std::string& bytes,
                        const std::function<bool(const char* data, std::size_t length)>& sink) {
  if (!writeFault) return bytes.empty() || sink(bytes.data(), bytes.size());
  for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
    if (!writeFault(offset) || !sink(bytes.data() + offset, 1)) return false;
  }
  return true;
}

bool ReplaceAllowed() { return !writeFault || writeFault(SIZE_MAX); }

const std::function<bool()>& EscapeProbe() { return escapeProbe; }

std::u16string TemporaryNameFor(const std::u16string& path, unsigned long processId) {
  static std::atomic<unsigned> counter{0};
  const unsigned serial = ++counter;
  return path + u".tmp" + IntToText(static_cast<int>(processId % 1000000000)) + u"-" +
         IntToText(static_cast<int>(serial % 1000000000));
}

}  // namespace detail
}  // namespace util
