// The line parser: splitting, field counts, and every family of records.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "exchange/ModelDump.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"
#include "util/Text.h"

namespace {

using exchangetest::DumpModel;

// Feeds the lines in order to one object. The pending attributes live in g, not in the accessor,
// so a second call on the same g continues where the first stopped.
void Read(TJGdata& g, std::initializer_list<std::u16string> lines) {
  TJGdataTestAccess w(g);
  for (const std::u16string& line : lines) w.ReadLine(line);
}

std::string U8(const std::u16string& s) { return util::ToUtf8(s); }

TEST(ReaderTest, SplitsFieldsAtBlanksUntilQuoteOrEquals) {
  struct Case {
    const char16_t* line;
    std::vector<std::u16string> fields;
  };
  // Leading blanks open no field, and an empty line still gives one empty field, so field 0 exists
  // in each case here. In the line x 1"2 3 the blank opens a second field, the quote is dropped
  // and ends the splitting, and the rest is appended: "1" and "2 3" become "12 3".
  const Case cases[] = {
      {u"hk 30", {u"hk", u"30"}},
      {u"   hk    30", {u"hk", u"30"}},
      {u"hk\t30", {u"hk", u"30"}},
      {u"hk \t 30", {u"hk", u"30"}},
      // A trailing blank or TAB opens one more (empty) field, however many there are.
      {u"ci 1 2 3 ", {u"ci", u"1", u"2", u"3", u""}},
      {u"ci 1 2 3   \t", {u"ci", u"1", u"2", u"3", u""}},
      // A quote ends the splitting and is dropped: the text is the last field, blanks included.
      {u"ch 1 2 3 4 \"two  words ", {u"ch", u"1", u"2", u"3", u"4", u"two  words "}},
      {u"ch 1 2 3 4 \"", {u"ch", u"1", u"2", u"3", u"4", u""}},
      {u"ch 1 2 3 4 \"a \"q\" = b", {u"ch", u"1", u"2", u"3", u"4", u"a \"q\" = b"}},
      // A quote inside a field does not start a new one.
      {u"ab\"cd ef", {u"abcd ef"}},
      {u"x 1\"2 3", {u"x", u"12 3"}},
      {u"cn\"$<ＭＳ ゴシック>", {u"cn$<ＭＳ ゴシック>"}},
      // An equals sign is kept and ends the splitting.
      {u"file=C:\\My Docs\\a b.jww", {u"file=C:\\My Docs\\a b.jww"}},
      {u"k v=1 2", {u"k", u"v=1 2"}},
      {u"", {u""}},
      {u"  \t ", {u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    TJGdataTestAccess w(g);
    w.ReadLine(c.line);
    EXPECT_EQ(w.Fields(), c.fields);
  }
}

TEST(ReaderTest, AxisAngleWithBlanksAndTabs) {
  struct Case {
    const char16_t* line;
    double angle;
  };
  // The tag must match exactly, case included. A value that is no number reads as 0, while a
  // missing value leaves the old angle. The trailing blank after 7 makes a third field, which does
  // not stop the record from being taken.
  const Case cases[] = {
      {u"hk 30", 30},    {u"   hk    30.5", 30.5}, {u"hk\t-12", -12},
      {u"hk  \t 7 ", 7}, {u"hk abc", 0},           {u"hk", 99},  // no value: untouched
      {u"HK 30", 99},    {u"hk1 30", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    // A value no record here gives, so an untouched angle can be told from one that was read as 0.
    g.Jikukaku = 99;
    Read(g, {c.line});
    EXPECT_EQ(g.Jikukaku, c.angle);
  }
}

TEST(ReaderTest, LinesThatNoRuleTakesChangeNothing) {
  const std::string before = DumpModel(TJGdata());
  // None of these lines has exactly four fields, since an unclaimed line of four is stored as a
  // bare line. Many are one value short of a record: "hs" has 15 of its 16 scales, "hcw" 9 of its
  // 10 widths, and "sl" has 5 or 7 values where 4, 6 or 8 are accepted.
  const char16_t* const lines[] = {
      u"",
      u"   ",
      u"ci 1 2 3 ",  // five fields: neither circle nor arc
      u"ci 1 2 3 4 5 6",
      u"pt 1 2 3 4",
      u"sl 1 2 3 4 5",
      u"sl 1 2 3 4 5 6 7",
      u"sc 1 2 3 4 5 6 7",
      u"ch 1 2 3 4",
      u"BL 1 2",
      u"hp1 5",
      u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
      u"hcw 1 2 3 4 5 6 7 8 9",
      u"hrgb 1 2 3 4 5 6 7",
      u"xyz 1 2",
      u"xyz 1 2 3 4 5",
      u"bl 1 2 3 4 5",
  };
  for (const char16_t* line : lines) {
    SCOPED_TRACE(U8(line));
    TJGdata g;
    Read(g, {line});
    // Comparing whole dumps also catches a stray write to a field that has nothing to do with the
    // tag on the line.
    EXPECT_EQ(DumpModel(g), before);
  }
}

TEST(ReaderTest, FieldCountChoosesTheRecord) {
  struct Case {
    const char16_t* line;
    std::vector<int> types;  // arrival-order type codes stored
  };
  // The tag counts as a field, and so does the empty one a trailing blank opens. Thus "pt 1 2 "
  // has four fields, fits neither the point (three) nor the marker (six), and ends as a bare line.
  // "hk 1 2 3" also has four, but the "hk" rule is satisfied with two or more and takes it before
  // the bare line rule is reached.
  const Case cases[] = {
      {u"ci 1 2 3", {2}},
      {u"ci 1 2 3 4 5 6 7", {3}},
      {u"ci 1 2 3 4 5 6 7 ", {3}},  // eight or more fields make an arc
      {u"pt 1 2", {5}},
      {u"pt 1 2 3 4 5", {6}},
      {u"pt 1 2 ", {1}},  // four fields: a bare line
      {u"sl 1 2 3 4", {9}},
      {u"sl 1 2 3 4 5 6", {10}},
      {u"sl 1 2 3 4 5 6 7 8", {11}},
      {u"sl 1 2 3", {1}},
      {u"BL 1 2 name", {8}},
      {u"BL 1 2 name more", {8}},
      {u"sc 1 2 3 4 5 6 7 8", {12}},
      {u"se 1 2 3 4 5 6 7 8", {13}},
      {u"so 1 2 3 4 5 6 7 8", {14}},
      {u"sg 1 2 3 4 5 6 7 8", {15}},
      {u"ch 1 2 3 4 5", {4}},
      {u"c2 1 2 3 4 \"x", {4}},
      {u"hn 1 2 3", {1}},  // the rectangle needs four values; three make a bare line
      {u"hn 1 2 3 4", {}},
      {u"hk 1 2 3", {}},  // a rule that accepts the count takes the line first
      {u"lc5 1 2 3", {}},
      {u"1 2 3 4", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    Read(g, {c.line});
    // Asserted, not expected, because the loop below indexes EntNo up to this count.
    ASSERT_EQ(g.EntN, static_cast<int>(c.types.size()));
    for (std::size_t k = 0; k < c.types.size(); ++k) {
      EXPECT_EQ(g.EntNo[k].yn, c.types[k]);
      // Each case stores at most one entity in a fresh object, so the number beside the type code
      // is 0.
      EXPECT_EQ(g.EntNo[k].no, 0);
    }
  }
}

TEST(ReaderTest, BareLineReadsFieldsZeroToThree) {
  TJGdata g;
  Read(g, {u"hn 1 2 3", u"-1.5 2.25 1e3 x"});
  ASSERT_EQ(g.EntLineN, 2);
  // A first field of letters reads as 0.
  EXPECT_EQ(g.EntLine[0].x1, 0.0);
  EXPECT_EQ(g.EntLine[0].y1, 1.0);
  EXPECT_EQ(g.EntLine[0].x2, 2.0);
  EXPECT_EQ(g.EntLine[0].y2, 3.0);
  EXPECT_EQ(g.EntLine[1].x1, -1.5);
  EXPECT_EQ(g.EntLine[1].y1, 2.25);
  EXPECT_EQ(g.EntLine[1].y2, 0.0);
  // The rejected "hn" line must not have begun to fill the drawing area: its first value, 1, would
  // show here.
  EXPECT_EQ(g.AreaX1, 0.0);
}

// "pl" raises the block number whether or not a segment follows, and segments read outside a block
// get 0. What matters for a new record type is whether it ends the open block: those setting
// attributes, and entities other than bare lines, do; "z" bits and "hhp" do not, as they only
// prepare the next entity.
TEST(ReaderTest, PolylinesNumberTheirSegments) {
  struct Case {
    const char* label;
    std::vector<std::u16string> lines;
    std::vector<int> crvNo;  // of the stored segments, in order
  };
  const std::u16string seg = u"0 0 1 1";
  // In "empty block still counts" the second "pl" gives its segment number 2, although no segment
  // ever carried 1. In "msg closes" the "#" is needed because a bare line straight after "msg"
  // would be held as a dimension line and not be stored as a segment.
  const Case cases[] = {
      {"block then free segment", {u"pl", seg, seg, u"#", seg}, {1, 1, 0}},
      {"second block", {u"pl", seg, u"#", u"pl", seg, seg, u"#"}, {1, 2, 2}},
      {"empty block still counts", {seg, u"pl", u"#", u"pl", seg}, {0, 2}},
      {"attribute record closes", {u"pl", seg, u"lc3", seg}, {1, 0}},
      {"layer record closes", {u"pl", seg, u"ly2", seg}, {1, 0}},
      {"font record closes", {u"pl", seg, u"cn\"$<x>", seg}, {1, 0}},
      {"point colour closes", {u"pl", seg, u"pn2", seg}, {1, 0}},
      {"entity closes", {u"pl", seg, u"ci 0 0 1", seg}, {1, 0}},
      {"msg closes", {u"pl", seg, u"msg", u"#", seg}, {1, 0}},
      {"attribute bits keep it open", {u"pl", seg, u"z1", seg}, {1, 1}},
      {"point reference keeps it open", {u"pl", seg, u"hhp1", seg}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    TJGdataTestAccess w(g);
    for (const std::u16string& line : c.lines) w.ReadLine(line);
    ASSERT_EQ(g.EntLineN, static_cast<int>(c.crvNo.size()));
    for (std::size_t k = 0; k < c.crvNo.size(); ++k) EXPECT_EQ(g.EntLine[k].CrvNo, c.crvNo[k]);
  }
}

TEST(ReaderTest, DimensionFromMsgBareLineAndCs) {
  TJGdata g;
  // "msg" opens the dimension, the bare line is held back instead of being stored, and "cs"
  // completes both into one entity. That is why the totals below show one entity with no line and
  // no text.
  Read(g, {u"lc5", u"lt2", u"cn3", u"msg", u"z1", u"0 -5 100 -5", u"lc6", u"cs 50 -4 1 0 \"100"});
  ASSERT_EQ(g.EntDimN, 1);
  EXPECT_EQ(g.EntN, 1);
  EXPECT_EQ(g.EntLineN, 0);
  EXPECT_EQ(g.EntTextN, 0);
  EXPECT_EQ(g.EntNo[0].yn, 7);
  const TJwwEntDim& d = g.EntDim[0];
  EXPECT_EQ(d.lin.x1, 0.0);
  EXPECT_EQ(d.lin.y1, -5.0);
  EXPECT_EQ(d.lin.x2, 100.0);
  EXPECT_EQ(d.lin.y2, -5.0);
  EXPECT_EQ(d.lin.CrvNo, 0);
  // The line keeps the attributes in force when it was read, the bits included.
  EXPECT_EQ(d.lin.att.Col, 5);
  EXPECT_EQ(d.lin.att.Ltp, 2);
  EXPECT_EQ(d.lin.att.Attr, 1);
  // The dimension takes those of the "cs" line; the bits went with the bare line.
  EXPECT_EQ(d.att.Col, 6);
  EXPECT_EQ(d.att.Attr, 0);
  // The number of the "cs" text kind, the same as when such a text is stored on its own.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.st, u"100");
  EXPECT_EQ(d.txt.x1, 50.0);
  EXPECT_EQ(d.txt.y1, -4.0);
  EXPECT_EQ(d.txt.x2, 1.0);
  EXPECT_EQ(d.txt.cn, 3);
  // The type's own colour wins over the pending colour, which is 6 by now.
  EXPECT_EQ(d.txt.att.Col, 2);  // colour of text type 3
  EXPECT_EQ(d.txt.att.Ltp, 2);
  EXPECT_EQ(d.txt.mw, 3.0);
}

TEST(ReaderTest, DimensionStateOpensAndCloses) {
  struct Case {
    const char* label;
    std::vector<std::u16string> lines;
    // Lines stored as entities; a bare line held for a dimension is not among them.
    int dims, texts, lines_;
    double linX2;  // of the first dimension's line, when there is one
  };
  const std::u16string cs = u"cs 50 -4 1 0 \"100";
  // A held line is dropped when the state closes: in "entity in between closes" neither a
  // dimension nor a line comes of it, and the "cs" becomes a plain text. In "pl closes" the state
  // ends before the bare line arrives, so that line is stored as a segment. A completed dimension
  // closes the state as well, which makes the second "cs" of the last case a text.
  const Case cases[] = {
      {"cs without msg is a text", {cs}, 0, 1, 0, 0},
      {"cs without a bare line takes the default line", {u"msg", cs}, 1, 0, 0, 1},
      {"second bare line replaces the first", {u"msg", u"0 0 7 0", u"0 0 9 0", cs}, 1, 0, 0, 9},
      {"entity in between closes", {u"msg", u"0 0 7 0", u"ci 0 0 1", cs}, 0, 1, 0, 0},
      {"hash closes", {u"msg", u"0 0 7 0", u"#", cs}, 0, 1, 0, 0},
      {"pl closes", {u"msg", u"pl", u"0 0 7 0", cs}, 0, 1, 1, 0},
      {"other text kind closes", {u"msg", u"0 0 7 0", u"ch 1 1 1 0 \"a", cs}, 0, 2, 0, 0},
      {"attribute records keep it open",
       {u"msg", u"0 0 7 0", u"lc3", u"cn2", u"cc4", cs},
       1,
       0,
       0,
       7},
      {"one dimension per msg", {u"msg", u"0 0 7 0", cs, cs}, 1, 1, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    TJGdataTestAccess w(g);
    for (const std::u16string& line : c.lines) w.ReadLine(line);
    EXPECT_EQ(g.EntDimN, c.dims);
    EXPECT_EQ(g.EntTextN, c.texts);
    EXPECT_EQ(g.EntLineN, c.lines_);
    // Checked only when a dimension exists; for the other cases linX2 is just a filler.
    if (c.dims > 0) {
      EXPECT_EQ(g.EntDim[0].lin.x2, c.linX2);
    }
    if (c.texts > 0) {
      // The last text stored is the one from "cs", also in the case where a "ch" text came before
      // it.
      EXPECT_EQ(g.EntText[c.texts - 1].no, 2);
    }
  }
}

TEST(ReaderTest, IndicatedPointsWithSuffixes) {
  struct Case {
    const char16_t* line;
    int no;  // 0: the record is dropped
    int sta;
  };
  // Numbers 1 to 99 are accepted. The suffix sets sta: none 0, "-" 1, "ln" 2, "ci" 3, "ch" 4. In
  // "hp-1" the minus counts as a suffix, which leaves no number, so the record is dropped. In
  // "hp2ln-" both suffixes go and the value of "ln" remains.
  const Case cases[] = {
      {u"hp1 10 20", 1, 0},    {u"hp2- 10 20", 2, 1},  {u"hp3ln 10 20", 3, 2},
      {u"hp4ci 10 20", 4, 3},  {u"hp5ch 10 20", 5, 4}, {u"hp99 10 20", 99, 0},
      {u"hp0 10 20", 0, 0},    {u"hp100 10 20", 0, 0}, {u"hp-1 10 20", 0, 0},
      {u"hp 10 20", 0, 0},     {u"hp7x 10 20", 0, 0},  {u"hp99999999999 10 20", 0, 0},
      {u"hp6 10", 0, 0},        // too few fields
      {u"hp2ln- 10 20", 2, 2},  // a later suffix of the list cuts again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    Read(g, {c.line});
    EXPECT_EQ(g.IPointN, c.no > 0 ? 1 : 0);
    for (int k = 0; k < 100; ++k) {
      // All 100 slots are checked, so a write to a wrong one shows. The second condition matters
      // for dropped records: their number is 0, and slot 0 must stay unset too.
      EXPECT_EQ(g.IPoints[k].flg, k == c.no && c.no > 0) << k;
    }
    if (c.no > 0) {
      EXPECT_EQ(g.IPoints[c.no].x, 10.0);
      EXPECT_EQ(g.IPoints[c.no].y, 20.0);
      EXPECT_EQ(g.IPoints[c.no].sta, c.sta);
    }
  }
}

TEST(ReaderTest, IndicatedPointGivenTwiceKeepsTheLaterAndCountsBoth) {
  TJGdata g;
  Read(g, {u"hp1 1 2", u"hp2- 3 4", u"hp1ln 5 6"});
  // Two distinct points, yet a count of 3: IPointN counts accepted records, so it can't serve as
  // the number of filled slots or as an upper bound for their indices.
  EXPECT_EQ(g.IPointN, 3);
  EXPECT_EQ(g.IPoints[1].x, 5.0);
  EXPECT_EQ(g.IPoints[1].y, 6.0);
  EXPECT_EQ(g.IPoints[1].sta, 2);
  EXPECT_EQ(g.IPoints[2].sta, 1);
}

TEST(ReaderTest, PointReferenceTiesTheNextEntityOnly) {
  struct Case {
    const char16_t* line;
    int ipno;
  };
  // A suffix after the number and a further field are ignored. Without a readable number the
  // reference is 0, the same as having none.
  const Case cases[] = {
      {u"hhp3", 3}, {u"hhp3ci", 3}, {u"hhp12ln", 12}, {u"hhp5ch", 5},
      {u"hhp", 0},  {u"hhpx", 0},   {u"hhp4 9", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    Read(g, {c.line, u"ci 0 0 1", u"ci 0 0 2"});
    ASSERT_EQ(g.EntCircN, 2);
    EXPECT_EQ(g.EntCirc[0].att.IPNo, c.ipno);
    EXPECT_EQ(g.EntCirc[1].att.IPNo, 0);
  }
  TJGdata g;
  // "pl" stores no entity, so it does not use up the reference; the first segment takes it and the
  // second gets 0.
  Read(g, {u"hhp2", u"pl", u"0 0 1 1", u"0 0 1 2"});
  EXPECT_EQ(g.EntLine[0].att.IPNo, 2);
  EXPECT_EQ(g.EntLine[1].att.IPNo, 0);
}

TEST(ReaderTest, AttributeBitsApplyToOneEntity) {
  TJGdata g;
  Read(g, {u"z1", u"z3", u"0 0 1 1", u"0 0 1 2", u"z2", u"z4", u"z5", u"z6", u"z1x", u"ci 0 0 1",
           u"ci 0 0 2"});
  // Each "z" number n from 1 to 5 adds the bit 1 << (n - 1), so "z1" and "z3" give 1 + 4 = 5. The
  // bits gather until an entity takes them and are then cleared.
  EXPECT_EQ(g.EntLine[0].att.Attr, 5);
  EXPECT_EQ(g.EntLine[1].att.Attr, 0);
  // Neither "z6" nor "z1x" adds a bit: the sum is that of "z2", "z4" and "z5" alone.
  EXPECT_EQ(g.EntCirc[0].att.Attr, 2 + 8 + 16);
  EXPECT_EQ(g.EntCirc[1].att.Attr, 0);
}

TEST(ReaderTest, SolidsReduceWhenCornersCoincide) {
  struct Case {
    const char16_t* line;
    int type;
    std::vector<double> corners;
  };
  // Corners count as equal when they differ by 1e-12 or less in these cases; 2e-12 keeps them
  // apart. The earlier corner of an equal pair is kept, which the 1e-13 case shows by its exact 0.
  // With four corners p1 = p3 and p1 = p4 also reduce: 0 0, 5 0, 0 0, 5 5 loses its third corner
  // and becomes a triangle. With three corners p1 = p3 stays as it is.
  const Case cases[] = {
      {u"sl 0 0 5 5", 9, {0, 0, 5, 5}},
      // Three points.
      {u"sl 0 0 0 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 0 0", 10, {0, 0, 5, 5, 0, 0}},  // only p1 = p2 and p2 = p3 reduce
      {u"sl 0 0 1e-13 -1e-12 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 2e-12 0 5 5", 10, {0, 0, 2e-12, 0, 5, 5}},
      {u"sl 1 2 3 4 5 6", 10, {1, 2, 3, 4, 5, 6}},
      // Four points, in the order the rules are tried.
      {u"sl 0 0 0 0 0 0 9 9", 9, {0, 0, 9, 9}},
      {u"sl 0 0 5 5 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 0 0", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 5 0", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 0 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 0 5", 11, {0, 0, 5, 0, 5, 5, 0, 5}},
      {u"sl 0 0 5 0 5 5 0 5 ", 11, {0, 0, 5, 0, 5, 5, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    // The colour record comes first so that the checks below show that colour 10 and the solid
    // colour survive whichever reduction takes place.
    Read(g, {u"lc10 255", c.line});
    ASSERT_EQ(g.EntN, 1);
    EXPECT_EQ(g.EntNo[0].yn, c.type);
    std::vector<double> got;
    int color = -1, col = -1;
    if (c.type == 9) {
      ASSERT_EQ(g.EntSld2N, 1);
      const TJwwEntSld2& s = g.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
      color = s.Color;
      col = s.att.Col;
    } else if (c.type == 10) {
      ASSERT_EQ(g.EntSld3N, 1);
      const TJwwEntSld3& s = g.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      color = s.Color;
      col = s.att.Col;
    } else {
      ASSERT_EQ(g.EntSld4N, 1);
      const TJwwEntSld4& s = g.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      color = s.Color;
      col = s.att.Col;
    }
    // Compared exactly, since the surviving corners are stored as read and not averaged or
    // rounded.
    EXPECT_EQ(got, c.corners);
    EXPECT_EQ(color, 255);
    EXPECT_EQ(col, 10);
  }
}

TEST(ReaderTest, LayerDigitsAreOneHexCharacter) {
  struct Case {
    const char16_t* value;
    int number;
  };
  const Case cases[] = {{u"0", 0},  {u"9", 9}, {u"a", 10}, {u"A", 10}, {u"f", 15},
                        {u"F", 15}, {u"Z", 0}, {u"", 0},   {u"g", 0},  {u"1F", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.value));
    TJGdata g;
    TJGdataTestAccess w(g);
    // The first two records put other numbers in force, so a 0 for "Z" or for an empty value must
    // have been written, not left over. Only the first character counts, hence "1F" gives 1.
    Read(g, {u"lg3", u"ly4", std::u16string(u"lg") + c.value, std::u16string(u"ly") + c.value});
    EXPECT_EQ(w.LGrp(), c.number);
    EXPECT_EQ(w.Lay(), c.number);
  }
}

TEST(ReaderTest, FirstAttributeRecordsSetTheCurrentOnes) {
  TJGdata g;
  TJGdataTestAccess w(g);
  Read(g, {u"lgA 2", u"ly5 7", u"lc3", u"lt4", u"lw6", u"cn7", u"lg1 9", u"ly2", u"lc4", u"lt5",
           u"lw8", u"cn2"});
  // The Cur fields keep the first record of each kind, while the pending ones read through the
  // accessor follow the last.
  EXPECT_EQ(g.CurLGrp, 10);
  EXPECT_EQ(g.CurLay, 5);
  EXPECT_EQ(g.CurCol, 3);
  EXPECT_EQ(g.CurLtp, 4);
  EXPECT_EQ(g.CurWid, 6);
  EXPECT_EQ(g.CurMjs, 7);
  EXPECT_TRUE(g.WidF);
  EXPECT_EQ(w.LGrp(), 1);
  EXPECT_EQ(w.Lay(), 2);
  EXPECT_EQ(w.Col(), 4);
  EXPECT_EQ(w.Ltp(), 5);
  EXPECT_EQ(w.Wid(), 8);
  EXPECT_EQ(w.Mjs(), 2);
  EXPECT_EQ(g.LGrpStat[10], 2);
  EXPECT_EQ(g.LGrpStat[1], 9);
  // The layer tables are flat, 16 entries to a group: layer 5 of group 10 is entry 165. The state
  // goes to the group pending when the "ly" record is read, so "lg" has to come before its layers.
  EXPECT_EQ(g.LayStat[10 * 16 + 5], 7);
  EXPECT_EQ(g.LayStat[1 * 16 + 2], 0);  // no state given
  // Entities take the pending attributes.
  Read(g, {u"0 0 1 1"});
  const TJwwEntAttr& a = g.EntLine[0].att;
  EXPECT_EQ(a.LGrp, 1);
  EXPECT_EQ(a.Lay, 2);
  EXPECT_EQ(a.Col, 4);
  EXPECT_EQ(a.Ltp, 5);
  EXPECT_EQ(a.Wid, 8);
}

TEST(ReaderTest, WidthsAreReportedOnlyByLw) {
  TJGdata g;
  Read(g, {u"lg0", u"ly0", u"lc1", u"lt1", u"cn1"});
  EXPECT_FALSE(g.WidF);
  // An "lw" without a number still reports widths, and its missing value reads as 0.
  Read(g, {u"lw"});
  EXPECT_TRUE(g.WidF);
  EXPECT_EQ(g.CurWid, 0);
}

TEST(ReaderTest, SolidColourComesWithColourTen) {
  struct Case {
    std::vector<std::u16string> lines;
    int slCol, col;
  };
  // The second value of "lc" is taken only with colour 10; the 77 after "lc5" is ignored. Choosing
  // another colour does not clear the solid colour, so a later "lc10" without a value uses the old
  // one again.
  const Case cases[] = {
      {{u"lc10 65280"}, 65280, 10},
      {{u"lc10 65280", u"lc10"}, 65280, 10},  // no value: the solid colour stays
      {{u"lc10 65280", u"lc5 77"}, 65280, 5},
      {{u"lc5 77"}, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.lines.back()));
    TJGdata g;
    TJGdataTestAccess w(g);
    for (const std::u16string& line : c.lines) w.ReadLine(line);
    EXPECT_EQ(w.SlCol(), c.slCol);
    EXPECT_EQ(w.Col(), c.col);
  }
}

TEST(ReaderTest, BasePointReadsOneCharacter) {
  struct Case {
    const char16_t* line;
    int mbs;
  };
  const Case cases[] = {{u"cc0", 0}, {u"cc4", 4},  {u"cc8", 8}, {u"cc9", 0}, {u"cc12", 1},
                        {u"cc", 0},  {u"cc-1", 0}, {u"ccx", 0}, {u"cc 5", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    TJGdataTestAccess w(g);
    // No case expects 6, so each result must come from the record. Digits 0 to 8 are valid and
    // anything else writes 0; in "cc 5" the digit is in the second field and is not looked at.
    w.Mbs() = 6;
    w.ReadLine(c.line);
    EXPECT_EQ(w.Mbs(), c.mbs);
  }
}

TEST(ReaderTest, FreeTextTypeAndTextTypeColours) {
  TJGdata g;
  TJGdataTestAccess w(g);
  Read(g, {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hcc 11 12 13 14 15 16 17 18 19 20", u"cn0 2.5 3 0.5 4",
           u"ch 0 0 1 0 \"free"});
  // The first "cn" record fixes the current type together with its sizes, so all five values must
  // survive the records read further down.
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(g.CurMjsH, 3.0);
  EXPECT_EQ(g.CurMjsD, 0.5);
  EXPECT_EQ(g.CurMjsC, 4);
  const TJwwEntText& free = g.EntText[0];
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mw, 2.5);
  EXPECT_EQ(free.mh, 3.0);
  EXPECT_EQ(free.md, 0.5);
  EXPECT_EQ(free.att.Col, 4);

  // Later records change only the pending type; too few values keep the last free sizes.
  Read(g, {u"cn0 1 1 1 7", u"cn0 9 9 9", u"cn3", u"cv 0 0 1 0 \"typed", u"cn11",
           u"cs 0 0 1 0 \"out of range"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(g.CurMjsC, 4);
  // From "cn0 1 1 1 7"; the "cn0 9 9 9" after it has one value too few and leaves the sizes as
  // they were.
  EXPECT_EQ(w.MjsW(), 1.0);
  EXPECT_EQ(w.MjsC(), 7);
  const TJwwEntText& typed = g.EntText[1];
  EXPECT_EQ(typed.cn, 3);
  EXPECT_EQ(typed.mw, 3.0);  // from "hcw"
  EXPECT_EQ(typed.mh, 3.0);  // the default height of every type
  // The third value of "hcc", as the type table starts at type 1.
  EXPECT_EQ(typed.att.Col, 13);
  const TJwwEntText& other = g.EntText[2];
  // Type 11 lies outside the table of 1 to 10. The number is kept, but width and colour come from
  // the last free sizes, 1 and 7.
  EXPECT_EQ(other.cn, 11);
  EXPECT_EQ(other.mw, 1.0);
  EXPECT_EQ(other.att.Col, 7);
}

TEST(ReaderTest, FirstFreeTextTypeWithoutSizesKeepsTheDefaults) {
  TJGdata g;
  Read(g, {u"cn0"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.0);
  EXPECT_EQ(g.CurMjsC, 1);
}

TEST(ReaderTest, FontNames) {
  struct Case {
    const char* label;
    std::vector<std::u16string> lines;
    std::u16string curFont, font;
  };
  // The quote is dropped and joins the pieces to a field starting with "cn$", and since it ends
  // the splitting, blanks in the name survive. An empty name does become the pending font but
  // never the current one, which waits for the first name that is not empty.
  const Case cases[] = {
      {"quoted name keeps its blank", {u"cn\"$<ＭＳ 明朝>"}, u"<ＭＳ 明朝>", u"<ＭＳ 明朝>"},
      {"later font changes only the pending one",
       {u"cn\"$<ＭＳ 明朝>", u"cn\"$<Arial Black>"},
       u"<ＭＳ 明朝>",
       u"<Arial Black>"},
      {"an empty name is not the current font", {u"cn\"$", u"cn\"$<A B>"}, u"<A B>", u"<A B>"},
      {"empty name after a font", {u"cn\"$<A>", u"cn\"$"}, u"<A>", u""},
      {"without the quote a blank splits the name", {u"cn$<A B>"}, u"<A", u"<A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    TJGdataTestAccess w(g);
    for (const std::u16string& line : c.lines) w.ReadLine(line);
    EXPECT_EQ(g.CurFont, c.curFont);
    EXPECT_EQ(w.Font(), c.font);
    EXPECT_EQ(g.CurMjs, 1);  // a font record is no text-type record
  }
  TJGdata g;
  Read(g, {u"cn\"$<ＭＳ 明朝>", u"ch 0 0 1 0 \"x"});
  EXPECT_EQ(g.EntText[0].fo, u"<ＭＳ 明朝>");
}

TEST(ReaderTest, TextKindsAndTexts) {
  struct Case {
    const char16_t* line;
    int no;
    std::u16string st;
  };
  // The second character of the tag selects the kind, numbered 0 to 9 in the order listed. "cs"
  // gives a text here because no "msg" came before it.
  const Case cases[] = {
      {u"ch 1 2 3 4 \"a", 0, u"a"},
      {u"cv 1 2 3 4 \"a", 1, u"a"},
      {u"cs 1 2 3 4 \"a", 2, u"a"},
      {u"cr 1 2 3 4 \"a", 3, u"a"},
      {u"co 1 2 3 4 \"a", 4, u"a"},
      {u"cp 1 2 3 4 \"a", 5, u"a"},
      {u"ct 1 2 3 4 \"a", 6, u"a"},
      {u"ck 1 2 3 4 \"a", 7, u"a"},
      {u"cz 1 2 3 4 \"a", 8, u"a"},
      {u"c2 1 2 3 4 \"a", 9, u"a"},
      {u"ch 1 2 3 4 \"", 0, u""},
      {u"ch 1 2 3 4 \" two  words ", 0, u" two  words "},
      {u"ch 1 2 3 4 plain words", 0, u"plain"},  // without the quote only the first word
      {u"ch 1 2 3 4 \"平面図 A-A", 0, u"平面図 A-A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.line));
    TJGdata g;
    // Sets the base point first, to show that each kind of text copies it.
    Read(g, {u"cc7", c.line});
    ASSERT_EQ(g.EntTextN, 1);
    const TJwwEntText& t = g.EntText[0];
    EXPECT_EQ(t.no, c.no);
    EXPECT_EQ(t.st, c.st);
    EXPECT_EQ(t.x1, 1.0);
    EXPECT_EQ(t.y1, 2.0);
    EXPECT_EQ(t.x2, 3.0);
    EXPECT_EQ(t.y2, 4.0);
    EXPECT_EQ(t.cc, 7);
    EXPECT_EQ(t.cn, 1);
    // No font or text type record was read, so type 1 and this font are the defaults.
    EXPECT_EQ(t.fo, u"<ＭＳ ゴシック>");
  }
}

TEST(ReaderTest, PointsMarkersBlocksAndRoundSolids) {
  TJGdata g;
  // "pn3" sets a colour of its own for points and markers. The block takes the 4 of "lc4", which
  // "pn3" leaves in place.
  Read(g, {u"lc4", u"pn3", u"pt 1 2", u"pt 3 4 2.5 45 -3", u"BL 5 6 ブロック1", u"lc10 65280",
           u"sc 1 2 3 0.5 10 20 30 5", u"se 1 2 3 0.5 10 20 30 100", u"so 1 2 3 0.5 10 20 30 1.5",
           u"sg 1 2 3 0.5 10 20 30 2.5"});
  ASSERT_EQ(g.EntN, 7);
  EXPECT_EQ(g.EntPnt[0].px, 1.0);
  EXPECT_EQ(g.EntPnt[0].py, 2.0);
  EXPECT_EQ(g.EntPnt[0].att.Col, 3);
  const TJwwEntMark& m = g.EntMark[0];
  EXPECT_EQ(m.px, 3.0);
  EXPECT_EQ(m.py, 4.0);
  EXPECT_EQ(m.bai, 2.5);
  EXPECT_EQ(m.ang, 45.0);
  EXPECT_EQ(m.cod, -3);
  EXPECT_EQ(m.att.Col, 3);
  EXPECT_EQ(g.EntBlk[0].px, 5.0);
  EXPECT_EQ(g.EntBlk[0].nam, u"ブロック1");
  EXPECT_EQ(g.EntBlk[0].att.Col, 4);
  for (const TJwwEntSldC* s : {&g.EntSldC[0], &g.EntSldE[0]}) {
    EXPECT_EQ(s->Color, 65280);
    EXPECT_EQ(s->att.Col, 10);
    EXPECT_EQ(s->cx, 1.0);
    EXPECT_EQ(s->cy, 2.0);
    EXPECT_EQ(s->cr, 3.0);
    EXPECT_EQ(s->he, 0.5);
    EXPECT_EQ(s->ka, 10.0);
    EXPECT_EQ(s->sa, 20.0);
    EXPECT_EQ(s->da, 30.0);
  }
  // The eighth value depends on the record: "sc" and "se" keep it as the integer fl, "so" and "sg"
  // as the real number ri.
  EXPECT_EQ(g.EntSldC[0].fl, 5);
  EXPECT_EQ(g.EntSldE[0].fl, 100);
  EXPECT_EQ(g.EntSldO[0].ri, 1.5);
  EXPECT_EQ(g.EntSldG[0].ri, 2.5);
  EXPECT_EQ(g.EntSldG[0].da, 30.0);
  EXPECT_EQ(g.EntSldO[0].Color, 65280);
  const int types[] = {5, 6, 8, 12, 13, 14, 15};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(g.EntNo[k].yn, types[k]);
}

TEST(ReaderTest, EnvironmentRecords) {
  TJGdata g;
  // Order matters for the names: "lgn" names the group pending at that moment and "lyn" the layer
  // pending within it, so "lg2" and "ly3" must come first. The layer name therefore lands in entry
  // 2 * 16 + 3 = 35.
  Read(g, {u"file=C:\\JWW\\my drawings\\図面 1.jww", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
           u"hzs 420 297", u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 2 3 4 5 6 7 8 9 10 11",
           u"hcd 0 0 0.5 0.5 0.5 1 1 1 1 1",
           u"hcc      1      1      2      2      3      3      4      4      5      5",
           u"hn 1.5 -2 3 4.25", u"hrgb 1 2 3 4 5 6 7 8", u"bz", u"lg2", u"lgn壁 通り芯", u"ly3",
           u"lyn名前"});
  EXPECT_EQ(g.ZumenFile, u"C:\\JWW\\my drawings\\図面 1.jww");
  for (int k = 0; k < 16; ++k) EXPECT_EQ(g.LGrpScale[k], k + 1.0);
  EXPECT_EQ(g.ZumenXsize, 420.0);
  EXPECT_EQ(g.ZumenYsize, 297.0);
  EXPECT_EQ(g.Mojisyu[1].MjsW, 1.0);
  EXPECT_EQ(g.Mojisyu[10].MjsW, 10.0);
  EXPECT_EQ(g.Mojisyu[10].MjsH, 11.0);
  EXPECT_EQ(g.Mojisyu[3].MjsD, 0.5);
  EXPECT_EQ(g.Mojisyu[4].MjsC, 2);
  EXPECT_EQ(g.Mojisyu[10].MjsC, 5);
  EXPECT_EQ(g.AreaX1, 1.5);
  EXPECT_EQ(g.AreaY1, -2.0);
  EXPECT_EQ(g.AreaX2, 3.0);
  EXPECT_EQ(g.AreaY2, 4.25);
  EXPECT_EQ(g.RGB[0], 1);
  EXPECT_EQ(g.RGB[7], 8);
  EXPECT_EQ(g.RGB[8], 0);
  EXPECT_TRUE(g.Zusun);
  // The blank splits this name into two fields, which are joined again with one blank.
  EXPECT_EQ(g.LGrpName[2], u"壁 通り芯");
  EXPECT_EQ(g.LayName[2 * 16 + 3], u"名前");
  // None of these records counts as an entity, although several have many fields.
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReaderTest, OverlongLinesKeepTheirFirstFourHundredFields) {
  std::u16string rgb = u"hrgb";
  for (int k = 1; k <= 450; ++k) rgb += u" " + util::FromUtf8(std::to_string(k));
  TJGdata g;
  TJGdataTestAccess w(g);
  w.ReadLine(rgb + u" ");
  const std::vector<std::u16string> fields = w.Fields();
  ASSERT_EQ(fields.size(), 400u);
  // The tag is field 0, so the last of the 400 fields holds the 399th value.
  EXPECT_EQ(fields[399], u"399");
  // The colour table holds 356 values; the rest are dropped.
  EXPECT_EQ(g.RGB[0], 1);
  EXPECT_EQ(g.RGB[355], 356);

  std::u16string name = u"lgn";
  for (int k = 0; k < 500; ++k) name += u" w";
  w.ReadLine(name);
  // The tag uses one of the 400 fields; each of the other 399 adds a blank and a letter, 798
  // characters in all.
  EXPECT_EQ(g.LGrpName[0].size(), 399u * 2);

  // A line of exactly 400 fields with a trailing blank does not grow beyond 400.
  std::u16string exact = u"x";
  for (int k = 1; k < 400; ++k) exact += u" 1";
  // The trailing blanks would open field 401, which is dropped like any other beyond the limit.
  w.ReadLine(exact + u"   ");
  EXPECT_EQ(w.Fields().size(), 400u);
}

TEST(ReaderTest, PendingStateOutsideTheTablesWritesNothing) {
  // The additions may leave any group / layer number pending; names and states must not be
  // written outside their tables then.
  TJGdata g;
  TJGdataTestAccess w(g);
  // One below the valid groups 0 to 15, one above, and one far outside. Group and layer must be
  // checked separately: -1 * 16 + 200 = 184 looks like a proper entry for a layer name although
  // both numbers are wrong. "ly3 5" comes last because it makes layer 3 pending, which leaves only
  // the group out of range.
  for (int lgrp : {-1, 16, 99}) {
    w.LGrp() = lgrp;
    w.Lay() = 200;
    Read(g, {u"lgn name", u"lyn name", u"ly3 5"});
  }
  w.LGrp() = 2;
  // Here the group is valid and the layer is not: 2 * 16 - 7 = 25 would name layer 9 of group 1.
  w.Lay() = -7;
  Read(g, {u"lyn name"});
  for (const std::u16string& n : g.LGrpName) EXPECT_TRUE(n.empty());
  for (const std::u16string& n : g.LayName) EXPECT_TRUE(n.empty());
  for (int s : g.LayStat) EXPECT_EQ(s, 0);
}

TEST(ReaderTest, NumbersThatOverflowReadAsZero) {
  TJGdata g;
  // A 1 with 400 zeros is beyond the range of a double (about 1.8e308). It must become 0 and not
  // infinity, with either sign, and the field after it is still read.
  Read(g, {u"hk 1" + std::u16string(400, u'0'), u"hzs -1" + std::u16string(400, u'0') + u" 5"});
  EXPECT_EQ(g.Jikukaku, 0.0);
  EXPECT_EQ(g.ZumenXsize, 0.0);
  EXPECT_EQ(g.ZumenYsize, 5.0);
}

}  // namespace
