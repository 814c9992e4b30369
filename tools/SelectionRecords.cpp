#include "tools/SelectionRecords.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "tools/OptionParser.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// What may follow a record's tag within its first field.
enum class SuffixKind {
  None,       ///< nothing: "ci", "pl"
  HexDigit,   ///< one hex digit: "lgA", "ly3"
  Number,     ///< a whole number: "lt2", "pn5"
  Attribute,  ///< 1 to 5: "z2"
  BasePoint,  ///< 0 to 8: "cc4"
};

/// One kind of record: its tag, what follows the tag, how many numbers may come after the first
/// field, whether a text (after a quote) ends it, and its form as the guide gives it.
struct RecordForm {
  const char* Tag;
  SuffixKind Suffix;
  std::vector<std::size_t> Numbers;
  bool Text;
  const char* Form;
};

const RecordForm kForms[] = {
    {"lg", SuffixKind::HexDigit, {0}, false, "lg<g>, one hex digit 0 ... F"},
    {"ly", SuffixKind::HexDigit, {0}, false, "ly<l>, one hex digit 0 ... F"},
    {"lt", SuffixKind::Number, {0}, false, "lt<n>, a line type"},
    {"lw", SuffixKind::Number, {0}, false, "lw<n>, a line width"},
    {"pn", SuffixKind::Number, {0}, false, "pn<n>, the colour of points"},
    {"z", SuffixKind::Attribute, {0}, false, "z1 ... z5 alone on its line"},
    {"cc", SuffixKind::BasePoint, {0}, false, "cc<b>, a base point 0 ... 8"},
    {"pl", SuffixKind::None, {0}, false, "pl alone on its line"},
    {"#", SuffixKind::None, {0}, false, "# alone on its line"},
    {"msg", SuffixKind::None, {0}, false, "msg alone on its line"},
    {"ci", SuffixKind::None, {3, 7}, false, "ci x y r, or ci x y r start end flatness tilt"},
    {"pt", SuffixKind::None, {2, 5}, false, "pt x y, or pt x y size angle code"},
    {"BL", SuffixKind::None, {2}, true, "BL x y \"name"},
    {"sl", SuffixKind::None, {4, 6, 8}, false, "sl with 2, 3 or 4 corners (4, 6 or 8 numbers)"},
    {"sc", SuffixKind::None, {8}, false, "sc x y r flatness tilt start end code"},
    {"se", SuffixKind::None, {8}, false, "se x y r flatness tilt start end code"},
    {"so", SuffixKind::None, {8}, false, "so x y r flatness tilt start end inner"},
    {"sg", SuffixKind::None, {8}, false, "sg x y r flatness tilt start end inner"},
};

/// The text records: a base point, a direction and the text after a quote.
const char* const kTextTags[] = {"ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2"};
constexpr const char* kTextForm = " x y dx dy \"text";
constexpr const char* kSegmentForm = "a segment x1 y1 x2 y2";

/// A line cut into its blank-separated fields up to the first quote, and what follows from the
/// quote on (a text may hold blanks).
struct SplitRecord {
  std::vector<std::string> Fields;
  bool HasText = false;
};

