// The entity commands: the exact line of each, the tolerance at which degenerate entities are
// dropped, and the corrections and reductions applied before writing.
#include <gtest/gtest.h>

#include <cmath>

#include "exchange/OutputCase.h"
#include "exchange/TJGdata.h"

namespace {

using exchangetest::ExpectOutputs;
using exchangetest::OutputLines;

// The double nearest to 1e-10 lies just above the tolerance; the one below it lies inside.
const double kAtTolerance = 1e-10;
// The next double towards zero, so no value lies between the two constants and together they show
// on which side of the tolerance a comparison falls. Negating either one tests the same edge for
// negative differences.
const double kJustInside = std::nextafter(1e-10, 0.0);

TEST(EntityCommandTest, LinesPointsAndMarkers) {
  ExpectOutputs({
      {"a line is a bare line of four numbers",
       [](TJGdata& g) { g.S_Line(1.5, -2, 3, 4e20); },
       {"1.5 -2 3 4E20"}},
      {"a line shorter than the tolerance on both axes is dropped",
       [](TJGdata& g) {
         // Both axis differences must be inside the tolerance for a line to be dropped. The third
         // call shows that the difference counts, not the coordinates: 7 and 7 + 4e-11 are 4e-11
         // apart.
         g.S_Line(0, 0, 0, 0);
         g.S_Line(0, 0, 5e-11, -5e-11);
         g.S_Line(7, 7, 7 + 4e-11, 7);
         g.S_Line(0, 0, kJustInside, -kJustInside);
       },
       {}},
      {"one axis beyond the tolerance keeps a line",
       [](TJGdata& g) {
         // A single axis is enough to keep the line, whatever its sign. The last call puts the
         // boundary value 1e-10 itself on the kept side.
         g.S_Line(0, 0, 2e-10, 0);
         g.S_Line(0, 0, 0, -2e-10);
         g.S_Line(0, 0, kAtTolerance, 0);
       },
       {"0 0 2E-10 0", "0 0 0 -2E-10", "0 0 1E-10 0"}},
      {"points and polyline brackets",
       [](TJGdata& g) {
         // Points have no size to test, so one at the origin is written like any other. The
         // brackets are plain commands and come out even with nothing between them.
         g.S_Ten(1.5, -2);
         g.S_Ten(0, 0);
         g.S_PLineStart();
         g.S_PLineEnd();
       },
       {"pt 1.5 -2", "pt 0 0", "pl", "#"}},
      {"marker codes beyond -7 to 11 become -3, a zero magnification 1",
       [](TJGdata& g) {
         // Two corrections in one call: magnification 0 becomes 1 and code 12, one past the upper
         // end, becomes -3.
         g.S_Mark(10, 20, 0, 45, 12);
         // The codes -7 and 11 are the last ones kept as given; -8 is the first one below the
         // range and is replaced.
         g.S_Mark(0, 0, 2, 0, -7);
         g.S_Mark(0, 0, 2, 0, 11);
         g.S_Mark(0, 0, 2, 0, -8);
         // Only a magnification that counts as zero is replaced. The negative -2 keeps its sign,
         // kJustInside turns into 1, and -1e-10 is just large enough to stay.
         g.S_Mark(0, 0, -2, 0, 0);
         g.S_Mark(0, 0, kJustInside, 0, 1);
         g.S_Mark(0, 0, -kAtTolerance, 0, 1);
       },
       {"pt 10 20 1 45 -3", "pt 0 0 2 0 -7", "pt 0 0 2 0 11", "pt 0 0 2 0 -3", "pt 0 0 -2 0 0",
        "pt 0 0 1 0 1", "pt 0 0 -1E-10 0 1"}},
  });
}

TEST(EntityCommandTest, CirclesAndArcs) {
  ExpectOutputs({
      {"circles without a radius above the tolerance are dropped",
       [](TJGdata& g) {
         // The radius is compared with its sign, so -5 is dropped although its magnitude is large.
         // This differs from S_Mark, which keeps a negative magnification.
         g.S_Circle(0, 0, 5e-11);
         g.S_Circle(0, 0, -5);
         g.S_Circle(0, 0, kJustInside);
         g.S_Circle(0, 0, kAtTolerance);
         g.S_Circle(0, 0, 2e-10);
         g.S_Circle(1, -2, 3.25);
       },
       {"ci 0 0 1E-10", "ci 0 0 2E-10", "ci 1 -2 3.25"}},
      {"arcs need a radius and a flatness",
       [](TJGdata& g) {
         // The sixth argument is the flatness. The first two calls fail on it, with exactly zero
         // and with a value just inside the tolerance; the third fails on the radius instead.
         g.S_Arc(0, 0, 10, 0, 90, 0, 0);
         g.S_Arc(0, 0, 10, 0, 90, kJustInside, 0);
         g.S_Arc(0, 0, 5e-11, 0, 90, 1, 0);
         g.S_Arc(1, 2, 3, 0, 90, 1, 0);
         // A negative flatness is kept, so its magnitude is what counts here. The angles 350 and
         // 10 are written as given, without being reordered or brought into another range.
         g.S_Arc(1, 2, 3, 350, 10, -0.5, 30);
       },
       {"ci 1 2 3 0 90 1 0", "ci 1 2 3 350 10 -0.5 30"}},
  });
}

TEST(EntityCommandTest, TextKindsAndDrops) {
  // The position in this array is the text kind passed to S_Text, so the order matters: kind 2
  // must give "cs" and kind 9 "c2".
  const char* tags[] = {"ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2"};
  // Runs past both ends of the kinds 1 to 9, so that -1, 0 and 10 to 12 exercise the fallback to
  // "ch".
  for (int no = -1; no <= 12; ++no) {
    SCOPED_TRACE(no);
    TJGdata g;
    g.S_Text(no, 10, 20, 10, 0, u"A");
    // The range check also keeps the array index valid: for -1 or 12 the fallback is taken without
    // touching tags.
    const std::string tag = (no >= 1 && no <= 9) ? tags[no] : "ch";
    EXPECT_EQ(OutputLines(g), std::vector<std::string>{tag + " 10 20 10 0 \"A"});
  }
  ExpectOutputs({
      {"the text keeps its blanks",
       [](TJGdata& g) {
         // The text opens with a quote and has no closing one, so everything up to the line's end
         // belongs to it. That is why the trailing blank in the second call must survive in the
         // expected line.
         g.S_Text(2, 10, 20, 10, 0, u"A B");
         g.S_Text(0, 0, 0, 1, 0, u" A ");
       },
       {"cs 10 20 10 0 \"A B", "ch 0 0 1 0 \" A "}},
      {"a direction within the tolerance drops the text, one axis beyond keeps it",
       [](TJGdata& g) {
         // The fourth and fifth arguments are the direction. As with S_Line, both components must
         // be inside the tolerance to drop the text, and a negative component such as -10 counts
         // by its magnitude.
         g.S_Text(0, 1, 1, 0, 0, u"A");
         g.S_Text(0, 1, 1, kJustInside, -kJustInside, u"A");
         g.S_Text(0, 1, 1, 0, -10, u"A");
         g.S_Text(0, 1, 1, kAtTolerance, 0, u"A");
       },
       {"ch 1 1 0 -10 \"A", "ch 1 1 1E-10 0 \"A"}},
      {"a text of blanks and control characters is dropped",
       [](TJGdata& g) {
         // The third call uses full-width blanks mixed with an ordinary one, so the test for an
         // empty text must know more than the ASCII blank.
         g.S_Text(0, 0, 0, 1, 0, u"");
         g.S_Text(0, 0, 0, 1, 0, u"   ");
         g.S_Text(0, 0, 0, 1, 0, u"　 　");
         g.S_Text(0, 0, 0, 1, 0, u"\t\r\n\x01");
       },
       {}},
      {"line breaks and NUL in a text become blanks",
       [](TJGdata& g) {
         // CR and LF are replaced one for one, so the pair leaves two blanks. In the second call
         // an unreplaced line feed would put "z1" on a line of its own, where it would read as a
         // command.
         g.S_Text(1, 0, 0, 1, 0, u"上\r\n下");
         g.S_Text(1, 0, 0, 1, 0, u"A\nz1");
         // The length 3 is given explicitly because construction from the bare literal would stop
         // at the NUL and test only "A".
         g.S_Text(1, 0, 0, 1, 0, std::u16string(u"A\0B", 3));
       },
       {"cv 0 0 1 0 \"上  下", "cv 0 0 1 0 \"A z1", "cv 0 0 1 0 \"A B"}},
  });
}

TEST(EntityCommandTest, Dimensions) {
  ExpectOutputs({
      {"the three lines of a dimension",
       [](TJGdata& g) { g.S_Dim(0, -5, 100, -5, 50, -4, 1, 0, u"100"); },
       {"msg", "0 -5 100 -5", "cs 50 -4 1 0 \"100"}},
      {"an empty or blank text is the line's length",
       [](TJGdata& g) {
         // The sides 3 and 4 give the length 5. In the second call a full-width blank counts as no
         // text, and the vertical line gives 2.5.
         g.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
         g.S_Dim(0, 0, 0, 2.5, 0, 0, 0, 1, u"　");
       },
       {"msg", "0 0 3 4", "cs 0 0 1 0 \"5", "msg", "0 0 0 2.5", "cs 0 0 0 1 \"2.5"}},
      {"the length is rounded half up to a multiple of 1e-10",
       [](TJGdata& g) {
         // In units of 1e-10 the length is 1234567.8901234, which rounds to 1234568 and is written
         // as 0.0001234568. Only the text is rounded; the line keeps its full coordinates.
         g.S_Dim(0, 0, 0.00012345678901234, 0, 0, 0, 1, 0, u"");
         // In the same units this is 10000000000.6, which goes up and gives 1.0000000001. The next
         // call ends in .4, goes down and leaves a plain 1.
         g.S_Dim(0, 0, 1.00000000006, 0, 0, 0, 1, 0, u"");
         g.S_Dim(0, 0, 1.00000000004, 0, 0, 0, 1, 0, u"");
       },
       {"msg", "0 0 0.00012345678901234 0", "cs 0 0 1 0 \"0.0001234568", "msg",
        "0 0 1.00000000006 0", "cs 0 0 1 0 \"1.0000000001", "msg", "0 0 1.00000000004 0",
        "cs 0 0 1 0 \"1"}},
      {"a given text keeps its blanks and loses its line breaks",
       [](TJGdata& g) { g.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, u" 1,000\r\nmm "); },
       {"msg", "0 0 10 0", "cs 5 1 1 0 \" 1,000  mm "}},
      {"coinciding ends or a text without direction write nothing, not even msg",
       [](TJGdata& g) {
         // Both the line and the text direction have to pass before the first write. Otherwise a
         // rejected dimension could leave a msg behind without the two lines that belong to it.
         g.S_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"5");
         g.S_Dim(0, 1, kJustInside, 1, 0, 0, 1, 0, u"5");
         g.S_Dim(0, 0, 10, 0, 0, 0, 0, kJustInside, u"5");
       },
       {}},
  });
}

