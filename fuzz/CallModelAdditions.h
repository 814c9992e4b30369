/*
 * Makes the calls that put records into the library's store and the calls that send stored records
 * out, and works out separately what each must lead to. Add picks the addition from the input and
 * passes solids and dimensions to AddSolid, which passes the round ones to AddRound; each takes
 * the list's count before the call and gives Added both counts, whether a record is due and its
 * attributes. Reemit instead appends the expected entities to answer_ through ExpectStored, then
 * makes the library call. The order of ExpectStored calls matters, because answer_ is an ordered
 * list and pendingBits_ goes to the first entity that is drawn.
 */
#pragma once
// The additions and the re-emission CallModel makes, with what each promises. Included by
// CallModelSteps.h only.

namespace fuzz {

// AddSolid and AddRound pass 0 for yn, as one set of attributes serves several kinds there; the
// real kind reaches Added as its own argument.
inline Attrs FromAt(int yn, const TJwwEntAttr& at) {
  return Attrs{yn, at.LGrp, at.Lay, at.Col, at.Ltp, at.Wid, at.Attr};
}

inline void CallModel::Add(CallInput& in) {
  const bool withAt = in.Flag();
  // These six values and the four numbers below are read even when withAt is false or the chosen
  // case ignores some, so the byte that picks the case keeps its place in the input. Braced
  // initialisers are evaluated left to right, which ties each byte to one field.
  const TJwwEntAttr at{0, in.Int(), in.Int(), in.Int(), in.Int(), in.Int(), in.Int()};
  const double x1 = in.Num(), y1 = in.Num(), x2 = in.Num(), y2 = in.Num();
  // Points take the point colour and texts the colour of their text type, unless `at` is given.
  const auto want = [&](int yn, int col) { return withAt ? FromAt(yn, at) : Pending(yn, col); };
  switch (in.Pick(7)) {
    case 0: {
      const int before = jg_.EntLineN;
      withAt ? jg_.A_Line(at, x1, y1, x2, y2) : jg_.A_Line(x1, y1, x2, y2);
      Added(1, before, jg_.EntLineN, Finite({x1, y1, x2, y2}) && !Same(x1, y1, x2, y2),
            want(1, add_.Col));
      break;
    }
    case 1: {
      const int before = jg_.EntPntN;
      withAt ? jg_.A_Ten(at, x1, y1) : jg_.A_Ten(x1, y1);
      Added(5, before, jg_.EntPntN, Finite({x1, y1}), want(5, add_.PCol));
      break;
    }
    case 2: {
      const int before = jg_.EntMarkN;
      const int cod = in.Int();
      withAt ? jg_.A_Mark(at, x1, y1, x2, y2, cod) : jg_.A_Mark(x1, y1, x2, y2, cod);
      Added(6, before, jg_.EntMarkN, Finite({x1, y1, x2, y2}), want(6, add_.PCol));
      break;
    }
    case 3: {
      const int before = jg_.EntCircN;
      // x2 is the radius here and y2 goes unused, so a NaN in y2 still leaves a circle expected.
      withAt ? jg_.A_Circle(at, x1, y1, x2) : jg_.A_Circle(x1, y1, x2);
      Added(2, before, jg_.EntCircN, Finite({x1, y1, x2}) && !NoRadius(x2), want(2, add_.Col));
      break;
    }
    case 4: {
      const int before = jg_.EntArcN;
      const double ea = in.Num(), h = in.Num(), ka = in.Num();
      withAt ? jg_.A_Arc(at, x1, y1, x2, y2, ea, h, ka) : jg_.A_Arc(x1, y1, x2, y2, ea, h, ka);
      // A flatness of no size becomes 1 instead of dropping the arc.
      Added(3, before, jg_.EntArcN, Finite({x1, y1, x2, y2, ea, h, ka}) && !NoRadius(x2),
            want(3, add_.Col));
      break;
    }
    case 5: {
      const int before = jg_.EntTextN;
      const std::u16string m = in.Text();
      const int no = in.Int();
      withAt ? jg_.A_Text(at, no, x1, y1, x2, y2, m) : jg_.A_Text(no, x1, y1, x2, y2, m);
      // x2 and y2 rule a text out only when both are tiny: 0 and 1 still expect a record, 0 and 0
      // do not.
      Added(4, before, jg_.EntTextN,
            Finite({x1, y1, x2, y2}) && !(Tiny(x2) && Tiny(y2)) && !Blank(m), want(4, kUnknown));
      break;
    }
    default:
      AddSolid(in, withAt, at);
      break;
  }
}

inline void CallModel::AddSolid(CallInput& in, bool withAt, const TJwwEntAttr& at) {
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = in.Num();
    y[k] = in.Num();
  }
  const bool finite = Finite({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]});
  const Attrs want = withAt ? FromAt(0, at) : Pending(0, add_.Col);
  const int solids3 = jg_.EntSld3N, solids4 = jg_.EntSld4N, dims = jg_.EntDimN;
  switch (in.Pick(4)) {
    case 0: {
      // One call can end in either of two lists, so both are checked: kind 11 expects a record in
      // EntSld4 and none in EntSld3, kind 10 the reverse, and 0, used for non-finite corners, none
      // in either.
      const int kind = finite ? QuadrilateralKind(x, y) : 0;
      if (withAt) {
        jg_.A_Solid4(at, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
      } else {
        jg_.A_Solid4(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
      }
      // Only a record of four corners takes `at`; a triangle left keeps the pending ones.
      Added(11, solids4, jg_.EntSld4N, kind == 11, want);
      Added(10, solids3, jg_.EntSld3N, kind == 10, Pending(10, add_.Col));
      break;
    }
    case 1: {
      // Only the first three corners count. An infinite x[3] makes finite false but still leaves a
      // triangle expected.
      const bool kept = Finite({x[0], y[0], x[1], y[1], x[2], y[2]}) &&
                        TriangleLeft(x[0], y[0], x[1], y[1], x[2], y[2]);
      if (withAt) {
        jg_.A_Solid3(at, x[0], y[0], x[1], y[1], x[2], y[2]);
      } else {
        jg_.A_Solid3(x[0], y[0], x[1], y[1], x[2], y[2]);
      }
      Added(10, solids3, jg_.EntSld3N, kept, want);
      break;
    }
    case 2: {
      const std::u16string m = in.Text();
      // Unlike the text case in Add, a blank m does not stop the record from being expected.
      const bool kept = finite && !Same(x[0], y[0], x[1], y[1]) && !(Tiny(x[3]) && Tiny(y[3]));
      if (withAt) {
        jg_.A_Dim(at, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], m);
      } else {
        jg_.A_Dim(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], m);
      }
      Added(7, dims, jg_.EntDimN, kept, want);
      break;
    }
    default:
      AddRound(in, withAt, at, x, y);
      break;
  }
}

