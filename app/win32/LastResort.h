#pragma once
// The program's last line of defence: a fault that nothing closer to it caught (memory that ran
// out outside the readers and writers, which handle it themselves) ends the tool with a message
// in Japanese and a failing exit code, instead of the runtime's abort with a line in English
// that no one sees.
//
// Two edges need it: the program's entry, and every window procedure and callback the system
// calls. An exception must never unwind through the system's own frames between them: on 64-bit
// Windows it may be swallowed there or end the process without a word.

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

/// A last-resort message in a plain box of its own, with the application's title. Allocates
/// nothing: memory may be what ran out.
void ShowLastResortBox(const char16_t* text);

/// After a fault inside a window procedure or callback: stops the thread's windows drawing,
/// shows the last-resort box and ends the process with kLastResortExitCode. The box is shown once:
/// a fault in a callback that runs while it is up (the box pumps the dialog's messages) only
/// returns.
void EndThroughLastResort();

/// The names of the guarded window procedures and callbacks, for the test seam.
namespace callback {
inline constexpr char kForm[] = "form";        ///< the dialog's window procedure
inline constexpr char kPanel[] = "panel";      ///< the panels' window procedure
inline constexpr char kGroup[] = "group";      ///< the radio groups' subclass procedure
inline constexpr char kButton[] = "button";    ///< the push buttons' subclass procedure
inline constexpr char kMemo[] = "memo";        ///< the notes box's subclass procedure
inline constexpr char kMonitor[] = "monitor";  ///< the monitor enumeration callback
}  // namespace callback

/// Test seam: called with the callback's name at the start of every guarded call; what it
/// throws is met as a fault of that callback. Null restores the real behaviour.
void SetCallbackFaultForTesting(std::function<void(const char* where)> fault);
/// Calls the seam, when set (for CallbackGuard).
void CallbackFaultHook(const char* where);

/// Runs the body of the window procedure or callback named `where` (one of callback::…) and
/// returns its result; nothing it throws goes further. A fault ends the process through the last
/// resort; fallback is returned only when a fault comes while the box is already up.
template <class Result, class Body>
Result CallbackGuard(const char* where, Result fallback, Body&& body) noexcept {
  try {
    CallbackFaultHook(where);
    return body();
  } catch (...) {
    // Any exception at all, a standard one (most likely memory that ran out) or not: none may
    // unwind into the system's frames, and the box names no cause it could not be sure of.
    EndThroughLastResort();
    return fallback;
  }
}

}  // namespace win
