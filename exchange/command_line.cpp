/*
 * Appends each field at once behind its own leading blank, so the order of the chained calls is
 * the field order.
 */
#include "exchange/command_line.h"

#include "util/number_text.h"
#include "util/text.h"

namespace exchange {

void CommandLine::Separate() {
  if (!text_.empty()) text_.push_back(u' ');
}

CommandLine& CommandLine::Num(double value) {
  Separate();
  text_ += util::FloatToText(value);
  return *this;
}

CommandLine& CommandLine::Int(int value) {
  Separate();
  text_ += util::IntToText(value);
  return *this;
}

CommandLine& CommandLine::Text(const std::u16string& value) {
  // Bypasses Separate(), so even an empty line gets this blank; no closing quote follows.
  text_ += u" \"";
  text_ += OneLineText(value);
  return *this;
}

std::u16string OneLineText(const std::u16string& text) {
  std::u16string line = text;
  for (char16_t& unit : line) {
    // Replaced one for one, so the length stays: CR LF becomes two blanks.
    if (unit == u'\r' || unit == u'\n' || unit == u'\0') unit = u' ';
  }
  return line;
}

}  // namespace exchange
