#pragma once
// The call-sequence fuzzer's model: it makes one call of the library's public interface at a
// time from the input and keeps, from the calls alone, what the answer must hold when it is read
// back (the entities in the order they went out, with their attributes) and what each addition
// must have stored.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "fuzz/CallInput.h"
#include "fuzz/CallRules.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzFile.h"

namespace fuzz {

/// An entity's kind and attributes, as expected or as read back; kUnknown fields never compare.
struct Attrs {
  int Yn = 0;
  int LGrp = kUnknown, Lay = kUnknown, Col = kUnknown, Ltp = kUnknown, Wid = kUnknown;
  int Attr = kUnknown;
};

/// What the reader of the answer would apply to the next entity: a new reader's defaults first.
struct HostView {
  int LGrp = 0, Lay = 0, Col = 1, Ltp = 1, Wid = 0, PCol = 1;
};

/// The additions' pending attributes, as DataInit and S_Init leave them.
struct AddView {
  int LGrp = 0, Lay = 0, Col = 1, Ltp = 1, Wid = 0, PCol = 1, Attr = 0;
};

inline const TJwwEntAttr& StoredAttr(const TJGdata& jg, const TJwwEntNo& e) {
  const auto i = static_cast<std::size_t>(e.no);
  switch (e.yn) {
    case 1:
      return jg.EntLine[i].att;
    case 2:
      return jg.EntCirc[i].att;
    case 3:
      return jg.EntArc[i].att;
    case 4:
      return jg.EntText[i].att;
    case 5:
      return jg.EntPnt[i].att;
    case 6:
      return jg.EntMark[i].att;
    case 7:
      return jg.EntDim[i].att;
    case 8:
      return jg.EntBlk[i].att;
    case 9:
      return jg.EntSld2[i].att;
    case 10:
      return jg.EntSld3[i].att;
    case 11:
      return jg.EntSld4[i].att;
    case 12:
      return jg.EntSldC[i].att;
    case 13:
      return jg.EntSldE[i].att;
    case 14:
      return jg.EntSldO[i].att;
    default:
      return jg.EntSldG[i].att;
  }
}

/// The entity at arrival position k of an object, as read.
inline Attrs SeenAt(const TJGdata& jg, int k) {
  const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(k)];
  const TJwwEntAttr& a = StoredAttr(jg, e);
  return Attrs{e.yn, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

// Which attributes the answer carries for an entity of each kind, so that the read-back is
// compared on them: lines, circles and arcs all; points and markers their point colour; texts
// only layer and bits (their colour comes with the text type); dimensions no bits (the reader
// gives those to the dimension's line); solids no line type.
inline bool HasLineType(int yn) { return yn == 1 || yn == 2 || yn == 3 || yn == 7; }
inline bool HasColour(int yn) { return yn != 4; }
inline bool HasBits(int yn) { return yn != 7; }

class CallModel {
 public:
  explicit CallModel(TJGdata& jg) : jg_(jg) {}

  /// Makes the next call; true when it is a checkpoint (the answer is then compared).
  bool Step(CallInput& in);
  /// The entities the answer must hold, in order.
  const std::vector<Attrs>& Answer() const { return answer_; }
  /// Every record an addition stored still has the attributes the calls gave it.
  void CheckAdditions() const;

 private:
  struct AddedRecord {
    TJwwEntNo At;
    Attrs Want;
  };

  void ReadHostFile(CallInput& in);
  void AnswerRestarts(bool known);
  void SendState(CallInput& in);
  /// S_PCol, S_SCol or S_SColRGB.
  void SendColour(CallInput& in, int v, int mode, bool pointColour);
  void SendEntity(CallInput& in);
  void SendSolid(CallInput& in);
  void SendPolyline(CallInput& in);
  void SetAdditions(CallInput& in);
  void Add(CallInput& in);
  void AddSolid(CallInput& in, bool withAt, const TJwwEntAttr& at);
  void AddRound(CallInput& in, bool withAt, const TJwwEntAttr& at, const double (&x)[4],
                const double (&y)[4]);
  void Reemit(CallInput& in);
  void ExpectStored(const TJwwEntNo& e, const int (&a)[8]);

  void SetHost(int& field, int value) { field = stale_ ? kUnknown : value; }
  /// An entity of kind yn drawn by an entity command, unless degenerate.
  void Drawn(int yn, bool degenerate);
  /// An addition of kind yn at index `index`, expected when kept is true.
  void Added(int yn, int before, int after, bool kept, const Attrs& want);
  Attrs Pending(int yn, int col) const;

  TJGdata& jg_;
  HostView host_;
  // After StopJwwGaibu or DataFree the answer starts again but the last-sent state stays: the
  // library may then stay silent on a value the new answer never had, until S_Init.
  bool stale_ = false;
  int pendingBits_ = 0;  // "z" lines sent directly, for the next entity that is drawn
  AddView add_;
  std::vector<Attrs> answer_;
  std::vector<AddedRecord> added_;
  std::vector<TJwwPLine> polyline_;
};

}  // namespace fuzz

#include "fuzz/CallModelSteps.h"
