/*
 * Wraps the window's Win32 calls and turns their lengths, error codes and wchar_t buffers into
 * plain values. Control texts go out through ToWide and come back through FromWide. The control
 * text readers ask for a length first, size a buffer to it, then cut the result to what was
 * copied.
 */
#include "app/win32/WinHelpers.h"

#include <windowsx.h>

#include <vector>

// The conversions below copy unit by unit, which keeps surrogate pairs intact only while both
// types are the same size.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows keeps text in UTF-16");

namespace win {

std::wstring ToWide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::u16string FromWide(const std::wstring& text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string ModuleFolder() {
  // The folder may be long or Japanese: grow the buffer until the whole path fits.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A path that does not fit is cut and the returned length equals the buffer size, so only a
    // smaller length proves the path whole: 300 characters give 260 in the first round, then 300
    // in a buffer of 520.
    if (length < buffer.size()) {
      std::wstring path(buffer.data(), length);
      const std::wstring::size_type slash = path.find_last_of(L"\\/");
      if (slash == std::wstring::npos) return {};
      return FromWide(path.substr(0, slash + 1));
    }
    // Doubling from 260 reaches 33280, beyond the longest path Windows supports, so the loop ends
    // there.
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

HWND CreateWindowFor(const WindowRequest& request) {
  const RECT& place = request.Place;
  return CreateWindowExW(request.ExStyle, request.ClassName, request.Text.c_str(), request.Style,
                         place.left, place.top, place.right - place.left, place.bottom - place.top,
                         request.Parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(request.Command)),
                         request.Instance, request.Param);
}

std::u16string GetText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  // The length reported beforehand may exceed the real one, so the copied count decides.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return FromWide(text);
}

void SetText(HWND window, const std::u16string& text) {
  SetWindowTextW(window, ToWide(text).c_str());
}

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  if (HWND parent = GetParent(window)) {
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

// The control does not take over the font, so the font must outlive the control's use of it.
void SetFont(HWND window, HFONT font) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void EditSetLimit(HWND edit, int maxChars) { SendMessageW(edit, EM_SETLIMITTEXT, maxChars, 0); }

void EditSelectAll(HWND edit) { SendMessageW(edit, EM_SETSEL, 0, -1); }

void CbReset(HWND combo) { ComboBox_ResetContent(combo); }

void CbAddString(HWND combo, const std::u16string& text) {
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

int CbGetCount(HWND combo) { return ComboBox_GetCount(combo); }

std::u16string CbGetString(HWND combo, int index) {
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  // Without this test CB_ERR (-1) would make an empty buffer for CB_GETLBTEXT to write into.
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return FromWide(text);
}

void CbSetCurrentSelection(HWND combo, int index) { ComboBox_SetCurSel(combo, index); }

int CbGetCurrentSelection(HWND combo) {
  const int index = ComboBox_GetCurSel(combo);
  return index == CB_ERR ? -1 : index;
}

void CbSetClosedHeight(HWND combo, int height) {
  // The closed height is the selection field plus the control's borders, whose size depends on
  // the control's version and theme: set the field, measure, and correct once.
  SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
  RECT rect{};
  GetWindowRect(combo, &rect);
  // For a height of 24 the field is first 18; if the box then measures 26, the error is -2 and the
  // field becomes 16.
  const int error = height - (rect.bottom - rect.top);
  if (error != 0) {
    const LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (field != CB_ERR)
      SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + error);
  }
}

bool BtnIsChecked(HWND button) { return Button_GetCheck(button) == BST_CHECKED; }

void BtnSetCheck(HWND button, bool checked) {
  Button_SetCheck(button, checked ? BST_CHECKED : BST_UNCHECKED);
}

// The minus sign asks for character height; a positive value would mean cell height. The caller
// owns the font and must delete it.
HFONT MakeFont(const std::u16string& face, int pixelHeight, BYTE charset) {
  return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, ToWide(face).c_str());
}

SIZE MeasureText(HFONT font, const std::u16string& text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT rect{0, 0, 0, 0};
  const std::wstring wide = ToWide(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // The old font goes back first, since a font must not stay selected in a released DC.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace win
