#include "app/win32/PanelWindow.h"

#include <commctrl.h>

#include "app/win32/LastResort.h"

namespace win {

namespace {

// Messages a container receives on behalf of its children and owes to the form.
bool IsChildNotification(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return true;
    default:
      return false;
  }
}

HBRUSH Background(HWND window) {
  return reinterpret_cast<HBRUSH>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FillWithBackground(HWND window, HDC dc) {
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &client, Background(window));
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallbackGuard(callback::kPanel, LRESULT{0}, [&]() -> LRESULT {
    if (IsChildNotification(message))
      return SendMessageW(GetParent(window), message, wParam, lParam);
    switch (message) {
      case WM_CLOSE:
        // A multi-line edit sends its parent WM_CLOSE on Esc. A container never closes by itself
        // (its controls would vanish and leave the dialog open): the close is the dialog's.
        return SendMessageW(GetParent(window), WM_CLOSE, 0, 0);
      case WM_ERASEBKGND:
        FillWithBackground(window, reinterpret_cast<HDC>(wParam));
        return 1;
      case WM_PAINT: {
        // GDI primitives only (FillRect above, DrawEdge here): with GDI scaling Windows draws them
        // at the screen's resolution; a bitmap or an off-screen buffer would be stretched instead.
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
      }
      default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
  });
}

LRESULT CALLBACK GroupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR background) {
  return CallbackGuard(callback::kGroup, LRESULT{0}, [&]() -> LRESULT {
    if (IsChildNotification(message) && reinterpret_cast<HWND>(lParam) != window) {
      return SendMessageW(GetParent(window), message, wParam, lParam);
    }
    if (message == WM_CLOSE) return SendMessageW(GetParent(window), WM_CLOSE, 0, 0);
    if (message == WM_ERASEBKGND) {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, reinterpret_cast<HBRUSH>(background));
      return 1;
    }
    return DefSubclassProc(window, message, wParam, lParam);
  });
}

}  // namespace

bool RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(instance, kPanelClass, &existing)) return true;
  WNDCLASSEXW panelClass{};
  panelClass.cbSize = sizeof(panelClass);
  panelClass.lpfnWndProc = PanelProc;
  panelClass.hInstance = instance;
  panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panelClass.lpszClassName = kPanelClass;
  return RegisterClassExW(&panelClass) != 0;
}

void SetPanelBackground(HWND panel, HBRUSH background) {
  SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(background));
}

void MakeGroupContainer(HWND groupBox, HBRUSH background) {
  SetWindowLongPtrW(groupBox, GWL_EXSTYLE,
                    GetWindowLongPtrW(groupBox, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  SetWindowSubclass(groupBox, GroupProc, 1, reinterpret_cast<DWORD_PTR>(background));
}

}  // namespace win
