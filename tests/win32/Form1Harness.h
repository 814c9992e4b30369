#pragma once
// What the window tests share: a tool folder of their own (Japanese, with a blank), a window whose
// message boxes are recorded instead of shown, and the dialog (window + TForm1) built on them.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "app/win32/Form1Window.h"
#include "app/win32/WinHelpers.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

struct CapturedBox {
  HWND Owner;
  std::wstring Text;
  std::wstring Title;
  UINT Type;
};

/// The real window, except that message boxes are recorded and answered with OK at once, and the
/// tool folder is the test's own.
class CapturingWindow : public TForm1Window {
 public:
  explicit CapturingWindow(std::u16string folder) : folder_(std::move(folder)) {}
  std::u16string ExeFolder() override { return folder_; }
  std::vector<CapturedBox> Boxes;

 protected:
  int MessageBoxCall(HWND owner, const std::wstring& text, const std::wstring& title,
                     UINT type) override {
    Boxes.push_back({owner, text, title, type});
    return IDOK;
  }

 private:
  std::u16string folder_;
};

/// Saved settings of a chain from (0, 0) to (1000, 0), dialog at 100, 80, the designed options.
inline std::vector<std::string> ChainSettings() {
  return {"100", "80",                                                // position
          "0",   "0",  "0", "3",   "2",                               // ComboBox1..5
          "1",   "",   "",  "0.5", "2", "2",    "3", "15",  "2",      // Edit1..9
          "0",   "0",                                                 // RadioGroup1, 2
          "0",   "0",  "0", "0",                                      // CheckBox1..4
          "0",   "1",  "0", "0",   "0", "1000", "0", "500", "-500"};  // the chain
}

/// The host's exchange file with point 1 indicated beyond the chain's right end.
inline std::string ExchangeBytes() {
  return "hq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
         "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
         "hcd 0 0 0.5 0.5 0.5 1 1 1 1 1\r\nhcc 1 1 2 2 3 3 4 4 5 5\r\n"
         "hp1 1500 0\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn1\r\n#\r\n";
}

/// The dialog as the program builds it, in a scratch tool folder that holds `settings` (none when
/// empty) and the exchange file above.
struct Dialog {
  explicit Dialog(const std::vector<std::string>& settings = ChainSettings()) {
    if (!settings.empty()) {
      testsupport::WriteBytes(folder.File("qv41.dat"), testsupport::Utf8BomFile(settings));
    }
    testsupport::WriteBytes(folder.File("JWC_TEMP.TXT"), ExchangeBytes());
  }
  /// Creates and shows the window; false when Windows refused to create it.
  bool Open() {
    if (!window.Create(form)) return false;
    window.Show(SW_SHOWNORMAL);
    return true;
  }
  HWND Get(TControlId id) const { return window.Control(id); }

  /// Under %TEMP%, with Japanese characters and a blank in its name.
  testsupport::ScratchFolder folder{testsupport::ScratchFolder::Place::Temp, u"qv42 テスト "};
  CapturingWindow window{folder.AppDir()};
  TForm1 form{window};
};