SplitRecord Split(const std::string& line) {
  SplitRecord split;
  const std::size_t quote = line.find('"');
  const std::string head = line.substr(0, quote);
  split.HasText = quote != std::string::npos;
  std::size_t k = 0;
  while ((k = head.find_first_not_of(" \t", k)) != std::string::npos) {
    const std::size_t end = std::min(head.find_first_of(" \t", k), head.size());
    split.Fields.push_back(head.substr(k, end - k));
    k = end;
  }
  return split;
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// Why the first field's suffix is not the one the record takes; empty when it is.
std::string SuffixProblem(SuffixKind suffix, const std::string& value) {
  switch (suffix) {
    case SuffixKind::None:
      return value.empty() ? "" : "'" + value + "' after the tag";
    case SuffixKind::HexDigit:
      return value.size() == 1 && std::isxdigit(static_cast<unsigned char>(value[0]))
                 ? ""
                 : "'" + value + "' is not one hex digit";
    case SuffixKind::Number:
      return IsWholeNumber(value) ? "" : "'" + value + "' is not a whole number";
    case SuffixKind::Attribute:
      return value.size() == 1 && value[0] >= '1' && value[0] <= '5'
                 ? ""
                 : "'" + value + "' is not 1 ... 5";
    case SuffixKind::BasePoint:
      return value.size() == 1 && value[0] >= '0' && value[0] <= '8'
                 ? ""
                 : "'" + value + "' is not 0 ... 8";
  }
  return "";
}

/// Why the fields after the first are not numbers of an allowed count; empty when they are.
std::string NumbersProblem(const SplitRecord& split, const std::vector<std::size_t>& counts,
                           std::size_t first) {
  for (std::size_t k = first; k < split.Fields.size(); ++k) {
    double value = 0.0;
    if (!ParseNumber(split.Fields[k], value)) return "'" + split.Fields[k] + "' is not a number";
  }
  const std::size_t count = split.Fields.size() - first;
  if (std::find(counts.begin(), counts.end(), count) != counts.end()) return "";
  return std::to_string(count) + " number" + (count == 1 ? "" : "s");
}

/// A quote missing before a text, or one where the record takes none.
std::string QuoteProblem(bool textTaken) {
  return textTaken ? "no quote before the text" : "a quote where the record takes no text";
}

std::string Expected(const std::string& form, const std::string& instead) {
  return instead.empty() ? "" : "expected " + form + " (" + instead + ")";
}

/// A record whose first field is its tag (and suffix), checked against its form.
std::string FormProblem(const RecordForm& r, const SplitRecord& split) {
  const std::string& first = split.Fields[0];
  std::string problem = SuffixProblem(r.Suffix, first.substr(std::string(r.Tag).size()));
  if (problem.empty() && split.HasText != r.Text) problem = QuoteProblem(r.Text);
  if (problem.empty()) problem = NumbersProblem(split, r.Numbers, 1);
  return Expected(r.Form, problem);
}

/// "lc<n>" a colour, or "lc10 <value>" the free solid colour.
std::string ColourProblem(const SplitRecord& split) {
  const std::string value = split.Fields[0].substr(2);
  const char* form = "lc<n>, a colour 1 ... 9 or 101 ... 116, or lc10 <value>";
  if (!IsWholeNumber(value)) return Expected(form, "'" + value + "' is not a whole number");
  const int colour = value.size() > 3 ? 0 : std::stoi(value);
  if (colour == 10) return Expected(form, NumbersProblem(split, {1}, 1));
  if (!(colour >= 1 && colour <= 9) && !(colour >= 101 && colour <= 116)) {
    return Expected(form, "'" + value + "' is no colour");
  }
  return Expected(form, split.HasText ? QuoteProblem(false) : NumbersProblem(split, {0}, 1));
}

/// "cn<n>" a text type, "cn0 w h d c" the free size, or "cn\"$<font>" a font.
std::string TextTypeProblem(const SplitRecord& split) {
  const std::string value = split.Fields[0].substr(2);
  const char* form = "cn<n>, a text type 1 ... 10, cn0 w h d c, or cn\"$<font>";
  if (value.empty() && split.Fields.size() == 1 && split.HasText) return "";
  if (!IsWholeNumber(value) || value.size() > 2 || std::stoi(value) > 10) {
    return Expected(form, "'" + value + "' is not 0 ... 10");
  }
  if (split.HasText) return Expected(form, QuoteProblem(false));
  return Expected(form, NumbersProblem(split, {value == "0" ? 4u : 0u}, 1));
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string SelectionRecordProblem(const std::u16string& line) {
  const SplitRecord split = Split(util::ToUtf8(line));
  if (split.Fields.empty()) {
    return split.HasText ? "expected a record's tag before the quote"
                         : "expected a record, not an empty line";
  }
  const std::string& first = split.Fields[0];
  if (first.find_first_of("0123456789+-.") == 0) {
    if (split.HasText) return Expected(kSegmentForm, QuoteProblem(false));
    return Expected(kSegmentForm, NumbersProblem(split, {4}, 0));
  }
  for (const char* tag : kTextTags) {
    if (first != tag) continue;
    const std::string problem = split.HasText ? NumbersProblem(split, {4}, 1) : QuoteProblem(true);
    return Expected(std::string(tag) + kTextForm, problem);
  }
  if (StartsWith(first, "lc")) return ColourProblem(split);
  if (StartsWith(first, "cn")) return TextTypeProblem(split);
  for (const RecordForm& r : kForms) {
    if (StartsWith(first, r.Tag)) return FormProblem(r, split);
  }
  return "expected a record the host writes in a selection (the guide's \"hostsim input\" lists "
         "them), not '" +
         first + "'";
}

}  // namespace hostsim
