#include "tools/ToolCase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/HostFile.h"
#include "tools/OptionParser.h"
#include "tools/SelectionRecords.h"
#include "util/Text.h"

namespace hostsim {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaseSuffix = ".case";
constexpr const char* kFolderCaseFile = "case.txt";

/// The sections and, in a folder case, the files that stand for them.
struct SectionName {
  const char* Header;
  const char* File;
};
constexpr SectionName kSelection{"[selection]", "selection.txt"};
constexpr SectionName kAnswer{"[answer]", "answer.txt"};
constexpr SectionName kDrawing{"[drawing]", "drawing.txt"};

/// A text file's lines as UTF-8 without CR and without a byte-order mark.
bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  lines.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return true;
}

/// Writes the lines, LF after each, unless the file holds those bytes already (so that a file
/// --update leaves as it was keeps its time too); changed is set when it wrote.
bool WriteLines(const std::string& file, const std::vector<std::string>& lines, bool& changed) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  std::ifstream in(file, std::ios::binary);
  if (in && std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) ==
                bytes) {
    return true;
  }
  in.close();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  changed = true;
  return static_cast<bool>(out);
}

void DropTrailingBlanks(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) {
    lines.pop_back();
  }
}

Expectation* SectionFor(ToolCase& c, const std::string& header) {
  if (header == kSelection.Header) return &c.Selection;
  if (header == kAnswer.Header) return &c.Answer;
  if (header == kDrawing.Header) return &c.Drawing;
  return nullptr;
}

/// One option of hostsim run's environment, checked by the same parser run uses. False, with
/// the reason in error, when key is no such option or its value is not what it takes.
bool AddEnvironmentEntry(ToolCase& c, const std::string& key, const std::string& value,
                         std::string& error) {
  HostEnvironment env;
  OptionParser parser("hostsim run");
  AddEnvironmentOptions(parser, env);
  std::vector<std::string> args{"--" + key};
  if (!value.empty()) args.push_back(value);
  try {
    if (!parser.Parse(args).empty()) {
      error = "'" + key + "' takes no value";
      return false;
    }
  } catch (const UsageError& e) {
    error = e.Message.rfind("unknown option", 0) == 0
                ? "'" + key +
                      "' is not an entry of a case (bat, selection, status, or an environment "
                      "option of hostsim run, such as point, scale, axis)"
                : e.Message;
    return false;
  }
  c.RunOptions.insert(c.RunOptions.end(), args.begin(), args.end());
  return true;
}

/// The head entries that are meant to be given again: each point is one more indicated point.
bool EntryRepeats(const std::string& key) { return key == "point"; }

/// One line of the head: "key value". seen holds the line of each entry given so far, so that
/// a second "scale" is refused rather than taken in place of the first.
bool ReadHeadLine(ToolCase& c, const std::string& line, const fs::path& folder,
                  std::map<std::string, std::size_t>& seen, std::size_t lineNumber,
                  std::string& error) {
  std::size_t keyEnd = line.find_first_of(" \t");
  std::string key = line.substr(0, keyEnd);
  const auto first = seen.emplace(key, lineNumber).first;
  if (first->second != lineNumber && !EntryRepeats(key)) {
    error = "'" + key + "' is given again (first on line " + std::to_string(first->second) +
            "): give it once";
    return false;
  }
  std::string value;
  if (keyEnd != std::string::npos) {
    std::size_t start = line.find_first_not_of(" \t", keyEnd);
    std::size_t end = line.find_last_not_of(" \t");
    if (start != std::string::npos) value = line.substr(start, end + 1 - start);
  }
  if (key == "bat" || key == "selection") {
    if (value.empty()) {
      error = "'" + key + "' takes a file name";
      return false;
    }
    if (key == "bat") c.Bat = value;
    if (key == "selection") c.SelectionFile = (folder / value).string();
    return true;
  }
  if (key == "status") {
    if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kExitRefused) {
      error = "'status' takes 0 or 1, not '" + value +
              "' (2 is hostsim's own refusal of a run, which no case passes with)";
      return false;
    }
    c.Status = value[0] - '0';
    return true;
  }
  return AddEnvironmentEntry(c, key, value, error);
}

/// The head and the sections of a case's text.
bool ReadCaseLines(ToolCase& c, const std::vector<std::string>& lines, const fs::path& folder,
                   std::string& error) {
  Expectation* section = nullptr;
  std::map<std::string, std::size_t> seen;  // each head entry's first line
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = c.File + ":" + std::to_string(n + 1) + ": ";
    // In the head a "[" starts a section; within a section only a section's own header does,
    // so that any line of an answer or a drawing may stand there.
    Expectation* next = SectionFor(c, line);
    if (next == nullptr && section == nullptr && !line.empty() && line[0] == '[') {
      error = where + "'" + line + "' is no section (they are [selection], [answer], [drawing])";
      return false;
    }
    if (next != nullptr) {
      section = next;
      if (section->Given) {
        error = where + line + " is given twice";
        return false;
      }
      section->Given = true;
      section->FirstLine = n + 2;
      continue;
    }
    if (section != nullptr) {
      section->Lines.push_back(line);
      continue;
    }
    c.Head.push_back(line);
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    std::string problem;
    if (!ReadHeadLine(c, line, folder, seen, n + 1, problem)) {
      error = where + problem;
      return false;
    }
  }
  for (Expectation* e : {&c.Selection, &c.Answer, &c.Drawing}) DropTrailingBlanks(e->Lines);
  return true;
}

