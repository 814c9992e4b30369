/*
 * Turns command-line words into calls of the callbacks a subcommand registered, and reads option
 * values strictly. Options must be registered before Parse, which looks each one up and applies it
 * at once, so callbacks before a bad argument have already run when UsageError is thrown. The
 * readers build on ParseNumber and report failures through ThrowUsage.
 */
#include "tools/OptionParser.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace hostsim {

OptionParser::OptionParser(std::string command) : command_(std::move(command)) {}

void OptionParser::Flag(const std::string& name, const std::string& help,
                        std::function<void()> apply) {
  // Parse tells the two kinds apart by which callback is set, so an empty apply here would make
  // the option expect a value.
  options_.push_back({name, "", help, std::move(apply), nullptr});
}

void OptionParser::Value(const std::string& name, const std::string& metavar,
                         const std::string& help, std::function<void(const std::string&)> apply) {
  options_.push_back({name, metavar, help, nullptr, std::move(apply)});
}

// The first registration of a name wins. The pointer leads into options_, so registering another
// option may invalidate it.
const OptionParser::Option* OptionParser::Find(const std::string& name) const {
  for (const Option& option : options_) {
    if (option.Name == name) return &option;
  }
  return nullptr;
}

std::vector<std::string> OptionParser::Parse(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  // Help wins over every other mistake on the line, so that "--help" always answers.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      helpRequested_ = true;
      // No callback has run yet and the list is empty, so a caller has to check HelpRequested
      // before using either.
      return positional;
    }
  }
  bool onlyPositional = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The size test also keeps arg[0] off an empty argument. A lone "-" is positional, but "-5"
    // standing by itself is looked up as an option.
    if (onlyPositional || arg.size() < 2 || arg[0] != '-' || arg == "-") {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyPositional = true;
      continue;
    }
    std::string name = arg;
    std::string value;
    bool hasInlineValue = false;
    std::size_t eq = arg.find('=');
    // Splits at the first "=" only, so "--name=a=b" gives the value "a=b", and "--name=" gives an
    // empty value that still counts as given.
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasInlineValue = true;
    }
    const Option* option = Find(name);
    if (option == nullptr) {
      throw UsageError{"unknown option " + name + " (see " + command_ + " --help)"};
    }
    if (option->Flag) {
      if (hasInlineValue) throw UsageError{name + " takes no value"};
      option->Flag();
      continue;
    }
    if (!hasInlineValue) {
      if (i + 1 >= args.size()) {
        throw UsageError{name + " takes a value " + option->Metavar};
      }
      // The next word is taken unexamined, which lets "--name -5" pass a negative number.
      value = args[++i];
    }
    option->Value(value);
  }
  return positional;
}

std::string OptionParser::Help(const std::string& usage, const std::string& description) const {
  std::ostringstream out;
  out << "usage: " << usage << "\n\n" << description << "\n";
  if (!options_.empty()) out << "\noptions:\n";
  for (const Option& option : options_) {
    std::string head = "  " + option.Name;
    if (!option.Metavar.empty()) head += " " + option.Metavar;
    out << head;
    // Help texts start at column 26: a head of 13 characters gets 13 blanks, and one of 26 or more
    // pushes its text to the next line.
    if (head.size() < 26) {
      out << std::string(26 - head.size(), ' ');
    } else {
      out << "\n" << std::string(26, ' ');
    }
    out << option.Help << "\n";
  }
  out << "  --help                  this text\n";
  return out.str();
}

bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars refuses a leading "+"; a user may well type one.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // Requiring end == last refuses trailing text such as "12mm"; isfinite refuses "inf" and "nan",
  // which from_chars accepts.
  return ec == std::errc() && end == last && std::isfinite(value);
}

double ReadNumber(const std::string& option, const std::string& text) {
  double value = 0.0;
  if (!ParseNumber(text, value)) ThrowUsage(option, "takes a number, not '" + text + "'");
  return value;
}

int ReadInt(const std::string& option, const std::string& text, int low, int high) {
  std::string range = std::to_string(low) + " to " + std::to_string(high);
  double value = 0.0;
  // Whole values in other spellings pass, so "1e2" reads as 100 while "2.5" is refused. The range
  // test comes before the cast, which therefore stays within int.
  if (!ParseNumber(text, value) || value != std::floor(value) || value < low || value > high) {
    ThrowUsage(option, "takes a whole number from " + range + ", not '" + text + "'");
  }
  return static_cast<int>(value);
}

std::vector<double> ReadNumbers(const std::string& option, const std::string& text,
                                std::size_t count) {
  std::vector<double> values;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? comma : comma - start);
    double value = 0.0;
    // An empty part fails here, so "1,2," is refused even for a count of 2. Every failure leaves
    // the loop for the one throw below.
    if (!ParseNumber(part, value)) break;
    values.push_back(value);
    if (comma == std::string::npos) {
      if (values.size() == count) return values;
      break;
    }
    start = comma + 1;
  }
  ThrowUsage(option,
             "takes " + std::to_string(count) + " numbers separated by commas, not '" + text + "'");
}

void ThrowUsage(const std::string& option, const std::string& what) {
  throw UsageError{option + " " + what};
}

}  // namespace hostsim