TEST(EntityCommandTest, Solids) {
  ExpectOutputs({
      {"two and three points",
       [](TJGdata& g) {
         g.S_Solid2(1, 2, 3, 4);
         g.S_Solid2(0, 2, kJustInside, 2);
         g.S_Solid3(0, 0, 10, 0, 0, 10);
         // This call and the next two repeat a corner in each possible pair: P1 = P2, P1 = P3 and
         // P2 = P3. Each leaves no area, so nothing is written.
         g.S_Solid3(0, 0, 0, 0, 0, 10);
         g.S_Solid3(0, 0, 10, 0, 0, 0);
         g.S_Solid3(0, 0, 10, 0, 10, 0);
       },
       {"sl 1 2 3 4", "sl 0 0 10 0 0 10"}},
      {"circular solids and their kind codes",
       [](TJGdata& g) {
         // The kind codes 0, 5, 100 and -1 are written, while 1 and 6 drop the solid instead of
         // being corrected as a marker code would be.
         for (int cod : {0, 5, 100, -1, 1, 6}) g.S_SolidC(1, 2, 3, 1, 0, 0, 360, cod);
         // S_SolidD accepts fewer codes than S_SolidC: 0 and 100 pass, but 5 and -1 write nothing.
         for (int cod : {0, 100, 5, -1}) g.S_SolidD(1, 2, 3, 0.5, 10, 0, 90, cod);
         g.S_SolidC(1, 2, kJustInside, 1, 0, 0, 360, 0);
         g.S_SolidC(1, 2, 3, 0, 0, 0, 360, 0);
         g.S_SolidD(1, 2, -3, 1, 0, 0, 360, 0);
         g.S_SolidD(1, 2, 3, -kJustInside, 0, 0, 360, 0);
       },
       {"sc 1 2 3 1 0 0 360 0", "sc 1 2 3 1 0 0 360 5", "sc 1 2 3 1 0 0 360 100",
        "sc 1 2 3 1 0 0 360 -1", "se 1 2 3 0.5 10 0 90 0", "se 1 2 3 0.5 10 0 90 100"}},
      {"annular solids need an inner radius clear of zero and of the outer radius",
       [](TJGdata& g) {
         g.S_SolidO(0, 0, 10, 1, 0, 0, 360, 5);
         g.S_SolidG(0, 0, 10, 1, 0, 0, 360, 5);
         // The gap between the radii is 2e-10 here and the ring is kept. The next call narrows it
         // to 1e-11, which counts as equal radii and drops it.
         g.S_SolidO(0, 0, 1, 1, 0, 0, 360, 1 - 2e-10);
         g.S_SolidO(0, 0, 1, 1, 0, 0, 360, 1 - 1e-11);
         g.S_SolidO(0, 0, 10, 1, 0, 0, 360, 10);
         g.S_SolidO(0, 0, 10, 1, 0, 0, 360, 12);
         g.S_SolidG(0, 0, 10, 1, 0, 0, 360, kJustInside);
         g.S_SolidG(0, 0, 10, 0, 0, 0, 360, 5);
         // An inner radius of -20 is below the outer -10, so a bare comparison of the two would
         // accept this ring. It has to fail on the sign of the radii.
         g.S_SolidG(0, 0, -10, 1, 0, 0, 360, -20);
       },
       {"so 0 0 10 1 0 0 360 5", "sg 0 0 10 1 0 0 360 5", "so 0 0 1 1 0 0 360 0.9999999998"}},
  });
}

