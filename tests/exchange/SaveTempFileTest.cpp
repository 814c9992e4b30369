// SaveTempFile: what reaches the host's file, in which encoding, and that a failed write leaves
// the host's file as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "exchange/TJGdata.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "util/Platform.h"

namespace {

// Checks the bytes SaveTempFile puts on disk and what remains when writing fails. Commands fill
// the buffer t_Mem, and SaveTempFile writes its first t_MemN lines, each ended by CR LF, as UTF-8
// with a byte order mark when MojiCode is true and in code page 932 otherwise. The buffer outlives
// both a successful and a failed save, so the same object can save again.
const std::string kBom = "\xEF\xBB\xBF";

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

/// Every write from byte `failAt` on fails, until the guard goes.
testsupport::WriteFaultGuard FailFrom(std::size_t failAt) {
  // The predicate returns true for offsets that may still be written: 0 lets nothing through, 3
  // lets offsets 0 to 2 through.
  return testsupport::WriteFaultGuard([failAt](std::size_t offset) { return offset < failAt; });
}

TEST(SaveTempFileTest, EmptyBufferTellsTheHostNothingWasDrawn) {
  ScratchFolder folder;
  const struct {
    bool utf8;
    std::string bytes;
  } cases[] = {{false, "hq\r\n"}, {true, kBom + "hq\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8 ? "UTF-8" : "ANSI");
    TJGdata g;
    g.MojiCode = c.utf8;
    const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
    EXPECT_TRUE(g.SaveTempFile(file));
    EXPECT_EQ(ReadBytes(file), c.bytes);
  }
}

TEST(SaveTempFileTest, WritesEveryLineWithCrLfInTheEncodingItRead) {
  ScratchFolder folder;
  const struct {
    bool utf8;
    std::string bytes;
  } cases[] = {
      // Code page 932: ＭＳ = 82 6C 82 72, ゴシック = 83 53 83 56 83 62 83 4E, 寸法 = 90 A1 96 40.
      {false,
       "lg0\r\ncn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n"
       "ch 1 2 1 0 \"\x90\xA1\x96\x40 A\r\n#\r\n"},
      {true, kBom + "lg0\r\ncn\"$<ＭＳ ゴシック>\r\nch 1 2 1 0 \"寸法 A\r\n#\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8 ? "UTF-8" : "ANSI");
    TJGdata g;
    g.MojiCode = c.utf8;
    // S_Init sets the force flags, so S_LGrp(0) is written although 0 is also the value it resets
    // to.
    g.S_Init();
    g.S_LGrp(0);
    g.S_Font(u"<ＭＳ ゴシック>");
    g.S_Text(0, 1, 2, 1, 0, u"寸法 A");
    g.SendMem(u"#");
    const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
    EXPECT_TRUE(g.SaveTempFile(file));
    EXPECT_EQ(ReadBytes(file), c.bytes);
  }
}

TEST(SaveTempFileTest, ReplacesTheHostsFileAndKeepsTheBuffer) {
  ScratchFolder folder;
  const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
  // The old content is longer than the 17 bytes that replace it, so a leftover tail would show.
  WriteBytes(file, "hq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
  TJGdata g;
  g.S_Line(0, 0, 1, 1);
  g.S_Ten(2, 2);
  EXPECT_TRUE(g.SaveTempFile(file));
  EXPECT_EQ(ReadBytes(file), "0 0 1 1\r\npt 2 2\r\n");

  EXPECT_EQ(g.t_MemN, 2);
  // The buffer keeps its full block of 1000 slots; only t_MemN tells how many are in use.
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  EXPECT_EQ(g.t_Mem[1], u"pt 2 2");
  const std::u16string again = folder.File("again.txt").u16string();
  EXPECT_TRUE(g.SaveTempFile(again));
  EXPECT_EQ(ReadBytes(again), "0 0 1 1\r\npt 2 2\r\n");

  g.StopJwwGaibu();
  EXPECT_TRUE(g.SaveTempFile(file));
  EXPECT_EQ(ReadBytes(file), "hq\r\n");
}

TEST(SaveTempFileTest, FailedWriteLeavesTheHostsFileAndNoTemporaryFile) {
  const std::string hostBytes = "hq\r\nhk 0\r\nlg0\r\n";
  const struct {
    const char* label;
    std::size_t failAt;
  } cases[] = {{"before the first byte", 0}, {"in the middle", 5}, {"at the replace", SIZE_MAX}};
  // Offset 5 falls inside the first line, which is 9 bytes long. SIZE_MAX is above any real file
  // offset, so all the data gets through and only the final replace fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
    WriteBytes(file, hostBytes);
    TJGdata g;
    for (int i = 0; i < 50; ++i) g.S_Line(0, 0, i + 1, 0);
    {
      // The guard needs a name: an unnamed temporary would be destroyed at the end of this
      // statement and the save would run without the fault.
      const auto fault = FailFrom(c.failAt);
      EXPECT_FALSE(g.SaveTempFile(file));
    }
    EXPECT_EQ(ReadBytes(file), hostBytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"JWC_TEMP.TXT"});
    // Nothing is lost: the buffer can still be written once the fault is gone.
    EXPECT_TRUE(g.SaveTempFile(file));
    EXPECT_EQ(ReadBytes(file).substr(0, 9), "0 0 1 0\r\n");
  }
}

TEST(SaveTempFileTest, FailureWithoutAHostFileLeavesNothingBehind) {
  ScratchFolder folder;
  TJGdata g;
  g.S_Ten(1, 1);
  {
    const auto fault = FailFrom(3);
    EXPECT_FALSE(g.SaveTempFile(folder.File("JWC_TEMP.TXT").u16string()));
  }
  EXPECT_TRUE(folder.Entries().empty());
  // A missing parent folder is a plain failure, and the check below shows that the folder is not
  // created either.
  EXPECT_FALSE(g.SaveTempFile(folder.File("no such folder/JWC_TEMP.TXT").u16string()));
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
