/*
 * Joins the lines of several exchange files and loads them as one drawing, and also extends a
 * drawing file kept on disk. ReadDrawing sorts each file into host file or answer, drops the
 * answers' control records, and remembers the line range of a host piece whose selection an answer
 * deletes. After the joined load, those line ranges are turned into entity positions by loading
 * prefixes of the same lines.
 */
#include "tools/Drawing.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "exchange/TJGdata.h"
#include "tools/Answer.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// Lines of a host's file, and the lines of the joined drawing they became.
struct HostPiece {
  // Indexes into the joined lines, End being one past the last.
  std::size_t First = 0, End = 0;
};

/// The library reads one file per object: lines are joined into a scratch file first.
bool ReadLines(const std::vector<std::u16string>& lines, TJGdata& jg, std::string& error) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  std::string scratch = (dir / "hostsim-drawing-XXXXXX").string();
  // mkstemp replaces the X's in place and creates the file, so scratch holds the real name only
  // after this call. The descriptor is closed at once because saving and loading go by name.
  int fd = mkstemp(scratch.data());
  if (fd < 0) {
    error = "cannot make a scratch file in " + dir.string();
    return false;
  }
  close(fd);
  bool ok = util::SaveTextFile(util::FromUtf8(scratch), lines, true) &&
            jg.OpenTempFile(util::FromUtf8(scratch));
  // Runs whether or not the load worked, so that no scratch file stays behind.
  std::filesystem::remove(scratch, ec);
  if (!ok) error = "cannot join the files in " + dir.string();
  return ok;
}

/// How many entities the first n joined lines hold.
bool EntitiesIn(const std::vector<std::u16string>& lines, std::size_t n, int& count,
                std::string& error) {
  // A fresh TJGdata loads just this prefix, so the caller's drawing is untouched. Each call writes
  // and reads a scratch file of its own.
  TJGdata jg;
  if (!ReadLines(std::vector<std::u16string>(lines.begin(), lines.begin() + n), jg, error)) {
    return false;
  }
  count = jg.EntN;
  return true;
}

/// Marks the entities of the host pieces whose selection a later answer deleted.
bool MarkDeleted(const std::vector<std::u16string>& lines, const std::vector<HostPiece>& pieces,
                 int total, std::vector<bool>& deleted, std::string& error) {
  deleted.assign(static_cast<std::size_t>(total), false);
  for (const HostPiece& piece : pieces) {
    // The counts before and after the piece bound its entities: with 5 entities up to First and 8
    // up to End, positions 5, 6 and 7 are marked.
    int from = 0, to = 0;
    if (!EntitiesIn(lines, piece.First, from, error) || !EntitiesIn(lines, piece.End, to, error)) {
      return false;
    }
    for (int k = from; k < to && k < total; ++k) deleted[static_cast<std::size_t>(k)] = true;
  }
  return true;
}

}  // namespace

bool ReadDrawing(const std::vector<std::string>& files, TJGdata& jg, std::string& error,
                 DrawingNotes* notes) {
  std::vector<std::u16string> lines;
  std::vector<HostPiece> deletedPieces;
  HostPiece lastHost;
  bool haveHost = false, controlled = false, afterHost = false;
  for (const std::string& file : files) {
    util::LoadedText text = util::LoadTextFile(util::FromUtf8(file));
    if (!text.Ok) {
      error = (util::FileIsPresent(util::FromUtf8(file)) ? "cannot read " : "no file ") + file;
      return false;
    }
    if (!afterHost && !text.Lines.empty() && text.Lines[0] == u"hq" && text.Lines.size() > 1) {
      // Must be taken before the insert below, while lines.size() is still the piece's first
      // index.
      lastHost = {lines.size(), lines.size() + text.Lines.size()};
      haveHost = afterHost = true;
      lines.insert(lines.end(), text.Lines.begin(), text.Lines.end());
      continue;
    }
    afterHost = false;
    AnswerControl control = ReadAnswerControl(text.Lines);
    if (notes != nullptr) notes->NotExecuted = control.NotExecuted;
    // Fewer drawn lines than read means that control records were taken out, so the file itself
    // can no longer be loaded as it stands.
    controlled = controlled || control.Drawn.size() != text.Lines.size();
    if (control.DeleteSelection && haveHost) deletedPieces.push_back(lastHost);
    if (notes != nullptr) {
      for (const std::string& line : DescribeControl(control)) {
        notes->Shown.push_back(file + ": " + line);
      }
    }
    lines.insert(lines.end(), control.Drawn.begin(), control.Drawn.end());
  }
  // A single file without control records needs no joining and is loaded directly.
  if (files.size() == 1 && !controlled) {
    if (jg.OpenTempFile(util::FromUtf8(files[0]))) return true;
    error = "cannot read " + files[0];
    return false;
  }
  if (!ReadLines(lines, jg, error)) return false;
  // Deleted entities stay in jg and are only marked in the notes; a caller that passes no notes
  // gets them unmarked.
  if (notes != nullptr && !deletedPieces.empty()) {
    return MarkDeleted(lines, deletedPieces, jg.EntN, notes->Deleted, error);
  }
  return true;
}

bool AppendToDrawing(const std::string& drawing, const std::vector<std::u16string>& lines) {
  std::vector<std::u16string> all;
  std::u16string path = util::FromUtf8(drawing);
  if (util::FileIsPresent(path)) {
    util::LoadedText text = util::LoadTextFile(path);
    // Stops before the save, since going on would replace the existing drawing with the new lines
    // alone.
    if (!text.Ok) return false;
    all = std::move(text.Lines);
  }
  all.insert(all.end(), lines.begin(), lines.end());
  return util::SaveTextFile(path, all, true);
}

}  // namespace hostsim
