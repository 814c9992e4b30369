#pragma once
// Checks the fuzz targets share: what a line this tool writes may hold.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "util/NumberText.h"
#include "util/Text.h"

namespace fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

/// A number field as the writer makes it: an optional "-", digits with at most one point, an
/// optional exponent "E" with an optional "-". Nothing else: no "nan", "inf" or "+".
inline bool WriterNumber(const std::string& f) {
  std::size_t i = 0;
  if (i < f.size() && f[i] == '-') ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < f.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(f[i]))) {
      ++digits;
    } else if (f[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < f.size() && f[i] == 'E') {
    ++i;
    if (i < f.size() && f[i] == '-') ++i;
    std::size_t exponent = 0;
    for (; i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  return i == f.size();
}

/// One command of the exchange file as this tool writes it: no line break or NUL inside, and
/// every field in front of a text is a tag or a finite number in the writer's own form.
inline void CheckCommandLine(const std::u16string& line) {
  for (char16_t c : line) Check(c != u'\r' && c != u'\n' && c != 0);
  // A font record is the tag and a name up to the end of the line.
  if (line.size() > 2 && line.compare(0, 3, u"cn\"") == 0) return;
  const std::string head = util::ToUtf8(line.substr(0, line.find(u'"')));
  std::size_t start = 0;
  bool first = true;
  while (start < head.size()) {
    std::size_t end = head.find(' ', start);
    if (end == std::string::npos) end = head.size();
    const std::string field = head.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    const bool numeric = std::isdigit(static_cast<unsigned char>(field[0])) || field[0] == '-';
    if (!first || numeric) {
      Check(WriterNumber(field));
      Check(std::isfinite(util::TextToFloat(util::FromUtf8(field))));
    }
    for (const char* bad : {"nan", "NAN", "inf", "INF", "Inf", "NaN"}) {
      Check(field.find(bad) == std::string::npos);
    }
    first = false;
  }
}

/// The bytes of a file this tool wrote: every line ends in CR LF, no other CR or LF, no NUL, and
/// the last line is ended too. Returns the number of lines.
inline int CheckLineEnds(const std::string& bytes) {
  int lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    Check(c != 0 && c != '\n');  // every LF is taken with its CR below
    if (c == '\r') {
      Check(i + 1 < bytes.size() && bytes[i + 1] == '\n');
      ++i;
      ++lines;
    }
  }
  Check(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
  return lines;
}

}  // namespace fuzz
