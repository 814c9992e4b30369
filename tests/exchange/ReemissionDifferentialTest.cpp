// S_EntAllp against the plainest possible rendering of what it must do: for every polyline number
// in use a scan of the whole arrival order, for every segment a scan forward to the next segment
// of its polyline, and an Escape test for each number in use and for each run of numbers no
// segment carries. The product groups the segments in one pass instead; on random stores both
// must write the same lines and test the Escape key just as often.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "exchange/StoreBuilder.h"
#include "exchange/TJGdata.h"
#include "support/Seams.h"
#include "util/Platform.h"

namespace {

using exchangetest::Att;
using exchangetest::Output;
using exchangetest::Put;

bool IsLayerNumber(int v) { return v >= 0 && v <= 15; }

// The polyline-aware line, step by step from the state commands.
void ReferenceLine(TJGdata& g, int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine& e = g.EntLine[static_cast<std::size_t>(i)];
  g.S_LGrp(IsLayerNumber(a1) ? a1 : e.att.LGrp);
  g.S_Lay(IsLayerNumber(a2) ? a2 : e.att.Lay);
  g.S_Col(a3 == -1 ? e.att.Col : a3, 0);
  g.S_Ltp(a4 == -1 ? e.att.Ltp : a4, 0);
  g.S_Wid(a5 == -1 ? e.att.Wid : a5);
  if (e.CrvNo > 0 && e.CrvNo != cn) {
    g.S_PLineStart();
    cn = e.CrvNo;
  }
  g.S_Attr(e.att.Attr);
  g.S_Line(e.x1, e.y1, e.x2, e.y2);
  if (j + 1 <= g.EntN - 1 && g.EntNo[static_cast<std::size_t>(j + 1)].yn == 1 && cn > 0 &&
      g.EntLine[static_cast<std::size_t>(g.EntNo[static_cast<std::size_t>(j + 1)].no)].CrvNo ==
          cn) {
    return;
  }
  if (cn > 0) g.S_PLineEnd();
  cn = 0;
}

bool IsLineOf(const TJGdata& g, int k, int c) {
  const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(k)];
  return e.yn == 1 && g.EntLine[static_cast<std::size_t>(e.no)].CrvNo == c;
}

void ReferenceAllp(TJGdata& g, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  if (g.Zusun) g.SendMem(u"bz");
  bool stop = false;
  int n = 0;
  int cn = 0;
  for (int k = 0; k < g.EntN; ++k) {
    if (k % 100 == 0 && util::EscapePressed()) {
      stop = true;
      break;
    }
    const int no = g.EntNo[static_cast<std::size_t>(k)].no;
    switch (g.EntNo[static_cast<std::size_t>(k)].yn) {
      case 1: {
        const int crv = g.EntLine[static_cast<std::size_t>(no)].CrvNo;
        if (crv > 0) {
          n = std::max(n, crv);
        } else {
          ReferenceLine(g, no, k, cn, a1, a2, a3, a4, a5);
        }
        break;
      }
      case 2:
        g.S_EntCircle(no, a1, a2, a3, a4, a5);
        break;
      case 3:
        g.S_EntArc(no, a1, a2, a3, a4, a5);
        break;
      case 4:
        g.S_EntText(no, a1, a2, a6, a7);
        break;
      case 5:
        g.S_EntTen(no, a1, a2, a3, a5);
        break;
      case 6:
        g.S_EntMark(no, a1, a2, a3, a5);
        break;
      case 7:
        g.S_EntDim(no, a1, a2, a3, a4, a5, a6, a7);
        break;
      case 9:
        g.S_EntSolid2(no, a1, a2, a3, a8, a5);
        break;
      case 10:
        g.S_EntSolid3(no, a1, a2, a3, a8);
        break;
      case 11:
        g.S_EntSolid4(no, a1, a2, a3, a8);
        break;
      case 12:
        g.S_EntSolidC(no, a1, a2, a3, a8);
        break;
      case 13:
        g.S_EntSolidD(no, a1, a2, a3, a8, a5);
        break;
      case 14:
        g.S_EntSolidO(no, a1, a2, a3, a8);
        break;
      case 15:
        g.S_EntSolidG(no, a1, a2, a3, a8);
        break;
      default:
        break;
    }
  }
  if (!stop && n > 0) {
    // The numbers some segment carries, in ascending order; before each, one Escape test for the
    // numbers no segment carries since the last one (when there are any), then one for itself.
    std::set<int> present;
    for (int k = 0; k < g.EntN; ++k) {
      const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(k)];
      if (e.yn == 1 && g.EntLine[static_cast<std::size_t>(e.no)].CrvNo > 0)
        present.insert(g.EntLine[static_cast<std::size_t>(e.no)].CrvNo);
    }
    int previous = 0;
    for (int c : present) {
      const bool absentBefore = c - previous > 1;
      previous = c;
      if ((absentBefore && util::EscapePressed()) || util::EscapePressed()) {
        stop = true;
        break;
      }
      cn = 0;
      for (int k = 0; k < g.EntN; ++k) {
        if (!IsLineOf(g, k, c)) continue;
        int next = k + 1;
        while (next < g.EntN && !IsLineOf(g, next, c)) ++next;
        const int j = next < g.EntN ? next - 1 : g.EntN + 1;
        ReferenceLine(g, g.EntNo[static_cast<std::size_t>(k)].no, j, cn, a1, a2, a3, a4, a5);
      }
    }
  }
  if (stop) g.StopJwwGaibu();
  g.S_LGrp(g.CurLGrp);
  g.S_Lay(g.CurLay);
}

