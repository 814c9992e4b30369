#pragma once
// hostsim: a stand-in for the host CAD program. It writes JWC_TEMP.TXT the way the host does
// (prepare), runs the tool the way the host does and reads its answer back (run), and draws an
// exchange file or a whole drawing to SVG and PNG, or lists it (render), and runs a tool's test
// cases (test).

#include <ostream>
#include <string>
#include <vector>

namespace hostsim {

/// The whole program: args without the program's name. Returns the exit status (kExitOk,
/// kExitFailed, kExitUsage); bad arguments give one line on err naming the argument.
int HostsimMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The subcommands. Each throws UsageError for bad arguments and returns an exit status.
int PrepareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int TestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hostsim
