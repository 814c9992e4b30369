#pragma once
// Command-line options of hostsim's subcommands: a small parser for "--name value",
// "--name=value" and flags, and strict readers for the values. A bad argument throws UsageError
// with a one-line message that names the argument and what it takes; the dispatcher prints it
// after the subcommand's name and exits with status 2.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace hostsim {

/// Exit statuses of every subcommand.
constexpr int kExitOk = 0;
/// The work could not be done (a file, a program); for run: the tool's own refusal ("he") or
/// 未実行, which a tool's test may expect.
constexpr int kExitFailed = 1;
/// hostsim itself refused: bad arguments, or for run a run it could not do as the host would
/// (no BAT, no program, a selection it refused, a tool that could not start or did not end), so
/// that no tool answered. No test of a tool may pass with it.
constexpr int kExitRefused = 2;
constexpr int kExitUsage = kExitRefused;  ///< bad arguments, the first of hostsim's refusals

struct UsageError {
  std::string Message;
};

class OptionParser {
 public:
  /// command is the subcommand as the help shows it, e.g. "hostsim prepare".
  explicit OptionParser(std::string command);

  /// An option without a value.
  void Flag(const std::string& name, const std::string& help, std::function<void()> apply);
  /// An option with one value; metavar names the value in the help ("X,Y").
  void Value(const std::string& name, const std::string& metavar, const std::string& help,
             std::function<void(const std::string&)> apply);

  /// Applies the options in order and returns the other arguments. "--help" or "-h" anywhere
  /// only sets HelpRequested. Throws UsageError for an unknown option or a missing value.
  std::vector<std::string> Parse(const std::vector<std::string>& args);
  bool HelpRequested() const { return helpRequested_; }

  /// Usage line, description and one line per option.
  std::string Help(const std::string& usage, const std::string& description) const;
  const std::string& Command() const { return command_; }

 private:
  struct Option {
    std::string Name;
    std::string Metavar;  ///< empty for a flag
    std::string Help;
    std::function<void()> Flag;
    std::function<void(const std::string&)> Value;
  };
  const Option* Find(const std::string& name) const;

  std::string command_;
  std::vector<Option> options_;
  bool helpRequested_ = false;
};

/// Whether text is a finite decimal number ("12", "-3.5", "+1e3", "4.5e-014"), and its value.
bool ParseNumber(const std::string& text, double& value);
/// A finite decimal number ("12", "-3.5", "1e3"); anything else throws, naming the option.
double ReadNumber(const std::string& option, const std::string& text);
/// A whole number in [low, high].
int ReadInt(const std::string& option, const std::string& text, int low, int high);
/// Exactly count numbers separated by commas.
std::vector<double> ReadNumbers(const std::string& option, const std::string& text,
                                std::size_t count);
/// Throws UsageError "<option> <what>"; for checks beyond the readers above. The subcommand's
/// name is put before it where the error is printed.
[[noreturn]] void ThrowUsage(const std::string& option, const std::string& what);

}  // namespace hostsim
