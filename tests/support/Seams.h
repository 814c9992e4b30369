#pragma once
// The platform's test seams set for one scope: the real disk and keyboard come back when the
// guard goes, however the test ends.

#include <cstddef>
#include <functional>
#include <utility>

#include "util/Platform.h"

namespace testsupport {

/// Every byte written to a file, and the final replace (offset SIZE_MAX), asks `allowWrite`
/// first; false fails that write, and the save reports `cause` (a full disk unless told).
class WriteFaultGuard {
 public:
  explicit WriteFaultGuard(std::function<bool(std::size_t offset)> allowWrite,
                           util::SaveCause cause = util::SaveCause::DiskFull) {
    util::SetWriteFaultForTesting(std::move(allowWrite), cause);
  }
  ~WriteFaultGuard() { util::SetWriteFaultForTesting(nullptr); }
  WriteFaultGuard(const WriteFaultGuard&) = delete;
  WriteFaultGuard& operator=(const WriteFaultGuard&) = delete;
};

/// Every read of a text file asks `allowRead` first (pass 0 proves the file, pass 1 decodes it);
/// false fails that read, and the load reports `cause`.
class ReadFaultGuard {
 public:
  explicit ReadFaultGuard(std::function<bool(int pass, std::size_t offset)> allowRead,
                          util::LoadCause cause = util::LoadCause::Other) {
    util::SetReadFaultForTesting(std::move(allowRead), cause);
  }
  ~ReadFaultGuard() { util::SetReadFaultForTesting(nullptr); }
  ReadFaultGuard(const ReadFaultGuard&) = delete;
  ReadFaultGuard& operator=(const ReadFaultGuard&) = delete;
};

/// The Escape key reads as `pressed` answers.
class EscapeProbeGuard {
 public:
  explicit EscapeProbeGuard(std::function<bool()> pressed) {
    util::SetEscapeProbeForTesting(std::move(pressed));
  }
  ~EscapeProbeGuard() { util::SetEscapeProbeForTesting(nullptr); }
  EscapeProbeGuard(const EscapeProbeGuard&) = delete;
  EscapeProbeGuard& operator=(const EscapeProbeGuard&) = delete;
};

}  // namespace testsupport
