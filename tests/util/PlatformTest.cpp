/*
 * Checks the file layer of util against the real disk: loading text in several encodings, saving
 * it through a temporary file that replaces the target, and testing for and removing files. Most
 * tests write exact bytes into a scratch folder, make one call, then compare the lines, the bytes
 * or the folder's listing. Faults that a disk will not produce on demand come from guard objects,
 * which put a predicate between the code and its reads or writes for as long as they live. The
 * last tests use no files: one replaces the Escape key's state, the other converts strings to and
 * from the ANSI code page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace util {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Googletest builds a new fixture object for each test, so no test sees another's scratch_ or
// folder_.
class PlatformTest : public testing::Test {
 protected:
  // Lists the names directly in the folder, so that a comparison with one expected name also
  // proves that no temporary file stayed behind.
  static std::vector<std::u16string> Entries(const fs::path& folder) {
    std::vector<std::u16string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().u16string());
    // The order of directory_iterator is unspecified; without the sort, comparisons with a fixed
    // list could fail by chance.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before folder_: members are initialised in order of declaration, and
  // folder_ takes its value from this one.
  testsupport::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.Path();
};

TEST_F(PlatformTest, LoadDecodesEachEncodingAndLineEnd) {
  struct Case {
    const char* label;
    // The UTF-16 cases hold zero bytes, so they pass a length; without it the string would end at
    // the first zero. Some literals are split after an escape because a following a or b would be
    // read as another hexadecimal digit of it.
    std::string bytes;
    TextEncoding encoding;
    // A break ends a line and does not open a new one: "\r\n\r\n\n\r" has four breaks and gives
    // four empty lines. Text after the last break still counts as a line, and a file that is empty
    // or only a BOM gives no lines.
    std::vector<std::u16string> lines;
  } cases[] = {
      {"UTF-8 with BOM, CR LF",
       "\xEF\xBB\xBFhk 0\r\n\xE6\x97\xA5\r\n",
       TextEncoding::Utf8Bom,
       {u"hk 0", u"日"}},
      {"UTF-16 LE, CR",
       std::string("\xFF\xFE"
                   "a\0\r\0\xE5\x65\r\0",
                   10),
       TextEncoding::Utf16LE,
       {u"a", u"日"}},
      {"UTF-16 BE, LF, no final break",
       std::string("\xFE\xFF\0a\0\n\x65\xE5", 8),
       TextEncoding::Utf16BE,
       {u"a", u"日"}},
      {"code page 932",
       "hk 0\r\n\x93\xFA\x96\x7B\r\n",
       TextEncoding::AnsiCodePage,
       {u"hk 0", u"日本"}},
      // 0x5C is the second byte of these two characters, not a backslash.
      {"code page 932, trail byte 0x5C",
       "\x95\x5C\x83\x5C\\",
       TextEncoding::AnsiCodePage,
       {u"表ソ\\"}},
      {"half-width kana", "\xB6\xDE\xB7", TextEncoding::AnsiCodePage, {u"ｶﾞｷ"}},
      {"mixed line ends", "a\r\nb\rc\nd", TextEncoding::AnsiCodePage, {u"a", u"b", u"c", u"d"}},
      {"empty lines", "\r\n\r\n\n\r", TextEncoding::AnsiCodePage, {u"", u"", u"", u""}},
      {"UTF-8 mixed line ends",
       "\xEF\xBB\xBF"
       "a\rb\n\nc",
       TextEncoding::Utf8Bom,
       {u"a", u"b", u"", u"c"}},
      {"empty file", "", TextEncoding::AnsiCodePage, {}},
      {"only a BOM", "\xEF\xBB\xBF", TextEncoding::Utf8Bom, {}},
      {"invalid UTF-8",
       "\xEF\xBB\xBF"
       "a\xFF"
       "b\r\n\xE6\x97\r\n",
       TextEncoding::Utf8Bom,
       {u"a\uFFFDb", u"\uFFFD"}},
      {"odd-length UTF-16",
       std::string("\xFF\xFE"
                   "a\0b",
                   5),
       TextEncoding::Utf16LE,
       {u"a\uFFFD"}},
      {"UTF-16 surrogate pair",
       std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
       TextEncoding::Utf16LE,
       {u"\U0001F600"}},
  };
  const fs::path file = folder_ / "JWC_TEMP.TXT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(file, c.bytes);
    const LoadedText loaded = LoadTextFile(file.u16string());
    // Holds for the malformed cases too: bad input costs a U+FFFD in the line, not the load. The
    // cut-off sequence E6 97 becomes one such character, and so does the single byte left over in
    // odd-length UTF-16.
    EXPECT_TRUE(loaded.Ok);
    EXPECT_EQ(loaded.Encoding, c.encoding);
    EXPECT_EQ(loaded.Lines, c.lines);
  }
}

TEST_F(PlatformTest, LoadReadsOnPastAnInvalidCodePageByte) {
  const fs::path file = folder_ / "bad.txt";
  // A lead byte with no second byte, then an undefined lead byte.
  WriteBytes(file,
             "a\x81\r\n\xFF"
             "b\r\n\x93\xFA");
  const LoadedText loaded = LoadTextFile(file.u16string());
  ASSERT_TRUE(loaded.Ok);
  // Three lines prove that the lead byte 0x81 did not swallow the CR after it as its second byte.
  ASSERT_EQ(loaded.Lines.size(), 3u);
  // Up to the platform check, only what holds on every system is compared: the good characters
  // around the bad bytes, and the line that follows them.
  EXPECT_EQ(loaded.Lines[0].substr(0, 1), u"a");
  EXPECT_EQ(loaded.Lines[1].back(), u'b');
  EXPECT_EQ(loaded.Lines[2], u"日");
#ifndef _WIN32
  // Windows decides for itself what such bytes become.
  EXPECT_EQ(loaded.Lines[0], u"a\uFFFD");
  EXPECT_EQ(loaded.Lines[1], u"\uFFFDb");
#endif
}

TEST_F(PlatformTest, LoadFailsForWhatIsNoFile) {
  EXPECT_FALSE(LoadTextFile(u"").Ok);
  EXPECT_FALSE(LoadTextFile((folder_ / "missing.txt").u16string()).Ok);
  // A folder is a case of its own, since POSIX systems let one be opened for reading and fail only
  // at the read.
  EXPECT_FALSE(LoadTextFile(folder_.u16string()).Ok);
}

TEST_F(PlatformTest, AFailedLoadSaysWhy) {
  const fs::path file = folder_ / "JWC_TEMP.TXT";
  const std::string bytes = "hq\r\nhp1 1 2\r\n";
  WriteBytes(file, bytes);
  // Each cause the seam stands for comes back, in either pass, at the first read or at the one
  // that would find the end; a cause a save can meet too comes with the system's own words.
  const LoadCause causes[] = {LoadCause::AccessDenied, LoadCause::SharingViolation,
                              LoadCause::Missing, LoadCause::OutOfMemory, LoadCause::Other};
  for (LoadCause cause : causes) {
    for (int failingPass : {0, 1}) {
      // The text is 13 bytes long, so the offsets are 0, the first read, and 13, the read that
      // would report the end of the file.
      for (std::size_t failAt : {std::size_t{0}, bytes.size()}) {
        SCOPED_TRACE(testing::Message() << "cause " << static_cast<int>(cause) << ", pass "
                                        << failingPass << ", at " << failAt);
        // Declared outside the block so that the result outlives the guard and is examined with
        // the seam already removed.
        LoadedText loaded;
        {
          const testsupport::ReadFaultGuard fault(
              [&](int pass, std::size_t offset) { return pass != failingPass || offset < failAt; },
              cause);
          loaded = LoadTextFile(file.u16string());
        }
        EXPECT_FALSE(loaded.Ok);
        // A failure in pass 1 comes after the file was read through once, so lines may already
        // have been delivered; nothing is asserted about them.
        if (failingPass == 0) {
          EXPECT_TRUE(loaded.Lines.empty()) << "no line before the file is proved";
        }
        EXPECT_EQ(loaded.Error.Cause, cause);
        EXPECT_EQ(loaded.Error.SystemText.empty(), cause == LoadCause::Other);
      }
    }
  }
  // Real faults of the disk, no seam.
  const LoadedText missing = LoadTextFile((folder_ / "missing.txt").u16string());
  EXPECT_EQ(missing.Error.Cause, LoadCause::Missing);
  EXPECT_FALSE(missing.Error.SystemText.empty());
  EXPECT_EQ(LoadTextFile((folder_ / "missing" / "a.txt").u16string()).Error.Cause,
            LoadCause::Missing);
  EXPECT_EQ(LoadTextFile(u"").Error.Cause, LoadCause::Missing);
  // Which cause a folder gets is left open; it only has to be one.
  EXPECT_NE(LoadTextFile(folder_.u16string()).Error.Cause, LoadCause::None) << "a folder";
  // A load that went through clears what an earlier failure left.
  TextEncoding encoding;
  // Filled with a stale cause and text, so that the checks below can tell a cleared error from an
  // untouched one.
  LoadError why{LoadCause::SharingViolation, u"stale"};
  EXPECT_TRUE(ReadTextLines(
      file.u16string(), encoding, [](const char16_t*, std::size_t) {}, nullptr, &why));
  EXPECT_EQ(why.Cause, LoadCause::None);
  EXPECT_TRUE(why.SystemText.empty());
}

TEST_F(PlatformTest, SaveEndsEveryLineWithCrLf) {
  struct Case {
    const char* label;
    std::vector<std::u16string> lines;
    bool utf8;
    std::string bytes;
  } cases[] = {
      {"UTF-8", {u"hq", u"日本", u""}, true, "\xEF\xBB\xBFhq\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\r\n"},
      {"UTF-8, no lines", {}, true, "\xEF\xBB\xBF"},
      {"code page 932", {u"hq", u"日本", u"ｶﾞ"}, false, "hq\r\n\x93\xFA\x96\x7B\r\n\xB6\xDE\r\n"},
      {"code page 932, no lines", {}, false, ""},
      {"a character 932 lacks", {u"a한b"}, false, "a?b\r\n"},
  };
  const fs::path file = folder_ / "out.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A character that the code page lacks does not fail the save: "a한b" is written as "a?b" and
    // reported as a success.
    ASSERT_TRUE(SaveTextFile(file.u16string(), c.lines, c.utf8));
    EXPECT_EQ(ReadBytes(file), c.bytes);
  }
  EXPECT_EQ(Entries(folder_), std::vector<std::u16string>{u"out.txt"});
}

TEST_F(PlatformTest, JapaneseFolderWithABlankWorksEndToEnd) {
  const fs::path tool = folder_ / fs::path(u"外部変形 ツール");
  fs::create_directories(tool);
  const std::u16string file = (tool / fs::path(u"設定 ファイル.dat")).u16string();
  // The half-width kana take one byte each in code page 932 and three in UTF-8, so both encodings
  // are put to work on the same lines.
  const std::vector<std::u16string> lines = {u"外部変形 ツール", u"1.5", u"ｶﾞｷﾞ"};
  for (bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8);
    ASSERT_TRUE(SaveTextFile(file, lines, utf8));
    EXPECT_TRUE(FileIsPresent(file));
    const LoadedText loaded = LoadTextFile(file);
    EXPECT_TRUE(loaded.Ok);
    EXPECT_EQ(loaded.Encoding, utf8 ? TextEncoding::Utf8Bom : TextEncoding::AnsiCodePage);
    EXPECT_EQ(loaded.Lines, lines);
  }
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(FileIsPresent(file));
  EXPECT_TRUE(fs::is_empty(tool));
}

// Refuses the save at every possible byte in turn, then at the replace, and expects the target to
// keep its old bytes each time.
TEST_F(PlatformTest, FailedSaveLeavesTheOldFileAndNoTemporary) {
  const fs::path file = folder_ / "qv41.dat";
  const std::string old = "old\r\ncontent\r\n";
  const std::vector<std::u16string> lines = {u"new", u"日本"};
  const std::size_t newSize = 3 + 5 + 8;  // BOM, "new\r\n", two kanji in UTF-8 and CR LF
  std::vector<std::size_t> failures;
  for (std::size_t at = 0; at < newSize; ++at) failures.push_back(at);
  // SIZE_MAX is the offset with which the seam asks about the replace, so it cannot collide with a
  // real byte position.
  failures.push_back(SIZE_MAX);  // everything written, the replace refused
  for (std::size_t failAt : failures) {
    SCOPED_TRACE(failAt);
    WriteBytes(file, old);
    std::vector<std::size_t> asked;
    {
      // The predicate answers true to let a write go on. It also records each offset, which shows
      // how far the save came before it was refused.
      const testsupport::WriteFaultGuard fault([&](std::size_t offset) {
        asked.push_back(offset);
        return offset != failAt;
      });
      EXPECT_FALSE(SaveTextFile(file.u16string(), lines, true));
    }
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Entries(folder_), std::vector<std::u16string>{u"qv41.dat"});
    // The seam saw every byte up to the failing one, in order.
    ASSERT_FALSE(asked.empty());
    // The refused offset is the last one asked about: after a refusal the save tries no further
    // byte and no replace.
    EXPECT_EQ(asked.back(), failAt);
    if (failAt != SIZE_MAX) {
      // One question for each byte from 0 on: a refusal at offset 5 means six questions. For the
      // replace only the last offset is checked, not the count.
      EXPECT_EQ(asked.size(), failAt + 1);
    }
  }
  // With every write allowed the same save goes through.
  const testsupport::WriteFaultGuard allowAll([](std::size_t) { return true; });
  EXPECT_TRUE(SaveTextFile(file.u16string(), lines, true));
  EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBFnew\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n");
}

TEST_F(PlatformTest, SaveFailsCleanlyWhereNoFileCanGo) {
  const fs::path sub = folder_ / "sub";
  fs::create_directories(sub);
  WriteBytes(sub / "keep.txt", "x");
  // The target is a folder: the temporary file is written, but cannot replace it.
  EXPECT_FALSE(SaveTextFile(sub.u16string(), {u"a"}, false));
  EXPECT_TRUE(fs::is_directory(sub));
  EXPECT_EQ(Entries(folder_), std::vector<std::u16string>{u"sub"});
  // The folder does not exist: not even the temporary file can be made.
  EXPECT_FALSE(SaveTextFile((folder_ / "missing" / "a.txt").u16string(), {u"a"}, false));
  EXPECT_FALSE(SaveTextFile(u"", {u"a"}, true));
  EXPECT_EQ(Entries(folder_), std::vector<std::u16string>{u"sub"});
}

TEST_F(PlatformTest, AFailedSaveSaysWhy) {
  const fs::path file = folder_ / "qv41.dat";
  const std::vector<std::u16string> lines = {u"new"};
  // Each cause the seam stands for comes back with the system's own words for such a fault,
  // whether the bytes or the final replace failed.
  const SaveCause causes[] = {SaveCause::AccessDenied, SaveCause::DiskFull,
                              SaveCause::SharingViolation, SaveCause::PathMissing,
                              SaveCause::OutOfMemory};
  for (SaveCause cause : causes) {
    // The line is saved as the five bytes "new\r\n", so offset 2 fails in the middle of it, 0
    // before anything is written and SIZE_MAX at the replace.
    for (std::size_t failAt : {std::size_t{0}, std::size_t{2}, SIZE_MAX}) {
      SCOPED_TRACE(testing::Message() << "cause " << static_cast<int>(cause) << ", at " << failAt);
      WriteBytes(file, "old");
      SaveError why;
      {
        const testsupport::WriteFaultGuard fault(
            [failAt](std::size_t offset) { return offset != failAt; }, cause);
        EXPECT_FALSE(SaveTextFile(file.u16string(), lines, false, &why));
      }
      EXPECT_EQ(why.Cause, cause);
      EXPECT_FALSE(why.SystemText.empty());
      EXPECT_EQ(ReadBytes(file), "old");
    }
  }
  // Real faults of the disk, no seam: the folder is missing (or is a file).
  const struct {
    const char* label;
    // The second target needs qv41.dat to be still on disk from the loop above, so that its path
    // leads through a file.
    fs::path target;
  } missing[] = {
      {"no such folder", folder_ / "missing" / "a.txt"},
      {"a file where the folder should be", folder_ / "qv41.dat" / "a.txt"},
  };
  for (const auto& c : missing) {
    SCOPED_TRACE(c.label);
    SaveError why;
    EXPECT_FALSE(SaveTextFile(c.target.u16string(), lines, true, &why));
    EXPECT_EQ(why.Cause, SaveCause::PathMissing);
    EXPECT_FALSE(why.SystemText.empty());
  }
  // A save that went through clears what an earlier failure left.
  SaveError why{SaveCause::DiskFull, u"stale"};
  EXPECT_TRUE(SaveTextFile(file.u16string(), lines, false, &why));
  EXPECT_EQ(why.Cause, SaveCause::None);
  EXPECT_TRUE(why.SystemText.empty());
}

TEST_F(PlatformTest, FileIsPresentAndRemoveFile) {
  const fs::path file = folder_ / "a.txt";
  WriteBytes(file, "x");
  EXPECT_TRUE(FileIsPresent(file.u16string()));
  EXPECT_FALSE(FileIsPresent(folder_.u16string()));
  EXPECT_FALSE(FileIsPresent((folder_ / "missing.txt").u16string()));
  EXPECT_FALSE(FileIsPresent(u""));

  EXPECT_FALSE(RemoveFile(u""));
  EXPECT_FALSE(RemoveFile(folder_.u16string()));
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_TRUE(RemoveFile(file.u16string()));
  EXPECT_FALSE(FileIsPresent(file.u16string()));
  // Removing what is already gone counts as a failure, so a caller cannot read false as "the file
  // still exists".
  EXPECT_FALSE(RemoveFile(file.u16string()));
}

#ifndef _WIN32
TEST_F(PlatformTest, FileIsPresentFollowsLinks) {
  WriteBytes(folder_ / "target.txt", "x");
  fs::create_symlink(folder_ / "target.txt", folder_ / "link.txt");
  fs::create_directory_symlink(folder_, folder_ / "folder-link");
  // The target gone.txt is never created. The link itself exists, so the false expected below
  // shows that the answer is about the target.
  fs::create_symlink(folder_ / "gone.txt", folder_ / "dangling.txt");
  EXPECT_TRUE(FileIsPresent((folder_ / "link.txt").u16string()));
  EXPECT_FALSE(FileIsPresent((folder_ / "folder-link").u16string()));
  EXPECT_FALSE(FileIsPresent((folder_ / "dangling.txt").u16string()));
}
#endif

TEST_F(PlatformTest, EscapeProbeReplacesTheKeyboard) {
  // Lives outside the guard's block because the probe reads it by reference; changing it changes
  // the next answer without a new guard.
  bool held = true;
  {
    const testsupport::EscapeProbeGuard probe([&] { return held; });
    EXPECT_TRUE(EscapePressed());
    held = false;
    EXPECT_FALSE(EscapePressed());
  }
#ifndef _WIN32
  // Without a probe the answer is false on these systems; on Windows it is not checked.
  EXPECT_FALSE(EscapePressed());
#endif
}

TEST(AnsiCodePageTest, ConvertsBothWays) {
  // Only texts that survive the round trip belong here, as each is compared in both directions.
  // The last one pins 0x5C and 0x7E to backslash and tilde.
  struct Case {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {u"", ""},
      {u"hk 0.5", "hk 0.5"},
      {u"外部変形 ツール", "\x8A\x4F\x95\x94\x95\xCF\x8C\x60\x20\x83\x63\x81\x5B\x83\x8B"},
      {u"ｶﾞ\\~", "\xB6\xDE\\~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(EncodeAnsi(c.text), c.bytes);
    EXPECT_EQ(DecodeAnsi(c.bytes), c.text);
  }
  // What the code page cannot hold becomes a question mark, one for each UTF-16 unit, as the
  // system's conversion writes it.
  EXPECT_EQ(EncodeAnsi(u"x한y"), "x?y");
  // The emoji is a surrogate pair, two UTF-16 units, and so gives two question marks.
  EXPECT_EQ(EncodeAnsi(u"a\U0001F600b"), "a??b");
  // Half a pair, at the end or at the start of the text, is one unit and gives one mark; the
  // letter beside it is kept.
  EXPECT_EQ(EncodeAnsi(std::u16string{u'a', u'\xD83D'}), "a?");
  EXPECT_EQ(EncodeAnsi(std::u16string{u'\xDE00', u'c'}), "?c");
}

}  // namespace
}  // namespace util
