// hostsim prepare: writes the host's JWC_TEMP.TXT into a tool folder.
#include <filesystem>

#include "tools/BatDirectives.h"
#include "tools/HostFile.h"
#include "tools/Hostsim.h"
#include "tools/OptionParser.h"
#include "tools/SelectionFile.h"
#include "tools/ToolFolder.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// The shape of the host's file: qv42's, or the one a BAT's directives ask for (bat as given,
/// read from batPath), with the selection. Throws UsageError for a BAT that cannot be read and
/// a selection that cannot be given or read.
HostFileShape PrepareShape(const std::string& bat, const std::string& batPath,
                           const std::string& selectionFile, SelectionCheck check,
                           std::ostream& err) {
  BatRequest request;
  if (bat.empty()) {
    // qv42's directives, with a selection when one is given.
    request = ParseBatDirectives({"jww", "cd", "zw", "1", "e"});
    request.Selection = selectionFile.empty() ? 0 : 1;
    request.Attributes = request.BasePoints = true;
  } else {
    std::vector<std::string> directives;
    if (!ReadBatDirectives(batPath, directives)) {
      std::error_code ec;
      const std::filesystem::path looked = std::filesystem::absolute(batPath, ec);
      ThrowUsage("--bat", "cannot read '" + bat + "' (looked for it at " +
                              (ec ? batPath : looked.lexically_normal().string()) + ")");
    }
    request = ParseBatDirectives(directives);
    for (const std::string& warning : CheckPrompts(ReadPointPrompts(batPath))) {
      err << "hostsim prepare: " << bat << ": " << warning << "\n";
    }
  }
  std::vector<std::u16string> selection;
  if (!selectionFile.empty()) {
    if (request.Selection == 0) {
      ThrowUsage("--selection", "is not taken: the BAT asks for no selection (REM #h0)");
    }
    std::string error;
    if (!ReadSelectionFile(selectionFile, selection, error, check)) {
      ThrowUsage("--selection", "is refused: " + error);
    }
  }
  return ShapeFor(request, selection);
}

/// What went into the host's file besides its fixed records: the encoding, every indicated
/// point as its record names it, and the selection, e.g. "code page 932, hp1 5,6, 3 selection
/// lines".
std::string DescribeHostFile(const HostEnvironment& env, const HostFileShape& shape) {
  std::string text = env.Utf8 ? "UTF-8" : "code page 932";
  for (std::size_t k = 0; k < shape.Points.size(); ++k) {
    double x = 0.0, y = 0.0;
    IndicatedPoint(env, k, x, y);
    text += ", hp" + std::to_string(shape.Points[k]) + " " + util::ToUtf8(util::FloatToText(x)) +
            "," + util::ToUtf8(util::FloatToText(y));
  }
  if (shape.Points.empty()) text += ", no point";
  if (!shape.Selection.empty()) {
    text += ", " + std::to_string(shape.Selection.size()) + " selection line" +
            (shape.Selection.size() == 1 ? "" : "s");
  }
  return text;
}

constexpr const char* kPrepareHelp =
    "Writes JWC_TEMP.TXT into the tool folder FOLDER the way Jw_cad 7.11 does before it\n"
    "starts qv42, whose BAT asks for one indicated point, no selection and line widths:\n"
    "\"hq\", the axis angle, the 16 layer-group scales, the ten text types, \"hn 0 0 0 0\",\n"
    "the point (0,0 unless --point gives it), the attributes in force and the font, then\n"
    "\"#\". Code page 932 as the host writes it, or UTF-8 with a byte-order mark.\n"
    "\n"
    "--bat writes what another tool's BAT asks for instead (REM #1 … #99 points, each of\n"
    "which needs its --point; #h0 … #h4, #zw widths, #zs paper, #jww fonts) and warns about\n"
    "a point's prompt longer than the host's control bar shows; a BAT's name is taken from\n"
    "FOLDER, as hostsim run takes it (with -o FILE, from the current folder); --selection adds "
    "selected\n"
    "entities after the \"#\" line, given as the host's records (\"lg0\", \"lc5\",\n"
    "\"0 0 100 0\", \"ci 0 0 50\", …; every record is in the guide, exchange/README.md) in\n"
    "a file of UTF-8 (taken so when it starts with a byte-order mark or is valid UTF-8) or\n"
    "code page 932; a line that is neither, or that is none of those records (its tag, its\n"
    "number of fields, numbers where numbers go, the quote before a text), is refused with\n"
    "its number and what was expected, unless --selection-as-given takes it as it is.";

/// Where --bat NAME is read: beside the host's file in FOLDER, as hostsim run reads it, or
/// with -o FILE (no tool folder) from the current folder. A path stays as it is.
std::string BatPathFor(const std::string& bat, const std::string& folder) {
  if (bat.empty() || folder.empty()) return bat;
  return (std::filesystem::path(folder) / bat).string();
}

}  // namespace

int PrepareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  HostEnvironment env;
  std::string outputFile, bat, selectionFile;
  SelectionCheck check = SelectionCheck::Records;
  OptionParser parser("hostsim prepare");
  parser.Value("-o", "FILE", "write to FILE instead of FOLDER/JWC_TEMP.TXT",
               [&outputFile](const std::string& v) { outputFile = v; });
  parser.Value("--bat", "NAME.BAT", "write what this BAT in FOLDER (with -o: a path) asks for",
               [&bat](const std::string& v) { bat = v; });
  parser.Value("--selection", "FILE", "the selected entities, as host records, after \"#\"",
               [&selectionFile](const std::string& v) { selectionFile = v; });
  parser.Flag(kSelectionAsGivenOption, kSelectionAsGivenHelp,
              [&check] { check = SelectionCheck::AsGiven; });
  AddEnvironmentOptions(parser, env);
  std::vector<std::string> positional = parser.Parse(args);
  if (parser.HelpRequested()) {
    out << parser.Help("hostsim prepare FOLDER [options]\n       hostsim prepare -o FILE [options]",
                       kPrepareHelp);
    return kExitOk;
  }
  std::string path, folder;
  if (!outputFile.empty()) {
    if (!positional.empty()) ThrowUsage("FOLDER", "is not taken together with -o FILE");
    path = outputFile;
  } else {
    if (positional.size() != 1) {
      ThrowUsage("FOLDER", positional.empty()
                               ? "is needed: the tool folder to write into"
                               : "is one folder; unexpected '" + positional[1] + "'");
    }
    folder = RequireFolder(positional[0]);
    path = TempFilePath(folder);
  }
  HostFileShape shape;
  if (!bat.empty() || !selectionFile.empty()) {
    shape = PrepareShape(bat, BatPathFor(bat, folder), selectionFile, check, err);
  }
  CheckPointsGiven(env, shape.Points);
  // qv42's file alone (no --bat) serves as a drawing's header too, with point 1 at 0,0 unless
  // given; a BAT's points are never made up.
  if (!bat.empty()) RequirePointsAskedFor(env, shape.Points);
  if (!WriteHostFile(util::FromUtf8(path), env, shape)) {
    err << "hostsim prepare: cannot write " << path << "\n";
    return kExitFailed;
  }
  out << "wrote " << path << " (" << DescribeHostFile(env, shape) << ")\n";
  return kExitOk;
}

}  // namespace hostsim
