// Additions of solids to the entity store, each also with explicit attributes. Degenerate solids
// are refused (kRefusedByAdditions); a quadrilateral with a repeated corner becomes the triangle
// left, or nothing.
#include <cstddef>

#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/StoreRecords.h"
#include "exchange/TJGdata.h"

using namespace exchange;  // the host's codes and the record fillers

namespace {

// Each addition asks kShapes first and returns with the store untouched when the shape is
// degenerate; only then does AppendAdded supply a record, which a filler completes with
// added_.SlCol as the colour. The corner solids do this themselves, the round ones through
// AddRound. The overloads taking at wrap the plain addition in AddWithAttr and pass the counter
// and array of the type they expect to grow, so the shape tests and the filling exist only once.
const DegenerateShapes& kShapes = kRefusedByAdditions;

}  // namespace

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (kShapes.Solid2Dropped(ax1, ay1, ax2, ay2)) return;
  SetCorners(AppendAdded(EntityType::Solid2, EntSld2, EntSld2N), added_.SlCol, ax1, ay1, ax2, ay2);
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddWithAttr(at, EntSld2N, EntSld2, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (kShapes.Solid3Dropped(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  SetCorners(AppendAdded(EntityType::Solid3, EntSld3, EntSld3N), added_.SlCol, ax1, ay1, ax2, ay2,
             ax3, ay3);
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  AddWithAttr(at, EntSld3N, EntSld3, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// One record at most, never a line; the reader takes the host's degenerate solids by a rule of
// its own (ReadQuadrilateral).
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  if (kShapes.Solid4Dropped(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4)) return;
  // Solid4Dropped has already refused whatever collapses to nothing, so CornerCount is 3 or 4 from
  // here on.
  const CollapsedQuadrilateral q =
      kShapes.CollapseQuadrilateral(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
  // Corners (0,0), (0,0), (10,0), (10,10) become the triangle (0,0), (10,0), (10,10). It is stored
  // in EntSld3, so EntSld4N does not move.
  if (q.CornerCount == 3) return A_Solid3(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2]);
  SetCorners(AppendAdded(EntityType::Solid4, EntSld4, EntSld4N), added_.SlCol, ax1, ay1, ax2, ay2,
             ax3, ay3, ax4, ay4);
}

// Only a four-point result takes at; a call that ended in a triangle keeps the pending attributes.
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  AddWithAttr(at, EntSld4N, EntSld4, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

// Shared body of the four round solids. They differ in the array, in the refusal test and in the
// field that takes the last argument, so the latter two come in as member pointers. Last is
// deduced from both lastField and last, so the two types must agree exactly: int for a code,
// double for a radius. Unlike A_Arc, nothing replaces a flatness of 0 by 1 here; the tests refuse
// it.
template <class T, class Last, class Refused>
void TJGdata::AddRound(EntityType type, std::vector<T>& arr, int& n, Refused refused,
                       Last T::*lastField, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, Last last) {
  if ((kShapes.*refused)(ax, ay, ar, ah, aka, asa, ada, last)) return;
  T& e = AppendAdded(type, arr, n);
  SetRound(e, added_.SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.*lastField = last;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  AddRound(EntityType::SolidC, EntSldC, EntSldCN, &DegenerateShapes::SolidCDropped,
           &TJwwEntSldC::fl, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  AddWithAttr(at, EntSldCN, EntSldC, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

// Uses the same record type as A_SolidC, but goes to EntSldE under EntityType::SolidE and accepts
// the codes that IsSolidDCode knows. The overload with at must therefore watch EntSldEN.
void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  AddRound(EntityType::SolidE, EntSldE, EntSldEN, &DegenerateShapes::SolidDDropped,
           &TJwwEntSldC::fl, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  AddWithAttr(at, EntSldEN, EntSldE, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

// ari is the inner radius: it must be above the tolerance and smaller than ar by more than the
// tolerance. With ar 10, an ari of 0 or of 10 is refused.
void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  AddRound(EntityType::SolidO, EntSldO, EntSldON, &DegenerateShapes::AnnulusDropped,
           &TJwwEntSldD::ri, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttr(at, EntSldON, EntSldO, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

// Same test and record type as A_SolidO; only the entity type and the array tell the two apart.
void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  AddRound(EntityType::SolidG, EntSldG, EntSldGN, &DegenerateShapes::AnnulusDropped,
           &TJwwEntSldD::ri, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttr(at, EntSldGN, EntSldG, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
