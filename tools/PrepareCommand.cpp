// hostsim prepare: writes the host's JWC_TEMP.TXT into a tool folder.
#include <filesystem>

#include "tools/CommandLine.h"
#include "tools/HostFile.h"
#include "tools/Hostsim.h"
#include "tools/ToolFolder.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace hostsim {

int PrepareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  HostEnvironment env;
  std::string outputFile;
  OptionParser parser("hostsim prepare");
  parser.Value("-o", "FILE", "write to FILE instead of FOLDER/JWC_TEMP.TXT",
               [&outputFile](const std::string& v) { outputFile = v; });
  AddEnvironmentOptions(parser, env);
  std::vector<std::string> positional = parser.Parse(args);
  if (parser.HelpRequested()) {
    out << parser.Help(
        "hostsim prepare FOLDER [options]\n       hostsim prepare -o FILE [options]",
        "Writes JWC_TEMP.TXT into the tool folder FOLDER the way the host does before it starts\n"
        "a tool whose BAT asks for one indicated point, no selection and line widths: \"hq\",\n"
        "the axis angle, the 16 layer-group scales, the paper, the ten text types, the point,\n"
        "the attributes in force and the font, then \"#\". Code page 932 as the host writes it,\n"
        "or UTF-8 with a byte-order mark.");
    return kExitOk;
  }
  std::string path;
  if (!outputFile.empty()) {
    if (!positional.empty()) ThrowUsage("FOLDER", "is not taken together with -o FILE");
    path = outputFile;
  } else {
    if (positional.size() != 1) {
      ThrowUsage("FOLDER", positional.empty()
                               ? "is needed: the tool folder to write into"
                               : "is one folder; unexpected '" + positional[1] + "'");
    }
    path = TempFilePath(RequireFolder(positional[0]));
  }
  if (!WriteHostFile(util::FromUtf8(path), env)) {
    err << "hostsim prepare: cannot write " << path << "\n";
    return kExitFailed;
  }
  out << "wrote " << path << " (point " << util::ToUtf8(util::FloatToText(env.PointX)) << ","
      << util::ToUtf8(util::FloatToText(env.PointY)) << ", "
      << (env.Utf8 ? "UTF-8" : "code page 932") << ")\n";
  return kExitOk;
}

}  // namespace hostsim
