// The platform seam on Windows: wide paths end to end, the system's ANSI code page.

#include <windows.h>

#include "util/PlatformDetail.h"

namespace util {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 texts pass to the wide API as they are");

namespace {

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// Closes the handle when it goes out of scope.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() { Close(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (!Valid()) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, const char* data, std::size_t length) {
  while (length > 0) {
    const DWORD chunk = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    length -= written;
  }
  return true;
}

// Attributes of what name refers to, links followed; INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD TargetAttributes(const std::u16string& name) {
  const DWORD attributes = GetFileAttributesW(Wide(name));
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return attributes;
  // A link reports its own attributes; opening it reaches the target (or fails when dangling).
  ScopedHandle target(CreateFileW(Wide(name), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!target.Valid() || !GetFileInformationByHandle(target.Get(), &info))
    return INVALID_FILE_ATTRIBUTES;
  return info.dwFileAttributes;
}

// Whether another program has the file open without letting it be deleted or replaced.
bool HeldByAnotherProgram(const std::u16string& path) {
  ScopedHandle probe(CreateFileW(Wide(path), DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return !probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

namespace detail {

InputFile::~InputFile() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool InputFile::Open(const std::u16string& path) {
  if (path.empty() || handle_ != -1) {
    error_ = ERROR_FILE_NOT_FOUND;
    return false;
  }
  HANDLE file =
      CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = GetLastError();
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size) {
  DWORD count = 0;
  const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, chunk, &count, nullptr)) {
    error_ = GetLastError();
    return -1;
  }
  return static_cast<std::ptrdiff_t>(count);
}

void AppendAnsi(const char* bytes, std::size_t length, std::u16string& out) {
  if (length == 0) return;
  const int count = static_cast<int>(length);
  const int units = MultiByteToWideChar(CP_ACP, 0, bytes, count, nullptr, 0);
  if (units <= 0) return;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(units));
  MultiByteToWideChar(CP_ACP, 0, bytes, count, reinterpret_cast<wchar_t*>(&out[start]), units);
}

}  // namespace detail

std::string EncodeAnsi(const std::u16string& text) {
  if (text.empty()) return std::string();
  const auto* units = reinterpret_cast<const wchar_t*>(text.data());
  const int count = static_cast<int>(text.size());
  // The system's default character stands for what the code page cannot hold.
  const int size = WideCharToMultiByte(CP_ACP, 0, units, count, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, units, count, &bytes[0], size, nullptr, nullptr);
  return bytes;
}

namespace detail {

ErrorCauseTable ErrorCauses() {
  static constexpr ErrorCause kCauses[] = {
      {ERROR_ACCESS_DENIED, SaveCause::AccessDenied},
      {ERROR_WRITE_PROTECT, SaveCause::AccessDenied},
      {ERROR_DISK_FULL, SaveCause::DiskFull},
      {ERROR_HANDLE_DISK_FULL, SaveCause::DiskFull},
      {ERROR_SHARING_VIOLATION, SaveCause::SharingViolation},
      {ERROR_LOCK_VIOLATION, SaveCause::SharingViolation},
      {ERROR_PATH_NOT_FOUND, SaveCause::PathMissing},
      {ERROR_FILE_NOT_FOUND, SaveCause::PathMissing},
      {ERROR_NOT_ENOUGH_MEMORY, SaveCause::OutOfMemory},
      {ERROR_OUTOFMEMORY, SaveCause::OutOfMemory},
  };
  return {kCauses, sizeof kCauses / sizeof kCauses[0]};
}

std::u16string SystemText(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string result;
  if (length > 0 && text != nullptr) result.assign(reinterpret_cast<char16_t*>(text), length);
  if (text != nullptr) LocalFree(text);
  // The system ends its messages with a line break, which a message box does not need.
  while (!result.empty() &&
         (result.back() == u'\n' || result.back() == u'\r' || result.back() == u' ')) {
    result.pop_back();
  }
  return result;
}

}  // namespace detail

bool SaveTextFile(const std::u16string& path, const std::vector<std::u16string>& lines, bool utf8,
                  SaveError* err) {
  if (path.empty()) return detail::Report(err, detail::ErrorFromSystem(ERROR_PATH_NOT_FOUND));
  // A read-only file is one its owner chose to keep. Windows refuses to move another over it,
  // Wine does not: asked first, the file is kept on both, and the caller tells the user.
  const DWORD target = GetFileAttributesW(Wide(path));
  if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_READONLY))
    return detail::Report(err, detail::ErrorFromSystem(ERROR_ACCESS_DENIED));
  const std::u16string temporary = detail::TemporaryNameFor(path, GetCurrentProcessId());

  ScopedHandle file(CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return detail::Report(err, detail::ErrorFromSystem(GetLastError()));
  DWORD error = ERROR_SUCCESS;
  const detail::WriteStop stop =
      detail::WriteTextLines(lines, utf8, [&file, &error](const char* data, std::size_t length) {
        const bool written = WriteAll(file.Get(), data, length);
        if (!written) error = GetLastError();
        return written;
      });
  bool written = stop == detail::WriteStop::None;
  if (written && !FlushFileBuffers(file.Get())) {
    error = GetLastError();
    written = false;
  }
  if (!file.Close() && written) {
    error = GetLastError();
    written = false;
  }
  bool replaced = false;
  if (written && detail::ReplaceAllowed()) {
    replaced = MoveFileExW(Wide(temporary), Wide(path),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) error = GetLastError();
    // Windows refuses to replace a file another program holds open as "access denied", the
    // word it has for a read-only file too; asking for the file the way a replace does tells
    // the two apart.
    if (!replaced && error == ERROR_ACCESS_DENIED && HeldByAnotherProgram(path))
      error = ERROR_SHARING_VIOLATION;
  }
  if (!replaced) {
    DeleteFileW(Wide(temporary));
    if (stop == detail::WriteStop::Memory)
      return detail::Report(err, detail::ErrorFromCause(SaveCause::OutOfMemory));
    if (stop == detail::WriteStop::Seam || (written && error == ERROR_SUCCESS))
      return detail::Report(err, detail::ErrorFromCause(detail::SeamCause()));
    return detail::Report(err, detail::ErrorFromSystem(error));
  }
  return detail::Report(err, SaveError{});
}

bool FileIsPresent(const std::u16string& name) {
  if (name.empty()) return false;
  const DWORD attributes = TargetAttributes(name);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const std::u16string& name) {
  if (name.empty()) return false;
  return DeleteFileW(Wide(name)) != 0;
}

bool EscapePressed() {
  const auto& probe = detail::EscapeProbe();
  if (probe) return probe();
  return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace util
