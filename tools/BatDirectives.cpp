#include "tools/BatDirectives.h"

#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// The host looks for a directive's "#" only this far into a line.
constexpr std::size_t kDirectiveColumn = 10;

bool Has(const std::vector<std::string>& directives, const std::string& name) {
  for (const std::string& d : directives) {
    if (d == name) return true;
  }
  return false;
}

}  // namespace

bool ReadBatDirectives(const std::string& batFile, std::vector<std::string>& directives) {
  util::LoadedText text = util::LoadTextFile(util::FromUtf8(batFile));
  if (!text.ok) return false;
  for (const std::u16string& line : text.lines) {
    std::size_t hash = line.find(u'#');
    if (hash == std::u16string::npos) continue;
    if (util::EncodeAnsi(line.substr(0, hash)).size() >= kDirectiveColumn) continue;
    std::u16string rest = line.substr(hash + 1);
    std::size_t end = rest.find_first_of(u" \t");
    std::string name = util::ToUtf8(rest.substr(0, end));
    if (name.empty()) continue;
    directives.push_back(name);
    if (name == "e") break;
  }
  return true;
}

std::vector<std::string> CheckBatDirectives(const std::vector<std::string>& directives,
                                            bool& fatal) {
  std::vector<std::string> problems;
  fatal = false;
  if (!Has(directives, "cd")) {
    fatal = true;
    problems.push_back(
        "no REM #cd: the host would write JWC_TEMP.TXT into its own folder, where the tool "
        "never looks");
  }
  bool point = false;
  for (const std::string& d : directives) {
    if (!d.empty() && d[0] == '1') point = true;
  }
  if (!point) problems.push_back("no REM #1: the host would not ask for the point to dimension");
  if (!Has(directives, "h0")) {
    problems.push_back("no REM #h0: the host would ask for a range before the point");
  }
  if (!Has(directives, "jww")) {
    problems.push_back("no REM #jww: the host would write the old format without font records");
  }
  if (!Has(directives, "zw")) {
    problems.push_back("no REM #zw: the host would neither report nor take line widths");
  }
  if (!Has(directives, "e")) problems.push_back("no REM #e: the directives do not end");
  return problems;
}

}  // namespace hostsim
