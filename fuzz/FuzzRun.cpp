// A whole run of the tool: a fuzzed qv41.dat and a fuzzed JWC_TEMP.TXT in the tool folder, the
// dialog shown through a stand-in window, OK pressed (and Cancel when the checks keep the dialog
// open). The input is the settings file, one byte 0x1E, then the exchange file; without that byte
// it is all settings and the host wrote no exchange file.
//
// Whatever the two files held: a refused or cancelled run leaves both byte for byte, and so does
// OK without an indicated point in the exchange file; any other confirmed run writes a settings
// file with every line sound, and an exchange file (unless the computation
// refused) of commands with no line break inside and no non-finite number; no temporary file is
// left in the folder.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "app/Messages.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "exchange/TJGdata.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzFile.h"
#include "support/FakeView.h"
#include "support/FileBytes.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using fuzz::Check;

constexpr char kSeparator = '\x1e';

std::optional<std::string> FileBytes(const std::string& path) {
  if (access(path.c_str(), F_OK) != 0) return std::nullopt;
  return testsupport::ReadBytes(path);
}

void Put(const std::string& path, const std::optional<std::string>& bytes) {
  unlink(path.c_str());
  if (bytes) testsupport::WriteBytes(path, *bytes);
}

// The names in the tool folder, apart from . and ..
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

// The lines of qv41.dat that hold a whole number: the position, the chain's layer group, and
// every control's but an edit box's.
bool HoldsWholeNumber(std::size_t line) {
  if (line == datline::kLeft || line == datline::kTop || line == datline::kLayerGroup) return true;
  for (const TInputControl& c : kInputControls) {
    if (c.SettingsLine >= 0 && static_cast<std::size_t>(c.SettingsLine) == line)
      return c.Kind != TControlKind::Edit;
  }
  return false;
}

// The chain's numbers after its layer group, in the writer's form.
bool HoldsChainNumber(std::size_t line) {
  return line >= datline::kScale && line <= datline::kDimLineY;
}

void CheckSettings(const std::string& bytes) {
  Check(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
  Check(fuzz::CheckLineEnds(bytes.substr(3)) == static_cast<int>(datline::kLineCount));
  const util::LoadedText file = util::LoadTextFile(util::FromUtf8(fuzz::ScratchDir() + "qv41.dat"));
  Check(file.Ok && file.Lines.size() == datline::kLineCount);
  for (std::size_t i = 0; i < datline::kLineCount; ++i) {
    const bool whole = HoldsWholeNumber(i);
    if (!whole && !HoldsChainNumber(i)) continue;
    const std::string field = util::ToUtf8(file.Lines[i]);
    Check(fuzz::WriterNumber(field));
    if (whole) Check(field.find_first_of(".E") == std::string::npos);
  }
}

void CheckAnswer(const std::string& bytes) {
  const bool utf8 = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  fuzz::CheckLineEnds(utf8 ? bytes.substr(3) : bytes);
  const util::LoadedText file =
      util::LoadTextFile(util::FromUtf8(fuzz::ScratchDir() + "JWC_TEMP.TXT"));
  Check(file.Ok && !file.Lines.empty());
  for (const std::u16string& line : file.Lines) fuzz::CheckCommandLine(line);
  // The host reads it back: nothing in it may be taken for a point, a scale or a setting.
  TJGdata back;
  Check(back.OpenTempFile(util::FromUtf8(fuzz::ScratchDir() + "JWC_TEMP.TXT")));
  Check(back.IPointN == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find(kSeparator);
  const std::optional<std::string> dat = input.substr(0, cut);
  const std::optional<std::string> temp =
      cut == std::string::npos ? std::nullopt : std::optional<std::string>(input.substr(cut + 1));

  const std::string folder = fuzz::ScratchDir();
  const std::string datPath = folder + "qv41.dat";
  const std::string tempPath = folder + "JWC_TEMP.TXT";
  Put(datPath, dat);
  Put(tempPath, temp);

  testsupport::FakeView view(util::FromUtf8(folder));
  TForm1 form(view);
  view.Form = &form;
  auto unchanged = [&] {
    Check(FileBytes(datPath) == dat);
    Check(FileBytes(tempPath) == temp);
  };

  form.FormShow();
  if (view.CloseCalls > 0) {  // refused at the start: no host file, or no chain in the settings
    Check(!form.Confirmed() && !form.JG);
    unchanged();
    return 0;
  }
  form.Button1Click();
  if (!form.Confirmed()) {
    // A check failed: its message, the dialog still open; then the user gives up.
    Check(view.CloseCalls == 0 && view.Messages.size() == 1 && !view.Messages[0].confirmation);
    form.Button2Click();
    Check(view.CloseCalls == 1 && !form.JG);
    unchanged();
    return 0;
  }
  Check(view.CloseCalls == 1 && !form.JG);
  if (view.Messages.size() == 1 && view.Messages[0].text == util::ToUtf8(msg::kNoIndicatedPoint)) {
    // Without the host's point the run never began: neither file is touched.
    Check(view.Messages[0].confirmation);
    unchanged();
    return 0;
  }

  const std::optional<std::string> savedDat = FileBytes(datPath);
  Check(savedDat.has_value());
  CheckSettings(*savedDat);
  const bool refused = !view.Messages.empty();
  if (refused) {
    // The computation refused: one confirmation box, and the host's file as it was.
    Check(view.Messages.size() == 1 && view.Messages[0].confirmation);
    Check(FileBytes(tempPath) == temp);
  } else {
    const std::optional<std::string> answer = FileBytes(tempPath);
    Check(answer.has_value());
    CheckAnswer(*answer);
  }
  const std::vector<std::string> names = Entries(folder);
  for (const std::string& name : names) {
    Check(name == "qv41.dat" || name == "JWC_TEMP.TXT");
  }
  return 0;
}
