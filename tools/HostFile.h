#pragma once
// The exchange file the host writes before it starts a tool whose BAT asks for one indicated
// point, no selection and line widths ("#jww", "#cd", "#h0", "#zw", "#1"): the drawing
// environment, the point, the attributes in force and a closing "#" line.

#include <array>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"

namespace hostsim {

class OptionParser;

struct HostEnvironment {
  double PointX = 0.0, PointY = 0.0;  ///< indicated point 1 ("hp1")
  double Axis = 0.0;                  ///< axis angle in degrees ("hk")
  /// Scales of the 16 layer groups ("hs"); the host's default drawing is 1:100 throughout.
  std::array<double, 16> Scales;
  /// When above 0, the scale of the current layer group LGrp, taking precedence over Scales
  /// (so that --scale and --group may come in either order).
  double Scale = 0.0;
  double PaperWidth = 420.0, PaperHeight = 297.0;  ///< "hzs", paper mm (A3)
  /// Text types 1 to 10 ("hcw", "hch", "hcd", "hcc"); entry 0 unused. Defaults as the host
  /// ships them.
  std::array<TJwwMojisyu, 11> TextTypes;
  int LGrp = 0, Lay = 0;
  int Col = 2;  ///< pen colour 1 to 9 or extended colour 101 to 116
  int Ltp = 1;
  int Wid = 0;
  int Mjs = 3;  ///< current text type 1 to 10, or 0 for the free size below
  double FreeW = 2.5, FreeH = 2.5, FreeD = 0.0;
  int FreeC = 2;
  std::u16string Font = u"<ＭＳ ゴシック>";
  bool Utf8 = false;     ///< UTF-8 with a byte-order mark instead of code page 932
  int OptionsGiven = 0;  ///< how many environment options the command line gave

  HostEnvironment();
};

/// Registers the options that describe the environment (--point, --axis, --scale, ...) on a
/// parser; they write into env. Used by prepare and run alike.
void AddEnvironmentOptions(OptionParser& parser, HostEnvironment& env);

/// The host's lines for env, in the host's order, through the exchange library's own output
/// commands (header records through SendMem). Returns the lines as they go into the file.
std::vector<std::u16string> HostFileLines(const HostEnvironment& env);

/// Writes the host's file to path in env's encoding (atomically). False when it failed.
bool WriteHostFile(const std::u16string& path, const HostEnvironment& env);

}  // namespace hostsim
