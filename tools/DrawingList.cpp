/*
 * Turns a loaded drawing into text lines that can be compared in tests. ListDrawing reads the
 * files through ReadDrawing and passes the deletion marks to DrawingList, which walks the entities
 * in arrival order. For each one, ListWriter picks the record by kind and index and builds the
 * line from shared pieces: the attribute head, points, keyed numbers and the text part. Numbers
 * with decimals go through ListNumber, so rounding is the same across the list.
 */
#include "tools/DrawingList.h"

#include <charconv>
#include <cmath>

#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "tools/Drawing.h"
#include "util/Text.h"

namespace hostsim {

using exchange::EntityType;

// Writes fixed decimals, then trims: 1000 becomes "1000.000000", then "1000." and at last "1000".
// to_chars ignores the locale, so the decimal sign is a point on any machine.
std::string ListNumber(double value) {
  // Room for the largest double in fixed form: 309 digits before the point, plus sign, point and
  // decimals.
  char buffer[400];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kListDecimals);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  // Without a point there are no decimals to trim, and trimming would eat the zeros of a whole
  // number.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A value that rounds to zero from below is zero, not "-0".
  return text == "-0" ? "0" : text;
}

namespace {

const char* const kHexDigits = "0123456789ABCDEF";

// Keeps a reference to the drawing, which must outlive the writer.
class ListWriter {
 public:
  explicit ListWriter(const TJGdata& jg) : jg_(jg) {}

  std::string Entity(int yn, std::size_t k) const;

 private:
  // Group 10, layer 3, colour 2, line type 1 and width 0 give "line A:3 c2 t1 w0". A group or
  // layer that is no layer number shows as "?" instead of indexing past the hex digits.
  static std::string Head(const char* kind, const TJwwEntAttr& att) {
    std::string head = kind;
    head += ' ';
    head += exchange::IsLayerNumber(att.LGrp) ? kHexDigits[att.LGrp] : '?';
    head += ':';
    head += exchange::IsLayerNumber(att.Lay) ? kHexDigits[att.Lay] : '?';
    return head + " c" + std::to_string(att.Col) + " t" + std::to_string(att.Ltp) + " w" +
           std::to_string(att.Wid);
  }
  static std::string At(double x, double y) { return " " + ListNumber(x) + "," + ListNumber(y); }
  static std::string Key(const char* key, double v) {
    return std::string(" ") + key + ListNumber(v);
  }
  static std::string TextPart(const TJwwEntText& t);
  static std::string SolidValue(const TJwwEntAttr& att, int value) {
    // Only the free solid colour carries a value of its own.
    return att.Col == exchange::kSolidColor ? " value=" + std::to_string(value) : "";
  }
  /// What circular and annular solids share: centre, radius, flatness, tilt, two angles.
  template <typename RoundSolidRecord>
  static std::string RoundSolid(const char* tag, const RoundSolidRecord& e) {
    return Head("solid", e.att) + SolidValue(e.att, e.Color) + " " + tag + At(e.cx, e.cy) +
           Key("r=", e.cr) + Key("flat=", e.he) + Key("tilt=", e.ka) + Key("start=", e.sa) +
           Key("second=", e.da);
  }
  std::string Solid(EntityType type, std::size_t k) const;

