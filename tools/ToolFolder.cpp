/*
 * Validates the tool folder and finds files in it without regard to letter case, even where the
 * file system tells cases apart. RequireFolder's result ends in a slash, which TempFilePath and
 * DatFilePath rely on, as they only append a name. FolderHoldsFile and FileAsWindowsFinds both
 * build on FilesNamedAsOnWindows.
 */
#include "tools/ToolFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/OptionParser.h"

namespace hostsim {

std::string RequireFolder(const std::string& folder) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    ThrowUsage("FOLDER", "takes an existing tool folder, not '" + folder + "'");
  }
  // Absolute, since the tool runs with the folder as its current one: a relative path to its
  // program would then be taken from inside the folder.
  std::string absolute = std::filesystem::absolute(folder, ec).lexically_normal().string();
  // On failure absolute() yields an empty path, on which back() would be undefined; folder is
  // known to be non-empty here.
  if (ec) absolute = folder;
  return absolute.back() == '/' ? absolute : absolute + "/";
}

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    // Only ASCII letters are folded, so bytes of multibyte characters stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::vector<std::string> FilesNamedAsOnWindows(const std::string& folder, const std::string& name) {
  std::error_code ec;
  const std::string wanted = Lower(name);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (entry.is_regular_file(ec) && Lower(file) == wanted) names.push_back(file);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool FolderHoldsFile(const std::string& folder, const std::string& name) {
  return !FilesNamedAsOnWindows(folder, name).empty();
}

std::string FileAsWindowsFinds(const std::string& folder, const std::string& name,
                               std::vector<std::string>& candidates) {
  candidates = FilesNamedAsOnWindows(folder, name);
  // An exact match wins over other spellings: with "A.exe" and "a.exe" present, "a.exe" finds
  // itself, but "A.EXE" gives an empty result and two candidates.
  if (std::find(candidates.begin(), candidates.end(), name) != candidates.end()) return name;
  return candidates.size() == 1 ? candidates[0] : "";
}

std::string TempFilePath(const std::string& folder) { return folder + "JWC_TEMP.TXT"; }

std::string DatFilePath(const std::string& folder) { return folder + "qv41.dat"; }

}  // namespace hostsim
