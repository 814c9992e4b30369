// The platform seam on POSIX systems: UTF-8 paths, code page 932 through iconv.

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "util/PlatformDetail.h"
#include "util/Text.h"

namespace util {

namespace {

// One converter per direction and thread, opened on first use; iconv_open is far too slow to
// repeat for every line of a file.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  /// Converts all of in, appending to out. On a sequence the target cannot take, calls
  /// onInvalid(in, inLeft, out) which must consume some input and may append a replacement.
  template <typename Replace>
  void Convert(const char* in, std::size_t inLeft, std::string& out, Replace onInvalid) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    while (inLeft > 0) {
      const std::size_t used = out.size();
      out.resize(used + inLeft * 2 + 16);
      char* output = &out[used];
      std::size_t outLeft = out.size() - used;
      const std::size_t result = iconv(handle_, &input, &inLeft, &output, &outLeft);
      const int error = errno;
      out.resize(out.size() - outLeft);
      if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
      onInvalid(input, inLeft, out);
    }
  }

 private:
  iconv_t handle_;
};

constexpr char kCodePage[] = "CP932";

std::string ToNativePath(const std::u16string& path) { return ToUtf8(path); }

bool WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t count = write(fd, data, length);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    data += count;
    length -= static_cast<std::size_t>(count);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

namespace detail {

InputFile::~InputFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool InputFile::Open(const std::u16string& path) {
  if (path.empty() || handle_ >= 0) {
    error_ = ENOENT;
    return false;
  }
  const int fd = open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = static_cast<unsigned long>(errno);
    return false;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    error_ = S_ISDIR(info.st_mode) ? EISDIR : static_cast<unsigned long>(errno);
    close(fd);
    return false;
  }
  handle_ = fd;
  return true;
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = read(static_cast<int>(handle_), buffer, size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error_ = static_cast<unsigned long>(errno);
    return count < 0 ? -1 : static_cast<std::ptrdiff_t>(count);
  }
}

void AppendAnsi(const char* bytes, std::size_t length, std::u16string& out) {
  static thread_local Converter decoder("UTF-16LE", kCodePage);
  // Reused between calls: the loader converts one line at a time.
  static thread_local std::string units;
  units.clear();
  if (decoder.Valid()) {
    decoder.Convert(bytes, length, units,
                    [](char*& input, std::size_t& inLeft, std::string& output) {
                      // An invalid byte (or a lead byte cut off at the end) is one unreadable
                      // character; the bytes after it are read on.
                      ++input;
                      --inLeft;
                      output.append("\xFD\xFF", 2);
                    });
  } else {
    for (std::size_t k = 0; k < length; ++k) units.append("\xFD\xFF", 2);
  }
  const std::size_t start = out.size();
  out.resize(start + units.size() / 2);
  for (std::size_t k = 0; k < units.size() / 2; ++k) {
    out[start + k] = static_cast<char16_t>(static_cast<unsigned char>(units[2 * k]) |
                                           static_cast<unsigned char>(units[2 * k + 1]) << 8);
  }
}

}  // namespace detail

std::string EncodeAnsi(const std::u16string& text) {
  static thread_local Converter encoder(kCodePage, "UTF-16LE");
  std::string units;
  units.reserve(text.size() * 2);
  for (char16_t unit : text) {
    units.push_back(static_cast<char>(unit & 0xFF));
    units.push_back(static_cast<char>(unit >> 8));
  }
  std::string bytes;
  if (!encoder.Valid()) return std::string(text.size(), '?');
  encoder.Convert(units.data(), units.size(), bytes,
                  [](char*& input, std::size_t& inLeft, std::string& output) {
                    // A unit the code page cannot hold becomes "?", as the Windows conversion
                    // writes it (one for each unit of a surrogate pair too).
                    const std::size_t skip = inLeft < 2 ? inLeft : 2;
                    input += skip;
                    inLeft -= skip;
                    output.push_back('?');
                  });
  return bytes;
}

namespace detail {

namespace {

// The GNU form of strerror_r returns the text (maybe a static one), the XSI form fills the buffer.
[[maybe_unused]] const char* ErrorText(const char* returned, const char*) { return returned; }
[[maybe_unused]] const char* ErrorText(int, const char* buffer) { return buffer; }

}  // namespace

ErrorCauseTable ErrorCauses() {
  static constexpr ErrorCause kCauses[] = {
      {EACCES, SaveCause::AccessDenied},    {EROFS, SaveCause::AccessDenied},
      {EPERM, SaveCause::AccessDenied},     {ENOSPC, SaveCause::DiskFull},
      {EDQUOT, SaveCause::DiskFull},        {ETXTBSY, SaveCause::SharingViolation},
      {EBUSY, SaveCause::SharingViolation}, {ENOENT, SaveCause::PathMissing},
      {ENOTDIR, SaveCause::PathMissing},    {ENOMEM, SaveCause::OutOfMemory},
  };
  return {kCauses, sizeof kCauses / sizeof kCauses[0]};
}

std::u16string SystemText(unsigned long code) {
  char buffer[256] = {};
  return FromUtf8(ErrorText(strerror_r(static_cast<int>(code), buffer, sizeof buffer), buffer));
}

}  // namespace detail

bool SaveTextFile(const std::u16string& path, const std::vector<std::u16string>& lines, bool utf8,
                  SaveError* err) {
  if (path.empty()) return detail::Report(err, detail::ErrorFromSystem(ENOENT));
  const std::string target = ToNativePath(path);
  const std::string temporary =
      ToNativePath(detail::TemporaryNameFor(path, static_cast<unsigned long>(getpid())));

  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return detail::Report(err, detail::ErrorFromSystem(static_cast<unsigned long>(errno)));
  // The new file keeps the permissions of the one it replaces.
  struct stat old;
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);

  int error = 0;
  const detail::WriteStop stop =
      detail::WriteTextLines(lines, utf8, [fd, &error](const char* data, std::size_t length) {
        const bool written = WriteAll(fd, data, length);
        if (!written) error = errno != 0 ? errno : ENOSPC;  // a write of 0 bytes: no room
        return written;
      });
  bool written = stop == detail::WriteStop::None;
  if (written && fsync(fd) != 0) {
    error = errno;
    written = false;
  }
  if (close(fd) != 0 && written) {
    error = errno;
    written = false;
  }
  bool replaced = false;
  if (written && detail::ReplaceAllowed()) {
    replaced = rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced) error = errno;
  }
  if (!replaced) {
    unlink(temporary.c_str());
    if (stop == detail::WriteStop::Memory)
      return detail::Report(err, detail::ErrorFromCause(SaveCause::OutOfMemory));
    if (stop == detail::WriteStop::Seam || (written && error == 0))
      return detail::Report(err, detail::ErrorFromCause(detail::SeamCause()));
    return detail::Report(err, detail::ErrorFromSystem(static_cast<unsigned long>(error)));
  }
  // The rename itself reaches the disk with the folder's entry.
  const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return detail::Report(err, SaveError{});
}

bool FileIsPresent(const std::u16string& name) {
  if (name.empty()) return false;
  struct stat info;
  return stat(ToNativePath(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool RemoveFile(const std::u16string& name) {
  if (name.empty()) return false;
  return unlink(ToNativePath(name).c_str()) == 0;
}

bool EscapePressed() {
  const auto& probe = detail::EscapeProbe();
  return probe ? probe() : false;
}

}  // namespace util
