#pragma once
// The tool folder: where the tool's executable, its BAT, JWC_TEMP.TXT and qv41.dat lie.

#include <string>
#include <vector>

namespace hostsim {

/// The folder named on the command line as an absolute path ending with "/". Throws UsageError
/// naming FOLDER when it is not an existing folder.
std::string RequireFolder(const std::string& folder);
/// folder (ending with "/") + "JWC_TEMP.TXT".
std::string TempFilePath(const std::string& folder);
/// The names of the folder's files that are name as Windows compares names, letters without
/// case (a BAT may start "MyTool.exe" that lies there as "mytool.exe"), sorted.
std::vector<std::string> FilesNamedAsOnWindows(const std::string& folder, const std::string& name);
/// Whether the folder holds a file of that name, letters compared without case.
bool FolderHoldsFile(const std::string& folder, const std::string& name);
/// The file Windows would open for name in the folder: name itself when it is there, else the
/// one file whose name differs from it only in case. Empty when there is none, or more than
/// one (all of them in candidates).
std::string FileAsWindowsFinds(const std::string& folder, const std::string& name,
                               std::vector<std::string>& candidates);
/// folder (ending with "/") + "qv41.dat".
std::string DatFilePath(const std::string& folder);

}  // namespace hostsim
