#pragma once
// Why a file could not be read: the kind of fault a message can name, and the operating system's
// own words for it.

#include <string>

namespace util {

/// The faults a user can do something about, each with its own remedy; Other for the rest.
enum class LoadCause {
  None,              ///< the file was read to its end
  Missing,           ///< no file of that name (or its folder is gone)
  AccessDenied,      ///< reading the file is not allowed
  SharingViolation,  ///< another program holds the file open without letting others read it
  OutOfMemory,       ///< the memory for what the file holds ran out
  Other,             ///< anything else; SystemText says what
};

struct LoadError {
  LoadCause Cause = LoadCause::None;
  /// The system's message for the fault, in the system's language; empty when it gave none.
  std::u16string SystemText;
};

}  // namespace util
