#pragma once
// A stand-in for the dialog's window, and a look at TForm1's chain fields.
// The fake behaves like the window where TForm1 depends on it: Close() runs FormClose at once,
// GetPosition returns where the window was put.

#include <string>
#include <utility>
#include <vector>

#include "app/FormView.h"
#include "app/Unit1.h"
#include "util/Text.h"

namespace testsupport {

struct ShownMessage {
  bool confirmation;  ///< the confirmation kind ("確認", question icon); false: the plain kind
  std::string text;   ///< UTF-8
};

class FakeView : public TForm1View {
 public:
  explicit FakeView(std::u16string folder) : Folder(std::move(folder)) {}

  std::u16string Folder;
  TForm1* Form = nullptr;  ///< receives FormClose when closed

  std::vector<ShownMessage> Messages;
  std::vector<TControlId> Focused;
  int CloseCalls = 0;
  int Left = 0, Top = 0;
  bool Placed = false;
  int ModelPushes = 0;
  int ModelPulls = 0;
  std::vector<std::string> StatusShown;  ///< LabelM's caption at every repaint

  std::u16string ExeFolder() override { return Folder; }
  void ShowPlainMessage(const std::u16string& text) override {
    Messages.push_back({false, util::ToUtf8(text)});
  }
  void ShowConfirmMessage(const std::u16string& text) override {
    Messages.push_back({true, util::ToUtf8(text)});
  }
  void FocusControl(TControlId id) override { Focused.push_back(id); }
  void Close() override {
    ++CloseCalls;
    if (Form != nullptr) Form->FormClose();
  }
  void GetPosition(int& left, int& top) override {
    left = Left;
    top = Top;
  }
  void SetPosition(int left, int top) override {
    Left = left;
    Top = top;
    Placed = true;
  }
  void RepaintLabelM() override {
    StatusShown.push_back(Form != nullptr ? util::ToUtf8(Form->LabelM.Caption) : std::string());
  }
  void ModelToControls() override { ++ModelPushes; }
  void ControlsToModel() override { ++ModelPulls; }
};

}  // namespace testsupport

/// Read access to TForm1's private state for the tests.
class TForm1TestAccess {
 public:
  static int plg(const TForm1& f) { return f.chain_.plg; }
  static double psc(const TForm1& f) { return f.chain_.psc; }
  static double pjk(const TForm1& f) { return f.chain_.pjk; }
  static int Fmx(const TForm1& f) { return f.Fmx; }
  static int Fmy(const TForm1& f) { return f.Fmy; }
  static std::vector<double> Points(const TForm1& f) {
    const ChainState& c = f.chain_;
    return {c.p1x, c.p1y, c.p2x, c.p2y, c.p3x, c.p3y};
  }
  static void SetPoints(TForm1& f, const std::vector<double>& p) {
    ChainState& c = f.chain_;
    c.p1x = p[0];
    c.p1y = p[1];
    c.p2x = p[2];
    c.p2y = p[3];
    c.p3x = p[4];
    c.p3y = p[5];
  }
  /// Reads or writes a settings file without the rest of the show and close events.
  static void OpenDatFile(TForm1& f, const std::u16string& path) {
    f.DatFile = path;
    f.OpenDatFile();
  }
  static bool SaveDatFile(TForm1& f, const std::u16string& path) {
    f.DatFile = path;
    return f.SaveDatFile();
  }
};
