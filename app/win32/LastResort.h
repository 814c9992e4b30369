#pragma once
// The program's last line of defence: a fault that nothing closer to it caught (memory that ran
// out outside the readers and writers, which handle it themselves) ends the tool with a message
// in Japanese and a failing exit code, instead of the runtime's abort with a line in English
// that no one sees.

#include <functional>
#include <string>

namespace win {

/// The exit code of a run that ended through the last resort.
constexpr int kLastResortExitCode = 3;

/// Runs body and returns its result. When it throws a standard exception, tell receives the
/// message text and kLastResortExitCode is returned. Anything else is no fault this program
/// knows how to meet and goes on unchanged.
int RunWithLastResort(const std::function<int()>& body,
                      const std::function<void(const std::u16string&)>& tell);

}  // namespace win
