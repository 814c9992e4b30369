/*
 * Checks the state of a TJGdata directly rather than the commands it writes: its defaults, how its
 * arrays grow, how pending attributes reach an entity, and how list items and colours are mapped.
 * TJGdataTestAccess wraps an object to feed it single lines and to reach the pending values. One
 * shared set of expectations serves both a new object and one reset by DataInit, so the two states
 * are held to the same defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"

namespace {

// Covers the stored model, the output buffers and the pending values together, so a new field with
// a default belongs here. The colour table RGB is checked in the test for a new object instead.
void ExpectDefaults(TJGdata& g) {
  TJGdataTestAccess w(g);
  EXPECT_EQ(g.EntN, 0);
  EXPECT_TRUE(g.EntNo.empty());
  const int counts[] = {g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
                        g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N,
                        g.EntSld4N, g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
  for (int c : counts) EXPECT_EQ(c, 0);
  // A count of zero is not enough: the arrays must have given up their blocks too, so a reset
  // object starts growing from nothing again.
  EXPECT_TRUE(g.EntLine.empty());
  EXPECT_TRUE(g.EntSldG.empty());
  EXPECT_EQ(g.t_MemN, 0);
  EXPECT_TRUE(g.t_Mem.empty());
  EXPECT_EQ(g.t_PLineN, 0);
  EXPECT_TRUE(g.t_PLine.empty());

  EXPECT_EQ(g.IPointN, 0);
  // The sizes are asserted before elements are read by a fixed index; a wrong size ends this
  // function instead of reading beyond the array.
  ASSERT_EQ(g.IPoints.size(), 100u);
  for (const TJwwIndPoint& p : g.IPoints) {
    EXPECT_FALSE(p.flg);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.sta, 0);
  }
  ASSERT_EQ(g.LGrpStat.size(), 16u);
  ASSERT_EQ(g.LGrpName.size(), 16u);
  ASSERT_EQ(g.LayStat.size(), 256u);
  ASSERT_EQ(g.LayName.size(), 256u);
  EXPECT_EQ(g.LGrpStat[15], 0);
  EXPECT_TRUE(g.LayName[255].empty());

  EXPECT_EQ(g.CurLGrp, 0);
  EXPECT_EQ(g.CurLay, 0);
  EXPECT_EQ(g.CurCol, 1);
  EXPECT_EQ(g.CurLtp, 1);
  EXPECT_EQ(g.CurWid, 0);
  EXPECT_EQ(g.CurMjs, 1);
  EXPECT_EQ(g.CurMjsW, 2.0);
  EXPECT_EQ(g.CurMjsH, 2.0);
  EXPECT_EQ(g.CurMjsD, 0.0);
  EXPECT_EQ(g.CurMjsC, 1);
  EXPECT_TRUE(g.CurFont.empty());
  EXPECT_FALSE(g.WidF);
  EXPECT_FALSE(g.MojiCode);
  EXPECT_FALSE(g.Zusun);
  EXPECT_EQ(g.Jikukaku, 0.0);
  EXPECT_TRUE(g.ZumenFile.empty());
  for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);
  EXPECT_EQ(g.ZumenXsize, 1189.0);
  EXPECT_EQ(g.ZumenYsize, 841.0);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g.Mojisyu[k].MjsW, 3.0);
    EXPECT_EQ(g.Mojisyu[k].MjsH, 3.0);
    EXPECT_EQ(g.Mojisyu[k].MjsD, 0.0);
    EXPECT_EQ(g.Mojisyu[k].MjsC, 2);
  }
  EXPECT_EQ(g.AreaX2, 0.0);
  EXPECT_EQ(g.aCol, 0);
  EXPECT_EQ(g.aSCol, 0);

  // The default is a line of length 1 along the x axis and not a point, so it has a direction from
  // the start.
  const TJwwEntLine& sun = g.EntSunLine;
  EXPECT_EQ(sun.att.Col, 1);
  EXPECT_EQ(sun.att.Ltp, 1);
  EXPECT_EQ(sun.att.LGrp, 0);
  EXPECT_EQ(sun.CrvNo, 0);
  EXPECT_EQ(sun.x1, 0.0);
  EXPECT_EQ(sun.y1, 0.0);
  EXPECT_EQ(sun.x2, 1.0);
  EXPECT_EQ(sun.y2, 0.0);

  EXPECT_TRUE(w.FlgLGrp() && w.FlgLay() && w.FlgCol() && w.FlgLtp() && w.FlgWid());
  EXPECT_TRUE(w.FlgMjs() && w.FlgMbs() && w.FlgFont() && w.FlgPCol() && w.FlgSCol());
  EXPECT_EQ(w.Col(), 1);
  EXPECT_EQ(w.Ltp(), 1);
  EXPECT_EQ(w.Mjs(), 1);
  EXPECT_EQ(w.MjsW(), 2.0);
  EXPECT_EQ(w.MjsC(), 1);
  // The pending font starts with a name although CurFont above is empty; the two defaults differ
  // on purpose of the check, so neither can stand in for the other.
  EXPECT_EQ(w.Font(), u"<ＭＳ ゴシック>");
  EXPECT_EQ(w.PtCol(), 1);
  EXPECT_EQ(w.SlCol(), 0);
  EXPECT_EQ(w.CrvNo(), 0);
  EXPECT_FALSE(w.CrvFl());
  EXPECT_FALSE(w.DimFl());
}

TEST(ModelTest, NewObjectHasDefaults) {
  TJGdata g;
  ExpectDefaults(g);
  for (int v : g.RGB) EXPECT_EQ(v, 0);
}

TEST(ModelTest, DataInitRestoresDefaultsAfterUse) {
  TJGdata g;
  TJGdataTestAccess w(g);
  // The lines change settings of many kinds and also leave blocks unfinished: pl has no closing #
  // and msg gets no text. The reset must therefore clear the polyline and dimension states as well
  // as the stored data.
  for (const char16_t* line : {u"hk 30", u"hzs 420 297", u"hcw 1 1 1 1 1 1 1 1 1 1", u"lgA", u"lc5",
                               u"lw2", u"cn0 1 1 1 3", u"cn\"$<Font>", u"hp1 5 5", u"pl",
                               u"0 0 1 1", u"msg", u"1 1 2 2", u"z1", u"ci 0 0 1"}) {
    w.ReadLine(line);
  }
  g.SendMem(u"h#x");
  g.S_PLineSet(0, 0, 1, 1);
  // Shows that the lines did store entities. Without it the test could pass on an object that had
  // ignored its input and still held the defaults.
  ASSERT_EQ(g.EntN, 2);
  g.DataInit();
  ExpectDefaults(g);
}

TEST(ModelTest, ArraysGrowInBlocksOfThousand) {
  struct Case {
    int entities;
    std::size_t capacity;
  };
  // The cases lie on both sides of a block's edge: 1000 entities still fill one block, the next
  // one adds a second, and 2001 need a third.
  const Case cases[] = {{1, 1000}, {999, 1000}, {1000, 1000}, {1001, 2000}, {2001, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entities);
    TJGdata g;
    TJGdataTestAccess w(g);
    // The last coordinate runs through 0 to 9, so y2 shows which line landed in a slot. With 999
    // entities the last index is 998, and y2 must be 8.
    for (int i = 0; i < c.entities; ++i)
      w.ReadLine(u"0 0 1 " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
    EXPECT_EQ(g.EntLineN, c.entities);
    EXPECT_EQ(g.EntN, c.entities);
    EXPECT_EQ(g.EntLine.size(), c.capacity);
    EXPECT_EQ(g.EntNo.size(), c.capacity);
    // The last entry is the last line read, and the arrival order points at it.
    EXPECT_EQ(g.EntLine[c.entities - 1].y2, double((c.entities - 1) % 10));
    EXPECT_EQ(g.EntNo[c.entities - 1].yn, 1);
    EXPECT_EQ(g.EntNo[c.entities - 1].no, c.entities - 1);
    // Each kind grows on its own, so reading lines leaves the circles without a block.
    EXPECT_TRUE(g.EntCirc.empty());
  }
}

TEST(ModelTest, SetEntNoAppendsAndGrows) {
  TJGdata g;
  // Even numbers get kind 3 and odd ones kind 4, which gives 3 at index 1000 and 4 at index 999.
  // The last append also forces a second block, so entry 999 must survive the growth.
  for (int i = 0; i < 1001; ++i) g.SetEntNo(3 + i % 2, i);
  EXPECT_EQ(g.EntN, 1001);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  EXPECT_EQ(g.EntNo[0].yn, 3);
  EXPECT_EQ(g.EntNo[1000].yn, 3);
  EXPECT_EQ(g.EntNo[999].yn, 4);
  EXPECT_EQ(g.EntNo[999].no, 999);
}

TEST(ModelTest, SetEntAttrCopiesPendingAttributes) {
  TJGdata g;
  TJGdataTestAccess w(g);
  // Every attribute gets a different value, so two fields exchanged in SetEntAttr would show up.
  w.IPNo() = 7;
  w.LGrp() = 3;
  w.Lay() = 12;
  w.Col() = 104;
  w.Ltp() = 5;
  w.Wid() = 9;
  w.Attr() = 21;
  TJwwEntAttr at;
  g.SetEntAttr(at);
  EXPECT_EQ(at.IPNo, 7);
  EXPECT_EQ(at.LGrp, 3);
  EXPECT_EQ(at.Lay, 12);
  EXPECT_EQ(at.Col, 104);
  EXPECT_EQ(at.Ltp, 5);
  EXPECT_EQ(at.Wid, 9);
  EXPECT_EQ(at.Attr, 21);

  TJwwEntAttr copy;
  g.CopyEntAttr(copy, at);
  EXPECT_EQ(copy.IPNo, 7);
  EXPECT_EQ(copy.Lay, 12);
  EXPECT_EQ(copy.Wid, 9);
  EXPECT_EQ(copy.Attr, 21);
}

TEST(ModelTest, SetEntAttrAfterZ1AndZ3GivesFive) {
  TJGdata g;
  TJGdataTestAccess w(g);
  w.ReadLine(u"z1");
  w.ReadLine(u"z3");
  TJwwEntAttr at;
  g.SetEntAttr(at);
  // 5 is 1 + 4, so the second z line adds to the first instead of replacing it.
  EXPECT_EQ(at.Attr, 5);
}

TEST(ModelTest, ListItemsBecomeHostNumbers) {
  TJGdata g;
  // Both values differ from the default 1, so the rows for items 0 and -5 prove that the current
  // values are returned and not fixed ones.
  g.CurCol = 6;
  g.CurLtp = 4;
  struct Case {
    int item, color, ltype;
  };
  // Items 1 to 9 stand for themselves. From 10 on a colour is the item plus 91, so 25 gives 116. A
  // line type is the item plus 1 up to 18, then plus 12, so 18 gives 19 but 19 gives 31.
  const Case cases[] = {
      {-5, 6, 4},    {0, 6, 4},     {1, 1, 1},     {9, 9, 9},     {10, 101, 11},
      {11, 102, 12}, {18, 109, 19}, {19, 110, 31}, {20, 111, 32}, {25, 116, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(g.GetColorItems(c.item), c.color);
    EXPECT_EQ(g.GetLtypeItems(c.item), c.ltype);
  }
}

TEST(ModelTest, ColorDisplayValues) {
  TJGdata g;
  // Windows colour values: 0xBBGGRR.
  struct Case {
    int col, rgb;
  };
  // Red is in the lowest byte, so 102 with 0x0000FF is red and 104 with 0xFF0000 is blue. Numbers
  // outside 1 to 9 and 101 to 116 give 0, which is also the value of the black colours 2, 101 and
  // 108; the result alone cannot tell them apart.
  const Case cases[] = {
      {1, 0xC0C000},
      {2, 0x000000},
      {3, 0x00C000},
      {4, 0x00C0C0},
      {5, 0xC000C0},
      {6, 0xFF0000},
      {7, 0x808000},
      {8, 0x8000FF},
      {9, 0xFF80FF},
      {101, 0x000000},
      {102, 0x0000FF},
      {103, 0x00FF00},
      {104, 0xFF0000},
      {105, 0x00FFFF},
      {106, 0xFF00FF},
      {107, 0xFFFF00},
      {108, 0x000000},
      {109, 0x8000C0},
      {110, 0x4080C0},
      {111, 0x0080FF},
      {112, 0x80C080},
      {113, 0xFF8000},
      {114, 0xFF4080},
      {115, 0xC0C0C0},
      {116, 0x808080},
      // Numbers that are no host colour.
      {0, 0},
      {-1, 0},
      {10, 0},
      {11, 0},
      {100, 0},
      {117, 0},
      {255, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(g.GetColorDisp(c.col), c.rgb);
  }
}

}  // namespace
