#include "tools/BatFileChecks.h"

namespace hostsim {

std::vector<std::string> BatWarnings(const std::string& batFile) {
  return CheckPrompts(ReadPointPrompts(batFile));
}

std::string ProgramLineFault(const BatProgram& program) {
  if (program.Exe.empty() || program.Waits) return "";
  return "the program line does not wait (start without /wait): the host would read \"hq\" back "
         "before the tool has answered";
}

}  // namespace hostsim
