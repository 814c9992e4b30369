#pragma once
// The options dialog on the Win32 API. It shows TForm1's controls as FormLayout() describes them,
// keeps TForm1's model current on every change, and calls TForm1's event handlers; it decides
// nothing itself.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/FormLayout.h"
#include "app/FormView.h"
#include "app/win32/DialogKeys.h"
#include "app/win32/WinHelpers.h"

class TForm1;

class TForm1Window : public TForm1View {
 public:
  TForm1Window();
  ~TForm1Window() override;
  TForm1Window(const TForm1Window&) = delete;
  TForm1Window& operator=(const TForm1Window&) = delete;

  /// Creates the hidden window with every control, showing the form's model; false, with no
  /// window left and the form not called, when Windows refuses the window or any control.
  bool Create(TForm1& form);
  /// Runs the show event and, unless it closed the dialog, shows the window and focuses the first
  /// control of the tab order.
  void Show(int showCommand);
  /// Once the close event has run (both files written, every box of it dismissed), ends the
  /// process with `exitCode` at once instead of destroying the window and its controls one by
  /// one, which is most of what a closing dialog costs under Wine. For the program, whose only
  /// window this is; without it the window is destroyed and the message loop ends.
  void EndProcessAfterClose(int exitCode);

  HWND Handle() const { return window_; }
  /// Whether the window exists (false once it has closed).
  bool IsOpen() const;
  /// The window of a control of the layout (for a radio group, its frame).
  HWND Control(TControlId id) const;
  /// The radio button of entry `index` of a radio group; null when there is none.
  HWND RadioButton(TControlId group, int index) const;

  // TForm1View
  std::u16string ExeFolder() override;
  void ShowPlainMessage(const std::u16string& text) override;
  void ShowConfirmMessage(const std::u16string& text) override;
  void FocusControl(TControlId id) override;
  void Close() override;
  void GetPosition(int& left, int& top) override;
  void SetPosition(int left, int top) override;
  void RepaintLabelM() override;
  void ModelToControls() override;
  void ControlsToModel() override;

 protected:
  /// The one place where a message box appears; tests replace it to see what would be shown.
  virtual int MessageBoxCall(HWND owner, const std::wstring& text, const std::wstring& title,
                             UINT type);
  /// The one place where a window is created (the dialog, each control, each radio button);
  /// tests replace it to see one refused.
  virtual HWND CreateWindowCall(const win::WindowRequest& request);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code);
  HBRUSH OnControlColor(HDC dc, HWND control);
  // Where the controls made so far lie, by parent.
  using PlacedControls = std::map<HWND, std::vector<RECT>>;
  // A control drawn on a colour of its own.
  struct OwnBackground {
    COLORREF Colour;
    HBRUSH Brush;
  };
  static COLORREF ToColour(TRgb rgb) { return RGB(rgb.R, rgb.G, rgb.B); }

  bool CreateControls(HINSTANCE instance);
  bool CreateControl(const TControlLayout& row, PlacedControls& placed, HINSTANCE instance);
  HFONT RowFont(const TControlLayout& row);
  SIZE FitLabel(const TControlLayout& row, const std::vector<RECT>& others, const RECT& bounds,
                HFONT& font);
  bool SetUpControl(const TControlLayout& row, HWND control, HFONT font, int height,
                    HINSTANCE instance);
  bool CreateRadioButtons(TControlId group, HWND frame, HINSTANCE instance);
  HBRUSH BackgroundBrush(HWND control) const;
  void RadioToModel(TControlId group);
  void CloseNow();
  void DiscardUnfinished();

  TForm1* form_ = nullptr;
  HWND window_ = nullptr;
  HWND lastFocus_ = nullptr;  // restored when the window is activated again
  bool closing_ = false;
  bool endProcessAfterClose_ = false;
  int exitCode_ = 0;
  bool copyingModel_ = false;  // the notifications caused by ModelToControls change nothing
  std::map<TControlId, HWND> controls_;
  std::map<TControlId, std::vector<HWND>> radioButtons_;
  win::DefaultButtonLook defaultButton_;
  win::ScopedGdi<HFONT> formFont_;
  std::vector<HFONT> ownFonts_;  // fonts of single labels, deleted with the window
  win::ScopedGdi<HBRUSH> formBrush_;
  COLORREF formColour_ = 0;
  std::map<HWND, OwnBackground> backgrounds_;  // the controls whose row gives their own colour
  std::vector<HBRUSH> ownBrushes_;             // their brushes, deleted with the window
};
