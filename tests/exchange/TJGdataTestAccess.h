#pragma once
// Lets the exchange tests look at TJGdata's pending / last-sent state and the additions' own.
// TJGdata names this class its friend; it is defined here once for every test of the library.
#include <string>
#include <vector>

#include "exchange/LineFields.h"
#include "exchange/TJGdata.h"

class TJGdataTestAccess {
 public:
  explicit TJGdataTestAccess(TJGdata& g) : g_(g) {}

  bool& FlgLGrp() { return g_.w_FlgLGrp; }
  bool& FlgLay() { return g_.w_FlgLay; }
  bool& FlgCol() { return g_.w_FlgCol; }
  bool& FlgLtp() { return g_.w_FlgLtp; }
  bool& FlgWid() { return g_.w_FlgWid; }
  bool& FlgMjs() { return g_.w_FlgMjs; }
  bool& FlgMbs() { return g_.w_FlgMbs; }
  bool& FlgFont() { return g_.w_FlgFont; }
  bool& FlgPCol() { return g_.w_FlgPCol; }
  bool& FlgSCol() { return g_.w_FlgSCol; }
  int& IPNo() { return g_.w_IPNo; }
  int& LGrp() { return g_.w_LGrp; }
  int& Lay() { return g_.w_Lay; }
  int& Col() { return g_.w_Col; }
  int& Ltp() { return g_.w_Ltp; }
  int& Wid() { return g_.w_Wid; }
  int& Mjs() { return g_.w_Mjs; }
  double& MjsW() { return g_.w_MjsW; }
  double& MjsH() { return g_.w_MjsH; }
  double& MjsD() { return g_.w_MjsD; }
  int& MjsC() { return g_.w_MjsC; }
  int& Mbs() { return g_.w_Mbs; }
  std::u16string& Font() { return g_.w_Font; }
  int& Attr() { return g_.w_Attr; }
  int& CrvNo() { return g_.w_CrvNo; }
  bool& CrvFl() { return g_.w_CrvFl; }
  bool& DimFl() { return g_.w_DimFl; }
  int& PtCol() { return g_.w_PtCol; }
  int& SlCol() { return g_.w_SlCol; }
  /// What the additions give the entities they create.
  TJGdata::AddedState& Added() { return g_.added_; }

  /// Runs the private line parser on one line, kept here because the fields are views of it.
  void ReadLine(const std::u16string& s) {
    line_ = s;
    g_.ReadTempLine(line_);
  }
  /// The fields the last ReadLine split its line into.
  std::vector<std::u16string> Fields() const {
    const exchange::LineFields& line = g_.lineScratch_.Fields();
    return std::vector<std::u16string>(line.Fields.begin(), line.Fields.begin() + line.Count);
  }

 private:
  TJGdata& g_;
  std::u16string line_;
};
