/*
 * Step draws one action from the fuzz input, makes the call on jg_ and updates the model beside
 * it. host_ holds the attributes a reader of the answer should have reached, add_ those the next
 * addition should get, and pendingBits_ the bits waiting for the next record. Drawn turns host_
 * into one expected entry of answer_, while Added notes a stored record in added_ for
 * CheckAdditions to compare later. A value the model cannot follow is kUnknown, which matches
 * anything.
 */
#pragma once
// The calls CallModel makes, each with what it promises for the answer and the store.
// Included by CallModel.h only.

namespace fuzz {

// Number fields of generated host files: the fuzzer's numbers as the host may write them, and
// texts that read as 0 (an overflow, words).
inline const char* const kNumberTexts[] = {
    "0",     "1",      "-1",     "2.5",   "-3",     "7",   "100", "0.5",   "1E6",   "-250",
    "1E-12", "-1E-13", "5E-324", "1E300", "-1E300", "nan", "inf", "1E999", "12.25", "abc"};
// HostRecord indexes this table with Pick(6) and kNumberTexts with Pick(20), so a text added or
// removed needs the matching number changed there.
inline const char* const kHostTexts[] = {"", "  ", "a", "文字", "\"q", " x "};

// Builds one record without its line end, which ReadHostFile appends.
inline std::string HostRecord(CallInput& in) {
  // The leading space lets number fields be joined straight onto a tag or onto each other.
  const auto num = [&in] { return std::string(" ") + kNumberTexts[in.Pick(20)]; };
  const auto nums = [&](int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += num();
    return s;
  };
  static const char kHex[] = "0123456789abcdef";
  switch (in.Pick(24)) {
    case 0:
      return std::string("lg") + kHex[in.Pick(16)];
    case 1:
      return std::string("ly") + kHex[in.Pick(16)];
    case 2:
      return "lc" + std::to_string(in.Pick(10) + 1);
    case 3:
      // The mask keeps 24 bits, so the number is never negative: -1 becomes 16777215.
      return "lc10 " + std::to_string(in.Int() & 0xFFFFFF);
    case 4:
      return "lt" + std::to_string(in.Pick(9) + 1);
    case 5:
      return "lw" + std::to_string(in.Pick(4));
    case 6:
      return "pn" + std::to_string(in.Pick(9) + 1);
    case 7:
      return "z" + std::to_string(in.Pick(5) + 1);
    case 8:
      return "cn" + std::to_string(in.Pick(11)) + (in.Flag() ? nums(4) : std::string());
    case 9:
      return "cc" + std::to_string(in.Pick(9));
    case 10:
      return "pl";
    case 11:
      return "#";
    case 12:
      return "msg";
    case 13:
      // A record of bare numbers has no tag in front, so the first separating space is cut off.
      return nums(4).substr(1);
    case 14:
      return "ci" + nums(3);
    case 15:
      return "ci" + nums(7);
    case 16:
      // The text runs to the end of the line with no closing quote, for example: ch 0 1 -1 2.5 "a
      return std::string("c") + "hvsrop"[in.Pick(6)] + nums(4) + " \"" + kHostTexts[in.Pick(6)];
    case 17:
      return "pt" + nums(2);
    case 18:
      return "pt" + nums(4) + " " + std::to_string(in.Int());
    case 19:
      // Gives 4, 6 or 8 numbers, that is two, three or four pairs.
      return "sl" + nums(2 * (in.Pick(3) + 2));
    case 20:
      return "sl" + nums(8);
    case 21:
      return std::string("s") + "ceog"[in.Pick(4)] + nums(7) + " " + std::to_string(in.Int());
    case 22:
      return "BL" + nums(2) + " blk";
    default:
      return "hhp" + std::to_string(in.Pick(5));
  }
}

inline void CallModel::ReadHostFile(CallInput& in) {
  const bool missing = in.Pick(8) == 0;
  std::string file = "\xEF\xBB\xBFhq\r\n";
  for (int r = in.Pick(24); r > 0; --r) file += HostRecord(in) + "\r\n";
  const std::u16string path =
      missing ? util::FromUtf8(ScratchDir() + "missing.txt")
              : WriteScratch("JWC_TEMP.TXT", reinterpret_cast<const std::uint8_t*>(file.data()),
                             file.size());
  const bool read = jg_.OpenTempFile(path);
  // Only a missing file may make the read fail. Odd numbers, broken texts or an empty list of
  // records must still be accepted.
  Check(read == !missing);
  if (!read) {
    // As DataInit makes it.
    AnswerRestarts(true);
    // The failed read leaves an empty store, so the indexes kept in added_ would no longer name a
    // record.
    added_.clear();
    polyline_.clear();
    add_ = AddView{};
    return;
  }
  // The reader appends to the store and leaves the answer; the output state is as after S_Init.
  // The attribute bits the additions take are what the file's last "z" lines left.
  stale_ = false;
  add_ = AddView{};
  // Stays unknown through S_Init, which carries the bits over, until A_Attr, DataInit or a failed
  // read gives them a known value.
  add_.Attr = kUnknown;
}

// Starts the expected answer afresh. With known set the host fields take their defaults; otherwise
// all six are unknown and stale_ is set. The additions are not touched, so a caller that also
// empties the store must clear added_ itself.
inline void CallModel::AnswerRestarts(bool known) {
  answer_.clear();
  pendingBits_ = 0;
  if (known) {
    host_ = HostView{};
    stale_ = false;
  } else {
    host_ = HostView{kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown};
    stale_ = true;
  }
}

// Returns true only for the step that makes no call and asks the caller for a checkpoint.
inline bool CallModel::Step(CallInput& in) {
  switch (in.Pick(12)) {
    case 0:
      ReadHostFile(in);
      break;
    case 1: {
      // S_Init gives the additions their starting attributes too, all but the bits.
      jg_.S_Init();
      stale_ = false;
      const int bits = add_.Attr;
      add_ = AddView{};
      add_.Attr = bits;
      break;
    }
    case 2:
      // Only the answer is dropped: the store, the polyline and the pending attributes are
      // expected to survive.
      jg_.StopJwwGaibu();
      AnswerRestarts(false);
      break;
    case 3:
      jg_.DataInit();
      AnswerRestarts(true);
      added_.clear();
      polyline_.clear();
      add_ = AddView{};
      break;
    case 4:
      // Empties store and polyline as DataInit does, but add_ keeps its values and the host fields
      // become unknown.
      jg_.DataFree();
      AnswerRestarts(false);
      added_.clear();
      polyline_.clear();
      break;
    case 5:
      return true;
    case 6:
      SendState(in);
      break;
    case 7:
      SendEntity(in);
      break;
    case 8:
      SendSolid(in);
      break;
    case 9:
      SetAdditions(in);
      break;
    case 10:
      Add(in);
      break;
    default:
      Reemit(in);
      break;
  }
  return false;
}

// The S_ setters act on both sides: they write to the answer and also set what later additions
// get. The two may differ. For S_LGrp(16) the additions expect 16 as given, while KnownLayer turns
// it into kUnknown for the host, which reads one hexadecimal digit.
inline void CallModel::SendState(CallInput& in) {
  const int v = in.Int();
  const int mode = in.Pick(2);
  const int which = in.Pick(14);
  switch (which) {
    case 0:
      jg_.S_LGrp(v);
      SetHost(host_.LGrp, KnownLayer(v));
      add_.LGrp = v;
      break;
    case 1:
      jg_.S_Lay(v);
      SetHost(host_.Lay, KnownLayer(v));
      add_.Lay = v;
      break;
    case 2:
      // With mode 1 the number is what GetColorItems returns for v; with mode 0 it is v itself.
      // Line types and point colours work the same way.
      add_.Col = mode == 1 ? jg_.GetColorItems(v) : v;
      jg_.S_Col(v, mode);
      SetHost(host_.Col, KnownNumber(add_.Col));
      break;
    case 3:
      add_.Ltp = mode == 1 ? jg_.GetLtypeItems(v) : v;
      jg_.S_Ltp(v, mode);
      SetHost(host_.Ltp, KnownNumber(add_.Ltp));
      break;
    case 4:
      // Without WidF the call is still made, but no width is expected to change. Width is worked
      // out from the CurWid in force before the call: -1 stands for CurWid, and 30001 becomes 0.
      if (jg_.WidF) {
        add_.Wid = Width(v, jg_.CurWid);
        SetHost(host_.Wid, add_.Wid);
      }
      jg_.S_Wid(v);
      break;
    case 5:
      // Attrs has no field for text settings, fonts or comments, so these calls are made without a
      // prediction.
      jg_.S_Mjs(v, in.Num(), in.Num(), in.Num(), in.Int(), mode);
      break;
    case 6:
      jg_.S_Mbs(v);
      break;
    case 7:
      jg_.S_Font(in.Text());
      break;
    case 8:
    case 9:
    case 10:
      SendColour(in, v, mode, which == 8);
      break;
    case 11:
      jg_.S_Attr(v);
      // Bits add up until a record takes them: S_Attr(1) and then S_Attr(2) leave 3.
      pendingBits_ |= AttrBits(v);
      break;
    case 12:
      jg_.S_Comment(in.Text());
      break;
    default:
      SendPolyline(in);
      break;
  }
}

inline void CallModel::SendColour(CallInput& in, int v, int mode, bool pointColour) {
  if (pointColour) {
    add_.PCol = mode == 1 ? jg_.GetColorItems(v) : v;
    jg_.S_PCol(v, mode);
    SetHost(host_.PCol, KnownNumber(add_.PCol));
    return;
  }
  if (in.Flag()) {
    jg_.S_SCol(v);
  } else {
    jg_.S_SColRGB(v, in.Int(), in.Int());
  }
  // A solid colour takes the place of the pen colour, so later lines expect this number too until
  // S_Col sets another. The colour value itself is not compared.
  SetHost(host_.Col, exchange::kSolidColor);
  add_.Col = exchange::kSolidColor;
}

// Appends the entity the answer should now hold, with the host's attributes at this moment, so it
// must run after the call and before the next state change.
inline void CallModel::Drawn(int yn, bool degenerate) {
  // The pending bits stay for the next entity: after S_Attr(1) and a line of no length, the next
  // real line gets the 1.
  if (degenerate) return;
  Attrs a;
  a.Yn = yn;
  a.LGrp = host_.LGrp;
  a.Lay = host_.Lay;
  // Kinds 5 and 6, points and marks, take the point colour. A field that the kind does not carry
  // keeps the default of Attrs.
  if (HasColour(yn)) a.Col = (yn == 5 || yn == 6) ? host_.PCol : host_.Col;
  if (HasLineType(yn)) a.Ltp = host_.Ltp;
  if (jg_.WidF) a.Wid = host_.Wid;
  if (HasBits(yn)) a.Attr = pendingBits_;
  pendingBits_ = 0;  // the first record after the "z" lines takes them, a dimension's line too
  answer_.push_back(a);
}

inline void CallModel::SendEntity(CallInput& in) {
  const double x1 = in.Num(), y1 = in.Num(), x2 = in.Num(), y2 = in.Num();
  switch (in.Pick(7)) {
    case 0:
      jg_.S_Line(x1, y1, x2, y2);
      Drawn(1, !Finite({x1, y1, x2, y2}) || Same(x1, y1, x2, y2));
      break;
    case 1:
      jg_.S_Ten(x1, y1);
      Drawn(5, !Finite({x1, y1}));
      break;
    case 2:
      jg_.S_Mark(x1, y1, x2, y2, in.Int());
      Drawn(6, !Finite({x1, y1, x2, y2}));
      break;
    case 3:
      jg_.S_Circle(x1, y1, x2);
      // x2 is the radius here. NoRadius also covers negative values, so -3 leaves no circle.
      Drawn(2, !Finite({x1, y1, x2}) || NoRadius(x2));
      break;
    case 4: {
      const double ea = in.Num(), h = in.Num(), ka = in.Num();
      jg_.S_Arc(x1, y1, x2, y2, ea, h, ka);
      // RoundSolidLeft wants h and ka before y2 and ea, hence the changed order. Equal y2 and ea
      // do not make the arc degenerate.
      Drawn(3, !RoundSolidLeft(x1, y1, x2, h, ka, y2, ea));
      break;
    }
    case 5: {
      const std::u16string m = in.Text();
      jg_.S_Text(in.Int(), x1, y1, x2, y2, m);
      // One of x2 and y2 may be zero; the text is dropped only when both are tiny, or when it
      // holds nothing but spaces and control characters.
      Drawn(4, !Finite({x1, y1, x2, y2}) || (Tiny(x2) && Tiny(y2)) || Blank(m));
      break;
    }
    default: {
      const double tx1 = in.Num(), ty1 = in.Num(), tx2 = in.Num(), ty2 = in.Num();
      jg_.S_Dim(x1, y1, x2, y2, tx1, ty1, tx2, ty2, in.Text());
      // Unlike S_Text, a blank text does not drop the dimension.
      Drawn(7, !Finite({x1, y1, x2, y2, tx1, ty1, tx2, ty2}) || Same(x1, y1, x2, y2) ||
                   (Tiny(tx2) && Tiny(ty2)));
      break;
    }
  }
}

inline void CallModel::SendSolid(CallInput& in) {
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = in.Num();
    y[k] = in.Num();
  }
  const bool finite = Finite({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]});
  const int cod = in.Int();
  switch (in.Pick(7)) {
    case 0:
      jg_.S_Solid2(x[0], y[0], x[1], y[1]);
      Drawn(9, !Finite({x[0], y[0], x[1], y[1]}) || Same(x[0], y[0], x[1], y[1]));
      break;
    case 1:
      jg_.S_Solid3(x[0], y[0], x[1], y[1], x[2], y[2]);
      Drawn(10, !Finite({x[0], y[0], x[1], y[1], x[2], y[2]}) ||
                    !TriangleLeft(x[0], y[0], x[1], y[1], x[2], y[2]));
      break;
    case 2: {
      jg_.S_Solid4(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
      // The finite test must come first: a NaN corner never compares as the same as another, so
      // QuadrilateralKind would answer 11. Kind 0 means that no record is expected.
      const int kind = finite ? QuadrilateralKind(x, y) : 0;
      Drawn(kind, kind == 0);
      break;
    }
    case 3:
    case 4: {
      const bool first = in.Flag();
      // Codes 0 and 100 are drawn by both calls, 5 and -1 by S_SolidC only. With another code the
      // solid is expected to vanish.
      const bool code = cod == 0 || cod == 100 || (first && (cod == 5 || cod == -1));
      if (first) {
        jg_.S_SolidC(x[0], y[0], x[1], y[1], x[2], y[2], x[3], cod);
      } else {
        jg_.S_SolidD(x[0], y[0], x[1], y[1], x[2], y[2], x[3], cod);
      }
      Drawn(first ? 12 : 13, !code || !RoundSolidLeft(x[0], y[0], x[1], y[1], x[2], y[2], x[3]));
      break;
    }
    default: {
      const bool first = in.Flag();
      const double ri = in.Num();
      if (first) {
        jg_.S_SolidO(x[0], y[0], x[1], y[1], x[2], y[2], x[3], ri);
      } else {
        jg_.S_SolidG(x[0], y[0], x[1], y[1], x[2], y[2], x[3], ri);
      }
      // The ring needs ri clearly above zero and below x[1]: with x[1] at 7, an ri of 2.5 is drawn
      // and an ri of 7 is dropped.
      Drawn(first ? 14 : 15, !AnnulusLeft(x[0], y[0], x[1], y[1], x[2], y[2], x[3], ri));
      break;
    }
  }
}

