#pragma once
// TJGdata: one exchange with the host CAD program through JWC_TEMP.TXT. It reads the file the
// host wrote (environment, attributes in force, indicated points, selected entities), keeps the
// selected entities in a store, buffers the drawing commands a tool produces, and writes them back.
//
// Prefixes of the operations: S_ sends a command (appends it to the output buffer), S_Ent re-emits
// an entity of the store, A_ adds an entity to the store (or sets what the next addition takes).
// Fields: Ent… are the store's arrays and …N their counts; Cur… are the attributes in force at the
// start of the host's file; w_… is the pending / last-sent state and w_Flg… its force flags;
// t_… are output buffers.
//
// Every array that has a separate count grows in blocks of 1000 entries: its size() is the
// capacity (1000, 2000, …), the count says how many entries are in use.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "exchange/ArgumentCodes.h"
#include "exchange/EntView.h"
#include "exchange/EntityCodes.h"
#include "util/LoadError.h"
#include "util/SaveError.h"

namespace exchange {

struct LineFields;

/// The reader's scratch space for splitting lines, kept between lines so that its buffers are
/// reused. Its type stays inside the library; a copy of the object starts with scratch of its own.
class ReaderScratch {
 public:
  ReaderScratch();
  ~ReaderScratch();
  ReaderScratch(const ReaderScratch&);
  ReaderScratch& operator=(const ReaderScratch&);
  LineFields& Fields() const { return *fields_; }

 private:
  std::unique_ptr<LineFields> fields_;
};

}  // namespace exchange

/// The attributes of one entity.
struct TJwwEntAttr {
  int IPNo = 0;  ///< indicated point the entity is tied to ("hhp"); 0 when none
  int LGrp = 0;  ///< layer group, 0 to 15
  int Lay = 0;   ///< layer within the group, 0 to 15
  int Col = 0;   ///< host colour number: 1..9 pens, 10 free solid colour, 101..116 extended
  int Ltp = 0;   ///< host line-type number
  int Wid = 0;   ///< line width
  int Attr = 0;  ///< attribute bits 1, 2, 4, 8, 16 ("z1" to "z5")
};

/// One point the user indicated before starting the tool.
struct TJwwIndPoint {
  bool flg = false;  ///< the host supplied this point
  double x = 0.0;
  double y = 0.0;
  int sta = 0;  ///< how it was picked: 0 plain, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

/// One entry of the arrival order: entity-type code (exchange::EntityType) and index in the
/// array of that type.
struct TJwwEntNo {
  int yn = 0;
  int no = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;  ///< polyline number, counted from 1 in file order; 0 for a free segment
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0;
  double cr = 0.0;
};

/// Arc of an ellipse.
struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;
  double sa = 0.0, ea = 0.0;  ///< start and end angle, degrees
  double he = 0.0;            ///< flatness ratio
  double ka = 0.0;            ///< tilt angle, degrees
};

struct TJwwEntText {
  TJwwEntAttr att;
  int no = 0;  ///< kind from the tag: 0 "ch", 1 "cv", 2 "cs", 3 "cr", 4 "co", 5 "cp", 6 "ct", 7
               ///< "ck", 8 "cz", 9 "c2"
  int cc = 0;  ///< base-point code 0 to 8
  int cn = 0;  ///< text type: 1 to 10 predefined, 0 free
  double mw = 0.0, mh = 0.0, md = 0.0;  ///< character width, height, spacing
  double x1 = 0.0, y1 = 0.0;            ///< position
  double x2 = 0.0, y2 = 0.0;            ///< direction vector
  std::u16string fo;                    ///< font name
  std::u16string st;                    ///< the text
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
  double bai = 0.0;  ///< magnification
  double ang = 0.0;  ///< angle, degrees
  int cod = 0;       ///< marker code
};

struct TJwwEntDim {
  TJwwEntAttr att;  ///< the dimension's own attributes
  TJwwEntLine lin;  ///< the dimension line
  TJwwEntText txt;  ///< the value text
};