TEST(EntityCommandTest, FourPointSolidReductions) {
  // Corners of a unit square; a case repeats one corner in place of another.
  struct Case {
    const char* label;
    // Four points as x and y in turn, P1 to P4, passed on to S_Solid4 in this order.
    double p[8];
    std::vector<std::string> expected;
  };
  // The cases go through all six pairs of corners. Equal neighbours, P4 and P1 included, leave a
  // triangle, while equal opposite corners leave no area. Where two corners merge within the
  // tolerance, the expected line carries P1's 0 0 and not the 5e-11 of P2.
  const Case cases[] = {
      {"four distinct corners", {0, 0, 1, 0, 1, 1, 0, 1}, {"sl 0 0 1 0 1 1 0 1"}},
      {"P1 = P2 leaves P1 P3 P4", {0, 0, 0, 0, 1, 1, 0, 1}, {"sl 0 0 1 1 0 1"}},
      {"P1 = P3 folds onto a line", {0, 0, 1, 0, 0, 0, 0, 1}, {}},
      {"P1 = P4 leaves P1 P2 P3", {0, 0, 1, 0, 1, 1, 0, 0}, {"sl 0 0 1 0 1 1"}},
      {"P2 = P3 leaves P1 P2 P4", {0, 0, 1, 0, 1, 0, 0, 1}, {"sl 0 0 1 0 0 1"}},
      {"P2 = P4 folds onto a line", {0, 0, 1, 0, 1, 1, 1, 0}, {}},
      {"P3 = P4 leaves P1 P2 P3", {0, 0, 1, 0, 1, 1, 1, 1}, {"sl 0 0 1 0 1 1"}},
      {"three coinciding corners leave nothing", {0, 0, 0, 0, 0, 0, 0, 1}, {}},
      {"P1 = P2 within the tolerance", {0, 0, 5e-11, 0, 1, 1, 0, 1}, {"sl 0 0 1 1 0 1"}},
      {"P1 = P2 = P4 leaves nothing", {0, 0, 0, 0, 1, 1, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    g.S_Solid4(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]);
    EXPECT_EQ(OutputLines(g), c.expected);
  }
}

TEST(EntityCommandTest, PolylineBuffer) {
  ExpectOutputs({
      {"nothing buffered writes nothing", [](TJGdata& g) { g.S_PLine(); }, {}},
      {"one segment is a plain line",
       [](TJGdata& g) {
         g.S_PLineSet(0, 0, 1, 0);
         g.S_PLine();
       },
       {"0 0 1 0"}},
      {"a zero-length segment is dropped inside the block",
       [](TJGdata& g) {
         // The empty segment still takes a place in the buffer. With two segments buffered the
         // brackets are written, although just one line ends up between them.
         g.S_PLineSet(0, 0, 1, 0);
         g.S_PLineSet(1, 0, 1, 0);
         g.S_PLine();
       },
       {"pl", "0 0 1 0", "#"}},
      {"the buffer stays until it is reset",
       [](TJGdata& g) {
         // S_PLine reads the buffer without emptying it, so the second call repeats the whole
         // block. Without S_PLineReset the segment from 2 2 to 3 3 would join the two old ones
         // instead of coming out as a plain line.
         g.S_PLineSet(0, 0, 1, 0);
         g.S_PLineSet(1, 0, 1, 1);
         g.S_PLine();
         g.S_PLine();
         g.S_PLineReset();
         g.S_PLine();
         g.S_PLineSet(2, 2, 3, 3);
         g.S_PLine();
       },
       {"pl", "0 0 1 0", "1 0 1 1", "#", "pl", "0 0 1 0", "1 0 1 1", "#", "2 2 3 3"}},
  });

  TJGdata g;
  for (int i = 1; i <= 3; ++i) {
    g.S_PLineSet(i, 0, i + 1, 0);
    EXPECT_EQ(g.t_PLineN, i);
    // The buffer's size follows its count exactly, unlike the entity arrays, which grow in blocks
    // of a thousand.
    EXPECT_EQ(g.t_PLine.size(), static_cast<std::size_t>(i));
  }
  EXPECT_EQ(g.t_PLine[2].x1, 3);
  EXPECT_EQ(g.t_PLine[2].x2, 4);
  // S_PLineSet only stores; no output line exists until S_PLine is called.
  EXPECT_EQ(g.t_MemN, 0);
  g.S_PLineReset();
  EXPECT_EQ(g.t_PLineN, 0);
  EXPECT_TRUE(g.t_PLine.empty());
}

}  // namespace
