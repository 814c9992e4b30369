#include "tools/SelectionFile.h"

#include <fstream>
#include <iterator>

#include "tools/SelectionRecords.h"
#include "tools/Utf8Bytes.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

/// The bytes split at CR LF, lone CR and lone LF; a final line break adds no empty line. (Both
/// encodings keep CR and LF out of their multi-byte characters.)
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] != '\r' && bytes[k] != '\n') continue;
    lines.push_back(bytes.substr(start, k - start));
    if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') ++k;
    start = k + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

std::string LineError(const std::string& file, std::size_t line, const char* what) {
  return file + ": line " + std::to_string(line) + " " + what;
}

/// The first line that is none of the host's records, named with what was expected; false
/// when there is one.
bool CheckRecords(const std::string& file, const std::vector<std::u16string>& lines,
                  std::string& error) {
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string problem = SelectionRecordProblem(lines[n]);
    if (problem.empty()) continue;
    error =
        file + ": line " + std::to_string(n + 1) + " '" + util::ToUtf8(lines[n]) + "': " + problem;
    return false;
  }
  return true;
}

/// The lines of the file in the encoding its bytes are in, or false with error.
bool DecodeSelection(const std::string& file, std::vector<std::u16string>& lines,
                     std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in || in.bad()) {
    error = "cannot read the selection " + file;
    return false;
  }
  lines.clear();
  const bool marked = bytes.rfind(kUtf8Mark, 0) == 0;
  if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0) {
    util::LoadedText text = util::LoadTextFile(util::FromUtf8(file));
    lines = std::move(text.Lines);
    return text.Ok;
  }
  if (marked) bytes.erase(0, 3);
  const bool utf8 = marked || IsUtf8(bytes);
  std::vector<std::string> raw = SplitLines(bytes);
  for (std::size_t n = 0; n < raw.size(); ++n) {
    if (utf8) {
      if (!IsUtf8(raw[n])) {
        error = LineError(file, n + 1, "is not UTF-8, though the file starts with its mark");
        return false;
      }
      lines.push_back(util::FromUtf8(raw[n]));
      continue;
    }
    std::u16string text = util::DecodeAnsi(raw[n]);
    if (text.find(u'\xFFFD') != std::u16string::npos) {
      error = LineError(file, n + 1, "holds bytes that are neither UTF-8 nor code page 932");
      return false;
    }
    lines.push_back(std::move(text));
  }
  return true;
}

}  // namespace

bool ReadSelectionFile(const std::string& file, std::vector<std::u16string>& lines,
                       std::string& error, SelectionCheck check) {
  if (!DecodeSelection(file, lines, error)) return false;
  return check == SelectionCheck::AsGiven || CheckRecords(file, lines, error);
}

}  // namespace hostsim
