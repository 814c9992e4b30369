/*
 * Catches a std::exception only after unwinding has destroyed the body's locals, then reports
 * through tell and returns a fixed code.
 */
#include "app/win32/LastResort.h"

#include <exception>

#include "app/Messages.h"

namespace win {

int RunWithLastResort(const std::function<int()>& body,
                      const std::function<void(const std::u16string&)>& tell) {
  try {
    return body();
  } catch (const std::exception&) {
    tell(msg::kUnexpectedEnd);
    return kLastResortExitCode;
  }
}

}  // namespace win
