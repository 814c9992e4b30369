#pragma once
// Small named wrappers around the Win32 calls the window makes, grouped by control, so that the
// window's code reads as what it does. Texts cross this edge as UTF-16 (std::u16string).

#include <windows.h>

#include <string>

namespace win {

std::wstring ToWide(const std::u16string& text);
std::u16string FromWide(const std::wstring& text);

/// Folder of this process's executable with its trailing backslash (long paths supported);
/// empty when Windows cannot say.
std::u16string ModuleFolder();

/// One window to create, as CreateWindowExW takes it.
struct WindowRequest {
  DWORD ExStyle = 0;
  const wchar_t* ClassName = L"";
  std::wstring Text;
  DWORD Style = 0;
  RECT Place{};  ///< within the parent's client area; on the screen for a top-level window
  HWND Parent = nullptr;
  int Command = 0;  ///< a child's identifier; 0 for a top-level window
  HINSTANCE Instance = nullptr;
  void* Param = nullptr;  ///< handed to the window procedure with WM_NCCREATE
};

/// The window, or null when Windows refuses (the reason is then in GetLastError()).
HWND CreateWindowFor(const WindowRequest& request);

// Any window
std::u16string GetText(HWND window);
void SetText(HWND window, const std::u16string& text);
/// Where the window lies within its parent's client area (or on the screen for a top-level one).
RECT RectInParent(HWND window);
void SetFont(HWND window, HFONT font);

// Edit boxes
/// Limits what can be typed; a longer text set by the program is kept whole.
void EditSetLimit(HWND edit, int maxChars);
void EditSelectAll(HWND edit);

// Combo boxes (pick-only lists)
void CbReset(HWND combo);
void CbAddString(HWND combo, const std::u16string& text);
int CbGetCount(HWND combo);
std::u16string CbGetString(HWND combo, int index);
/// -1 clears the selection.
void CbSetCurrentSelection(HWND combo, int index);
/// -1 when nothing is selected.
int CbGetCurrentSelection(HWND combo);
/// Makes the closed list exactly `height` pixels high.
void CbSetClosedHeight(HWND combo, int height);

// Check boxes and radio buttons
bool BtnIsChecked(HWND button);
void BtnSetCheck(HWND button, bool checked);

/// A GDI object deleted when it goes out of scope.
template <typename T>
class ScopedGdi {
 public:
  explicit ScopedGdi(T handle = nullptr) : handle_(handle) {}
  ~ScopedGdi() { Reset(); }
  ScopedGdi(const ScopedGdi&) = delete;
  ScopedGdi& operator=(const ScopedGdi&) = delete;
  void Reset(T handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }
  T Get() const { return handle_; }

 private:
  T handle_;
};

/// A font of the given face and pixel height (the height of the characters, without leading).
HFONT MakeFont(const std::u16string& face, int pixelHeight, BYTE charset);
/// Width and height of a single line of text in the font.
SIZE MeasureText(HFONT font, const std::u16string& text);

}  // namespace win
