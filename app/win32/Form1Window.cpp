#include "app/win32/Form1Window.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/Unit1.h"
#include "app/win32/ControlIds.h"
#include "app/win32/DialogKeys.h"
#include "app/win32/LastResort.h"
#include "app/win32/PanelWindow.h"
#include "app/win32/Resource.h"
#include "app/win32/StepMarks.h"
#include "app/win32/WindowPlacement.h"

namespace {

const wchar_t kFormClass[] = L"qv42Form1";
const wchar_t kConfirmTitle[] = L"確認";

// Fixed single border, system menu and minimise, no maximise: the layout is in fixed pixels.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// The dialog is the tool's main window and carries its own taskbar button.
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW;

}  // namespace

TForm1Window::TForm1Window() = default;

TForm1Window::~TForm1Window() {
  // The form may already be gone: nothing may reach it from here on.
  form_ = nullptr;
  closing_ = true;
  if (IsOpen()) DestroyWindow(window_);
  for (HFONT font : ownFonts_) DeleteObject(font);
  for (HBRUSH brush : ownBrushes_) DeleteObject(brush);
}

bool TForm1Window::Create(TForm1& form) {
  form_ = &form;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  if (!win::RegisterPanelClass(instance)) return false;

  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof(formClass);
  if (!GetClassInfoExW(instance, kFormClass, &formClass)) {
    formClass.lpfnWndProc = WindowProc;
    formClass.hInstance = instance;
    formClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QV42));
    formClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QV42),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
    formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    formClass.lpszClassName = kFormClass;
    if (!RegisterClassExW(&formClass)) return false;
  }

  const TFormFrame& frame = FormFrame();
  formColour_ = ToColour(frame.Background);
  formBrush_.Reset(CreateSolidBrush(formColour_));
  formFont_.Reset(win::MakeFont(frame.FontName, frame.FontHeight, DEFAULT_CHARSET));

  RECT outer{0, 0, frame.ClientWidth, frame.ClientHeight};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  // Designed at 0, 0; the show event moves it to the saved place.
  win::WindowRequest request;
  request.ExStyle = kFormExStyle;
  request.ClassName = kFormClass;
  request.Text = win::ToWide(frame.Caption);
  request.Style = kFormStyle;
  request.Place = RECT{0, 0, outer.right - outer.left, outer.bottom - outer.top};
  request.Instance = instance;
  request.Param = this;
  if (!CreateWindowCall(request)) return false;
  win::MarkStep("window");
  if (!CreateControls(instance)) {
    DiscardUnfinished();
    return false;
  }
  win::MarkStep("controls");
  defaultButton_.Manage(Control(TControlId::Button1),
                        {Control(TControlId::Button1), Control(TControlId::Button2)});
  win::LeaveDialogKeysToDialog(Control(TControlId::Memo1));
  ModelToControls();
  win::MarkStep("values");
  return true;
}

void TForm1Window::DiscardUnfinished() {
  // The form has not been shown: its close event must not run for a window that never opened.
  closing_ = true;
  DestroyWindow(window_);
  controls_.clear();
  radioButtons_.clear();
  backgrounds_.clear();
}

void TForm1Window::Show(int showCommand) {
  if (!form_ || !IsOpen()) return;
  form_->FormShow();
  win::MarkStep("show-event");
  if (!IsOpen()) return;  // refused: the show event has closed the dialog
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) SetFocus(first);
  win::MarkStep("shown");
}

void TForm1Window::EndProcessAfterClose(int exitCode) {
  endProcessAfterClose_ = true;
  exitCode_ = exitCode;
}

bool TForm1Window::IsOpen() const { return window_ && IsWindow(window_); }

