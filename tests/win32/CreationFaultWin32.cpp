// Windows refusing the dialog or any one of its controls (as when what it has for windows has run
// out): the run says so in a plain box of its own and ends with its exit code, with no window
// left on the screen and both files of the tool folder as they were.

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Form1Harness.h"
#include "app/FormLayout.h"
#include "app/Messages.h"
#include "app/win32/ControlIds.h"
#include "app/win32/Program.h"
#include "support/FileBytes.h"

namespace {

using Refusal = std::function<bool(const win::WindowRequest&)>;

constexpr int kWentOn = 98;

/// The real window, except that Windows refuses the windows `refuse` picks, and message boxes are
/// recorded. A refusal also asks the thread's message loop to end, so that a dialog that went on
/// regardless ends its run with kWentOn instead of waiting for a click.
class RefusingWindow : public CapturingWindow {
 public:
  RefusingWindow(std::u16string folder, Refusal refuse)
      : CapturingWindow(std::move(folder)), refuse_(std::move(refuse)) {}
  int Refused = 0;

 protected:
  HWND CreateWindowCall(const win::WindowRequest& request) override {
    if (refuse_(request)) {
      ++Refused;
      PostQuitMessage(kWentOn);
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    return CapturingWindow::CreateWindowCall(request);
  }

 private:
  Refusal refuse_;
};

// The request to end that a refusal made, unused by a run that stopped itself: the next
// dialog's loop must not see it.
void DropQuitRequest() {
  MSG quit{};
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) continue;
}

Refusal CommandIs(int command) {
  return [command](const win::WindowRequest& r) { return r.Parent && r.Command == command; };
}

Refusal ControlIs(TControlId id) { return CommandIs(ControlCommandId(id)); }

TEST(CreationFaultTest, ARefusedWindowOrControlIsToldOnceAndTouchesNeitherFile) {
  struct Case {
    const char* what;
    Refusal refuse;
  };
  const Case cases[] = {
      {"the dialog", [](const win::WindowRequest& r) { return r.Parent == nullptr; }},
      {"the first panel", ControlIs(TControlId::Panel1)},
      {"the notes box", ControlIs(TControlId::Memo1)},
      {"a list", ControlIs(TControlId::ComboBox4)},
      {"an edit box", ControlIs(TControlId::Edit9)},
      {"a check box", ControlIs(TControlId::CheckBox3)},
      {"a radio group", ControlIs(TControlId::RadioGroup2)},
      {"a radio button", CommandIs(RadioItemCommand(TControlId::RadioGroup2, 1))},
      {"a label",
       [](const win::WindowRequest& r) {
         return r.Text == win::ToWide(ControlLayout(TControlId::Label13).Caption);
       }},
      {"the status line", ControlIs(TControlId::LabelM)},
      {"the last button", ControlIs(TControlId::Button2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog files;  // only its folder and files: the dialog under test is the one below
    const std::string datBefore = testsupport::ReadBytes(files.folder.File("qv41.dat"));
    RefusingWindow window(files.folder.AppDir(), c.refuse);

    EXPECT_EQ(win::RunDialog(window, SW_SHOWNORMAL), win::kDialogNotCreatedExitCode);
    DropQuitRequest();

    EXPECT_EQ(window.Refused, 1) << "the refusal came, once";
    ASSERT_EQ(window.Boxes.size(), 1u);
    EXPECT_EQ(window.Boxes[0].Text, win::ToWide(msg::kDialogNotCreated));
    EXPECT_EQ(window.Boxes[0].Title, win::ToWide(FormFrame().Caption));
    EXPECT_EQ(window.Boxes[0].Type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(window.Boxes[0].Owner, nullptr) << "a box of its own: there is no dialog";
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.Control(TControlId::Panel1), nullptr) << "no control kept from it";
    EXPECT_EQ(testsupport::ReadBytes(files.folder.File("JWC_TEMP.TXT")), ExchangeBytes());
    EXPECT_EQ(testsupport::ReadBytes(files.folder.File("qv41.dat")), datBefore);
  }
}

}  // namespace
