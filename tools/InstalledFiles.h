#pragma once
// The files hostsim needs beside itself when it is installed with the exchange package: the
// Wine set-up scripts, in <prefix>/share/hostsim beside <prefix>/bin/hostsim.

#include <string>

namespace hostsim {

/// The folder, relative to the install prefix, that holds hostsim's own files.
constexpr const char* kInstalledDataDir = "share/hostsim";

/// <prefix>/share/hostsim/<name> when this program runs as <prefix>/bin/hostsim and that file
/// is there; empty otherwise (a build that is not installed).
std::string InstalledFile(const std::string& name);

}  // namespace hostsim
