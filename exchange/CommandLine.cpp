/*
 * Builds one line of text field by field, in a fixed inline buffer until it outgrows kInline units
 * and in a string from then on. Numbers are preceded by a space unless the line is empty. Text
 * adds a space and an opening quote but no closing one.
 */
#include "exchange/CommandLine.h"

#include <algorithm>

#include "util/NumberText.h"
#include "util/Text.h"

namespace exchange {

void CommandLine::Append(const char16_t* units, std::size_t count) {
  if (long_.empty() && size_ + count <= kInline) {
    std::copy(units, units + count, inline_ + size_);
  } else {
    // size_ still holds the old length, so exactly the units written so far move over; after that
    // long_ is no longer empty and the inline buffer is out of use.
    if (long_.empty()) long_.assign(inline_, size_);
    long_.append(units, count);
  }
  size_ += count;
}

void CommandLine::Separate() {
  if (size_ > 0) Append(u" ", 1);
}

CommandLine& CommandLine::Num(double value) {
  Separate();
  char16_t units[util::kFloatTextRoom];
  Append(units, util::WriteFloatText(value, units));
  return *this;
}

CommandLine& CommandLine::Int(int value) {
  Separate();
  const std::u16string text = util::IntToText(value);
  Append(text.data(), text.size());
  return *this;
}

CommandLine& CommandLine::Text(const std::u16string& value) {
  Append(u" \"", 2);
  const std::u16string text = util::OneLineText(value);
  Append(text.data(), text.size());
  return *this;
}

}  // namespace exchange