/// Block insertion (stored, never re-emitted).
struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
  std::u16string nam;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int Color = 0;  ///< solid colour value
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  double x3 = 0.0, y3 = 0.0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  double x3 = 0.0, y3 = 0.0;
  double x4 = 0.0, y4 = 0.0;
};

/// Circular solid ("sc", and "se" for the second form).
struct TJwwEntSldC {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0;
  double he = 0.0, ka = 0.0;  ///< flatness ratio and tilt angle
  double sa = 0.0, da = 0.0;  ///< start angle and second angle value
  int fl = 0;                 ///< kind code
};

/// Annular solid ("so", and "sg" for the second form).
struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0;
  double he = 0.0, ka = 0.0;
  double sa = 0.0, da = 0.0;
  double ri = 0.0;  ///< inner radius
};

/// One text type of the host.
struct TJwwMojisyu {
  double MjsW = 0.0;  ///< character width
  double MjsH = 0.0;  ///< character height
  double MjsD = 0.0;  ///< character spacing
  int MjsC = 0;       ///< colour number
};

/// One buffered polyline segment.
struct TJwwPLine {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

class TJGdata {
 public:
  /// Arrays with a count grow by this many entries at a time.
  static constexpr int kGrowBlock = 1000;
  static constexpr int kRgbCount = 356;
  static constexpr int kIPointCount = 100;
  /// The font the host assumes when none was sent; the pending and last-sent font start as it.
  static constexpr char16_t kDefaultFont[] = u"<ＭＳ ゴシック>";

  // ---- Model (Model.cpp) ----
  /// Create: an object with every field at its default (calls DataInit).
  TJGdata();
  /// Destroy: calls DataFree.
  virtual ~TJGdata();
  /// Every field to its default; arrays emptied, counts 0. RGB is left as it is.
  void DataInit();
  /// Releases the dynamic arrays and empties the object: every count (and IPointN) becomes 0,
  /// the buffered answer included; the tables of fixed size keep their sizes with cleared
  /// entries. Any call may follow.
  void DataFree();

  /// Appends { yn, no } to the arrival order EntNo.
  void SetEntNo(int yn, int no);
  /// at <- the pending attributes (w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr).
  void SetEntAttr(TJwwEntAttr& at);
  /// a1 <- all seven fields of a2.
  void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);
  /// Colour-list item number to host colour: <= 0 CurCol, 1..9 unchanged, >= 10 plus 91.
  int GetColorItems(int col);
  /// Line-type list item number to host line type: <= 0 CurLtp, 1..9, 10..18 plus 1, >= 19 plus 12.
  int GetLtypeItems(int ltp);
  /// Display colour (red + 256 green + 65536 blue) of a host colour number; 0 for unknown numbers.
  int GetColorDisp(int col);

  // ---- Reader (Reader.cpp) ----
  /// Reads the host's exchange file into the object. Sets MojiCode when the file was UTF-8.
  /// A missing or unreadable file (or one too big for the memory) returns false and leaves the
  /// object exactly as DataInit makes it, whatever it held before and however far reading got;
  /// err, when given, then says why (the file missing, not to be read, held by another program,
  /// too big for the memory, or the system's own text). After a successful read the output state
  /// is the one S_Init gives.
  bool OpenTempFile(const std::u16string& fn, util::LoadError* err = nullptr);

