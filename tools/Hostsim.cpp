/*
 * Picks the subcommand from the first argument, hands it the remaining ones and passes its exit
 * status back unchanged. Help goes to out with kExitOk, while a missing or unknown command puts a
 * message on err and gives kExitUsage.
 */
#include "tools/Hostsim.h"

#include "tools/OptionParser.h"

namespace hostsim {

namespace {

constexpr const char* kHelp =
    "usage: hostsim <command> [arguments]\n"
    "\n"
    "A stand-in for the host CAD program Jw_cad: it runs an external tool as the host does (any\n"
    "tool with run --bat, qv42 without) and tests it against its cases, without the host.\n"
    "\n"
    "commands:\n"
    "  prepare   write JWC_TEMP.TXT into a tool folder as the host does before it starts a tool\n"
    "  run       prepare, run the tool as the host does, and read its answer back\n"
    "  render    draw exchange files (or a drawing gathered by run) to SVG and PNG, or list them\n"
    "  test      run a tool's test cases and compare the answers and drawings\n"
    "\n"
    "hostsim <command> --help tells more.\n";

}  // namespace

int HostsimMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "hostsim: a command is needed: prepare, run, render or test (see hostsim --help)\n";
    return kExitUsage;
  }
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kHelp;
    return kExitOk;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  // A UsageError does not carry the subcommand's name, so the handler puts it in front: "unknown
  // option --foo" thrown under run is printed as "hostsim run: unknown option --foo". Exceptions
  // of other types pass through to the caller.
  try {
    if (command == "prepare") return PrepareCommand(rest, out, err);
    if (command == "run") return RunCommand(rest, out, err);
    if (command == "render") return RenderCommand(rest, out, err);
    if (command == "test") return TestCommand(rest, out, err);
  } catch (const UsageError& e) {
    err << "hostsim " << command << ": " << e.Message << "\n";
    return kExitUsage;
  }
  // Reached only when no name matched, since each match returns from inside the try.
  err << "hostsim: unknown command '" << command
      << "': the command is prepare, run, render or test (see hostsim --help)\n";
  return kExitUsage;
}

}  // namespace hostsim
