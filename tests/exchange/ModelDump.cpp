/*
 * Turns a drawing model into plain text, so that two models can be compared as strings and a
 * mismatch points to the line that differs. Small helpers format numbers, attributes, lines and
 * texts, and the main function joins their results: settings first, then the arrival order, then
 * the entities kind by kind. Tables that are mostly at their defaults are written sparsely, with
 * the index beside each entry. The entity arrays are read up to their counts, not their sizes, so
 * spare capacity does not show up as a difference.
 */
#include "exchange/ModelDump.h"

#include <cstdio>
#include <sstream>

#include "util/Text.h"

namespace {

// Seventeen significant digits are enough to tell any two different doubles apart, so equal output
// means equal values. The longest such text, with sign and a three-digit exponent, has 24
// characters and fits the buffer.
std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string Attr(const TJwwEntAttr& a) {
  std::ostringstream o;
  o << "att{" << a.IPNo << ' ' << a.LGrp << ' ' << a.Lay << ' ' << a.Col << ' ' << a.Ltp << ' '
    << a.Wid << ' ' << a.Attr << '}';
  return o.str();
}

// Also used for EntSunLine and for the line inside a dimension, so a change of format here shows
// in all three places.
std::string Line(const TJwwEntLine& e) {
  return Attr(e.att) + " crv " + std::to_string(e.CrvNo) + " " + Num(e.x1) + " " + Num(e.y1) + " " +
         Num(e.x2) + " " + Num(e.y2);
}

// The font and the string stand in brackets so that an empty text or blanks at either end stay
// visible in a difference.
std::string Text(const TJwwEntText& e) {
  std::ostringstream o;
  o << Attr(e.att) << " no " << e.no << " cc " << e.cc << " cn " << e.cn << ' ' << Num(e.mw) << ' '
    << Num(e.mh) << ' ' << Num(e.md) << " at " << Num(e.x1) << ' ' << Num(e.y1) << " dir "
    << Num(e.x2) << ' ' << Num(e.y2) << " fo [" << util::ToUtf8(e.fo) << "] st ["
    << util::ToUtf8(e.st) << ']';
  return o.str();
}

}  // namespace

