#pragma once
// Composes one command line of the exchange file: a tag, then fields separated by exactly one
// blank, nothing padded, no trailing blank. Shared by the state and the entity commands.

#include <string>

namespace exchange {

class CommandLine {
 public:
  /// Starts a line with its tag; an empty tag starts a bare line, whose first field then has no
  /// blank before it.
  explicit CommandLine(const std::u16string& tag) : text_(tag) {}

  /// A real number, written with FloatToText (15 significant digits, "." as decimal point).
  CommandLine& Num(double value);
  /// A whole number in decimal.
  CommandLine& Int(int value);
  /// A text field: a blank, a double quote and the text up to the end of the line, made into
  /// one line (see OneLineText). Must be the last field.
  CommandLine& Text(const std::u16string& value);

  const std::u16string& Str() const { return text_; }

 private:
  void Separate();
  std::u16string text_;
};

/// The text with every CR, LF and NUL replaced by a blank: a text inside a command can neither
/// end the line early nor start a command of its own.
std::u16string OneLineText(const std::u16string& text);

}  // namespace exchange