struct StoreShape {
  int entities;
  int polylineNumbers;  // segments take numbers from 1 to this, some never used
  double segmentShare;  // share of the entities that are polyline segments
  double usedShare;     // share of the numbers that some segment carries
  int numberStep = 1;   // the numbers drawn are multiplied by it (sparse, up to huge ones)
};

// A store in which neighbouring entities often share attributes (so suppression matters) and
// sometimes do not (so state lines land inside blocks), with zero-length segments, attribute
// bits and a block or two.
void BuildStore(TJGdata& g, std::mt19937& rng, const StoreShape& shape) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
  // Polyline numbers in use: a random subset, so there are gaps.
  std::vector<int> used;
  for (int c = 1; c <= shape.polylineNumbers; ++c) {
    if (chance(shape.usedShare) || c == shape.polylineNumbers) used.push_back(c * shape.numberStep);
  }
  g.Zusun = chance(0.3);
  g.WidF = chance(0.7);
  g.CurLGrp = pick(0, 2);
  g.CurLay = pick(0, 2);
  TJwwEntAttr att = Att(pick(0, 2), pick(0, 2), pick(1, 3), pick(1, 2), pick(0, 1));
  for (int k = 0; k < shape.entities; ++k) {
    if (chance(0.2)) att = Att(pick(0, 2), pick(0, 2), pick(1, 3), pick(1, 2), pick(0, 1));
    TJwwEntAttr a = att;
    a.Attr = chance(0.1) ? pick(1, 31) : 0;
    const double x = pick(-50, 50);
    const double y = pick(-50, 50);
    if (chance(shape.segmentShare) && !used.empty()) {
      const int crv = used[static_cast<std::size_t>(pick(0, static_cast<int>(used.size()) - 1))];
      const bool zero = chance(0.1);
      exchangetest::PutLine(g, a, crv, x, y, zero ? x : x + 1, y + 1);
      continue;
    }
    switch (pick(0, 9)) {
      case 0:
        exchangetest::PutLine(g, a, 0, x, y, x + 2, y);
        break;
      case 1:
        exchangetest::PutCircle(g, a, x, y, pick(0, 3));
        break;
      case 2: {
        TJwwEntText t;
        t.att = a;
        t.cn = pick(0, 3);
        t.mw = t.mh = pick(1, 3);
        t.cc = pick(0, 8);
        t.x2 = 1;
        t.fo = chance(0.5) ? u"<ＭＳ ゴシック>" : u"<ＭＳ 明朝>";
        t.st = u"t";
        Put(g, 4, g.EntText, g.EntTextN, t);
        break;
      }
      case 3: {
        TJwwEntPnt p;
        p.att = a;
        p.px = x;
        Put(g, 5, g.EntPnt, g.EntPntN, p);
        break;
      }
      case 4: {
        TJwwEntDim d;
        d.att = a;
        d.lin.att = att;
        d.lin.x2 = 3;
        d.txt.att = a;
        d.txt.cn = pick(0, 1);
        d.txt.x2 = 1;
        d.txt.fo = u"<ＭＳ ゴシック>";
        Put(g, 7, g.EntDim, g.EntDimN, d);
        break;
      }
      case 5: {
        TJwwEntBlk b;
        b.att = a;
        Put(g, 8, g.EntBlk, g.EntBlkN, b);
        break;
      }
      case 6: {
        TJwwEntSld2 s;
        s.att = a;
        s.att.Col = chance(0.5) ? 10 : a.Col;
        s.Color = pick(0, 3);
        s.x2 = 1;
        Put(g, 9, g.EntSld2, g.EntSld2N, s);
        break;
      }
      case 7: {
        TJwwEntSld3 s;
        s.att = a;
        s.att.Col = 10;
        s.Color = pick(0, 3);
        s.x2 = s.y3 = 1;
        Put(g, 10, g.EntSld3, g.EntSld3N, s);
        break;
      }
      case 8: {
        TJwwEntSldC s;
        s.att = a;
        s.cr = s.he = 1;
        s.fl = 100;
        Put(g, 13, g.EntSldE, g.EntSldEN, s);
        break;
      }
      default: {
        TJwwEntMark m;
        m.att = a;
        m.bai = 1;
        m.cod = pick(-7, 11);
        Put(g, 6, g.EntMark, g.EntMarkN, m);
        break;
      }
    }
  }
}