  // ---- Output buffer, state commands, writer ----
  /// Writes the buffer (or "hq" alone when it is empty), CR LF after each line, UTF-8 with BOM
  /// when MojiCode, else the ANSI code page. Atomic: on failure the old file stays as it was and
  /// false is returned; err, when given, then says why (access denied, disk full, file held by
  /// another program, folder missing, out of memory, or the system's own text).
  bool SaveTempFile(const std::u16string& fn, util::SaveError* err = nullptr);
  /// Empties the output buffer; the last-sent state stays.
  void StopJwwGaibu();
  /// Sets every force flag and resets the last-sent values before the first output command.
  void S_Init();
  /// Appends s as one line, unchanged.
  void SendMem(const std::u16string& s);
  void S_Comment(const std::u16string& s);
  void S_Area();
  void S_LGrp(int lgrp);
  void S_Lay(int lay);
  void S_Col(int col, int mode);
  void S_Ltp(int ltp, int mode);
  void S_Wid(int wid);
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);
  void S_Font(const std::u16string& fnt);
  void S_PCol(int col, int mode);
  void S_SCol(int col);
  void S_SColRGB(int r, int g, int b);
  void S_Attr(int att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int at1, int at2, int at3, int at4, int at5);

  // ---- Entity commands ----
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLine();
  void S_PLineReset();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- Re-emission of the store ----
  /// Every stored entity in arrival order; a1..a8 override layer group, layer, colour, line
  /// type, width, text colour, base point, solid colour (-1, or outside 0..15 for a1/a2, keeps).
  /// Escape held down stops it and empties the buffer.
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  /// As S_EntAll, with polyline segments written as "pl" … "#" blocks after everything else.
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void S_EntLine(int i, int a1, int a2, int a3, int a4, int a5);
  /// Polyline-aware form: j is the arrival position that decides whether the block goes on,
  /// cn the open polyline number (0 when none), updated.
  void S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5);
  void S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntArc(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntTen(int i, int a1, int a2, int a3, int a5);
  void S_EntMark(int i, int a1, int a2, int a3, int a5);
  void S_EntText(int i, int a1, int a2, int a3, int a4);
  void S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
  void S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolid3(int i, int a1, int a2, int a3, int a4);
  void S_EntSolid4(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidC(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolidO(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidG(int i, int a1, int a2, int a3, int a4);

  // ---- Additions to the store ----
  void A_LGrp(int lgrp);
  void A_Lay(int lay);
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);
  void A_Wid(int wid);
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);
  void A_Font(const std::u16string& fnt);
  void A_PCol(int col, int mode);
  void A_SCol(int col);
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);
  // Each addition once with the pending attributes and once with explicit ones (at).
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(const TJwwEntAttr& at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang, int acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
  void A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
              const std::u16string& am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, const std::u16string& m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);

  // ---- For tool authors (CurrentAttributes.cpp) ----
  /// The attributes in force in the host when it started the tool (CurLGrp, CurLay, CurCol,
  /// CurLtp, CurWid; no indicated point, no attribute bits), to give entities of one's own the
  /// host's current layer and pen: A_Line(JG.CurAttr(), …). The additions without `at` take the
  /// pending state instead, which after S_Init is layer group 0, layer 0, colour 1, line type 1.
  TJwwEntAttr CurAttr() const;
  /// Whether the last S_EntAll or S_EntAllp was stopped by the Escape key (the buffer was then
  /// emptied and holds at most the closing layer lines).
  bool EntAllStopped() const { return entAllStopped_; }

  // Views of the entries in use, for range-for: for (const TJwwEntLine& l : JG.Lines()) visits
  // EntLine[0] to EntLine[EntLineN - 1]. A view stays valid until its array grows.
  TJwwEntView<TJwwEntNo> Arrivals() { return View(EntNo, EntN); }
  TJwwEntView<TJwwEntLine> Lines() { return View(EntLine, EntLineN); }
  TJwwEntView<TJwwEntCircle> Circles() { return View(EntCirc, EntCircN); }
  TJwwEntView<TJwwEntArc> Arcs() { return View(EntArc, EntArcN); }
  TJwwEntView<TJwwEntText> Texts() { return View(EntText, EntTextN); }
  TJwwEntView<TJwwEntPnt> Points() { return View(EntPnt, EntPntN); }
  TJwwEntView<TJwwEntMark> Marks() { return View(EntMark, EntMarkN); }
  TJwwEntView<TJwwEntDim> Dims() { return View(EntDim, EntDimN); }
  TJwwEntView<TJwwEntBlk> Blocks() { return View(EntBlk, EntBlkN); }
  TJwwEntView<TJwwEntSld2> Solids2() { return View(EntSld2, EntSld2N); }
  TJwwEntView<TJwwEntSld3> Solids3() { return View(EntSld3, EntSld3N); }
  TJwwEntView<TJwwEntSld4> Solids4() { return View(EntSld4, EntSld4N); }
  TJwwEntView<TJwwEntSldC> SolidsC() { return View(EntSldC, EntSldCN); }
  TJwwEntView<TJwwEntSldC> SolidsE() { return View(EntSldE, EntSldEN); }
  TJwwEntView<TJwwEntSldD> SolidsO() { return View(EntSldO, EntSldON); }
  TJwwEntView<TJwwEntSldD> SolidsG() { return View(EntSldG, EntSldGN); }
  TJwwEntView<const TJwwEntNo> Arrivals() const { return View(EntNo, EntN); }
  TJwwEntView<const TJwwEntLine> Lines() const { return View(EntLine, EntLineN); }
  TJwwEntView<const TJwwEntCircle> Circles() const { return View(EntCirc, EntCircN); }
  TJwwEntView<const TJwwEntArc> Arcs() const { return View(EntArc, EntArcN); }
  TJwwEntView<const TJwwEntText> Texts() const { return View(EntText, EntTextN); }
  TJwwEntView<const TJwwEntPnt> Points() const { return View(EntPnt, EntPntN); }
  TJwwEntView<const TJwwEntMark> Marks() const { return View(EntMark, EntMarkN); }
  TJwwEntView<const TJwwEntDim> Dims() const { return View(EntDim, EntDimN); }
  TJwwEntView<const TJwwEntBlk> Blocks() const { return View(EntBlk, EntBlkN); }
  TJwwEntView<const TJwwEntSld2> Solids2() const { return View(EntSld2, EntSld2N); }
  TJwwEntView<const TJwwEntSld3> Solids3() const { return View(EntSld3, EntSld3N); }
  TJwwEntView<const TJwwEntSld4> Solids4() const { return View(EntSld4, EntSld4N); }
  TJwwEntView<const TJwwEntSldC> SolidsC() const { return View(EntSldC, EntSldCN); }
  TJwwEntView<const TJwwEntSldC> SolidsE() const { return View(EntSldE, EntSldEN); }
  TJwwEntView<const TJwwEntSldD> SolidsO() const { return View(EntSldO, EntSldON); }
  TJwwEntView<const TJwwEntSldD> SolidsG() const { return View(EntSldG, EntSldGN); }

 private:
  // Tests look at the pending and last-sent state through this (defined only in tests).
  friend class TJGdataTestAccess;

  // ---- Pending / last-sent state ----
  // While the host's file is read: the attributes the next entity takes, and whether the first
  // record of a kind is still to come (the force flags). After S_Init: what was last sent, and
  // whether the next command of a kind must be sent anyway. Their starting values are set in one
  // place, ResetSentState, which DataInit, S_Init and a successful OpenTempFile run.
  bool w_FlgLGrp, w_FlgLay, w_FlgCol, w_FlgLtp, w_FlgWid;
  bool w_FlgMjs, w_FlgMbs, w_FlgFont, w_FlgPCol, w_FlgSCol;
  int w_LGrp, w_Lay;
  int w_Col, w_Ltp, w_Wid;
  int w_Mjs;
  double w_MjsW, w_MjsH, w_MjsD;
  int w_MjsC;
  int w_Mbs;
  std::u16string w_Font;
  int w_PtCol, w_SlCol;
  // The reader's own pending state: the one-entity attributes and the open polyline / dimension.
  int w_IPNo = 0;
  int w_Attr = 0;
  int w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  /// What the additions give the entities they create: the A_ setters set it, and so does every
  /// state command with the value it stands for (an addition after S_Col(5) takes colour 5). The
  /// state commands never read it, so no setter changes what the answer is believed to hold.
  /// The indicated point and the attribute bits are w_IPNo and w_Attr, which the reader shares.
  struct AddedState {
    int LGrp, Lay, Col, Ltp, Wid;
    int Mjs;
    double MjsW, MjsH, MjsD;
    int MjsC;
    int Mbs;
    std::u16string Font;
    int PtCol, SlCol;
  };
  AddedState added_;
  /// The attributes an addition without `at` gives its record.
  TJwwEntAttr AddedAttr() const;
  /// Every force flag set and every last-sent value at the host's own default (what the host
  /// assumes before any command: group 0, layer 0, pen 1, line type 1, width 0, text type 1 with
  /// free sizes 2 x 2, base point 0, the default font, point colour 1, solid colour 0); the
  /// additions' pending state the same.
  void ResetSentState();

 public:
  // The values of the two groups below before any file is read (the host's own defaults) are
  // set in one place: DataInit, which the constructor runs.

  // ---- Drawing environment the host reports ----
  bool MojiCode;             ///< the file was read as UTF-8; the writer then writes UTF-8
  double Jikukaku;           ///< axis angle, degrees ("hk")
  std::u16string ZumenFile;  ///< the host's drawing file ("file=")
  std::array<double, exchange::kLayerGroupCount> LGrpScale;  ///< scale of each layer group ("hs")
  double ZumenXsize, ZumenYsize;                             ///< paper size, mm ("hzs")
  /// The ten text types, indexed 1 to 10; entry 0 is not used.
  std::array<TJwwMojisyu, exchange::kTextTypeCount + 1> Mojisyu;
  std::array<int, kRgbCount> RGB{};       ///< colour values ("hrgb")
  bool Zusun;                             ///< the host sent "bz"
  double AreaX1, AreaY1, AreaX2, AreaY2;  ///< rectangle ("hn")

  // ---- Attributes in force at the start of the host's file ----
  int CurLGrp, CurLay;
  int CurCol, CurLtp, CurWid;
  int CurMjs;  ///< 0 = free text type
  double CurMjsW, CurMjsH, CurMjsD;
  int CurMjsC;
  std::u16string CurFont;

  // ---- Indicated points and layer tables ----
  std::vector<TJwwIndPoint> IPoints;     ///< 100 entries by point number; 1 to 99 are used
  int IPointN = 0;                       ///< "hp" records accepted
  bool WidF = false;                     ///< the host reported line widths ("lw")
  std::vector<int> LGrpStat;             ///< 16 entries
  std::vector<std::u16string> LGrpName;  ///< 16 entries
  std::vector<int> LayStat;              ///< 256 entries, group * 16 + layer
  std::vector<std::u16string> LayName;   ///< 256 entries, group * 16 + layer

  // ---- Entity store ----
  int EntN = 0;
  std::vector<TJwwEntNo> EntNo;  ///< arrival order of every stored entity
  int EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  ///< the dimension line being assembled while reading; not an entity
  int EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  int EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  int EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  int EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  int EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  int EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  int EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  int EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  int EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  int EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  int EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  int EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  int EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  int EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;

  // ---- Output buffers ----
  int t_MemN = 0;
  std::vector<std::u16string> t_Mem;  ///< buffered command lines; size() is the capacity
  int t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;  ///< exactly t_PLineN entries

  int aCol = 0, aSCol = 0;  ///< display colours of the last colour / solid colour added

 private:
  /// The last S_EntAll or S_EntAllp was stopped by Escape.
  bool entAllStopped_ = false;
  /// A view of the first count entries of an array (never more than it holds); of const entries
  /// when the array is const.
  template <class Array>
  static auto View(Array& v, int count) -> TJwwEntView<std::remove_pointer_t<decltype(v.data())>> {
    return {v.data(), count < static_cast<int>(v.size()) ? count : static_cast<int>(v.size())};
  }

  // ---- Shared helpers (Model.cpp) ----
  /// DataInit's part for the store, the dimension line being read and the output buffers: every
  /// count 0, every array empty.
  void EmptyStore();
  /// Base point, text type, sizes and colour of a stored text (read or added) from a pending
  /// text state: a predefined type takes its sizes and colour from Mojisyu, the free type its own.
  void AddTextType(TJwwEntText& t, int mjs, double mw, double mh, double md, int mjsc, int mbs);
  /// AddTextType from the additions' pending text state.
  void AddedTextType(TJwwEntText& t);
  /// What S_Mjs and A_Mjs take: col as a colour-list item when mode is 1; a text type outside
  /// 0..10 falls back to the one in force at the start, with its free sizes and colour when that
  /// was the free type.
  void ResolveTextType(int& mjs, double& mw, double& mh, double& md, int& col, int mode);
  /// Makes room for entry count - 1: grows v to the next multiple of kGrowBlock when needed.
  template <class T>
  static void GrowFor(std::vector<T>& v, int count) {
    if (count > 0 && static_cast<std::size_t>(count) > v.size()) {
      v.resize(static_cast<std::size_t>((count + kGrowBlock - 1) / kGrowBlock) * kGrowBlock);
    }
  }
  /// Appends one entity of the given type: arrival entry, count, growth, att from the pending
  /// state. Returns the new record, all fields but att cleared.
  template <class T>
  T& AppendEnt(exchange::EntityType type, std::vector<T>& arr, int& n) {
    SetEntNo(exchange::Code(type), n);
    ++n;
    GrowFor(arr, n);
    T& e = arr[static_cast<std::size_t>(n - 1)];
    e = T{};
    SetEntAttr(e.att);
    return e;
  }

  /// AppendEnt for an addition: att from the additions' pending state.
  template <class T>
  T& AppendAdded(exchange::EntityType type, std::vector<T>& arr, int& n) {
    T& e = AppendEnt(type, arr, n);
    e.att = AddedAttr();
    return e;
  }

  /// A circular or annular solid added with the pending solid colour unless the test refused (a
  /// member of DegenerateShapes) refuses it; lastField, the kind code or the inner radius, takes
  /// last (AddedSolids.cpp).
  template <class T, class Last, class Refused>
  void AddRound(exchange::EntityType type, std::vector<T>& arr, int& n, Refused refused,
                Last T::*lastField, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, Last last);

  // ---- Reader (Reader.cpp: the line, then the family of records its tag belongs to) ----
  void ReadTempLine(const std::u16string& s);
  /// The same on a line held elsewhere (a span of a decoded file).
  void ReadTempLine(const char16_t* text, std::size_t len);
  /// The line being read, split into fields.
  exchange::ReaderScratch lineScratch_;
  // Each family reads its records and says whether the line was one of them (ReaderEnvironment,
  // ReaderAttributes and ReaderEntities.cpp).
  /// "file=": the drawing's file name.
  bool ReadFileName(const exchange::LineFields& line);
  /// "hk", "hs", "hzs", "hcw" / "hch" / "hcd" / "hcc", "bz", "hn", "hrgb".
  bool ReadEnvironment(const exchange::LineFields& line);
  bool ReadTextTypes(const exchange::LineFields& line);
  /// "lgn", "lyn": the name of the pending layer group or layer.
  bool ReadLayerName(const exchange::LineFields& line);
  /// The attributes in force: "lg", "ly", "lc", "lt", "lw", "cn$", "cn", "cc", "z1".."z5", "pn".
  bool ReadAttribute(const exchange::LineFields& line);
  bool ReadLayerAttribute(const exchange::LineFields& line);
  bool ReadPenAttribute(const exchange::LineFields& line);
  bool ReadTextAttribute(const exchange::LineFields& line);
  /// "hp": an indicated point; "hhp": the point the next entity is tied to.
  bool ReadIndicatedPoint(const exchange::LineFields& line);
  /// "pl", "msg", "#": a polyline or a dimension opens, or whatever is open closes.
  bool ReadPolylineMark(const exchange::LineFields& line);
  /// "ci", the text kinds, "pt", "BL", "sl", "sc" / "se" / "so" / "sg".
  bool ReadEntity(const exchange::LineFields& line);
  bool ReadCircle(const exchange::LineFields& line);
  /// A text, or the value text that completes a dimension.
  bool ReadText(const exchange::LineFields& line);
  void FillReadText(TJwwEntText& t, int kind, const exchange::LineFields& line);
  bool ReadPoint(const exchange::LineFields& line);
  bool ReadBlock(const exchange::LineFields& line);
  bool ReadSolid(const exchange::LineFields& line);
  void ReadQuadrilateral(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);
  void AppendReadSolid(double x1, double y1, double x2, double y2);
  void AppendReadSolid(double x1, double y1, double x2, double y2, double x3, double y3);
  bool ReadRoundSolid(const exchange::LineFields& line);
  /// Four numbers: a segment, or the line of the dimension being assembled.
  void ReadBareLine(const exchange::LineFields& line);

  // ---- Output buffer, state commands, writer (their own .cpp files) ----
  /// SendMem for a line made just for the buffer: moved in, not copied.
  void SendLine(std::u16string&& s);
  /// The line tag + text(v) unless v is the last value sent and force is clear; records v and
  /// clears force when it writes. Returns whether it wrote.
  bool SendChanged(const char16_t* tag, std::u16string (*text)(int), int v, bool& force, int& last);
  /// The solid colour line of S_SCol and S_SColRGB, which sets the line colour to 10 as well.
  void SendSolidColor(int value);
  /// A circular or annular solid's line: tag, centre, radius, flatness, tilt, the two angles and
  /// last (the kind code or the inner radius); nothing when the test dropped, a member of
  /// DegenerateShapes, drops it (EntityCommands.cpp).
  template <class Last, class Dropped>
  void SendRoundSolid(const char16_t* tag, Dropped dropped, double x, double y, double r, double h,
                      double ka, double sa, double da, Last last);
  /// SendRoundSolid for the annular forms, with their drop test.
  void SendAnnularSolid(const char16_t* tag, double x, double y, double r, double h, double ka,
                        double sa, double da, double ri);

  // ---- Re-emission ----
  /// Layer group and layer of a re-emitted entity: the override when it is 0 to 15, else stored.
  void EntLayers(const TJwwEntAttr& at, int a1, int a2);
  /// Colour, line type and width of a line, circle, arc or dimension line.
  void EntPen(const TJwwEntAttr& at, int a3, int a4, int a5);
  /// Colour of a solid: the stored one (its solid colour value when the colour is 10), or the
  /// override, where colour 10 stands for the solid colour value a8.
  void EntSolidColor(const TJwwEntAttr& at, int color, int a3, int a8);
  /// Text type, base point and font of a text or of a dimension's value text.
  void EntTextType(const TJwwEntText& t, int a6, int a7);
  /// The overrides a re-emitted solid takes (S_EntAll's a1, a2, a3 and a8), and the width for
  /// the two kinds that write one.
  struct SolidOverrides {
    int LGrp, Lay, Col, SolidColor;
    std::optional<int> Wid = std::nullopt;  ///< no width line when empty
  };
  /// Entry i of the solids in records, as its S_EntSolid… writes it: nothing when it is outside
  /// the store or dropped (the test a member of DegenerateShapes), else its layers, colour,
  /// width, attribute bits and the entity command send.
  template <class T, class Dropped, class Send>
  void EntSolid(TJwwEntView<T> records, int i, const SolidOverrides& o, Dropped dropped, Send send);
  /// Writes the entity at arrival position k as S_EntAll does (a line as a free segment).
  void EntAtArrival(int k, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  /// EntAtArrival for a solid: entry no of the array of type.
  void SolidAtArrival(exchange::EntityType type, int no, int a1, int a2, int a3, int a5, int a8);
  /// Second pass of S_EntAllp: the polyline blocks, numbers 1 to n. segments holds the positions
  /// of every line with a polyline number. False when Escape stopped it.
  bool EntPolylineBlocks(const std::vector<int>& segments, int n, int a1, int a2, int a3, int a4,
                         int a5);
};
