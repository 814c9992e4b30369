#include "tools/Drawing.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "exchange/TJGdata.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

bool LoadLines(const std::string& file, std::vector<std::u16string>& lines, std::string& error) {
  util::LoadedText text = util::LoadTextFile(util::FromUtf8(file));
  if (!text.ok) {
    error = "cannot read " + file;
    return false;
  }
  lines.insert(lines.end(), text.lines.begin(), text.lines.end());
  return true;
}

}  // namespace

bool ReadDrawing(const std::vector<std::string>& files, TJGdata& jg, std::string& error) {
  for (const std::string& file : files) {
    if (!util::FileIsPresent(util::FromUtf8(file))) {
      error = "no file " + file;
      return false;
    }
  }
  if (files.size() == 1) {
    if (jg.OpenTempFile(util::FromUtf8(files[0]))) return true;
    error = "cannot read " + files[0];
    return false;
  }
  // The library reads one file per object: several are joined into a scratch file first.
  std::vector<std::u16string> lines;
  for (const std::string& file : files) {
    if (!LoadLines(file, lines, error)) return false;
  }
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  std::string scratch = (dir / "hostsim-drawing-XXXXXX").string();
  int fd = mkstemp(scratch.data());
  if (fd < 0) {
    error = "cannot make a scratch file in " + dir.string();
    return false;
  }
  close(fd);
  bool ok = util::SaveTextFile(util::FromUtf8(scratch), lines, true) &&
            jg.OpenTempFile(util::FromUtf8(scratch));
  std::filesystem::remove(scratch, ec);
  if (!ok) error = "cannot join the files in " + dir.string();
  return ok;
}

bool AppendToDrawing(const std::string& drawing, const std::vector<std::u16string>& lines) {
  std::vector<std::u16string> all;
  std::u16string path = util::FromUtf8(drawing);
  if (util::FileIsPresent(path)) {
    util::LoadedText text = util::LoadTextFile(path);
    if (!text.ok) return false;
    all = std::move(text.lines);
  }
  all.insert(all.end(), lines.begin(), lines.end());
  return util::SaveTextFile(path, all, true);
}

}  // namespace hostsim
