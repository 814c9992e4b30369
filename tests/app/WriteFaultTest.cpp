// Write faults through the platform seam, at every byte of the two files a confirmed run writes
// and at their final replace: the file being written stays byte for byte as it was, no temporary
// file is left, the caller hears of it, the user is told, and the other file is still written
// (the settings then keep the chain when the answer was lost).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "exchange/TJGdata.h"
#include "support/FormOnFiles.h"
#include "support/Seams.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FakeView;
using testsupport::FormOnFiles;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

// Two complete runs of the golden set: one answer in the code page, one in UTF-8 with a signature.
const char* const kScenarios[] = {"right_side", "utf8_exchange"};

// These tests save some thousand files, each flushed to the disk; a folder in memory, where the
// system has one, keeps them quick.
constexpr ScratchFolder::Place kToolFolderPlace = ScratchFolder::Place::Memory;

struct ToolFiles {
  std::string temp;  ///< JWC_TEMP.TXT
  std::string dat;   ///< qv41.dat
};

ToolFiles Scenario(const char* scenario, const char* stage) {
  const fs::path root = fs::path(QV42_FIXTURES) / "golden" / scenario / stage;
  return {ReadBytes(root / "JWC_TEMP.TXT"), ReadBytes(root / "qv41.dat")};
}

void Put(const ScratchFolder& folder, const ToolFiles& files) {
  WriteBytes(folder.File("JWC_TEMP.TXT"), files.temp);
  WriteBytes(folder.File("qv41.dat"), files.dat);
}

/// Lets every write through but one: byte `at` (or the final replace, SIZE_MAX) of save number
/// `save`, counted from 0 in the order the saves start.
class FaultPlan {
 public:
  FaultPlan(int save, std::size_t at)
      : guard_([this, save, at](std::size_t offset) {
          if (offset == 0) ++started_;  // no file this tool writes is empty
          const bool fail = started_ - 1 == save && offset == at;
          hits_ += fail ? 1 : 0;
          return !fail;
        }) {}

  int Started() const { return started_; }
  int Hits() const { return hits_; }

 private:
  int started_ = 0;
  int hits_ = 0;
  testsupport::WriteFaultGuard guard_;  // after the counters it updates
};

/// Every byte offset of a file of that size, then the final replace.
std::vector<std::size_t> FaultPoints(std::size_t size) {
  std::vector<std::size_t> points;
  for (std::size_t at = 0; at < size; ++at) points.push_back(at);
  points.push_back(SIZE_MAX);
  return points;
}

std::string Where(const char* scenario, const char* file, std::size_t at) {
  return std::string(scenario) + ", " + file +
         (at == SIZE_MAX ? ", at the replace" : ", byte " + std::to_string(at));
}

const std::vector<std::string> kBothFiles = {"JWC_TEMP.TXT", "qv41.dat"};

TEST(WriteFaultTest, ConfirmedRunLosesNothingWhereverAWriteFails) {
  for (const char* scenario : kScenarios) {
    const ToolFiles before = Scenario(scenario, "before");
    const ToolFiles after = Scenario(scenario, "after");
    // The close event writes the exchange file first (save 0), then the settings (save 1).
    for (int save : {0, 1}) {
      const char* name = save == 0 ? "JWC_TEMP.TXT" : "qv41.dat";
      for (std::size_t at : FaultPoints((save == 0 ? after.temp : after.dat).size())) {
        SCOPED_TRACE(Where(scenario, name, at));
        FormOnFiles own(before.dat, before.temp, kToolFolderPlace);
        {
          FaultPlan plan(save, at);
          own.Show();
          own.form.Button1Click();
          EXPECT_EQ(plan.Hits(), 1) << "the fault was not reached";
          EXPECT_EQ(plan.Started(), 2) << "both files are written, whichever fails";
        }
        EXPECT_TRUE(own.form.Confirmed());
        // One plain box tells which file failed. A lost answer keeps the chain in the settings
        // as it was (nothing else changed in these runs), so both files keep their old bytes.
        const std::u16string dir = own.folder.AppDir();
        const util::SaveError seamFault{util::SaveCause::DiskFull, {}};
        const std::u16string told = save == 0 ? msg::AnswerNotWritten(dir, seamFault)
                                              : msg::SettingsNotSaved(dir + u"qv41.dat", seamFault);
        ASSERT_EQ(own.view.Messages.size(), 1u);
        EXPECT_FALSE(own.view.Messages[0].confirmation);
        EXPECT_EQ(own.view.Messages[0].text, util::ToUtf8(told));
        EXPECT_EQ(ReadBytes(own.folder.File("JWC_TEMP.TXT")), save == 0 ? before.temp : after.temp);
        EXPECT_EQ(ReadBytes(own.folder.File("qv41.dat")), before.dat);
        EXPECT_EQ(own.folder.Entries(), kBothFiles) << "no temporary file is left";
        if (HasFailure()) return;  // one broken offset tells it all; the rest would repeat it
      }
    }
  }
}

TEST(WriteFaultTest, EveryFailedSaveIsReportedToItsCaller) {
  for (const char* scenario : kScenarios) {
    const ToolFiles before = Scenario(scenario, "before");
    const ToolFiles after = Scenario(scenario, "after");
    ScratchFolder folder(kToolFolderPlace);

    // The answer of the run, buffered as the computation left it.
    WriteBytes(folder.File("answer.txt"), after.temp);
    const util::LoadedText answer = util::LoadTextFile(folder.File("answer.txt").u16string());
    ASSERT_TRUE(answer.Ok);
    fs::remove(folder.File("answer.txt"));
    TJGdata jg;
    jg.MojiCode = answer.Encoding == util::TextEncoding::Utf8Bom;
    for (const std::u16string& line : answer.Lines) jg.SendMem(line);
    // The settings of the run, held by a dialog that read them.
    WriteBytes(folder.File("qv41.dat"), after.dat);
    FakeView view(folder.AppDir());
    TForm1 form(view);
    form.ComboBox3.Items.assign(11, u"No");  // the text types the show event lists
    const std::u16string datPath = folder.File("qv41.dat").u16string();
    TForm1TestAccess::OpenDatFile(form, datPath);

    const std::u16string tempPath = folder.File("JWC_TEMP.TXT").u16string();
    // Without a fault both saves write exactly the files of the run, so the offsets below are
    // the offsets of those files.
    ASSERT_TRUE(jg.SaveTempFile(tempPath));
    ASSERT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), after.temp);
    ASSERT_TRUE(TForm1TestAccess::SaveDatFile(form, datPath));
    ASSERT_EQ(ReadBytes(folder.File("qv41.dat")), after.dat);

    for (std::size_t at : FaultPoints(after.temp.size())) {
      SCOPED_TRACE(Where(scenario, "JWC_TEMP.TXT", at));
      Put(folder, before);
      {
        FaultPlan plan(0, at);
        EXPECT_FALSE(jg.SaveTempFile(tempPath));
        EXPECT_EQ(plan.Hits(), 1);
      }
      EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), before.temp);
      EXPECT_EQ(folder.Entries(), kBothFiles);
      if (HasFailure()) return;
    }
    for (std::size_t at : FaultPoints(after.dat.size())) {
      SCOPED_TRACE(Where(scenario, "qv41.dat", at));
      Put(folder, before);
      {
        FaultPlan plan(0, at);
        EXPECT_FALSE(TForm1TestAccess::SaveDatFile(form, datPath));
        EXPECT_EQ(plan.Hits(), 1);
      }
      EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), before.dat);
      EXPECT_EQ(folder.Entries(), kBothFiles);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