inline void CallModel::AddRound(CallInput& in, bool withAt, const TJwwEntAttr& at,
                                const double (&x)[4], const double (&y)[4]) {
  const Attrs want = withAt ? FromAt(0, at) : Pending(0, add_.Col);
  // cod and ri are both read before the shape is picked, though each shape uses just one of them.
  // Of the corner numbers, y[3] has no role in round solids.
  const int cod = in.Int();
  const double ri = in.Num();
  const bool round = RoundSolidLeft(x[0], y[0], x[1], y[1], x[2], y[2], x[3]);
  const int c = jg_.EntSldCN, e = jg_.EntSldEN, o = jg_.EntSldON, g = jg_.EntSldGN;
  const double cx = x[0], cy = y[0], r = x[1], h = y[1], ka = x[2], sa = y[2], da = x[3];
  switch (in.Pick(4)) {
    case 0:
      withAt ? jg_.A_SolidC(at, cx, cy, r, h, ka, sa, da, cod)
             : jg_.A_SolidC(cx, cy, r, h, ka, sa, da, cod);
      // The accepted codes differ by call: with a valid shape, cod 5 expects a record from
      // A_SolidC but none from A_SolidD below.
      Added(12, c, jg_.EntSldCN, round && (cod == 0 || cod == 5 || cod == 100 || cod == -1), want);
      break;
    case 1:
      withAt ? jg_.A_SolidD(at, cx, cy, r, h, ka, sa, da, cod)
             : jg_.A_SolidD(cx, cy, r, h, ka, sa, da, cod);
      Added(13, e, jg_.EntSldEN, round && (cod == 0 || cod == 100), want);
      break;
    case 2:
      withAt ? jg_.A_SolidO(at, cx, cy, r, h, ka, sa, da, ri)
             : jg_.A_SolidO(cx, cy, r, h, ka, sa, da, ri);
      Added(14, o, jg_.EntSldON, AnnulusLeft(cx, cy, r, h, ka, sa, da, ri), want);
      break;
    default:
      withAt ? jg_.A_SolidG(at, cx, cy, r, h, ka, sa, da, ri)
             : jg_.A_SolidG(cx, cy, r, h, ka, sa, da, ri);
      Added(15, g, jg_.EntSldGN, AnnulusLeft(cx, cy, r, h, ka, sa, da, ri), want);
      break;
  }
}

