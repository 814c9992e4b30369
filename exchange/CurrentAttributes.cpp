// Helpers for tool authors that read the host's current state.
#include "exchange/TJGdata.h"

TJwwEntAttr TJGdata::CurAttr() const {
  TJwwEntAttr at;
  at.LGrp = CurLGrp;
  at.Lay = CurLay;
  at.Col = CurCol;
  at.Ltp = CurLtp;
  at.Wid = CurWid;
  return at;
}
