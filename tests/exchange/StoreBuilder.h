#pragma once
// Builds entity stores record by record, exactly as the reader lays them out (arrival entry,
// count, growth in blocks of 1000), and reads back the output buffer, for the re-emission tests.
#include <cstddef>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "util/Text.h"

namespace exchangetest {

/// Appends rec to arr as entity type yn; returns its index.
template <class T>
int Put(TJGdata& g, int yn, std::vector<T>& arr, int& n, const T& rec) {
  g.SetEntNo(yn, n);
  ++n;
  if (arr.size() < static_cast<std::size_t>(n)) {
    arr.resize(static_cast<std::size_t>((n + TJGdata::kGrowBlock - 1) / TJGdata::kGrowBlock) *
               TJGdata::kGrowBlock);
  }
  arr[static_cast<std::size_t>(n - 1)] = rec;
  return n - 1;
}

inline TJwwEntAttr Att(int lgrp, int lay, int col, int ltp, int wid = 0, int attr = 0) {
  TJwwEntAttr a;
  a.LGrp = lgrp;
  a.Lay = lay;
  a.Col = col;
  a.Ltp = ltp;
  a.Wid = wid;
  a.Attr = attr;
  return a;
}

inline int PutLine(TJGdata& g, const TJwwEntAttr& att, int crv, double x1, double y1, double x2,
                   double y2) {
  TJwwEntLine e;
  e.att = att;
  e.CrvNo = crv;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  return Put(g, 1, g.EntLine, g.EntLineN, e);
}

inline int PutCircle(TJGdata& g, const TJwwEntAttr& att, double cx, double cy, double r) {
  TJwwEntCircle e;
  e.att = att;
  e.cx = cx;
  e.cy = cy;
  e.cr = r;
  return Put(g, 2, g.EntCirc, g.EntCircN, e);
}

/// The buffered output lines, as UTF-8.
inline std::vector<std::string> Output(const TJGdata& g) {
  std::vector<std::string> lines;
  for (int k = 0; k < g.t_MemN; ++k)
    lines.push_back(util::ToUtf8(g.t_Mem[static_cast<std::size_t>(k)]));
  return lines;
}

}  // namespace exchangetest
