#include "tools/InstalledFiles.h"

#include <filesystem>

namespace hostsim {

std::string InstalledFile(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The program's own place, whatever the current folder or PATH it was started from.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.parent_path().filename() != "bin") return "";
  const fs::path file = self.parent_path().parent_path() / kInstalledDataDir / name;
  return fs::is_regular_file(file, ec) ? file.string() : "";
}

}  // namespace hostsim
