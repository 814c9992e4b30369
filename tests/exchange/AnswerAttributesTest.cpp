// Every entity of an answer comes back with its own attributes and nothing else: the exact lines
// for the call sequences that once gave an entity another's attribute, colour or layer, and the
// answer read back as the host reads it.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/StoreBuilder.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "util/Text.h"

namespace {

using exchangetest::Output;
using Lines = std::vector<std::string>;

// A NaN compares false with everything, itself included, so a check such as x1 == x2 or r <= 0
// does not catch it. The non-finite cases below depend on an explicit test for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Order matters: a state line such as z1 or lc5 applies to the entities read after it. Nothing is
// reset here, so the lines act on whatever state g already has.
void ReadLines(TJGdata& g, const Lines& lines) {
  TJGdataTestAccess access(g);
  for (const std::string& line : lines) access.ReadLine(util::FromUtf8(line));
}

/// The answer g holds, read by a new object as the host's selection would be.
void ReadAnswer(const TJGdata& g, TJGdata& back) { ReadLines(back, Output(g)); }

/// Layer group, layer, colour, line type and attribute bits of the entity at arrival position k.
struct Seen {
  // The tables below fill these by position: {2, 0, 0, 1, 1, 0} is a circle in group 0, layer 0,
  // colour 1, line type 1, with no attribute bits.
  int yn, lgrp, lay, col, ltp, attr;
  bool operator==(const Seen& o) const {
    return yn == o.yn && lgrp == o.lgrp && lay == o.lay && col == o.col && ltp == o.ltp &&
           attr == o.attr;
  }
};

// GoogleTest finds this through the namespace of Seen, so it has to stay beside the struct;
// without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{kind " << s.yn << ", lg " << s.lgrp << ", ly " << s.lay << ", lc " << s.col
            << ", lt " << s.ltp << ", z " << s.attr << "}";
}

// EntNo lists the entities of all kinds in order of arrival; yn picks the array and no the place
// in it. After two lines and a circle, k = 2 gives yn 2 and no 0. A kind not listed is looked up
// among the points, so a case that reads back a new kind needs its own branch.
const TJwwEntAttr& AttrAt(const TJGdata& g, int k) {
  const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(k)];
  const auto i = static_cast<std::size_t>(e.no);
  switch (e.yn) {
    case 1:
      return g.EntLine[i].att;
    case 2:
      return g.EntCirc[i].att;
    case 4:
      return g.EntText[i].att;
    case 9:
      return g.EntSld2[i].att;
    case 11:
      return g.EntSld4[i].att;
    default:
      return g.EntPnt[i].att;
  }
}

std::vector<Seen> Entities(const TJGdata& g) {
  std::vector<Seen> seen;
  // EntN is the limit because the arrays can be longer than the number of entries in use.
  for (int k = 0; k < g.EntN; ++k) {
    const TJwwEntAttr& a = AttrAt(g, k);
    seen.push_back({g.EntNo[static_cast<std::size_t>(k)].yn, a.LGrp, a.Lay, a.Col, a.Ltp, a.Attr});
  }
  return seen;
}

/// Runs calls after S_Init, expects the answer's lines, and returns its entities as read back.
std::vector<Seen> AnswerReadBack(const std::function<void(TJGdata&)>& calls, const Lines& answer) {
  TJGdata g;
  g.S_Init();
  calls(g);
  // A fatal ASSERT cannot be used in a function that returns a value, so after a mismatch the
  // read-back still runs and the caller's comparison is reported too.
  EXPECT_EQ(Output(g), answer);
  // A new object starts from the default attributes, so whatever the answer does not state reads
  // back as group 0, layer 0, colour 1, line type 1.
  TJGdata back;
  ReadAnswer(g, back);
  return Entities(back);
}

// The seven -1 arguments keep each entity's stored attributes. The two calls differ in that
// S_EntAllp writes polylines as blocks from pl to #, while S_EntAll writes their segments as plain
// lines.
void ReemitAll(TJGdata& g, bool polylines) {
  if (polylines) {
    g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  } else {
    g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  }
}

