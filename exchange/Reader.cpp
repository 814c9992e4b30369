// Reading the host's exchange file: each line is split into fields (LineFields) and handed to
// the family of records its tag belongs to (Reader*.cpp). A line no record takes is a bare line.
#include <cstddef>
#include <memory>
#include <new>

#include "exchange/LineFields.h"
#include "exchange/TJGdata.h"
#include "util/Platform.h"

namespace {

// Whether a first field can be any tag at all; numbers (the bare lines that make up most of a
// big file) skip the tag comparisons.
bool MayBeTag(char16_t c) {
  switch (c) {
    case u'h':
    case u'b':
    case u'l':
    case u'c':
    case u'z':
    case u'p':
    case u'm':
    case u'#':
    case u'B':
    case u's':
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace exchange {

ReaderScratch::ReaderScratch() : fields_(std::make_unique<LineFields>()) {}

ReaderScratch::~ReaderScratch() = default;

// The scratch holds nothing worth copying: what the reader left in it is of a line long gone.
ReaderScratch::ReaderScratch(const ReaderScratch&) : ReaderScratch() {}

ReaderScratch& ReaderScratch::operator=(const ReaderScratch&) { return *this; }

}  // namespace exchange

bool TJGdata::OpenTempFile(const std::u16string& fn, util::LoadError* err) {
  MojiCode = false;
  // Each line is read as soon as it is decoded; no copy of the whole text is kept.
  util::TextEncoding encoding = util::TextEncoding::AnsiCodePage;
  const auto readLine = [this](const char16_t* text, std::size_t len) { ReadTempLine(text, len); };
  const auto makeRoom = [this](std::size_t lines) {
    // Every entity takes a line of its own, and most lines of a big selection are bare lines:
    // room for that many at once spares the copies of growing step by step (the counts and the
    // block-wise sizes follow their own rule regardless). Without the memory for it, they grow
    // step by step.
    try {
      EntNo.reserve(static_cast<std::size_t>(EntN) + lines);
      EntLine.reserve(static_cast<std::size_t>(EntLineN) + lines);
    } catch (const std::bad_alloc&) {
    }
  };
  util::LoadError why;
  bool read = false;
  try {
    // A folder of that name is no file the host wrote.
    read = util::FileIsPresent(fn) && util::ReadTextLines(fn, encoding, readLine, makeRoom, &why);
    if (!read && why.Cause == util::LoadCause::None) why.Cause = util::LoadCause::Missing;
  } catch (const std::bad_alloc&) {
    // A file too big for the memory reads as one that cannot be read.
    why = util::LoadError{util::LoadCause::OutOfMemory, {}};
  }
  if (err != nullptr) *err = why;
  if (!read) {
    // Nothing of what was read before the failure stays, so no caller can take half a
    // selection for the whole: the object is as new.
    DataFree();
    DataInit();
    RGB.fill(0);
    return false;
  }
  if (encoding == util::TextEncoding::Utf8Bom) MojiCode = true;
  // The reader used the last-sent state as its pending state; a caller that writes without
  // S_Init must still get every entity's layer and colour lines.
  ResetSentState();
  return true;
}

void TJGdata::ReadTempLine(const std::u16string& s) { ReadTempLine(s.data(), s.size()); }

void TJGdata::ReadTempLine(const char16_t* text, std::size_t len) {
  exchange::LineFields& line = lineScratch_.Fields();
  line.Split(text, len);
  const exchange::Field f0 = line.Tag();
  if (f0.empty()) return;
  if (ReadFileName(line)) return;
  // The families' tags are disjoint, except that the layer names ("lgn", "lyn") must be tried
  // before the layer attributes ("lg", "ly").
  if (MayBeTag(f0[0]) && (ReadEnvironment(line) || ReadLayerName(line) || ReadAttribute(line) ||
                          ReadPolylineMark(line) || ReadIndicatedPoint(line) || ReadEntity(line))) {
    return;
  }
  // A tag without the fields its record needs falls through to here like a number.
  if (line.Count == 4) ReadBareLine(line);
}
