#pragma once
// TForm1: the options dialog's logic, free of any toolkit. It owns the controls' state (through
// TForm1Controls), the chain of dimensions remembered in qv41.dat and the exchange object JG,
// and reaches the window only through TForm1View. The window calls the four event handlers.

#include <memory>
#include <string>

#include "app/AddedDimension.h"
#include "app/FormControls.h"
#include "app/FormView.h"

class TJGdata;

class TForm1 : public TForm1Controls {
 public:
  explicit TForm1(TForm1View& view);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  /// Once, when the dialog is first shown: reads JWC_TEMP.TXT and qv41.dat, fills the controls,
  /// places the window, or refuses and closes it when qv41.dat holds no chain.
  void FormShow();
  /// OK: runs the checks of the options in their order; the first failure is reported and
  /// focused, else closes.
  void Button1Click();
  /// Cancel: closes without confirming.
  void Button2Click();
  /// Whenever the dialog closes: when confirmed, computes and writes JWC_TEMP.TXT, records the
  /// position and writes qv41.dat, and tells the user when either could not be written (then
  /// qv41.dat keeps the chain it had); in every case frees JG.
  void FormClose();

  /// Whether every OK check passed (false after Cancel or a refusal).
  bool Confirmed() const { return OKflag; }

  /// The exchange object, from FormShow to FormClose; null outside that span.
  std::unique_ptr<TJGdata> JG;

 private:
  friend class TForm1TestAccess;  // lets the tests look at the chain fields
  friend struct DatFileTable;     // the lines of qv41.dat are these fields

  void OpenDatFile();
  /// False when qv41.dat could not be replaced (the old file is then kept as it was); err, when
  /// given, then says why.
  bool SaveDatFile(util::SaveError* err = nullptr);
  /// The close event of a confirmed run: computes, writes both files, tells what failed.
  void FinishConfirmedRun();
  /// The computation; a failed write of the answer comes back with its cause.
  AddedDimensionOutcome RunGaibuProc();
  void BuildTextTypeList();

  TForm1View& View;

  std::u16string AppDir;   ///< folder of the executable, with its trailing separator
  std::u16string DatFile;  ///< AppDir + "qv41.dat"
  bool OKflag = false;
  bool DatUnreadable = false;  ///< qv41.dat exists but could not be read
  bool Closed = false;         ///< FormClose has run; a second call does nothing

  int Fmx = 0, Fmy = 0;  ///< window left and top, screen pixels
  ChainState Chain;      ///< the chain qv41.dat holds (lines 22 to 30)
};