struct Run {
  std::vector<std::string> lines;
  int polls = 0;
};

// Builds the store of this seed, puts something in the buffer first (a stop must empty it too)
// and runs one of the two implementations with the Escape key going down at test pressAt.
Run RunOnce(unsigned seed, const StoreShape& shape, bool reference, int pressAt) {
  std::mt19937 rng(seed);
  TJGdata g;
  BuildStore(g, rng, shape);
  int args[8] = {-1, -1, -1, -1, -1, -1, -1, 0};
  if (std::bernoulli_distribution(0.5)(rng)) {
    for (int& a : args) a = std::uniform_int_distribution<int>(-1, 16)(rng);
  }
  g.S_Init();
  g.S_Comment(u"before");
  Run run;
  {
    const testsupport::EscapeProbeGuard escape([&run, pressAt] { return ++run.polls == pressAt; });
    if (reference) {
      ReferenceAllp(g, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7]);
    } else {
      g.S_EntAllp(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7]);
    }
  }
  run.lines = Output(g);
  return run;
}

void ExpectSameAsReference(const StoreShape& shape, unsigned firstSeed, unsigned seeds) {
  for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Run ref = RunOnce(seed, shape, true, 0);
    const Run fast = RunOnce(seed, shape, false, 0);
    ASSERT_EQ(fast.lines, ref.lines);
    ASSERT_EQ(fast.polls, ref.polls);
    // Stop once at a test drawn from the whole run: in the first pass or the second.
    if (ref.polls == 0) continue;
    const int pressAt = 1 + static_cast<int>(seed % static_cast<unsigned>(ref.polls));
    SCOPED_TRACE("Escape at test " + std::to_string(pressAt) + " of " + std::to_string(ref.polls));
    const Run refStop = RunOnce(seed, shape, true, pressAt);
    const Run fastStop = RunOnce(seed, shape, false, pressAt);
    ASSERT_EQ(fastStop.lines, refStop.lines);
    ASSERT_EQ(fastStop.polls, pressAt);
    ASSERT_EQ(refStop.polls, pressAt);
  }
}

TEST(ReemissionDifferentialTest, SmallStoresMatchTheLiteralAlgorithm) {
  ExpectSameAsReference({40, 6, 0.5, 0.7}, 1, 300);
}

TEST(ReemissionDifferentialTest, StoresOfSeveralHundredEntitiesMatchTheLiteralAlgorithm) {
  ExpectSameAsReference({450, 60, 0.4, 0.7}, 1000, 40);
}

TEST(ReemissionDifferentialTest, StoresOfOnlySegmentsMatchTheLiteralAlgorithm) {
  ExpectSameAsReference({300, 25, 1.0, 0.7}, 2000, 20);
}

TEST(ReemissionDifferentialTest, FewSegmentsWithHighPolylineNumbersMatchTheLiteralAlgorithm) {
  // Far more numbers than segments: every unused number still gets its Escape test, and the
  // segments of the few numbers in use keep their arrival order.
  ExpectSameAsReference({200, 20000, 0.5, 0.0005}, 3000, 5);
}

TEST(ReemissionDifferentialTest, SparseAndHugePolylineNumbersMatchTheLiteralAlgorithm) {
  // Numbers up to 2,000,000,000, far apart: runs of absent numbers between them, and the
  // largest ones next to the end of the integers.
  ExpectSameAsReference({300, 40, 0.5, 0.5, 50000000}, 4000, 10);
  ExpectSameAsReference({100, 1, 0.3, 1.0, 2000000000}, 4100, 5);
  ExpectSameAsReference({100, 2, 0.3, 0.5, 1073741823}, 4200, 5);
}

}  // namespace