/// The [selection] section's lines checked as the host's records, as hostsim run checks a
/// selection file, so that a typo is named at its line of the case rather than in the copy
/// the run is given.
bool CheckSelectionSection(const ToolCase& c, std::string& error) {
  for (std::size_t k = 0; k < c.Selection.Lines.size(); ++k) {
    const std::string& line = c.Selection.Lines[k];
    const std::string problem = SelectionRecordProblem(util::FromUtf8(line));
    if (problem.empty()) continue;
    error =
        c.File + ":" + std::to_string(c.Selection.FirstLine + k) + ": '" + line + "': " + problem;
    return false;
  }
  return true;
}

/// A folder case's files that stand for its sections.
bool ReadSectionFiles(ToolCase& c, const fs::path& folder, std::string& error) {
  for (const SectionName& s : {kSelection, kAnswer, kDrawing}) {
    const fs::path file = folder / s.File;
    if (!fs::exists(file)) continue;
    if (std::string(s.File) == kSelection.File) {
      if (c.Selection.Given || !c.SelectionFile.empty()) {
        error = c.File + ": the selection is given twice (" + file.string() + " and the case)";
        return false;
      }
      c.SelectionFile = file.string();
      continue;
    }
    Expectation& e = std::string(s.File) == kAnswer.File ? c.Answer : c.Drawing;
    if (e.Given) {
      error = c.File + ": " + s.Header + " is given twice (" + file.string() + " and the case)";
      return false;
    }
    e.Given = true;
    e.File = file.string();
    if (!ReadLines(e.File, e.Lines)) {
      error = "cannot read " + e.File;
      return false;
    }
    DropTrailingBlanks(e.Lines);
  }
  return true;
}

}  // namespace

bool ReadToolCase(const std::string& path, ToolCase& c, std::string& error) {
  c = ToolCase();
  std::error_code ec;
  const bool inFolder = fs::is_directory(path, ec);
  fs::path file = inFolder ? fs::path(path) / kFolderCaseFile : fs::path(path);
  fs::path folder = file.parent_path();
  c.File = file.string();
  fs::path named = inFolder ? fs::path(path) : file;
  if (inFolder && !named.has_filename()) named = named.parent_path();
  c.Name = inFolder ? named.filename().string() : file.stem().string();
  std::vector<std::string> lines;
  if (!ReadLines(c.File, lines)) {
    error = "cannot read the case " + c.File;
    return false;
  }
  if (!ReadCaseLines(c, lines, folder, error) || !CheckSelectionSection(c, error)) return false;
  if (inFolder && !ReadSectionFiles(c, folder, error)) return false;
  if (c.Selection.Given && !c.SelectionFile.empty()) {
    error = c.File + ": the selection is given twice ([selection] and 'selection')";
    return false;
  }
  if (c.Bat.empty()) {
    error = c.File + ": 'bat NAME.BAT' is needed: the BAT the host starts";
    return false;
  }
  return true;
}

std::vector<std::string> FindToolCases(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec) || fs::exists(fs::path(path) / kFolderCaseFile, ec)) {
    return {path};
  }
  std::vector<std::string> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
    const fs::path& p = entry.path();
    if ((entry.is_regular_file() && p.extension() == kCaseSuffix) ||
        (entry.is_directory() && fs::exists(p / kFolderCaseFile))) {
      cases.push_back(p.string());
    }
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

namespace {

/// The case file again: its head, its selection section, and the expectations given.
std::vector<std::string> CaseText(const ToolCase& c, const Expectation& answer,
                                  const Expectation& drawing) {
  std::vector<std::string> text = c.Head;
  DropTrailingBlanks(text);
  auto section = [&text](const char* header, const Expectation& e) {
    if (!e.Given || !e.File.empty()) return;
    text.push_back(header);
    text.insert(text.end(), e.Lines.begin(), e.Lines.end());
  };
  section(kSelection.Header, c.Selection);
  section(kAnswer.Header, answer);
  section(kDrawing.Header, drawing);
  return text;
}

}  // namespace

bool WriteExpectations(const ToolCase& c, const std::vector<std::string>& answer,
                       const std::vector<std::string>& drawing, bool& changed, std::string& error) {
  changed = false;
  const bool neither = !c.Answer.Given && !c.Drawing.Given;
  const std::string folder = fs::path(c.File).parent_path().string();
  const bool inFolder = fs::path(c.File).filename() == kFolderCaseFile;
  Expectation a = c.Answer, d = c.Drawing;
  if (neither) {
    a.Given = d.Given = true;
    if (inFolder) {
      a.File = (fs::path(folder) / kAnswer.File).string();
      d.File = (fs::path(folder) / kDrawing.File).string();
    }
  }
  a.Lines = answer;
  d.Lines = drawing;
  bool sectionsChanged = false;
  for (const Expectation* e : {&a, &d}) {
    if (!e->Given) continue;
    if (e->File.empty()) {
      sectionsChanged = true;
    } else if (!WriteLines(e->File, e->Lines, changed)) {
      error = "cannot write " + e->File;
      return false;
    }
  }
  if (sectionsChanged && !WriteLines(c.File, CaseText(c, a, d), changed)) {
    error = "cannot write " + c.File;
    return false;
  }
  return true;
}

}  // namespace hostsim
