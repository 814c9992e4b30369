/*
 * Validates the tool folder and builds file paths by plain concatenation, which relies on the
 * trailing slash RequireFolder adds.
 */
#include "tools/ToolFolder.h"

#include <filesystem>
#include <system_error>

#include "tools/CommandLine.h"

namespace hostsim {

std::string RequireFolder(const std::string& folder) {
  std::error_code ec;
  // Passing ec makes a failed lookup count as no folder instead of throwing filesystem_error.
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    ThrowUsage("FOLDER", "takes an existing tool folder, not '" + folder + "'");
  }
  return folder.back() == '/' ? folder : folder + "/";
}

std::string TempFilePath(const std::string& folder) { return folder + "JWC_TEMP.TXT"; }

std::string DatFilePath(const std::string& folder) { return folder + "qv41.dat"; }

}  // namespace hostsim
