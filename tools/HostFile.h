#pragma once
// The exchange file the host writes before it starts a tool: the drawing environment, the
// indicated points, the attributes in force, a "#" line and the selection. By default it is the
// file for qv42's BAT, which asks for one indicated point, no selection and line widths
// ("#jww", "#cd", "#h0", "#zw", "#1"); HostFileShape follows any other BAT's directives.

#include <array>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"

namespace hostsim {

class OptionParser;

struct HostEnvironment {
  double PointX = 0.0, PointY = 0.0;  ///< indicated point 1 ("hp1"), the first --point
  /// The second and later --point, for a BAT that asks for more than one point.
  std::vector<std::array<double, 2>> MorePoints;
  int PointsGiven = 0;  ///< how many --point options the command line gave
  double Axis = 0.0;    ///< axis angle in degrees ("hk")
  /// Scales of the 16 layer groups ("hs"); the host's default drawing is 1:100 throughout.
  std::array<double, 16> Scales;
  /// When above 0, the scale of the current layer group LGrp, taking precedence over Scales
  /// (so that --scale and --group may come in either order).
  double Scale = 0.0;
  double PaperWidth = 420.0, PaperHeight = 297.0;  ///< "hzs", paper mm (A3)
  /// Text types 1 to 10 ("hcw", "hch", "hcd", "hcc"); entry 0 unused. Defaults as Jw_cad 7.11
  /// writes them for a new drawing.
  std::array<TJwwMojisyu, 11> TextTypes;
  int LGrp = 0, Lay = 0;
  int Col = 2;  ///< pen colour 1 to 9 or extended colour 101 to 116
  int Ltp = 1;
  int Wid = 0;
  int Mjs = 3;  ///< current text type 1 to 10, or 0 for the free size below
  double FreeW = 2.5, FreeH = 2.5, FreeD = 0.0;
  int FreeC = 2;
  std::u16string Font = u"<ＭＳ ゴシック>";
  bool Utf8 = false;  ///< UTF-8 with a byte-order mark instead of code page 932
  /// Numbers in exponent form as the host's C runtime writes them ("4.44089209850063e-014",
  /// "1e+015") instead of the library's short form ("4.44089209850063E-14").
  bool RuntimeExponents = false;
  int OptionsGiven = 0;  ///< how many environment options the command line gave

  HostEnvironment();
};

/// Registers the options that describe the environment (--point, --axis, --scale, ...) on a
/// parser; they write into env. Used by prepare and run alike.
void AddEnvironmentOptions(OptionParser& parser, HostEnvironment& env);

/// Which records the host writes, as a BAT's directives decide; the default is qv42's BAT.
struct HostFileShape {
  std::vector<int> Points{1};  ///< "hp<n>" for these numbers; the k-th takes the k-th --point
  /// The kind of selection ("#h0" … "#h4"): without a range to select ("#h0", "#h4") the host
  /// writes "hn 0 0 0 0".
  int SelectionKind = 0;
  bool PaperSize = false;  ///< "hzs" ("#zs")
  bool Widths = true;      ///< "lw" ("#zw")
  bool FontRecord = true;  ///< "cn\"$<…>" (the Windows format, "#jww")
  /// The selected entities as host records, written after the "#" line (bare lines with the
  /// one leading blank the host gives them).
  std::vector<std::u16string> Selection;
};

struct BatRequest;

/// The shape a BAT's directives ask for, with the selection lines a user gave (host records).
/// Selection records the directives do not ask for are left out as the host leaves them out:
/// "lw" without "#zw", "z1" … "z5" without "#zz", "cc" without "#zc", fonts without "#jww".
HostFileShape ShapeFor(const BatRequest& request, const std::vector<std::u16string>& selection);

/// Refuses (UsageError) more --point options than the BAT asks for points, naming the case of a
/// BAT that asks for none.
void CheckPointsGiven(const HostEnvironment& env, const std::vector<int>& asked);
/// Refuses (UsageError) fewer --point options than the BAT asks for points, naming the first
/// point not given and its directive: a point the user did not give is not made up, since a tool
/// would meet a plausible 0,0.
void RequirePointsAskedFor(const HostEnvironment& env, const std::vector<int>& asked);

/// The value of the indicated point number n that shape asks for in the k-th place (from 0):
/// the k-th --point. False when the command line gave fewer points than the BAT asks for.
bool IndicatedPoint(const HostEnvironment& env, std::size_t k, double& x, double& y);

/// The host's lines for env, in the host's order, through the exchange library's own output
/// commands (header records through SendMem). Returns the lines as they go into the file.
std::vector<std::u16string> HostFileLines(const HostEnvironment& env,
                                          const HostFileShape& shape = {});

/// Writes the host's file to path in env's encoding (atomically). False when it failed.
bool WriteHostFile(const std::u16string& path, const HostEnvironment& env,
                   const HostFileShape& shape = {});

}  // namespace hostsim