  const TJGdata& jg_;
};

// The text has an opening quote and no closing one, so quotes and blanks inside it need no
// escaping. For that reason TextPart must be the last piece of a line.
std::string ListWriter::TextPart(const TJwwEntText& t) {
  std::string part = " dir=" + ListNumber(t.x2) + "," + ListNumber(t.y2);
  part += " type=" + std::to_string(t.cn);
  part += " size=" + ListNumber(t.mw) + "," + ListNumber(t.mh) + "," + ListNumber(t.md);
  part += " base=" + std::to_string(t.cc);
  if (!t.fo.empty()) part += " font=" + util::ToUtf8(t.fo);
  return part + " \"" + util::ToUtf8(t.st);
}

std::string ListWriter::Solid(EntityType type, std::size_t k) const {
  switch (type) {
    case EntityType::Solid2: {
      const TJwwEntSld2& e = jg_.EntSld2[k];
      return Head("solid", e.att) + SolidValue(e.att, e.Color) + " sl" + At(e.x1, e.y1) +
             At(e.x2, e.y2);
    }
    case EntityType::Solid3: {
      const TJwwEntSld3& e = jg_.EntSld3[k];
      return Head("solid", e.att) + SolidValue(e.att, e.Color) + " sl" + At(e.x1, e.y1) +
             At(e.x2, e.y2) + At(e.x3, e.y3);
    }
    case EntityType::Solid4: {
      const TJwwEntSld4& e = jg_.EntSld4[k];
      return Head("solid", e.att) + SolidValue(e.att, e.Color) + " sl" + At(e.x1, e.y1) +
             At(e.x2, e.y2) + At(e.x3, e.y3) + At(e.x4, e.y4);
    }
    // Both kinds share a record type but are stored in separate arrays, so the type decides which
    // array k indexes. The same holds for the next pair.
    case EntityType::SolidC:
    case EntityType::SolidE: {
      const bool first = type == EntityType::SolidC;
      const TJwwEntSldC& e = first ? jg_.EntSldC[k] : jg_.EntSldE[k];
      return RoundSolid(first ? "sc" : "se", e) + " code=" + std::to_string(e.fl);
    }
    case EntityType::SolidO:
    case EntityType::SolidG: {
      const bool first = type == EntityType::SolidO;
      const TJwwEntSldD& e = first ? jg_.EntSldO[k] : jg_.EntSldG[k];
      return RoundSolid(first ? "so" : "sg", e) + Key("inner=", e.ri);
    }
    default:
      // Reached by any code that neither switch knows: the line shows the number and no array is
      // touched.
      return "unknown " + std::to_string(exchange::Code(type));
  }
}

// k is the index within the array of the entity's own kind, not its arrival position. yn may hold
// a value outside the named kinds, which then falls through to Solid.
std::string ListWriter::Entity(int yn, std::size_t k) const {
  const EntityType type = static_cast<EntityType>(yn);
  switch (type) {
    case EntityType::Line: {
      const TJwwEntLine& e = jg_.EntLine[k];
      return Head("line", e.att) + At(e.x1, e.y1) + At(e.x2, e.y2);
    }
    case EntityType::Circle: {
      const TJwwEntCircle& e = jg_.EntCirc[k];
      return Head("circle", e.att) + At(e.cx, e.cy) + Key("r=", e.cr);
    }
    case EntityType::Arc: {
      const TJwwEntArc& e = jg_.EntArc[k];
      return Head("arc", e.att) + At(e.cx, e.cy) + Key("r=", e.cr) + Key("start=", e.sa) +
             Key("end=", e.ea) + Key("flat=", e.he) + Key("tilt=", e.ka);
    }
    case EntityType::Text: {
      const TJwwEntText& e = jg_.EntText[k];
      const std::size_t kind = static_cast<std::size_t>(e.no);
      // Guards the tag table: a kind outside it is listed by its number, and the index cast above
      // goes unused.
      const bool known = e.no >= 0 && e.no < exchange::kTextKindCount;
      return Head("text", e.att) + At(e.x1, e.y1) + " kind=" +
             (known ? util::ToUtf8(exchange::kTextKindTags[kind]) : std::to_string(e.no)) +
             TextPart(e);
    }
    case EntityType::Point: {
      const TJwwEntPnt& e = jg_.EntPnt[k];
      return Head("point", e.att) + At(e.px, e.py);
    }
    case EntityType::Mark: {
      const TJwwEntMark& e = jg_.EntMark[k];
      return Head("marker", e.att) + At(e.px, e.py) + Key("size=", e.bai) + Key("angle=", e.ang) +
             " code=" + std::to_string(e.cod);
    }
    case EntityType::Dimension: {
      // Its line's attributes lead; the value text's colour may be its text type's own.
      const TJwwEntDim& e = jg_.EntDim[k];
      // The value text gives its position and colour here, and TextPart adds the rest, so both
      // records of the dimension share one line.
      return Head("dim", e.lin.att) + At(e.lin.x1, e.lin.y1) + At(e.lin.x2, e.lin.y2) +
             " text=" + ListNumber(e.txt.x1) + "," + ListNumber(e.txt.y1) + " tc" +
             std::to_string(e.txt.att.Col) + TextPart(e.txt);
    }
    case EntityType::Block: {
      const TJwwEntBlk& e = jg_.EntBlk[k];
      return Head("block", e.att) + At(e.px, e.py) + " \"" + util::ToUtf8(e.nam);
    }
    default:
      // The seven kinds of solid, and anything else.
      return Solid(type, k);
  }
}

}  // namespace

std::vector<std::string> DrawingList(const TJGdata& jg, const std::vector<bool>& deleted) {
  std::vector<std::string> list;
  ListWriter writer(jg);
  for (int n = 0; n < jg.EntN; ++n) {
    std::size_t k = static_cast<std::size_t>(n);
    // deleted may be shorter than the drawing, or empty as by default; entities beyond its end are
    // kept.
    if (k < deleted.size() && deleted[k]) continue;
    // Maps the arrival position to a kind (yn) and an index in that kind's array (no). The
    // deletion marks go by arrival position, so they are tested with k.
    const TJwwEntNo& no = jg.EntNo[k];
    list.push_back(writer.Entity(no.yn, static_cast<std::size_t>(no.no)));
  }
  return list;
}

bool ListDrawing(const std::vector<std::string>& files, std::vector<std::string>& list,
                 std::string& error, std::vector<std::string>* shown) {
  TJGdata jg;
  DrawingNotes notes;
  // The notes are passed even when shown is null, because ReadDrawing works out the deletion marks
  // only for a caller that gives them. On failure, list and shown keep their former contents.
  if (!ReadDrawing(files, jg, error, &notes)) return false;
  if (shown != nullptr) *shown = notes.Shown;
  list = DrawingList(jg, notes.Deleted);
  return true;
}

}  // namespace hostsim
