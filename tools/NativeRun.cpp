#include "tools/NativeRun.h"

#include "app/Unit1.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// The window TForm1 talks to. Close() only records the request; the run delivers the close event
/// once the handler has returned, as a window with a message loop may (TForm1View::Close).
class AutoOkView : public TForm1View {
 public:
  AutoOkView(const std::string& folder, NativeOutcome& outcome)
      : folder(util::FromUtf8(folder)), outcome(outcome) {}

  std::u16string ExeFolder() override { return folder; }
  void ShowPlainMessage(const std::u16string& text) override {
    outcome.messages.push_back("qv42: " + util::ToUtf8(text));
  }
  void ShowConfirmMessage(const std::u16string& text) override {
    outcome.messages.push_back("確認: " + util::ToUtf8(text));
  }
  void FocusControl(TControlId) override {}
  void Close() override { closeRequested = true; }
  void GetPosition(int& l, int& t) override {
    l = left;
    t = top;
  }
  void SetPosition(int l, int t) override {
    left = l;
    top = t;
  }
  void RepaintLabelM() override {}
  void ModelToControls() override {}
  void ControlsToModel() override {}

  /// The message loop's part: delivers the close event once after a handler asked for it.
  bool DeliverClose(TForm1& form) {
    if (!closeRequested || closed) return closed;
    closed = true;
    form.FormClose();
    return true;
  }

 private:
  std::u16string folder;
  NativeOutcome& outcome;
  bool closeRequested = false;
  bool closed = false;
  int left = 0, top = 0;
};

}  // namespace

NativeOutcome RunNative(const std::string& folder) {
  NativeOutcome outcome;
  AutoOkView view(folder, outcome);
  TForm1 form(view);
  form.FormShow();
  if (view.DeliverClose(form)) return outcome;
  outcome.opened = true;
  form.Button1Click();
  if (!view.DeliverClose(form)) {
    form.Button2Click();
    view.DeliverClose(form);
  }
  outcome.confirmed = form.Confirmed();
  return outcome;
}

}  // namespace hostsim