HWND TForm1Window::Control(TControlId id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

HWND TForm1Window::RadioButton(TControlId group, int index) const {
  const auto found = radioButtons_.find(group);
  if (found == radioButtons_.end() || index < 0 || index >= static_cast<int>(found->second.size()))
    return nullptr;
  return found->second[static_cast<size_t>(index)];
}

std::u16string TForm1Window::ExeFolder() { return win::ModuleFolder(); }

HWND TForm1Window::CreateWindowCall(const win::WindowRequest& request) {
  return win::CreateWindowFor(request);
}

int TForm1Window::MessageBoxCall(HWND owner, const std::wstring& text, const std::wstring& title,
                                 UINT type) {
  return MessageBoxW(owner, text.c_str(), title.c_str(), type);
}

void TForm1Window::ShowPlainMessage(const std::u16string& text) {
  // Before the dialog is shown (the refusal at start) the box stands on its own.
  HWND owner = IsOpen() && IsWindowVisible(window_) ? window_ : nullptr;
  MessageBoxCall(owner, win::ToWide(text), win::ToWide(FormFrame().Caption), MB_OK);
}

void TForm1Window::ShowConfirmMessage(const std::u16string& text) {
  HWND owner = IsOpen() && IsWindowVisible(window_) ? window_ : nullptr;
  MessageBoxCall(owner, win::ToWide(text), kConfirmTitle, MB_OK | MB_ICONQUESTION);
}

void TForm1Window::FocusControl(TControlId id) {
  HWND target = Control(id);
  const auto group = radioButtons_.find(id);
  if (group != radioButtons_.end() && !group->second.empty()) {
    const auto checked =
        std::find_if(group->second.begin(), group->second.end(), win::BtnIsChecked);
    target = checked != group->second.end() ? *checked : group->second.front();
  }
  if (!target) return;
  SetFocus(target);
  // As when Tab enters it: the whole value is selected, so typing replaces it.
  if (ControlLayout(id).Kind == TControlKind::Edit) win::EditSelectAll(target);
}

void TForm1Window::Close() { CloseNow(); }

void TForm1Window::CloseNow() {
  if (closing_ || !IsOpen()) return;
  closing_ = true;
  win::MarkStep("close");
  // The close event runs while the dialog is still on the screen: the computation shows its
  // progress in LabelM and its message boxes have their owner.
  if (form_) form_->FormClose();
  win::MarkStep("close-event");
  if (endProcessAfterClose_) {
    // Nothing is pending: the close event has written and closed both files and waited for
    // its boxes, and no other thread runs. The system takes the windows away with the process.
    win::MarkStep("end");
    ExitProcess(static_cast<UINT>(exitCode_));
  }
  DestroyWindow(window_);
  win::MarkStep("destroyed");
}

void TForm1Window::GetPosition(int& left, int& top) {
  RECT rect{};
  GetWindowRect(window_, &rect);
  left = rect.left;
  top = rect.top;
}

void TForm1Window::SetPosition(int left, int top) {
  RECT rect{};
  GetWindowRect(window_, &rect);
  const int titleHeight = GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION);
  const win::ScreenPoint place =
      win::VisiblePosition({left, top}, rect.right - rect.left, rect.bottom - rect.top, titleHeight,
                           win::MonitorWorkAreas());
  SetWindowPos(window_, nullptr, place.X, place.Y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1Window::RepaintLabelM() {
  HWND label = Control(TControlId::LabelM);
  if (!form_ || !label) return;
  win::SetText(label, form_->LabelM.Caption);
  // The computation runs inside an event handler, so no paint message would arrive before it ends.
  UpdateWindow(label);
}

void TForm1Window::OnCommand(int id, int code) {
  if (!form_ || copyingModel_ || closing_) return;
  switch (id) {
    case IDC_BUTTON1:  // also Enter, from the message loop
      if (code == BN_CLICKED) form_->Button1Click();
      return;
    case IDC_BUTTON2:  // also Esc
      if (code == BN_CLICKED) form_->Button2Click();
      return;
    default:
      break;
  }
  // A radio button also reports a click when it merely gains the focus: read the marks.
  const TControlId group = RadioGroupOfCommand(id);
  if (group != TControlId::None) {
    if (code == BN_CLICKED) RadioToModel(group);
    return;
  }
  // An input control: the model member its row binds follows its change.
  const TInputControl* input = InputOfCommand(id);
  if (!input) return;
  HWND control = Control(input->Id);
  const TControlMember& member = input->Member;
  switch (input->Kind) {
    case TControlKind::Edit:
      if (code == EN_CHANGE) (form_->*member.Edit).Text = win::GetText(control);
      break;
    case TControlKind::ComboList:
      if (code == CBN_SELCHANGE)
        (form_->*member.Combo).ItemIndex = win::CbGetCurrentSelection(control);
      break;
    case TControlKind::CheckBox:
      if (code == BN_CLICKED) (form_->*member.Check).Checked = win::BtnIsChecked(control);
      break;
    default:  // a radio group's frame: its buttons report above
      break;
  }
}

HBRUSH TForm1Window::OnControlColor(HDC dc, HWND control) {
  // A read-only edit asks like a label does.
  const auto own = backgrounds_.find(control);
  if (own != backgrounds_.end()) {
    SetBkColor(dc, own->second.Colour);
    return own->second.Brush;
  }
  SetBkColor(dc, formColour_);
  return formBrush_.Get();
}

HBRUSH TForm1Window::BackgroundBrush(HWND control) const {
  const auto own = backgrounds_.find(control);
  return own != backgrounds_.end() ? own->second.Brush : formBrush_.Get();
}

LRESULT CALLBACK TForm1Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win::CallbackGuard(win::callback::kForm, LRESULT{0}, [&] {
    if (message == WM_NCCREATE) {
      auto* self =
          static_cast<TForm1Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TForm1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
  });
}

LRESULT TForm1Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(
          OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, formBrush_.Get());
      return 1;
    }
    case DM_GETDEFID:
      // Enter presses the focused push button when it looks default, and OK otherwise.
      return MAKELRESULT(IDC_BUTTON1, DC_HASDEFID);
    case WM_ACTIVATE:
      // A plain window forgets which control had the focus when another window comes in front.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        HWND focus = lastFocus_ && IsWindow(lastFocus_)
                         ? lastFocus_
                         : GetNextDlgTabItem(window_, nullptr, FALSE);
        if (focus) {
          SetFocus(focus);
          return 0;
        }
      }
      break;
    case WM_CLOSE:  // title bar, system menu, Alt+F4, or handed on by a container: no OK
      CloseNow();
      return 0;
    case WM_DESTROY:
      // Destroyed without being closed (the session ends): the form still hears of it once.
      if (!closing_) {
        closing_ = true;
        if (form_) form_->FormClose();
      }
      return 0;
    case WM_NCDESTROY: {
      HWND window = window_;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}