// A state line written for an entity that is then dropped would fall to the next one: a stray z1
// would mark the circle, and a stray lc10 255 would turn it to colour 10.
TEST(AnswerAttributesTest, ADroppedEntityLeavesNoLineForTheNextOne) {
  // Each selection holds a degenerate entity carrying an attribute, then a circle without one.
  const struct {
    const char* label;
    Lines selection;
  } cases[] = {
      {"a segment of no length", {"z1", "100 0 100 0", "ci 0 0 50"}},
      {"a circle of no radius", {"z2", "ci 5 5 0", "ci 0 0 50"}},
      {"a text of blanks", {"z3", "cn0 2 2 0 4", "ch 0 0 1 0 \"   ", "ci 0 0 50"}},
      {"a text without direction", {"z1", "cc5", "ch 0 0 0 0 \"x", "ci 0 0 50"}},
      {"a solid of two coinciding corners", {"z4", "lc10 255", "sl 1 1 1 1", "lc1", "ci 0 0 50"}},
      {"a dimension without length", {"msg", "5 5 5 5", "z5", "cs 0 0 1 0 \"10", "ci 0 0 50"}},
      {"a polyline segment of no length", {"pl", "z1", "3 3 3 3", "#", "ci 0 0 50"}},
  };
  for (const auto& c : cases) {
    for (bool polylines : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (polylines ? ", S_EntAllp" : ", S_EntAll"));
      TJGdata g;
      ReadLines(g, c.selection);
      // Both entities must be in the store, which shows that the degenerate one was read in and is
      // dropped by the re-emission, not by the reader.
      ASSERT_EQ(g.EntN, 2);
      g.S_Init();
      ReemitAll(g, polylines);
      // All four state lines are the circle's own. In the polyline case the block has no segment
      // left, so pl and # must be missing as well.
      EXPECT_EQ(Output(g), (Lines{"lg0", "ly0", "lc1", "lt1", "ci 0 0 50"}));
      TJGdata back;
      ReadAnswer(g, back);
      EXPECT_EQ(Entities(back), (std::vector<Seen>{{2, 0, 0, 1, 1, 0}}));
    }
  }
}

// The block's opening must survive when its first segment is dropped, and its end when the last
// one is; a drop in the middle must not split it in two.
TEST(AnswerAttributesTest, APolylineKeepsItsBlockAroundADroppedSegment) {
  const struct {
    const char* label;
    Lines selection;
    Lines answer;
  } cases[] = {
      {"dropped first",
       {"pl", "z1", "3 3 3 3", "0 0 1 0", "0 0 0 1", "#"},
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "0 0 0 1", "#"}},
      {"dropped last",
       {"pl", "0 0 1 0", "0 0 0 1", "z1", "3 3 3 3", "#"},
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "0 0 0 1", "#"}},
      {"dropped between",
       {"pl", "0 0 1 0", "z2", "3 3 3 3", "0 0 0 1", "#"},
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "0 0 0 1", "#"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    ReadLines(g, c.selection);
    g.S_Init();
    g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(Output(g), c.answer);
    TJGdata back;
    ReadAnswer(g, back);
    // Fatal, because the checks below index the second line.
    ASSERT_EQ(back.EntLineN, 2);
    // Equal curve numbers show that both segments were read from one block; a block split in two
    // would give the second segment another number.
    EXPECT_EQ(back.EntLine[0].CrvNo, 1);
    EXPECT_EQ(back.EntLine[1].CrvNo, 1);
    // The OR is zero just when neither segment has a bit set, so a z1 or z2 left over from the
    // dropped segment shows up whichever neighbour took it.
    EXPECT_EQ(back.EntLine[0].att.Attr | back.EntLine[1].att.Attr, 0);
  }
}