inline void CallModel::ExpectStored(const TJwwEntNo& e, const int (&a)[8]) {
  const int yn = KindOut(jg_, e);
  // An entity that does not go out leaves pendingBits_ alone, so the bits wait for the next one
  // that does.
  if (yn == 0) return;
  const TJwwEntAttr& own = StoredAttr(jg_, e);
  // A dimension is placed by its own attributes and drawn with its line's pen.
  const TJwwEntAttr& pen = e.yn == 7 ? jg_.EntDim[static_cast<std::size_t>(e.no)].lin.att : own;
  Attrs w;
  w.Yn = yn;
  // While stale_ is set these fields stay kUnknown and are not compared; the attribute bits below
  // are still expected.
  if (!stale_) {
    // Any value that is not a layer number keeps the stored layer, whereas for colour, line type
    // and width only -1 does: a colour of -2 goes through KnownNumber instead of falling back to
    // pen.Col.
    w.LGrp = KnownLayer(exchange::IsLayerNumber(a[0]) ? a[0] : own.LGrp);
    w.Lay = KnownLayer(exchange::IsLayerNumber(a[1]) ? a[1] : own.Lay);
    if (HasColour(e.yn)) w.Col = KnownNumber(a[2] == -1 ? pen.Col : a[2]);
    if (HasLineType(e.yn)) w.Ltp = KnownNumber(a[3] == -1 ? pen.Ltp : a[3]);
    // The kinds whose re-emission sends a width: lines, circles, arcs, points, markers,
    // dimensions, two-point solids and the second form of circular solids.
    const bool width = e.yn <= 3 || e.yn == 5 || e.yn == 6 || e.yn == 7 || e.yn == 9 || e.yn == 13;
    if (jg_.WidF && width) w.Wid = Width(a[4] == -1 ? pen.Wid : a[4], jg_.CurWid);
  }
  if (HasBits(e.yn)) w.Attr = pendingBits_ | AttrBits(own.Attr);
  // Cleared for a dimension too: it uses up the bits even though they are not compared on it.
  pendingBits_ = 0;
  answer_.push_back(w);
}

inline void CallModel::Reemit(CallInput& in) {
  int a[8];
  for (int& v : a) v = in.Int();
  const bool polylines = in.Flag();
  const std::size_t before = answer_.size();
  std::vector<int> segments;  // arrival positions of polyline segments, for S_EntAllp
  for (int k = 0; k < jg_.EntN; ++k) {
    const TJwwEntNo& e = jg_.EntNo[static_cast<std::size_t>(k)];
    if (polylines && e.yn == 1 && jg_.EntLine[static_cast<std::size_t>(e.no)].CrvNo > 0) {
      segments.push_back(k);
    } else {
      ExpectStored(e, a);
    }
  }
  // S_EntAllp writes the polylines last, by number, each in arrival order.
  const auto crv = [this](int k) {
    return jg_.EntLine[static_cast<std::size_t>(jg_.EntNo[static_cast<std::size_t>(k)].no)].CrvNo;
  };
  // The sort must be stable to keep arrival order within one number: segments at positions 0, 1, 2
  // with CrvNo 2, 1, 2 come out as 1, 0, 2.
  std::stable_sort(segments.begin(), segments.end(), [&](int l, int r) { return crv(l) < crv(r); });
  for (int k : segments) ExpectStored(jg_.EntNo[static_cast<std::size_t>(k)], a);
  if (polylines) {
    jg_.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  } else {
    jg_.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  }
  // Whatever pen the last entity left is the host's now, and the additions'.
  if (answer_.size() > before) {
    host_.Col = host_.Ltp = host_.Wid = host_.PCol = kUnknown;
    add_.Col = add_.Ltp = add_.Wid = add_.PCol = kUnknown;
  }
  // The layers are set even when no entity went out. The host's become kUnknown while stale_ is
  // set; the additions' are taken straight from jg_ in either case.
  SetHost(host_.LGrp, KnownLayer(jg_.CurLGrp));
  SetHost(host_.Lay, KnownLayer(jg_.CurLay));
  add_.LGrp = jg_.CurLGrp;
  add_.Lay = jg_.CurLay;
}

}  // namespace fuzz
