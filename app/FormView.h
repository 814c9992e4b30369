#pragma once
// What TForm1 needs of a window toolkit. The Win32 window implements it; tests use a fake.
// TForm1 owns no window: it calls these, and the window calls TForm1's event handlers.

#include <string>

#include "app/ControlId.h"

class TForm1View {
 public:
  virtual ~TForm1View() = default;

  /// Folder of the tool's executable, ending with the path separator.
  virtual std::u16string ExeFolder() = 0;

  /// Plain message box: one OK button, no icon, titled with the application title.
  /// Returns when the user has dismissed it.
  virtual void ShowPlainMessage(const std::u16string& text) = 0;
  /// Confirmation message box: one OK button, question icon, titled "確認".
  virtual void ShowConfirmMessage(const std::u16string& text) = 0;

  /// Moves the input focus to the control.
  virtual void FocusControl(TControlId id) = 0;

  /// Closes the window. The window then calls TForm1::FormClose exactly once, either before
  /// returning or from its message loop; every other way of closing (title bar, system menu,
  /// Esc) must call FormClose once as well.
  virtual void Close() = 0;

  /// Outer left and top edge of the window in screen pixels.
  virtual void GetPosition(int& left, int& top) = 0;
  /// Places the window; a position that would hide its title bar may be moved into view.
  virtual void SetPosition(int left, int top) = 0;

  /// Shows LabelM's caption and repaints it at once (the computation runs inside an event).
  virtual void RepaintLabelM() = 0;

  /// Copies the whole model (entries, selections, texts, check marks, LabelM) into the controls.
  virtual void ModelToControls() = 0;
  /// Copies what the user changed in the controls back into the model (a window that keeps the
  /// model current on every change may do nothing here).
  virtual void ControlsToModel() = 0;
};