TEST(AnswerAttributesTest, TheSolidColourIsTheHostsLineColour) {
  const struct {
    const char* label;
    std::function<void(TJGdata&)> calls;
    Lines answer;
    std::vector<int> colours;  // of the entities read back
  } cases[] = {
      {"S_SColRGB switches the line colour, so the same S_Col goes out again",
       [](TJGdata& g) {
         g.S_Col(1, 0);
         g.S_SColRGB(255, 0, 0);
         g.S_Line(0, 0, 1, 0);
         // The last S_Col was also 1, but lc10 255 has since changed the host's colour. Skipping
         // this call as a repeat would leave the second line in colour 10.
         g.S_Col(1, 0);
         g.S_Line(0, 0, 2, 0);
       },
       {"lc1", "lc10 255", "0 0 1 0", "lc1", "0 0 2 0"},
       {10, 1}},
      {"the first solid colour after S_Init goes out after a line colour",
       [](TJGdata& g) {
         g.S_Col(3, 0);
         // Black is sent as the value 0, so the state after S_Init must count as unknown; a
         // remembered colour starting at 0 would make this call look like a repeat.
         g.S_SColRGB(0, 0, 0);
         g.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
       },
       {"lc3", "lc10 0", "sl 0 0 1 0 1 1 0 1"},
       {10}},
      {"the first solid colour after S_Init goes out after a bare line colour 10",
       [](TJGdata& g) {
         // A bare lc10 names the colour number without a solid colour value, so it must not stand
         // in for the lc10 0 that the solid needs.
         g.S_Col(10, 0);
         g.S_SCol(0);
         g.S_Solid2(0, 0, 1, 0);
       },
       {"lc10", "lc10 0", "sl 0 0 1 0"},
       {10}},
      {"a re-emitted solid colour is followed by the stored line colour",
       [](TJGdata& g) {
         TJwwEntSld2 s;
         s.att = exchangetest::Att(0, 0, 10, 1);
         s.Color = 255;
         s.x2 = 1;
         // The kind number and the array must belong together: 9 is the number under which AttrAt
         // looks in EntSld2.
         exchangetest::Put(g, 9, g.EntSld2, g.EntSld2N, s);
         exchangetest::PutLine(g, exchangetest::Att(0, 0, 1, 1), 0, 0, 0, 2, 0);
         // This sends lc1 before the re-emission. The solid then switches the host to 10, so the
         // stored line, itself of colour 1, needs lc1 a second time.
         g.S_Col(1, 0);
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"lc1", "lg0", "ly0", "lc10 255", "sl 0 0 1 0", "lc1", "lt1", "0 0 2 0"},
       {10, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<int> colours;
    for (const Seen& s : AnswerReadBack(c.calls, c.answer)) colours.push_back(s.col);
    EXPECT_EQ(colours, c.colours);
  }
}

TEST(AnswerAttributesTest, ANonFiniteNumberMakesItsEntityDegenerate) {
  // Each case calls an entity command and the matching addition with the same numbers.
  const struct {
    const char* label;
    std::function<void(TJGdata&)> send;
    std::function<void(TJGdata&)> add;
  } cases[] = {
      {"segment", [](TJGdata& g) { g.S_Line(0, 0, kNaN, kNaN); },
       [](TJGdata& g) { g.A_Line(0, 0, kNaN, 1); }},
      {"segment to infinity", [](TJGdata& g) { g.S_Line(0, 0, kInf, 0); },
       [](TJGdata& g) { g.A_Line(0, 0, -kInf, 0); }},
      {"point", [](TJGdata& g) { g.S_Ten(kNaN, 0); }, [](TJGdata& g) { g.A_Ten(0, kInf); }},
      {"marker angle", [](TJGdata& g) { g.S_Mark(0, 0, 1, kNaN, 1); },
       [](TJGdata& g) { g.A_Mark(0, 0, 1, kNaN, 1); }},
      {"marker size", [](TJGdata& g) { g.S_Mark(0, 0, kInf, 0, 1); },
       [](TJGdata& g) { g.A_Mark(0, 0, kNaN, 0, 1); }},
      {"circle radius", [](TJGdata& g) { g.S_Circle(10, 10, kInf); },
       [](TJGdata& g) { g.A_Circle(10, 10, kInf); }},
      {"arc angle", [](TJGdata& g) { g.S_Arc(0, 0, 5, 0, kNaN, 1, 0); },
       [](TJGdata& g) { g.A_Arc(0, 0, 5, 0, kNaN, 1, 0); }},
      {"arc flatness", [](TJGdata& g) { g.S_Arc(0, 0, 5, 0, 90, kNaN, 0); },
       [](TJGdata& g) { g.A_Arc(0, 0, 5, 0, 90, kNaN, 0); }},
      {"text direction", [](TJGdata& g) { g.S_Text(0, 0, 0, kNaN, 0, u"a"); },
       [](TJGdata& g) { g.A_Text(0, 0, 0, 1, kNaN, u"a"); }},
      {"text position", [](TJGdata& g) { g.S_Text(0, kInf, 0, 1, 0, u"a"); },
       [](TJGdata& g) { g.A_Text(0, 0, kNaN, 1, 0, u"a"); }},
      {"dimension text", [](TJGdata& g) { g.S_Dim(0, 0, 10, 0, kNaN, 0, 1, 0, u""); },
       [](TJGdata& g) { g.A_Dim(0, 0, 10, 0, 0, 0, 1, kInf, u""); }},
      {"dimension line", [](TJGdata& g) { g.S_Dim(0, 0, kNaN, 0, 0, 0, 1, 0, u"x"); },
       [](TJGdata& g) { g.A_Dim(kInf, 0, 10, 0, 0, 0, 1, 0, u"x"); }},
      {"two-point solid", [](TJGdata& g) { g.S_Solid2(0, kNaN, 1, 1); },
       [](TJGdata& g) { g.A_Solid2(0, kNaN, 1, 1); }},
      {"triangle", [](TJGdata& g) { g.S_Solid3(0, 0, 1, 0, kInf, 1); },
       [](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, kNaN); }},
      {"quadrilateral", [](TJGdata& g) { g.S_Solid4(0, 0, 1, 0, 1, 1, kNaN, 1); },
       [](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 1, 1, 0, kInf); }},
      {"quadrilateral that folds to a triangle",
       [](TJGdata& g) { g.S_Solid4(0, 0, 0, 0, 1, 1, kNaN, 1); },
       [](TJGdata& g) { g.A_Solid4(0, 0, 0, 0, 1, 1, kNaN, 1); }},
      {"circular solid", [](TJGdata& g) { g.S_SolidC(0, 0, 5, 1, kNaN, 0, 0, 0); },
       [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, kInf, 0, 0); }},
      {"circular solid, second form", [](TJGdata& g) { g.S_SolidD(0, 0, kInf, 1, 0, 0, 0, 0); },
       [](TJGdata& g) { g.A_SolidD(0, 0, 5, 1, 0, 0, kNaN, 0); }},
      {"annular solid", [](TJGdata& g) { g.S_SolidO(0, 0, 5, 1, 0, 0, 0, kNaN); },
       [](TJGdata& g) { g.A_SolidO(kNaN, 0, 5, 1, 0, 0, 0, 2); }},
      {"annular solid, second form", [](TJGdata& g) { g.S_SolidG(0, 0, 5, 1, 0, 0, kInf, 2); },
       [](TJGdata& g) { g.A_SolidG(0, 0, 5, 1, 0, 0, 0, kInf); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    g.S_Init();
    c.send(g);
    // An empty buffer means that no state line went out for the dropped entity either.
    EXPECT_EQ(Output(g), Lines{}) << "the entity command drops it";
    // The same object serves both halves: the entity command writes to the output buffer and the
    // addition goes to the store, so each check sees its own call alone.
    c.add(g);
    EXPECT_EQ(g.EntN, 0) << "the addition refuses it";
  }
}

TEST(AnswerAttributesTest, AStoredNonFiniteEntityIsSkippedWithItsStateLines) {
  TJGdata g;
  // The entities are put into the store directly because the additions refuse such numbers. This
  // circle's group 3, layer 4, colour 5 and line type 2 differ from those of the last circle, so
  // any line leaking from it would show in the answer.
  exchangetest::PutCircle(g, exchangetest::Att(3, 4, 5, 2, 0, 1), 0, 0, kNaN);
  exchangetest::PutLine(g, exchangetest::Att(0, 0, 1, 1), 0, kInf, 0, 1, 0);
  exchangetest::PutCircle(g, exchangetest::Att(0, 0, 1, 1), 0, 0, 50);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Output(g), (Lines{"lg0", "ly0", "lc1", "lt1", "ci 0 0 50"}));
}

