// hostsim render: draws exchange files or a drawing to SVG (and PNG).
#include <fstream>
#include <sstream>

#include "exchange/TJGdata.h"
#include "tools/ChainOverlay.h"
#include "tools/Drawing.h"
#include "tools/DrawingList.h"
#include "tools/Hostsim.h"
#include "tools/OptionParser.h"
#include "tools/Process.h"
#include "tools/Render.h"
#include "tools/RenderStore.h"
#include "tools/SvgCanvas.h"

namespace hostsim {

namespace {

/// Blank paper around the drawing, paper mm.
constexpr double kMarginMm = 10.0;
/// rsvg-convert of a large drawing takes a second or two; more means something hangs.
constexpr double kConvertTimeout = 120.0;

// The stream is tested after close, because bytes still in the buffer are written only then and a
// full disk would otherwise go unnoticed. An existing file is replaced.
bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// ReadDrawing fills the store, the shapes are gathered on the canvas in painting order, and
// Document turns them into text. svg is set only on success, whereas shown is already filled when
// reading the chain fails.
bool RenderDrawing(const RenderRequest& request, std::string& svg, std::string& error,
                   std::vector<std::string>* shown) {
  TJGdata jg;
  DrawingNotes notes;
  if (!ReadDrawing(request.Files, jg, error, &notes)) return false;
  if (shown != nullptr) *shown = notes.Shown;
  // Drawing units per paper millimetre, known only once the files are read: a current layer group
  // with scale 100 gives 100, and the margin of 10 mm below becomes 1000 units.
  double mm = PictureScale(jg);
  SvgCanvas canvas;
  // The chain goes first, so that the drawing stays on top of it.
  if (!request.DatFile.empty()) {
    StoredChain chain;
    if (!ReadStoredChain(request.DatFile, chain, error)) return false;
    DrawStoredChain(canvas, chain, mm);
  }
  canvas.BeginGroup("drawing");
  // Deleted entities are still in the store; notes.Deleted tells DrawStore which ones to pass
  // over.
  DrawStore(canvas, jg, notes.Deleted);
  canvas.EndGroup();
  if (notes.NotExecuted) canvas.CornerLabel(u"未実行");
  svg = canvas.Document(request.PixelWidth, kMarginMm * mm);
  return true;
}

bool ConvertToPng(const std::string& svgFile, const std::string& pngFile, double pixelWidth,
                  std::string& error) {
  // Looked for first, so that a missing program is answered with the package to install and not
  // with a bare exec error.
  if (!ProgramExists("rsvg-convert")) {
    error = "rsvg-convert is missing (Debian package librsvg2-bin)";
    return false;
  }
  // The empty folder keeps the current one, so relative file names mean the same to rsvg-convert
  // as to the caller. The width goes over as a whole number, 1200.0 as 1200.
  ProcessResult r = RunProcess({"rsvg-convert", "--background-color=white", "--width",
                                std::to_string(static_cast<int>(pixelWidth)), "--keep-aspect-ratio",
                                "--output", pngFile, svgFile},
                               "", kConvertTimeout);
  if (!r.Started || r.TimedOut || r.ExitStatus != 0) {
    // The converter's own words are added when there are any; their closing newlines go, since the
    // caller ends the line itself.
    error = "rsvg-convert failed on " + svgFile + (r.Output.empty() ? "" : ": " + r.Output);
    while (!error.empty() && error.back() == '\n') error.pop_back();
    return false;
  }
  return true;
}

namespace {

constexpr const char* kRenderHelp =
    "Draws what the host would draw for the exchange files FILE, read one after the other\n"
    "(the host's JWC_TEMP.TXT and the tool's answer, or a drawing gathered by hostsim run):\n"
    "lines with their colours and line types, circles, arcs, texts with their text types,\n"
    "point markers, dimension objects and solids, on the paper of the current layer group's\n"
    "scale with y pointing up.\n"
    "\n"
    "As the host does with an answer: \"hd\" deletes the selection of the host's file before\n"
    "it; an answer of \"hq\" alone, or a file still starting with \"hq\" right after the\n"
    "host's file (the tool left it as it was), is 未実行: nothing of it is drawn and the\n"
    "picture says 未実行 in its upper-left corner; \"he\" and \"h#\" messages are shown\n"
    "(printed here), and everything else is drawn on top.\n"
    "\n"
    "--list writes the same drawing as text instead, one entity a line in arrival order:\n"
    "  <kind> <group>:<layer> c<colour> t<line type> w<width> <geometry…> [\"<text>]\n"
    "(numbers rounded to 6 decimal places, without an exponent), to -o or standard output;\n"
    "the messages then go to standard error.";

// ListDrawing does the reading here and no canvas is involved. The list is complete before
// anything is printed, so a failed read leaves no partial list.
int WriteList(const RenderRequest& request, const std::string& outFile, std::ostream& out,
              std::ostream& err) {
  std::vector<std::string> list, shown;
  std::string error;
  if (!ListDrawing(request.Files, list, error, &shown)) {
    err << "hostsim render: " << error << "\n";
    return kExitFailed;
  }
  std::ostringstream text;
  for (const std::string& line : list) text << line << "\n";
  // The messages take the stream the list does not use: with no outFile the list goes to out, so
  // they go to err and a redirected list holds entities only.
  for (const std::string& line : shown) (outFile.empty() ? err : out) << line << "\n";
  if (outFile.empty()) {
    out << text.str();
    return kExitOk;
  }
  if (!WriteFile(outFile, text.str())) {
    err << "hostsim render: cannot write " << outFile << "\n";
    return kExitFailed;
  }
  out << "wrote " << outFile << "\n";
  return kExitOk;
}

}  // namespace

// Fills request from the options, then either lists or draws. For a picture the SVG is written
// first and the PNG made from it. Bad arguments end in ThrowUsage, a failed read, write or
// conversion in kExitFailed.
int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RenderRequest request;
  std::string svgFile, pngFile;
  bool list = false;
  OptionParser parser("hostsim render");
  parser.Value("-o", "OUT", "the SVG file to write (needed), or with --list the list's file",
               [&svgFile](const std::string& v) { svgFile = v; });
  parser.Flag("--list", "list the entities as text instead of drawing them",
              [&list] { list = true; });
  parser.Value("--png", "OUT.png", "also write a PNG through rsvg-convert",
               [&pngFile](const std::string& v) { pngFile = v; });
  parser.Value("--dat", "QV41DAT", "draw the chain stored in this qv41.dat faintly",
               [&request](const std::string& v) { request.DatFile = v; });
  parser.Value(
      "--width", "PX", "picture width in pixels (default 1200)",
      [&request](const std::string& v) { request.PixelWidth = ReadInt("--width", v, 16, 20000); });
  request.Files = parser.Parse(args);
  // Asked before the checks below, so help works without FILE or -o.
  if (parser.HelpRequested()) {
    out << parser.Help(
        "hostsim render FILE... -o OUT.svg [--png OUT.png] [--dat qv41.dat] [--width PX]\n"
        "       hostsim render FILE... --list [-o OUT.txt]",
        kRenderHelp);
    return kExitOk;
  }
  if (request.Files.empty()) ThrowUsage("FILE", "is needed: at least one exchange file to draw");
  if (list) {
    if (!pngFile.empty() || !request.DatFile.empty()) {
      ThrowUsage("--list", "lists the entities only; --png and --dat are for a picture");
    }
    // svgFile holds whatever -o gave, here the list's file; empty means standard output.
    return WriteList(request, svgFile, out, err);
  }
  if (svgFile.empty()) ThrowUsage("-o", "is needed: the SVG file to write");

  std::string svg, error;
  std::vector<std::string> shown;
  if (!RenderDrawing(request, svg, error, &shown)) {
    err << "hostsim render: " << error << "\n";
    return kExitFailed;
  }
  // Printed before the file is written, so the messages appear even if writing fails.
  for (const std::string& line : shown) out << line << "\n";
  if (!WriteFile(svgFile, svg)) {
    err << "hostsim render: cannot write " << svgFile << "\n";
    return kExitFailed;
  }
  out << "wrote " << svgFile << "\n";
  if (!pngFile.empty()) {
    // Works on the SVG file just written, which stays in place if the conversion fails.
    if (!ConvertToPng(svgFile, pngFile, request.PixelWidth, error)) {
      err << "hostsim render: " << error << "\n";
      return kExitFailed;
    }
    out << "wrote " << pngFile << "\n";
  }
  return kExitOk;
}

}  // namespace hostsim
