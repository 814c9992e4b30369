// The exchange object's defaults, its arrival order and attribute copies, and the colour and
// line-type list conversions.
#include "exchange/ArgumentCodes.h"
#include "exchange/TJGdata.h"

using namespace exchange;  // the host's codes and table sizes

namespace {

struct Rgb {
  int Col;
  int Red, Green, Blue;
};

// Display colours of the host's colour numbers (pens 1 to 9, extended colours 101 to 116).
constexpr Rgb kColorTable[] = {
    {1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},
    {5, 192, 0, 192},     {6, 0, 0, 255},     {7, 0, 128, 128},    {8, 255, 0, 128},
    {9, 255, 128, 255},   {101, 0, 0, 0},     {102, 255, 0, 0},    {103, 0, 255, 0},
    {104, 0, 0, 255},     {105, 255, 255, 0}, {106, 255, 0, 255},  {107, 0, 255, 255},
    {108, 0, 0, 0},       {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
    {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192},
    {116, 128, 128, 128},
};

// Huge item numbers wrap around instead of overflowing.
int WrapAdd(int a, int b) {
  // Unsigned addition wraps where signed addition would be undefined: 2147483647 plus 91 comes
  // back as -2147483558.
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

}  // namespace

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

namespace {

// An array with a separate count: no entries in use, none allocated.
template <class T>
void Empty(int& count, std::vector<T>& v) {
  // Count and array must drop together, since the count alone tells which entries are in use.
  // clear() keeps the capacity for the next fill, unlike Release.
  count = 0;
  v.clear();
}

}  // namespace

void TJGdata::ResetSentState() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
  // Copies the values set above, so it must stay last. SetEntAttr reads the w_ members and
  // AddedAttr this copy; both start out equal here.
  added_ = AddedState{w_LGrp, w_Lay,  w_Col,  w_Ltp, w_Wid,  w_Mjs,   w_MjsW,
                      w_MjsH, w_MjsD, w_MjsC, w_Mbs, w_Font, w_PtCol, w_SlCol};
}

void TJGdata::EmptyStore() {
  Empty(EntN, EntNo);
  Empty(EntLineN, EntLine);
  EntSunLine = TJwwEntLine{};
  // A single record without a count, so it is replaced as a whole before its non-default values
  // are set.
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;
  Empty(EntCircN, EntCirc);
  Empty(EntArcN, EntArc);
  Empty(EntTextN, EntText);
  Empty(EntPntN, EntPnt);
  Empty(EntMarkN, EntMark);
  Empty(EntDimN, EntDim);
  Empty(EntBlkN, EntBlk);
  Empty(EntSld2N, EntSld2);
  Empty(EntSld3N, EntSld3);
  Empty(EntSld4N, EntSld4);
  Empty(EntSldCN, EntSldC);
  Empty(EntSldEN, EntSldE);
  Empty(EntSldON, EntSldO);
  Empty(EntSldGN, EntSldG);

  Empty(t_MemN, t_Mem);
  Empty(t_PLineN, t_PLine);
}

// Can be called again on a used object, or after DataFree: the tables are assigned at full size,
// so nothing of their earlier content survives.
void TJGdata::DataInit() {
  ResetSentState();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  // Entry 0, the free type, needs no sizes because AddTextType takes them from its arguments.
  // Entries 1 to 10 need real ones, as that method copies them into the text.
  Mojisyu[0] = TJwwMojisyu{};
  for (int k = 1; k <= kTextTypeCount; ++k) Mojisyu[k] = TJwwMojisyu{3.0, 3.0, 0.0, 2};
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;

  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();

  IPoints.assign(kIPointCount, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  LGrpStat.assign(kLayerGroupCount, 0);
  LGrpName.assign(kLayerGroupCount, std::u16string());
  // Indexed by group * 16 + layer: group 2, layer 3 is entry 35 of 256.
  LayStat.assign(kLayerCount, 0);
  LayName.assign(kLayerCount, std::u16string());

  EmptyStore();

  aCol = 0;
  aSCol = 0;
}

namespace {
template <class T>
void Release(std::vector<T>& v) {
  // The temporary takes over the old buffer and frees it at the end of the statement; clear()
  // would keep it allocated.
  std::vector<T>().swap(v);
}
}  // namespace

// The state values (w_, Cur and added_) stay as they are; DataInit is what resets them.
void TJGdata::DataFree() {
  // Every array gives its memory back and every count goes to 0, so that whatever a caller does
  // next (read a file, add, re-emit, save) finds an empty store instead of counts that outlive
  // their arrays. The tables of fixed size keep their sizes, with their entries cleared.
  Release(EntNo);
  Release(EntLine);
  Release(EntCirc);
  Release(EntArc);
  Release(EntText);
  Release(EntPnt);
  Release(EntMark);
  Release(EntDim);
  Release(EntBlk);
  Release(EntSld2);
  Release(EntSld3);
  Release(EntSld4);
  Release(EntSldC);
  Release(EntSldE);
  Release(EntSldO);
  Release(EntSldG);
  Release(t_Mem);
  Release(t_PLine);
  EntN = EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  t_MemN = t_PLineN = 0;
  Release(LGrpStat);
  Release(LGrpName);
  Release(LayStat);
  Release(LayName);
  Release(IPoints);
  LGrpStat.resize(kLayerGroupCount);
  LGrpName.resize(kLayerGroupCount);
  LayStat.resize(kLayerCount);
  LayName.resize(kLayerCount);
  IPoints.resize(kIPointCount);
  IPointN = 0;
}

// The count goes up first so that GrowFor sees the size needed. The array's size is a capacity, so
// the entry goes to EntN - 1; push_back would put it behind the spare entries.
void TJGdata::SetEntNo(int yn, int no) {
  ++EntN;
  GrowFor(EntNo, EntN);
  EntNo[static_cast<std::size_t>(EntN - 1)] = TJwwEntNo{yn, no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) {
  at = TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr};
}

// Only layer, colour, line type and width come from added_; w_IPNo and w_Attr are shared with
// SetEntAttr.
TJwwEntAttr TJGdata::AddedAttr() const {
  return TJwwEntAttr{w_IPNo, added_.LGrp, added_.Lay, added_.Col, added_.Ltp, added_.Wid, w_Attr};
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) { a1 = a2; }

// Turns a list item into a colour number: 1 to 9 stay, 10 becomes 101 and 25 becomes 116, the last
// one in kColorTable. Zero or less means the current colour.
int TJGdata::GetColorItems(int col) {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return WrapAdd(col, 91);
}

// Items 10 to 18 become 11 to 19, and 19 onwards starts at 31, so the numbers 10 and 20 to 30 are
// skipped.
int TJGdata::GetLtypeItems(int ltp) {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return WrapAdd(ltp, 12);
}

int TJGdata::GetColorDisp(int col) {
  for (const Rgb& c : kColorTable) {
    // Red is the low byte: colour 8 (255, 0, 128) gives 255 + 128 * 65536 = 8388863.
    if (c.Col == col) return c.Red + 256 * c.Green + 65536 * c.Blue;
  }
  // An unknown number gives 0, the same value as the black entries.
  return 0;
}

// Works on the caller's variables. A type from 0 to 10 is kept with its sizes; any other, such as
// -1 or 11, becomes CurMjs. Sizes and colour follow only when CurMjs is 0, replacing even a colour
// just converted from a list item; for a predefined type AddTextType ignores them anyway.
void TJGdata::ResolveTextType(int& mjs, double& mw, double& mh, double& md, int& col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  if (mjs < 0 || mjs > kTextTypeCount) {
    mjs = CurMjs;
    if (CurMjs == 0) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
}

// A number outside 1 to 10 is stored as given, with the argument sizes; replacing an out-of-range
// one is left to ResolveTextType. This overwrites att.Col, so attributes copied into t afterwards
// would lose the text's colour.
void TJGdata::AddTextType(TJwwEntText& t, int mjs, double mw, double mh, double md, int mjsc,
                          int mbs) {
  t.cc = mbs;
  t.cn = mjs;
  if (IsPredefinedTextType(t.cn)) {
    const TJwwMojisyu& m = Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = m.MjsW;
    t.mh = m.MjsH;
    t.md = m.MjsD;
    t.att.Col = m.MjsC;
  } else {
    t.mw = mw;
    t.mh = mh;
    t.md = md;
    t.att.Col = mjsc;
  }
}
