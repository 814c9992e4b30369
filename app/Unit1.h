#pragma once
// TForm1: the options dialog's logic, free of any toolkit. It owns the controls' state (through
// TForm1Controls), the chain of dimensions remembered in qv41.dat and the exchange object JG,
// and reaches the window only through TForm1View. The window calls the four event handlers.

#include <memory>
#include <string>

#include "app/AddedDimension.h"
#include "app/FormControls.h"
#include "app/FormView.h"
#include "util/LoadError.h"
#include "util/SaveError.h"

class TJGdata;

class TForm1 : public TForm1Controls {
 public:
  explicit TForm1(TForm1View& view);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  /// Once, when the dialog is first shown: reads JWC_TEMP.TXT and qv41.dat, fills the controls,
  /// places the window; or refuses and closes it when JWC_TEMP.TXT is missing or unreadable
  /// (before anything else), or qv41.dat cannot be read or holds no chain.
  void FormShow();
  /// OK: runs the checks of the options in their order; the first failure is reported and
  /// focused, else closes.
  void Button1Click();
  /// Cancel: closes without confirming.
  void Button2Click();
  /// Whenever the dialog closes: when confirmed, computes, writes JWC_TEMP.TXT, records the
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
  /// The computation: emits the dimension into JG and moves chain on, or shows its refusal.
  AddedDimensionResult RunGaibuProc(ChainState& chain);
  /// Writes JG's answer after a computation that emitted one; true (with why) when the host
  /// will not get it. A refusal writes nothing and loses nothing.
  bool AnswerLost(AddedDimensionResult result, util::SaveError& why);
  /// Shows text in LabelM at once.
  void ShowStatus(const std::u16string& text);
  void BuildTextTypeList();
  /// The start's refusal: the confirmation box, then the dialog closes with nothing written.
  void RefuseToStart(const std::u16string& text);

  TForm1View& view_;

  std::u16string AppDir;   ///< folder of the executable, with its trailing separator
  std::u16string DatFile;  ///< AppDir + "qv41.dat"
  bool OKflag = false;
  util::LoadError datError_;  ///< why qv41.dat could not be read (cause None: read, or absent)
  bool closed_ = false;       ///< FormClose has run; a second call does nothing

  int Fmx = 0, Fmy = 0;  ///< window left and top, screen pixels
  ChainState chain_;     ///< the chain qv41.dat holds (lines 22 to 30)
};
