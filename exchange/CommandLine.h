#pragma once
// Composes one command line of the exchange file: a tag, then fields separated by exactly one
// blank, nothing padded, no trailing blank. Shared by the state and the entity commands.

#include <cstddef>
#include <string>

namespace exchange {

class CommandLine {
 public:
  /// Starts a line with its tag; an empty tag starts a bare line, whose first field then has no
  /// blank before it.
  explicit CommandLine(const std::u16string& tag) { Append(tag.data(), tag.size()); }

  /// A real number, written with FloatToText (15 significant digits, "." as decimal point).
  CommandLine& Num(double value);
  /// A whole number in decimal.
  CommandLine& Int(int value);
  /// A text field: a blank, a double quote and the text up to the end of the line, made into
  /// one line (util::OneLineText). Must be the last field.
  CommandLine& Text(const std::u16string& value);

  /// The line, in a string exactly as long as it: a big output buffer holds a million of them.
  std::u16string Take() const { return std::u16string(Data(), size_); }

 private:
  // Lines are composed here and copied out once; only a longer one (a long text) moves to long_.
  static constexpr std::size_t kInline = 160;
  void Separate();
  void Append(const char16_t* units, std::size_t count);
  const char16_t* Data() const { return long_.empty() ? inline_ : long_.data(); }

  char16_t inline_[kInline];
  std::size_t size_ = 0;
  std::u16string long_;
};

}  // namespace exchange