namespace exchangetest {

std::string DumpModel(const TJGdata& g) {
  std::ostringstream o;
  o << "Jikukaku " << Num(g.Jikukaku) << '\n';
  o << "ZumenFile [" << util::ToUtf8(g.ZumenFile) << "]\n";
  o << "LGrpScale";
  for (double s : g.LGrpScale) o << ' ' << Num(s);
  o << "\nZumen " << Num(g.ZumenXsize) << ' ' << Num(g.ZumenYsize) << '\n';
  // The entries in use are numbered from 1, so slot 0 is left out and the printed number is the
  // index itself.
  for (int k = 1; k <= 10; ++k) {
    const TJwwMojisyu& m = g.Mojisyu[static_cast<std::size_t>(k)];
    o << "Mojisyu " << k << ' ' << Num(m.MjsW) << ' ' << Num(m.MjsH) << ' ' << Num(m.MjsD) << ' '
      << m.MjsC << '\n';
  }
  o << "RGB";
  for (int v : g.RGB) o << ' ' << v;
  o << "\nZusun " << g.Zusun << "\nArea " << Num(g.AreaX1) << ' ' << Num(g.AreaY1) << ' '
    << Num(g.AreaX2) << ' ' << Num(g.AreaY2) << '\n';
  o << "Cur " << g.CurLGrp << ' ' << g.CurLay << ' ' << g.CurCol << ' ' << g.CurLtp << ' '
    << g.CurWid << ' ' << g.CurMjs << ' ' << Num(g.CurMjsW) << ' ' << Num(g.CurMjsH) << ' '
    << Num(g.CurMjsD) << ' ' << g.CurMjsC << " [" << util::ToUtf8(g.CurFont) << "]\n";
  // Points with nothing set are skipped to keep the dump short. A point whose flag is off but
  // which still holds a coordinate or status is written, so leftover values are not hidden.
  for (std::size_t k = 0; k < g.IPoints.size(); ++k) {
    const TJwwIndPoint& p = g.IPoints[k];
    if (p.flg || p.x != 0 || p.y != 0 || p.sta != 0) {
      o << "IPoint " << k << ' ' << p.flg << ' ' << Num(p.x) << ' ' << Num(p.y) << ' ' << p.sta
        << '\n';
    }
  }
  o << "IPointN " << g.IPointN << " WidF " << g.WidF << '\n';
  // Groups, and layers below, appear if they have a status or a name. The index is part of the
  // line, so an entry missing from one dump can still be identified.
  for (std::size_t k = 0; k < g.LGrpStat.size(); ++k) {
    if (g.LGrpStat[k] != 0 || !g.LGrpName[k].empty()) {
      o << "LGrp " << k << ' ' << g.LGrpStat[k] << " [" << util::ToUtf8(g.LGrpName[k]) << "]\n";
    }
  }
  for (std::size_t k = 0; k < g.LayStat.size(); ++k) {
    if (g.LayStat[k] != 0 || !g.LayName[k].empty()) {
      o << "Lay " << k << ' ' << g.LayStat[k] << " [" << util::ToUtf8(g.LayName[k]) << "]\n";
    }
  }
  o << "EntSunLine " << Line(g.EntSunLine) << '\n';
  o << "EntN " << g.EntN << '\n';
  // Gives the order in which the entities arrived, as a kind code and an index into that kind's
  // array. Two models with the same entities in a different order therefore differ here, even if
  // the lists below agree.
  for (int k = 0; k < g.EntN; ++k) {
    const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(k)];
    o << "EntNo " << k << ' ' << e.yn << ' ' << e.no << '\n';
  }
  // Takes the int counters used by the loops and converts them once. The declared return type
  // matters: a plain auto would return a copy of each entity. There is no bounds check, so the
  // counts must not exceed the array sizes.
  auto at = [](const auto& v, int i) -> const auto& { return v[static_cast<std::size_t>(i)]; };
  // The bound is the count because the array grows in blocks; its unused tail would otherwise be
  // dumped as lines.
  for (int i = 0; i < g.EntLineN; ++i) o << "Line " << Line(at(g.EntLine, i)) << '\n';
  for (int i = 0; i < g.EntCircN; ++i) {
    const TJwwEntCircle& e = at(g.EntCirc, i);
    o << "Circ " << Attr(e.att) << ' ' << Num(e.cx) << ' ' << Num(e.cy) << ' ' << Num(e.cr) << '\n';
  }
  for (int i = 0; i < g.EntArcN; ++i) {
    const TJwwEntArc& e = at(g.EntArc, i);
    o << "Arc " << Attr(e.att) << ' ' << Num(e.cx) << ' ' << Num(e.cy) << ' ' << Num(e.cr) << ' '
      << Num(e.sa) << ' ' << Num(e.ea) << ' ' << Num(e.he) << ' ' << Num(e.ka) << '\n';
  }
  for (int i = 0; i < g.EntTextN; ++i) o << "Text " << Text(at(g.EntText, i)) << '\n';
  for (int i = 0; i < g.EntPntN; ++i) {
    const TJwwEntPnt& e = at(g.EntPnt, i);
    o << "Pnt " << Attr(e.att) << ' ' << Num(e.px) << ' ' << Num(e.py) << '\n';
  }
  for (int i = 0; i < g.EntMarkN; ++i) {
    const TJwwEntMark& e = at(g.EntMark, i);
    o << "Mark " << Attr(e.att) << ' ' << Num(e.px) << ' ' << Num(e.py) << ' ' << Num(e.bai) << ' '
      << Num(e.ang) << ' ' << e.cod << '\n';
  }
  for (int i = 0; i < g.EntDimN; ++i) {
    const TJwwEntDim& e = at(g.EntDim, i);
    // A dimension holds a complete line and a complete text, each with attributes of its own
    // besides those of the dimension, so three attribute groups are printed.
    o << "Dim " << Attr(e.att) << " lin " << Line(e.lin) << " txt " << Text(e.txt) << '\n';
  }
  for (int i = 0; i < g.EntBlkN; ++i) {
    const TJwwEntBlk& e = at(g.EntBlk, i);
    o << "Blk " << Attr(e.att) << ' ' << Num(e.px) << ' ' << Num(e.py) << " ["
      << util::ToUtf8(e.nam) << "]\n";
  }
  for (int i = 0; i < g.EntSld2N; ++i) {
    const TJwwEntSld2& e = at(g.EntSld2, i);
    o << "Sld2 " << Attr(e.att) << ' ' << e.Color << ' ' << Num(e.x1) << ' ' << Num(e.y1) << ' '
      << Num(e.x2) << ' ' << Num(e.y2) << '\n';
  }
  for (int i = 0; i < g.EntSld3N; ++i) {
    const TJwwEntSld3& e = at(g.EntSld3, i);
    o << "Sld3 " << Attr(e.att) << ' ' << e.Color << ' ' << Num(e.x1) << ' ' << Num(e.y1) << ' '
      << Num(e.x2) << ' ' << Num(e.y2) << ' ' << Num(e.x3) << ' ' << Num(e.y3) << '\n';
  }
  for (int i = 0; i < g.EntSld4N; ++i) {
    const TJwwEntSld4& e = at(g.EntSld4, i);
    o << "Sld4 " << Attr(e.att) << ' ' << e.Color << ' ' << Num(e.x1) << ' ' << Num(e.y1) << ' '
      << Num(e.x2) << ' ' << Num(e.y2) << ' ' << Num(e.x3) << ' ' << Num(e.y3) << ' ' << Num(e.x4)
      << ' ' << Num(e.y4) << '\n';
  }
  // SldC and SldE share one struct, so the name passed in is what tells the two kinds apart in the
  // dump.
  auto sldC = [&o](const char* name, const TJwwEntSldC& e) {
    o << name << ' ' << Attr(e.att) << ' ' << e.Color << ' ' << Num(e.cx) << ' ' << Num(e.cy) << ' '
      << Num(e.cr) << ' ' << Num(e.he) << ' ' << Num(e.ka) << ' ' << Num(e.sa) << ' ' << Num(e.da)
      << ' ' << e.fl << '\n';
  };
  // Like sldC except for the last field: ri is a real number and goes through Num, where the other
  // struct has the code fl.
  auto sldD = [&o](const char* name, const TJwwEntSldD& e) {
    o << name << ' ' << Attr(e.att) << ' ' << e.Color << ' ' << Num(e.cx) << ' ' << Num(e.cy) << ' '
      << Num(e.cr) << ' ' << Num(e.he) << ' ' << Num(e.ka) << ' ' << Num(e.sa) << ' ' << Num(e.da)
      << ' ' << Num(e.ri) << '\n';
  };
  for (int i = 0; i < g.EntSldCN; ++i) sldC("SldC", at(g.EntSldC, i));
  for (int i = 0; i < g.EntSldEN; ++i) sldC("SldE", at(g.EntSldE, i));
  for (int i = 0; i < g.EntSldON; ++i) sldD("SldO", at(g.EntSldO, i));
  for (int i = 0; i < g.EntSldGN; ++i) sldD("SldG", at(g.EntSldG, i));
  return o.str();
}

}  // namespace exchangetest
