#include "tools/HostFile.h"

#include <cstdio>
#include <functional>

#include "tools/BatDirectives.h"
#include "tools/OptionParser.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace hostsim {

namespace {

constexpr std::array<double, 10> kDefaultWidths{2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
// Jw_cad 7.11's table for a new drawing (the published examples give type 6 a spacing of 1).
constexpr std::array<double, 10> kDefaultSpacings{0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1};
/// The host writes three blanks between "hp<n>" and the point.
constexpr char16_t kPointTagGap[] = u"   ";
constexpr std::array<int, 10> kDefaultColours{1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

// Reads count values from the bare pointer, so the array behind it must hold at least that many.
std::u16string NumberList(const std::u16string& tag, const double* values, int count) {
  std::u16string line = tag;
  for (int i = 0; i < count; ++i) line += u" " + util::FloatToText(values[i]);
  return line;
}

bool IsHostColour(int col) { return (col >= 1 && col <= 9) || (col >= 101 && col <= 116); }
// For colours read as part of a number list. The range test comes first so that the cast to int
// cannot overflow; 2.5 fails the whole-number test, and 50 passes it but is refused by the int
// overload.
bool IsHostColour(double col) {
  return col >= 1.0 && col <= 116.0 && col == static_cast<int>(col) &&
         IsHostColour(static_cast<int>(col));
}

// The member pointer lets one function serve widths, heights and spacings. The colours are an int
// field with another check and are handled apart.
void SetTextTypeField(HostEnvironment& env, const std::string& option, const std::string& text,
                      double TJwwMojisyu::*field) {
  std::vector<double> values = ReadNumbers(option, text, 10);
  for (std::size_t k = 0; k < 10; ++k) {
    // A spacing may be zero or negative; a width or height may not.
    if (field != &TJwwMojisyu::MjsD && values[k] <= 0.0) {
      ThrowUsage(option, "takes 10 sizes above 0, not '" + text + "'");
    }
    env.TextTypes[k + 1].*field = values[k];
  }
}

/// A number field in the library's exponent form ("4.5E-14", "1E15") as the host's C runtime
/// writes it: a small "e", a sign and at least three digits ("4.5e-014", "1e+015").
std::u16string RuntimeExponent(const std::u16string& field) {
  std::size_t e = field.find(u'E');
  if (e == std::u16string::npos || e == 0 || field.find_first_of(u"\"$<") != std::u16string::npos) {
    return field;
  }
  std::u16string digits = field.substr(e + 1);
  char16_t sign = u'+';
  if (!digits.empty() && digits[0] == u'-') {
    sign = u'-';
    digits.erase(0, 1);
  }
  if (digits.empty() || digits.find_first_not_of(u"0123456789") != std::u16string::npos) {
    return field;
  }
  while (digits.size() < 3) digits.insert(0, 1, u'0');
  return field.substr(0, e) + u"e" + sign + digits;
}

/// Every blank-separated field of a header line through RuntimeExponent, blanks kept as they are.
std::u16string WithRuntimeExponents(const std::u16string& line) {
  if (line.rfind(u"cn\"", 0) == 0) return line;  // a font name, not numbers
  std::u16string out;
  std::size_t k = 0;
  while (k < line.size()) {
    std::size_t end = line.find(u' ', k);
    if (end == std::u16string::npos) end = line.size();
    out += RuntimeExponent(line.substr(k, end - k));
    while (end < line.size() && line[end] == u' ') out += line[end++];
    k = end;
  }
  return out;
}

/// A layer-group or layer record ("lgA", "lyF") with its hex digit in lower case, as the host
/// writes it ("lga"); any other line as it is. The library writes upper case, and the host reads
/// both.
std::u16string AsHostWritesLayer(const std::u16string& line) {
  const bool layerRecord =
      line.size() == 3 && line[0] == u'l' && (line[1] == u'g' || line[1] == u'y');
  if (!layerRecord || line[2] < u'A' || line[2] > u'F') return line;
  return line.substr(0, 2) + static_cast<char16_t>(line[2] - u'A' + u'a');
}

void EmitHostFile(TJGdata& jg, const HostEnvironment& env, const HostFileShape& shape) {
  std::array<double, 16> scales = env.Scales;
  if (env.Scale > 0.0) scales[static_cast<std::size_t>(env.LGrp)] = env.Scale;
  std::array<double, 10> widths{}, heights{}, spacings{};
  for (std::size_t k = 0; k < 10; ++k) {
    widths[k] = env.TextTypes[k + 1].MjsW;
    heights[k] = env.TextTypes[k + 1].MjsH;
    spacings[k] = env.TextTypes[k + 1].MjsD;
  }

  jg.S_Init();
  jg.SendMem(u"hq");
  jg.SendMem(u"hk " + util::FloatToText(env.Axis));
  jg.SendMem(NumberList(u"hs", scales.data(), 16));
  if (shape.PaperSize) {
    jg.SendMem(u"hzs " + util::FloatToText(env.PaperWidth) + u" " +
               util::FloatToText(env.PaperHeight));
  }
  jg.SendMem(NumberList(u"hcw", widths.data(), 10));
  jg.SendMem(NumberList(u"hch", heights.data(), 10));
  jg.SendMem(NumberList(u"hcd", spacings.data(), 10));
  // The host pads its colour numbers to a width of seven; readers must take runs of blanks.
  std::string colours = "hcc";
  for (std::size_t k = 1; k <= 10; ++k) {
    char field[16];
    std::snprintf(field, sizeof field, "%7d", env.TextTypes[k].MjsC);
    colours += field;
  }
  jg.SendMem(util::FromUtf8(colours));
  // Without a range to select ("#h0", "#h4") the host was seen writing "hn 0 0 0 0". For the
  // range selections nothing of the host itself was seen; the published examples give the
  // indicated point as both corners, which is kept there.
  const bool noRange = shape.SelectionKind == 0 || shape.SelectionKind == 4;
  jg.AreaX1 = jg.AreaX2 = noRange ? 0.0 : env.PointX;
  jg.AreaY1 = jg.AreaY2 = noRange ? 0.0 : env.PointY;
  jg.S_Area();
  for (std::size_t k = 0; k < shape.Points.size(); ++k) {
    double x = 0.0, y = 0.0;
    IndicatedPoint(env, k, x, y);
    jg.SendMem(u"hp" + util::IntToText(shape.Points[k]) + kPointTagGap + util::FloatToText(x) +
               u" " + util::FloatToText(y));
  }
  // The attributes in force, written the way a tool writes them: the first call of each state
  // command after S_Init always writes its line.
  jg.WidF = shape.Widths;
  jg.S_LGrp(env.LGrp);
  jg.S_Lay(env.Lay);
  jg.S_Col(env.Col, 0);
  jg.S_Ltp(env.Ltp, 0);
  jg.S_Wid(env.Wid);
  jg.S_Mjs(env.Mjs, env.FreeW, env.FreeH, env.FreeD, env.FreeC, 0);
  if (shape.FontRecord) jg.S_Font(env.Font);
  for (std::size_t k = 0; k < static_cast<std::size_t>(jg.t_MemN); ++k) {
    jg.t_Mem[k] = AsHostWritesLayer(jg.t_Mem[k]);
    if (env.RuntimeExponents) jg.t_Mem[k] = WithRuntimeExponents(jg.t_Mem[k]);
  }
  jg.SendMem(u"#");
  for (const std::u16string& line : shape.Selection) jg.SendMem(line);
  jg.MojiCode = env.Utf8;
}

}  // namespace

HostEnvironment::HostEnvironment() {
  // Scales has no initialiser in the struct, so this fill is what gives each layer group a defined
  // value.
  Scales.fill(100.0);
  for (std::size_t k = 0; k < 10; ++k) {
    TextTypes[k + 1] = {kDefaultWidths[k], kDefaultWidths[k], kDefaultSpacings[k],
                        kDefaultColours[k]};
  }
}

namespace {

/// Registers one option with a value; the option also counts itself in env.OptionsGiven.
using CountedValue =
    std::function<void(const std::string& name, const std::string& metavar, const std::string& help,
                       std::function<void(const std::string&)> apply)>;

/// The points, the axis, the layer groups' scales and the paper.
void AddDrawingOptions(const CountedValue& value, HostEnvironment& env) {
  value("--point", "X,Y",
        "indicated point 1, again for 2, 3, …; every one the BAT asks for is needed",
        [&env](const std::string& v) {
          std::vector<double> xy = ReadNumbers("--point", v, 2);
          if (env.PointsGiven++ == 0) {
            env.PointX = xy[0];
            env.PointY = xy[1];
          } else {
            env.MorePoints.push_back({xy[0], xy[1]});
          }
        });
  value("--axis", "DEG", "axis angle in degrees (default 0)",
        [&env](const std::string& v) { env.Axis = ReadNumber("--axis", v); });
  value("--group", "G", "current layer group 0 to 15 (default 0)",
        [&env](const std::string& v) { env.LGrp = ReadInt("--group", v, 0, 15); });
  value("--scale", "S", "scale of the current layer group (default 100, i.e. 1:100)",
        [&env](const std::string& v) {
          env.Scale = ReadNumber("--scale", v);
          if (env.Scale <= 0.0) ThrowUsage("--scale", "takes a number above 0, not '" + v + "'");
        });
  value("--scales", "S0,..,S15", "scales of all 16 layer groups", [&env](const std::string& v) {
    std::vector<double> s = ReadNumbers("--scales", v, 16);
    for (std::size_t g = 0; g < 16; ++g) {
      if (s[g] <= 0.0) ThrowUsage("--scales", "takes 16 numbers above 0, not '" + v + "'");
      env.Scales[g] = s[g];
    }
  });
  value("--paper", "W,H", "paper size in mm (default 420,297), written for a BAT with REM #zs",
        [&env](const std::string& v) {
          std::vector<double> wh = ReadNumbers("--paper", v, 2);
          env.PaperWidth = wh[0];
          env.PaperHeight = wh[1];
        });
}

/// The attributes in force: layer, colour, line type, width, text type, font.
void AddAttributeOptions(const CountedValue& value, HostEnvironment& env) {
  value("--layer", "L", "current layer 0 to 15 (default 0)",
        [&env](const std::string& v) { env.Lay = ReadInt("--layer", v, 0, 15); });
  value("--colour", "N", "current colour: pen 1 to 9 or extended 101 to 116 (default 2)",
        [&env](const std::string& v) {
          int col = ReadInt("--colour", v, 1, 116);
          if (!IsHostColour(col)) {
            ThrowUsage("--colour", "takes a colour 1 to 9 or 101 to 116, not '" + v + "'");
          }
          env.Col = col;
        });
  value("--line-type", "N", "current line type 1 to 99 (default 1)",
        [&env](const std::string& v) { env.Ltp = ReadInt("--line-type", v, 1, 99); });
  value("--width", "N", "current line width 0 to 30000 (default 0)",
        [&env](const std::string& v) { env.Wid = ReadInt("--width", v, 0, 30000); });
  value("--text-type", "N", "current text type 1 to 10, 0 for --free-text (default 3)",
        [&env](const std::string& v) { env.Mjs = ReadInt("--text-type", v, 0, 10); });
  value("--free-text", "W,H,D,C",
        "current text type is the free size: width, height, spacing (mm), colour",
        [&env](const std::string& v) {
          std::vector<double> f = ReadNumbers("--free-text", v, 4);
          if (f[0] <= 0.0 || f[1] <= 0.0 || !IsHostColour(f[3])) {
            ThrowUsage("--free-text",
                       "takes a width and height above 0, a spacing and a colour 1 to 9 "
                       "or 101 to 116, not '" +
                           v + "'");
          }
          env.Mjs = 0;
          env.FreeW = f[0];
          env.FreeH = f[1];
          env.FreeD = f[2];
          env.FreeC = static_cast<int>(f[3]);
        });
}

/// The ten text types' sizes and colours.
void AddTextTypeOptions(const CountedValue& value, HostEnvironment& env) {
  value("--text-widths", "W1,..,W10", "character widths of text types 1 to 10 (mm)",
        [&env](const std::string& v) {
          SetTextTypeField(env, "--text-widths", v, &TJwwMojisyu::MjsW);
        });
  value("--text-heights", "H1,..,H10", "character heights of text types 1 to 10 (mm)",
        [&env](const std::string& v) {
          SetTextTypeField(env, "--text-heights", v, &TJwwMojisyu::MjsH);
        });
  value("--text-spacings", "D1,..,D10", "character spacings of text types 1 to 10 (mm)",
        [&env](const std::string& v) {
          SetTextTypeField(env, "--text-spacings", v, &TJwwMojisyu::MjsD);
        });
  value(
      "--text-colours", "C1,..,C10", "colours of text types 1 to 10", [&env](const std::string& v) {
        std::vector<double> c = ReadNumbers("--text-colours", v, 10);
        for (std::size_t k = 0; k < 10; ++k) {
          if (!IsHostColour(c[k])) {
            ThrowUsage("--text-colours", "takes 10 colours 1 to 9 or 101 to 116, not '" + v + "'");
          }
          env.TextTypes[k + 1].MjsC = static_cast<int>(c[k]);
        }
      });
  value("--font", "NAME", "current font; angle brackets are added when missing",
        [&env](const std::string& v) {
          std::u16string name = util::FromUtf8(v);
          if (name.empty()) ThrowUsage("--font", "takes a font name, not an empty text");
          if (name.front() != u'<' || name.back() != u'>') name = u"<" + name + u">";
          env.Font = name;
        });
}

}  // namespace

void AddEnvironmentOptions(OptionParser& parser, HostEnvironment& env) {
  // Every option also counts itself, so that a caller can tell whether any was given.
  CountedValue value = [&parser, &env](const std::string& name, const std::string& metavar,
                                       const std::string& help,
                                       std::function<void(const std::string&)> apply) {
    parser.Value(name, metavar, help, [&env, apply](const std::string& v) {
      ++env.OptionsGiven;
      apply(v);
    });
  };
  AddDrawingOptions(value, env);
  AddAttributeOptions(value, env);
  AddTextTypeOptions(value, env);
  parser.Flag("--utf8", "write UTF-8 with a byte-order mark (default: code page 932)", [&env] {
    ++env.OptionsGiven;
    env.Utf8 = true;
  });
  parser.Flag("--three-digit-exponents",
              "write numbers in exponent form as the host's C runtime does (4.44089209850063e-014)",
              [&env] {
                ++env.OptionsGiven;
                env.RuntimeExponents = true;
              });
}

namespace {

/// The tag of a host record: its first field, up to a blank or a quote.
std::u16string Tag(const std::u16string& line) {
  // Leading blanks are skipped, so an indented cn"$<F> still gives cn. A blank line gives an empty
  // tag, which matches none of ShapeFor's filters.
  std::size_t start = line.find_first_not_of(u" \t");
  if (start == std::u16string::npos) return u"";
  std::size_t end = line.find_first_of(u" \t\"", start);
  // When no delimiter follows, npos is passed as the length and substr takes the rest of the line.
  return line.substr(start, end == std::u16string::npos ? end : end - start);
}

// A text shorter than the prefix compares unequal, so short and empty tags need no check
// beforehand.
bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

/// A line without a tag (a line's end points): its first field is a number.
bool IsBareLine(const std::u16string& tag) {
  return !tag.empty() && std::u16string(u"0123456789+-.").find(tag[0]) != std::u16string::npos;
}

/// The line as the host writes it: a bare line with one leading blank, a layer group or layer in
/// lower case, anything else as given.
std::u16string AsHostWritesIt(const std::u16string& line, const std::u16string& tag) {
  if (!IsBareLine(tag)) return AsHostWritesLayer(line);
  return u" " + line.substr(line.find_first_not_of(u" \t"));
}

}  // namespace

HostFileShape ShapeFor(const BatRequest& request, const std::vector<std::u16string>& selection) {
  HostFileShape shape;
  shape.Points = request.Points;
  shape.SelectionKind = request.Selection;
  shape.PaperSize = request.PaperSize;
  shape.Widths = request.Widths;
  shape.FontRecord = request.WindowsFormat;
  if (request.Selection == 0) return shape;
  for (const std::u16string& line : selection) {
    std::u16string tag = Tag(line);
    bool attribute = tag.size() == 2 && tag[0] == u'z' && tag[1] >= u'1' && tag[1] <= u'5';
    if ((StartsWith(tag, u"lw") && !request.Widths) || (attribute && !request.Attributes) ||
        (StartsWith(tag, u"cc") && !request.BasePoints) ||
        (StartsWith(tag, u"cn") && line.find(u"cn\"$") != std::u16string::npos &&
         !request.WindowsFormat)) {
      continue;
    }
    shape.Selection.push_back(AsHostWritesIt(line, tag));
  }
  return shape;
}

void CheckPointsGiven(const HostEnvironment& env, const std::vector<int>& asked) {
  const std::size_t given = static_cast<std::size_t>(env.PointsGiven);
  if (given > 0 && asked.empty()) {
    ThrowUsage("--point", "is not taken: the BAT asks for no point (no REM #1 … #99)");
  }
  if (given > asked.size()) {
    ThrowUsage("--point", "is given " + std::to_string(given) + " times: the BAT asks for " +
                              std::to_string(asked.size()) + " point" +
                              (asked.size() == 1 ? "" : "s"));
  }
}

void RequirePointsAskedFor(const HostEnvironment& env, const std::vector<int>& asked) {
  const std::size_t given = static_cast<std::size_t>(env.PointsGiven);
  if (given < asked.size()) {
    const std::string number = std::to_string(asked[given]);
    ThrowUsage("--point", "is needed for point " + number + ": the BAT asks for it (REM #" +
                              number + "), and the host writes only points the user gave; " +
                              (asked.size() == 1 ? std::string("give --point X,Y for it")
                                                 : "give --point X,Y once for each of the BAT's " +
                                                       std::to_string(asked.size()) + " points"));
  }
}

bool IndicatedPoint(const HostEnvironment& env, std::size_t k, double& x, double& y) {
  // Place 0 succeeds even without any --point, with the default 0,0.
  if (k == 0) {
    x = env.PointX;
    y = env.PointY;
    return true;
  }
  // Subtracting is fine here because k = 0 has already returned. With one entry in MorePoints, k =
  // 1 is found and k = 2 gives zeros and false.
  if (k - 1 >= env.MorePoints.size()) {
    x = y = 0.0;
    return false;
  }
  x = env.MorePoints[k - 1][0];
  y = env.MorePoints[k - 1][1];
  return true;
}

std::vector<std::u16string> HostFileLines(const HostEnvironment& env, const HostFileShape& shape) {
  TJGdata jg;
  EmitHostFile(jg, env, shape);
  // t_MemN is the number of lines in use, so only that many entries are copied from t_Mem.
  return std::vector<std::u16string>(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
}

bool WriteHostFile(const std::u16string& path, const HostEnvironment& env,
                   const HostFileShape& shape) {
  TJGdata jg;
  EmitHostFile(jg, env, shape);
  return jg.SaveTempFile(path);
}

}  // namespace hostsim
