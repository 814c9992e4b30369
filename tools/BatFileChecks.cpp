/*
 * Reads a BAT as raw bytes and turns what it finds into user-facing sentences, each finding adding
 * its own warning to a list. BatWarnings puts the saving warnings first and the prompt warnings
 * after them. ProgramLineFault works apart from both, on an already parsed BatProgram, and opens
 * no file.
 */
#include "tools/BatFileChecks.h"

#include <fstream>
#include <iterator>

#include "tools/Utf8Bytes.h"

namespace hostsim {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr const char* kSaveAsHostReads = " (save it in code page 932, Shift_JIS, with CR LF)";

// A line feed at the very start counts as lone too; a CR without LF is not looked for.
bool HasLoneLineFeed(const std::string& bytes) {
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r')) return true;
  }
  return false;
}

bool HasNonAscii(const std::string& bytes) {
  for (char c : bytes) {
    // Plain char may be signed, so without the cast bytes from 0x80 up would compare as negative.
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckBatSaving(const std::string& batFile) {
  // Binary mode keeps CR LF as stored; a translating text mode would hide the very bytes checked
  // here.
  std::ifstream in(batFile, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> warnings;
  if (HasLoneLineFeed(bytes)) {
    warnings.push_back(std::string("has lines that end in LF alone: the host and cmd read a BAT "
                                   "with CR LF, and may take its lines otherwise") +
                       kSaveAsHostReads);
  }
  const bool marked = bytes.rfind(kUtf8Mark, 0) == 0;
  if (marked) {
    warnings.push_back(std::string("starts with a UTF-8 byte-order mark: the host reads the BAT in "
                                   "code page 932, so its first line starts with stray bytes") +
                       kSaveAsHostReads);
  }
  // The mark's own three bytes are non-ASCII, so left in they would give a marked but otherwise
  // ASCII file the second warning too.
  const std::string body = marked ? bytes.substr(3) : bytes;
  if (HasNonAscii(body) && IsUtf8(body)) {
    warnings.push_back(std::string("is saved as UTF-8: the host reads it in code page 932, so its "
                                   "memo and prompts show garbled") +
                       kSaveAsHostReads);
  }
  return warnings;
}

std::vector<std::string> BatWarnings(const std::string& batFile) {
  std::vector<std::string> warnings = CheckBatSaving(batFile);
  for (std::string& w : CheckPrompts(ReadPointPrompts(batFile))) warnings.push_back(std::move(w));
  return warnings;
}

std::string ProgramLineFault(const BatProgram& program) {
  if (program.Exe.empty() || program.Waits) return "";
  return "the program line does not wait (start without /wait): the host would read \"hq\" back "
         "before the tool has answered";
}

}  // namespace hostsim