TEST(AnswerAttributesTest, TheAdditionsSettersLeaveWhatWasSent) {
  const struct {
    const char* label;
    std::function<void(TJGdata&)> calls;
    Lines answer;
    std::vector<Seen> back;
  } cases[] = {
      {"A_Col after S_Col: the added line goes out in its own colour",
       [](TJGdata& g) {
         g.S_Col(5, 0);
         g.S_Line(0, 0, 1, 0);
         // The host still draws in 5 after this call. If it changed the record of what was sent,
         // lc1 would be left out and the added line would read back in colour 5.
         g.A_Col(1, 0);
         g.A_Line(0, 0, 2, 0);
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"lc5", "0 0 1 0", "lg0", "ly0", "lc1", "lt1", "0 0 2 0"},
       {{1, 0, 0, 5, 1, 0}, {1, 0, 0, 1, 1, 0}}},
      {"A_LGrp and A_Lay after S_LGrp and S_Lay: the host goes back to its own layer",
       [](TJGdata& g) {
         g.S_LGrp(2);
         g.S_Lay(1);
         g.S_Line(0, 0, 1, 0);
         g.A_LGrp(0);
         g.A_Lay(0);
         g.A_Line(0, 0, 2, 0);
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"lg2", "ly1", "0 0 1 0", "lg0", "ly0", "lc1", "lt1", "0 0 2 0"},
       {{1, 2, 1, 1, 1, 0}, {1, 0, 0, 1, 1, 0}}},
      {"A_LGrp alone: the closing lines still name the host's current layer",
       [](TJGdata& g) {
         g.S_LGrp(0);
         g.S_Lay(0);
         // No entity is added, so 6 and 7 never reach the answer. The host is already on group 0,
         // layer 0, and the closing lines have nothing to repeat.
         g.A_LGrp(6);
         g.A_Lay(7);
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"lg0", "ly0"},
       {}},
      {"A_Mjs and A_Font after S_Mjs and S_Font: the added text takes its own text type",
       [](TJGdata& g) {
         g.CurMjs = 3;
         g.CurFont = u"<ＭＳ 明朝>";
         g.S_Mjs(5, 0, 0, 0, 1, 0);
         g.S_Font(u"<X>");
         g.S_Text(0, 0, 0, 1, 0, u"a");
         // The pending text type goes back to the host's 3 while the last one sent is 5, so cn3
         // and the host's font must both go out before the added text.
         g.A_Mjs(g.CurMjs, g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC, 0);
         g.A_Font(u"");
         g.A_Text(g.CurAttr(), 0, 0, 5, 1, 0, u"b");
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"cn5", "cn\"$<X>", "ch 0 0 1 0 \"a", "lg0", "ly0", "cn3", "cc0", "cn\"$<ＭＳ 明朝>",
        "ch 0 5 1 0 \"b"},
       // A predefined text type's colour is its own (2 for every type here).
       {{4, 0, 0, 2, 1, 0}, {4, 0, 0, 2, 1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(AnswerReadBack(c.calls, c.answer), c.back);
  }
}

TEST(AnswerAttributesTest, WithoutSInitTheFirstCommandsStillGoOut) {
  // After reading the host's file, and after DataInit, the output state is the one S_Init gives:
  // an answer made without S_Init carries the same lines as one made with it.
  testsupport::ScratchFolder folder;
  const std::filesystem::path file = folder.File("JWC_TEMP.TXT");
  // The records before # set the current attributes, and the selection after it takes them over:
  // the line is expected in group 2, layer 3, colour 4, line type 2.
  testsupport::WriteBytes(file, testsupport::CrLfLines({"hq", "lg2", "ly3", "lc4", "lt2", "#",
                                                        "0 0 1 0", "lc10 77", "sl 0 0 1 0"}));
  const Lines expected = {"lg2", "ly3", "lc4", "lt2", "0 0 1 0", "lc10 77", "sl 0 0 1 0"};
  for (bool init : {true, false}) {
    SCOPED_TRACE(init ? "with S_Init" : "without S_Init");
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(file.u16string()));
    if (init) g.S_Init();
    g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(Output(g), expected);
  }

  TJGdata g;
  g.S_Line(0, 0, 1, 0);
  // This moves the reader's state away from the defaults, so that DataInit has something to undo
  // besides the line already in the buffer.
  ReadLines(g, {"lg5", "lc5"});
  g.DataInit();
  // Colour 1 and group 0 are the defaults, so these two calls go out just because DataInit marks
  // each kind as not yet sent.
  g.S_Col(1, 0);
  g.S_LGrp(0);
  EXPECT_EQ(Output(g), (Lines{"lc1", "lg0"}))
      << "DataInit empties the answer and forces every kind";
}

}  // namespace
