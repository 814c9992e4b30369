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
      : folder_(util::FromUtf8(folder)), outcome_(outcome) {}

  std::u16string ExeFolder() override { return folder_; }
  void ShowPlainMessage(const std::u16string& text) override {
    outcome_.Messages.push_back("qv42: " + util::ToUtf8(text));
  }
  void ShowConfirmMessage(const std::u16string& text) override {
    outcome_.Messages.push_back("確認: " + util::ToUtf8(text));
  }
  void FocusControl(TControlId) override {}
  void Close() override { closeRequested_ = true; }
  void GetPosition(int& l, int& t) override {
    l = left_;
    t = top_;
  }
  void SetPosition(int l, int t) override {
    left_ = l;
    top_ = t;
  }
  void RepaintLabelM() override {}
  void ModelToControls() override {}
  void ControlsToModel() override {}

  /// The message loop's part: delivers the close event once after a handler asked for it.
  bool DeliverClose(TForm1& form) {
    if (!closeRequested_ || closed_) return closed_;
    closed_ = true;
    form.FormClose();
    return true;
  }

 private:
  std::u16string folder_;
  NativeOutcome& outcome_;
  bool closeRequested_ = false;
  bool closed_ = false;
  int left_ = 0, top_ = 0;
};

}  // namespace

NativeOutcome RunNative(const std::string& folder) {
  NativeOutcome outcome;
  AutoOkView view(folder, outcome);
  TForm1 form(view);
  form.FormShow();
  if (view.DeliverClose(form)) return outcome;
  outcome.Opened = true;
  form.Button1Click();
  if (!view.DeliverClose(form)) {
    form.Button2Click();
    view.DeliverClose(form);
  }
  outcome.Confirmed = form.Confirmed();
  return outcome;
}

}  // namespace hostsim
