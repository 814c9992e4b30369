#include "app/win32/DialogKeys.h"

#include <commctrl.h>

#include <algorithm>

#include "app/win32/LastResort.h"

namespace win {

namespace {

constexpr UINT_PTR kDefaultButtonSubclass = 1;
constexpr UINT_PTR kMemoSubclass = 2;

// BS_PUSHBUTTON is zero, so the type has to be masked out and compared; it can't be tested as a
// bit.
bool IsPushType(WPARAM style) {
  const WPARAM type = style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

LONG_PTR PushType(HWND button) { return GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK; }

LRESULT CALLBACK MemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  return CallbackGuard(callback::kMemo, LRESULT{0}, [&]() -> LRESULT {
    if (message == WM_GETDLGCODE) {
      // A multi-line edit asks for every key; this one edits nothing, so Enter, Esc and Tab stay
      // the dialog's. (Left to itself it would send its parent WM_CLOSE on Esc.)
      return DefSubclassProc(memo, message, wParam, lParam) &
             ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(memo, MemoProc, kMemoSubclass);
    return DefSubclassProc(memo, message, wParam, lParam);
  });
}

}  // namespace

void DefaultButtonLook::Manage(HWND defaultButton, const std::vector<HWND>& buttons) {
  default_ = defaultButton;
  for (HWND button : buttons) {
    if (!button || IsManaged(button)) continue;
    buttons_.push_back(button);
    SetWindowSubclass(button, ButtonProc, kDefaultButtonSubclass,
                      reinterpret_cast<DWORD_PTR>(this));
  }
  // A button may have taken the focus before it was subclassed, and its WM_SETFOCUS was then
  // missed.
  const HWND focus = GetFocus();
  focused_ = IsManaged(focus) ? focus : nullptr;
  Apply();
}

HWND DefaultButtonLook::LooksDefault() const { return focused_ ? focused_ : default_; }

bool DefaultButtonLook::IsManaged(HWND window) const {
  return window && std::find(buttons_.begin(), buttons_.end(), window) != buttons_.end();
}

void DefaultButtonLook::Apply() const {
  const HWND looksDefault = LooksDefault();
  for (HWND button : buttons_) {
    const LONG_PTR wanted = button == looksDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Only a change repaints: the button draws its heavier frame or loses it.
    if (PushType(button) != wanted) SendMessageW(button, BM_SETSTYLE, wanted, TRUE);
  }
}

LRESULT CALLBACK DefaultButtonLook::ButtonProc(HWND button, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR selfData) {
  return CallbackGuard(callback::kButton, LRESULT{0}, [&]() -> LRESULT {
    auto* self = reinterpret_cast<DefaultButtonLook*>(selfData);
    switch (message) {
      case WM_SETFOCUS:
        self->focused_ = button;
        self->Apply();
        break;
      case WM_KILLFOCUS:
        // When the focus moves to the other button, its WM_SETFOCUS follows and takes the look.
        if (self->focused_ == button) self->focused_ = nullptr;
        self->Apply();
        break;
      case BM_SETSTYLE:
        if (IsPushType(wParam)) {
          wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) |
                   (button == self->LooksDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        }
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(button, ButtonProc, kDefaultButtonSubclass);
        self->buttons_.erase(std::remove(self->buttons_.begin(), self->buttons_.end(), button),
                             self->buttons_.end());
        if (self->focused_ == button) self->focused_ = nullptr;
        if (self->default_ == button) self->default_ = nullptr;
        break;
      default:
        break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
  });
}

void LeaveDialogKeysToDialog(HWND memo) { SetWindowSubclass(memo, MemoProc, kMemoSubclass, 0); }

}  // namespace win
