#pragma once
// Running hostsim in-process as the command line would, and the settings file its runs start from.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "tools/Hostsim.h"
#include "util/Text.h"

namespace toolstest {

struct HostsimResult {
  int status = -1;
  std::string out;
  std::string err;
};

/// hostsim with these arguments (no program name), its output captured.
inline HostsimResult Hostsim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  HostsimResult r;
  r.status = hostsim::HostsimMain(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

/// A qv41.dat of 31 lines (UTF-8 with its mark, as the tool writes it) holding a chain from
/// (x1, 0) to (x2, 0) with its dimension line at height h, stored at scale psc, and the dialog's
/// designed defaults; options are replaced line by line from 'changes' ({line, text}).
inline std::string SettingsWithChain(
    double x1, double x2, double h, double psc,
    const std::vector<std::pair<std::size_t, std::string>>& changes = {}) {
  auto Num = [](double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  };
  std::vector<std::string> lines = {
      "100", "100", "0", "0",      "0",  "3",     "2", "1",     "",  "",
      "0.5", "2",   "2", "3",      "15", "2",     "0", "0",     "0", "0",
      "0",   "0",   "0", Num(psc), "0",  Num(x1), "0", Num(x2), "0", Num((x1 + x2) / 2),
      Num(h)};
  for (const auto& change : changes) lines[change.first] = change.second;
  return testsupport::Utf8BomFile(lines);
}

}  // namespace toolstest