inline void CallModel::SendPolyline(CallInput& in) {
  const int choice = in.Pick(3);
  if (choice == 0) {
    const TJwwPLine p{in.Num(), in.Num(), in.Num(), in.Num()};
    jg_.S_PLineSet(p.x1, p.y1, p.x2, p.y2);
    polyline_.push_back(p);
  } else if (choice == 1) {
    jg_.S_PLine();
    // Sending does not empty the list, so a second S_PLine draws the same segments again.
    // Degenerate segments stay in the list but give no entity.
    for (const TJwwPLine& p : polyline_) {
      Drawn(1, !Finite({p.x1, p.y1, p.x2, p.y2}) || Same(p.x1, p.y1, p.x2, p.y2));
    }
  } else {
    jg_.S_PLineReset();
    polyline_.clear();
  }
}

// The A_ setters change only what later additions get, so host_ and the expected answer stay as
// they are.
inline void CallModel::SetAdditions(CallInput& in) {
  const int v = in.Int();
  const int mode = in.Pick(2);
  switch (in.Pick(12)) {
    case 0:
      add_.LGrp = v, jg_.A_LGrp(v);
      break;
    case 1:
      add_.Lay = v, jg_.A_Lay(v);
      break;
    case 2:
      add_.Col = mode == 1 ? jg_.GetColorItems(v) : v;
      jg_.A_Col(v, mode);
      break;
    case 3:
      add_.Ltp = mode == 1 ? jg_.GetLtypeItems(v) : v;
      jg_.A_Ltp(v, mode);
      break;
    case 4:
      // Unlike S_Wid, this takes effect whether or not WidF is set.
      add_.Wid = Width(v, jg_.CurWid), jg_.A_Wid(v);
      break;
    case 5:
      jg_.A_Mjs(v, in.Num(), in.Num(), in.Num(), in.Int(), mode);
      break;
    case 6:
      jg_.A_Mbs(v);
      break;
    case 7:
      jg_.A_Font(in.Text());
      break;
    case 8:
      add_.PCol = mode == 1 ? jg_.GetColorItems(v) : v;
      jg_.A_PCol(v, mode);
      break;
    case 9:
      jg_.A_SCol(v);
      break;
    case 10:
      jg_.A_SColRGB(v, in.Int(), in.Int());
      break;
    default:
      // Replaces the bits where S_Attr collects them: A_Attr(1) and then A_Attr(2) leave 2.
      add_.Attr = AttrBits(v), jg_.A_Attr(v);
      break;
  }
}

