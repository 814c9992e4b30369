#pragma once
// What a dialog box does for its controls' keys and focus, for controls on a plain window that
// runs IsDialogMessage: which push button looks default (and so is pressed by Enter), and a
// read-only memo that leaves Enter, Esc and Tab to the dialog.

#include <windows.h>

#include <vector>

namespace win {

/// Push buttons that look default as in a dialog box: a push button that has the focus looks
/// default while it has it; while the focus is anywhere else, the dialog's default button does.
/// The look is a button's style (BS_DEFPUSHBUTTON), which Enter follows. Requests from elsewhere
/// to change it (the dialog manager's own guesses) are bent to this rule.
class DefaultButtonLook {
 public:
  DefaultButtonLook() = default;
  DefaultButtonLook(const DefaultButtonLook&) = delete;
  DefaultButtonLook& operator=(const DefaultButtonLook&) = delete;

  /// Starts watching `buttons` (which include `defaultButton`); the object must outlive them.
  void Manage(HWND defaultButton, const std::vector<HWND>& buttons);
  /// The button that should look default now.
  HWND LooksDefault() const;

 private:
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self);
  bool IsManaged(HWND window) const;
  void Apply() const;

  HWND default_ = nullptr;
  HWND focused_ = nullptr;  // the managed button that has the focus, if one has
  std::vector<HWND> buttons_;
};

/// Makes a read-only multi-line edit leave Enter, Esc and Tab to the dialog (so they mean OK,
/// Cancel and the next control there too); it keeps the arrows and page keys for scrolling.
void LeaveDialogKeysToDialog(HWND memo);

}  // namespace win
