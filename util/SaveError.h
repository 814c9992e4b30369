#pragma once
// Why a file could not be saved: the kind of fault a message can name, and the operating
// system's own words for it.

#include <string>

namespace util {

/// The faults a user can do something about, each with its own remedy; Other for the rest.
enum class SaveCause {
  None,              ///< the save went through
  AccessDenied,      ///< the folder or the file is read-only, or writing there is not allowed
  DiskFull,          ///< no room left on the disk (or no file entries left)
  SharingViolation,  ///< another program holds the file open
  PathMissing,       ///< the folder does not exist (any more)
  OutOfMemory,       ///< the memory for the lines or their encoding ran out
  Other,             ///< anything else; SystemText says what
};

struct SaveError {
  SaveCause Cause = SaveCause::None;
  /// The system's message for the fault, in the system's language; empty when it gave none.
  std::u16string SystemText;
};

}  // namespace util