// The caller passes the colour because add_ holds two, Col and PCol, and the kind decides which
// one counts.
inline Attrs CallModel::Pending(int yn, int col) const {
  return Attrs{yn, add_.LGrp, add_.Lay, col, add_.Ltp, add_.Wid, add_.Attr};
}

// before and after are the store's counts of this kind around the call. A kept record is the last
// one, so its index is before: a count going from 3 to 4 puts it at 3. want is copied, so later
// setters do not alter the expectation.
inline void CallModel::Added(int yn, int before, int after, bool kept, const Attrs& want) {
  Check(after == before + (kept ? 1 : 0));
  if (kept) added_.push_back(AddedRecord{TJwwEntNo{yn, before}, want});
}

inline void CallModel::CheckAdditions() const {
  // Goes through all noted additions at each checkpoint, so a later call that disturbs an earlier
  // record is caught too.
  for (const AddedRecord& r : added_) {
    const TJwwEntAttr& a = StoredAttr(jg_, r.At);
    const bool same = Matches(a.LGrp, r.Want.LGrp) && Matches(a.Lay, r.Want.Lay) &&
                      Matches(a.Col, r.Want.Col) && Matches(a.Ltp, r.Want.Ltp) &&
                      Matches(a.Wid, r.Want.Wid) && Matches(a.Attr, r.Want.Attr);
    // Check aborts without a message, so the details have to be printed before it.
    if (!same && std::getenv("QV42_FUZZ_EXPLAIN") != nullptr) {
      std::fprintf(stderr, "addition kind %d no %d: stored lg %d ly %d lc %d lt %d lw %d z %d\n",
                   r.At.yn, r.At.no, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
      std::fprintf(stderr, "expected lg %d ly %d lc %d lt %d lw %d z %d\n", r.Want.LGrp, r.Want.Lay,
                   r.Want.Col, r.Want.Ltp, r.Want.Wid, r.Want.Attr);
    }
    Check(same);
  }
}

}  // namespace fuzz

#include "fuzz/CallModelAdditions.h"
