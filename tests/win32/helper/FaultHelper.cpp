// What the black-box tests need of Windows beside the tool itself, as another program would do
// it:
//   FaultHelper hold <file> <seconds>  opens the file with no sharing at all, says "held" on
//                                      stdout, keeps it open that long, then ends
//   FaultHelper box <title>            waits (30 s at most) for a message box of that title and
//                                      prints its text as UTF-8; exit code 1 when none came

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

int Hold(const wchar_t* path, const wchar_t* seconds) {
  HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open: error %lu\n", GetLastError());
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::wcstoul(seconds, nullptr, 10) * 1000));
  CloseHandle(file);
  return 0;
}

int BoxText(const wchar_t* title) {
  for (int tries = 0; tries < 300; ++tries) {
    HWND box = FindWindowW(L"#32770", title);
    HWND text = box ? GetDlgItem(box, kMessageBoxTextId) : nullptr;
    if (text && IsWindowVisible(box)) {
      std::wstring units(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
      units.resize(static_cast<std::size_t>(
          GetWindowTextW(text, units.data(), static_cast<int>(units.size()))));
      const int size = WideCharToMultiByte(CP_UTF8, 0, units.data(), static_cast<int>(units.size()),
                                           nullptr, 0, nullptr, nullptr);
      std::string bytes(static_cast<std::size_t>(size), '\0');
      WideCharToMultiByte(CP_UTF8, 0, units.data(), static_cast<int>(units.size()), bytes.data(),
                          size, nullptr, nullptr);
      _setmode(_fileno(stdout), _O_BINARY);
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
      return 0;
    }
    Sleep(100);
  }
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 4 && std::wcscmp(argv[1], L"hold") == 0) return Hold(argv[2], argv[3]);
  if (argc == 3 && std::wcscmp(argv[1], L"box") == 0) return BoxText(argv[2]);
  std::fprintf(stderr, "usage: FaultHelper hold <file> <seconds> | box <title>\n");
  return 2;
}
