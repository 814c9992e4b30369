#pragma once
// The tool folder: where the tool's executable, its BAT, JWC_TEMP.TXT and qv41.dat lie.

#include <string>

namespace hostsim {

/// The folder named on the command line as an absolute path ending with "/". Throws UsageError
/// naming FOLDER when it is not an existing folder.
std::string RequireFolder(const std::string& folder);
/// folder (ending with "/") + "JWC_TEMP.TXT".
std::string TempFilePath(const std::string& folder);
/// Whether the folder holds a file of that name, letters compared without case as Windows
/// compares them (a BAT may start "MyTool.exe" that lies there as "mytool.exe").
bool FolderHoldsFile(const std::string& folder, const std::string& name);
/// folder (ending with "/") + "qv41.dat".
std::string DatFilePath(const std::string& folder);

}  // namespace hostsim
