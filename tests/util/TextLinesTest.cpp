// Loading and saving files whose lines cross the blocks the loader scans and the chunks the
// saver writes: every line length, every break, multi-byte characters at every position.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>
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

class TextLinesTest : public testing::Test {
 protected:
  testsupport::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.Path();
};

// One character of a line: its units and its bytes in code page 932 and in UTF-8.
struct Char {
  std::u16string units;
  std::string cp932;
  std::string utf8;
};

const Char kChars[] = {
    {u"a", "a", "a"},
    {u"7", "7", "7"},
    {u" ", " ", " "},
    {u"日", "\x93\xFA", "\xE6\x97\xA5"},
    {u"ソ", "\x83\x5C", "\xE3\x82\xBD"},  // its second byte in code page 932 is a backslash
    {u"ｶ", "\xB6", "\xEF\xBD\xB6"},
};

struct File {
  std::string cp932;
  std::string utf8;
  std::vector<std::u16string> lines;
};

// Lines of every length from 0 to 70 (the scanner takes 16 bytes at a time), mostly ASCII with
// a multi-byte character at a random place in some, each ended by CR LF, CR or LF; the last
// line has no break.
File MakeFile(std::mt19937& random) {
  File f;
  f.utf8 = "\xEF\xBB\xBF";
  const char* const breaks[] = {"\r\n", "\r", "\n"};
  for (int length = 0; length <= 70; ++length) {
    for (int variant = 0; variant < 3; ++variant) {
      std::u16string line;
      const int special = variant == 0 ? -1 : static_cast<int>(random() % (length + 1));
      for (int k = 0; k < length; ++k) {
        const Char& c = k == special ? kChars[3 + random() % 3] : kChars[random() % 3];
        line += c.units;
        f.cp932 += c.cp932;
        f.utf8 += c.utf8;
      }
      f.lines.push_back(line);
      const bool last = length == 70 && variant == 2;
      if (!last) {
        const char* lineBreak = breaks[random() % 3];
        // A lone CR and then an empty line ended by LF would be one CR LF.
        if (line.empty() && f.cp932.back() == '\r' && lineBreak[0] == '\n') lineBreak = "\r";
        f.cp932 += lineBreak;
        f.utf8 += lineBreak;
      }
    }
  }
  return f;
}

TEST_F(TextLinesTest, LinesOfEveryLengthLoadInBothEncodings) {
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const File f = MakeFile(random);
    for (bool utf8 : {false, true}) {
      SCOPED_TRACE(utf8 ? "UTF-8" : "code page 932");
      const fs::path file = folder_ / "JWC_TEMP.TXT";
      WriteBytes(file, utf8 ? f.utf8 : f.cp932);
      const LoadedText loaded = LoadTextFile(file.u16string());
      ASSERT_TRUE(loaded.Ok);
      EXPECT_EQ(loaded.Encoding, utf8 ? TextEncoding::Utf8Bom : TextEncoding::AnsiCodePage);
      ASSERT_EQ(loaded.Lines, f.lines);

      // The streaming reader hands over the same lines, one call each.
      TextEncoding encoding = TextEncoding::Utf16BE;
      std::vector<std::u16string> streamed;
      ASSERT_TRUE(
          ReadTextLines(file.u16string(), encoding, [&](const char16_t* units, std::size_t length) {
            streamed.emplace_back(units, length);
          }));
      EXPECT_EQ(encoding, loaded.Encoding);
      EXPECT_EQ(streamed, f.lines);
    }
  }
}

TEST_F(TextLinesTest, BreaksAndInvalidBytesAtTheEndOfABlock) {
  // 15 ASCII bytes put the next byte at the end of the first 16-byte block. A line with bytes
  // of 0x80 or more must read as the whole line's bytes converted at once (the system decides
  // what invalid ones become).
  const std::string a15(15, 'a');
  struct Case {
    const char* label;
    bool utf8;
    std::string bytes;
    std::vector<std::string> lines;  ///< the bytes of each line
  } cases[] = {
      {"CR LF split over two blocks", false, a15 + "\r\nb", {a15, "b"}},
      {"CR closing the block, then an empty line", false, a15 + "\r\r\n", {a15, ""}},
      {"lead byte at the end of a block", false, a15 + "\x93\xFA", {a15 + "\x93\xFA"}},
      {"lead byte cut off by the line end", false, a15 + "\x93\r\nb", {a15 + "\x93", "b"}},
      {"lead byte at the end of the file", false, a15 + "\x81", {a15 + "\x81"}},
      {"invalid byte, then ASCII",
       false,
       a15 + "\xFF" + a15 + "\x83\x5C",
       {a15 + "\xFF" + a15 + "\x83\x5C"}},
      {"a long line without a break", false, std::string(40, 'x'), {std::string(40, 'x')}},
      {"UTF-8 cut off by the line end", true, a15 + "\xE6\x97\nz", {a15 + "\xE6\x97", "z"}},
      {"UTF-8 at the end of a block",
       true,
       "\xE6\x97\xA5" + a15 + "\xE6\x97\xA5",
       {"\xE6\x97\xA5" + a15 + "\xE6\x97\xA5"}},
  };
  const fs::path file = folder_ / "JWC_TEMP.TXT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(file, (c.utf8 ? "\xEF\xBB\xBF" : "") + c.bytes);
    std::vector<std::u16string> expected;
    for (const std::string& line : c.lines)
      expected.push_back(c.utf8 ? FromUtf8(line) : DecodeAnsi(line));
    EXPECT_EQ(LoadTextFile(file.u16string()).Lines, expected);
  }
#ifndef _WIN32
  WriteBytes(file, a15 + "\x93\r\nb");
  EXPECT_EQ(LoadTextFile(file.u16string()).Lines,
            (std::vector<std::u16string>{std::u16string(15, u'a') + u"\uFFFD", u"b"}));
#endif
}

TEST_F(TextLinesTest, FilesOfManyReadsLoadAlike) {
  // The loader reads a megabyte at a time: a CR LF split between two reads, a line longer than
  // two reads, and many lines of both kinds after them.
  const std::size_t piece = std::size_t{1} << 20;
  for (bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "code page 932");
    std::string bytes = utf8 ? "\xEF\xBB\xBF" : "";
    std::vector<std::u16string> lines;
    lines.push_back(std::u16string(piece - 1 - bytes.size(), u'a'));
    bytes += std::string(lines.back().size(), 'a') + "\r\n";  // the CR ends the first read
    lines.push_back(u"日" + std::u16string(2 * piece + 5, u'7') + u"日");
    const std::string kanji = utf8 ? "\xE6\x97\xA5" : "\x93\xFA";
    bytes += kanji + std::string(2 * piece + 5, '7') + kanji + "\n";
    std::mt19937 random(17);
    while (bytes.size() < 5 * piece) {
      const std::size_t length = random() % 100;
      std::u16string line(length, u'5');
      std::string lineBytes(length, '5');
      if (length > 0 && random() % 3 == 0) {
        const std::size_t at = random() % length;
        line[at] = u'日';
        lineBytes.replace(at, 1, kanji);
      }
      lines.push_back(line);
      bytes += lineBytes + (random() % 2 ? "\r\n" : "\n");
    }
    const fs::path file = folder_ / "big.txt";
    WriteBytes(file, bytes);
    const LoadedText loaded = LoadTextFile(file.u16string());
    ASSERT_TRUE(loaded.Ok);
    ASSERT_EQ(loaded.Lines.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k)
      ASSERT_EQ(loaded.Lines[k], lines[k]) << "line " << k;
  }
}

TEST_F(TextLinesTest, LineCountComesFirstFromTheBreaks) {
  // Counted before the first line: the breaks of the more frequent kind, plus one.
  struct Case {
    const char* label;
    std::string bytes;
    std::size_t count;
  } cases[] = {
      {"empty", "", 1},
      {"CR LF", "a\r\nb\r\nc", 3},
      {"LF only, many blocks", std::string(5000, 'x') + std::string(100000, '\n'), 100001},
      {"CR only, in a long file", std::string(70000, '\r') + "\xEF", 70001},
  };
  const fs::path file = folder_ / "count.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(file, c.bytes);
    TextEncoding encoding;
    std::size_t counted = 0;
    std::size_t lines = 0;
    ASSERT_TRUE(ReadTextLines(
        file.u16string(), encoding,
        [&](const char16_t*, std::size_t) {
          EXPECT_EQ(counted, c.count) << "the count comes before the lines";
          ++lines;
        },
        [&](std::size_t count) { counted = count; }));
    EXPECT_EQ(counted, c.count);
    EXPECT_LE(lines, counted);
  }
}

TEST_F(TextLinesTest, MissingFilePassesOnNoLine) {
  TextEncoding encoding = TextEncoding::Utf16LE;
  int calls = 0;
  EXPECT_FALSE(ReadTextLines((folder_ / "missing.txt").u16string(), encoding,
                             [&](const char16_t*, std::size_t) { ++calls; }));
  EXPECT_FALSE(
      ReadTextLines(folder_.u16string(), encoding, [&](const char16_t*, std::size_t) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

// Far more lines than one chunk of the writer holds, with non-ASCII lines among them and one
// right where the first chunk ends.
struct BigSave {
  std::vector<std::u16string> lines;
  std::string cp932;
  std::string utf8 = "\xEF\xBB\xBF";
};

BigSave MakeBigSave() {
  BigSave s;
  std::mt19937 random(11);
  for (int k = 0; s.cp932.size() < 3000000; ++k) {
    std::u16string line;
    std::string bytes;
    const int length = static_cast<int>(random() % 90);
    for (int c = 0; c < length; ++c) {
      const char ch = static_cast<char>('0' + random() % 10);
      line.push_back(static_cast<char16_t>(ch));
      bytes.push_back(ch);
    }
    const bool japanese = k % 97 == 0 || (s.cp932.size() > 1048500 && s.cp932.size() < 1048600);
    s.lines.push_back(japanese ? line + u"日本" : line);
    s.cp932 += bytes + (japanese ? "\x93\xFA\x96\x7B" : "") + "\r\n";
    s.utf8 += bytes + (japanese ? "\xE6\x97\xA5\xE6\x9C\xAC" : "") + "\r\n";
  }
  return s;
}

TEST_F(TextLinesTest, SaveOfManyChunksWritesEveryByteInOrder) {
  const BigSave s = MakeBigSave();
  const fs::path file = folder_ / "big.txt";
  ASSERT_TRUE(SaveTextFile(file.u16string(), s.lines, false));
  EXPECT_EQ(ReadBytes(file), s.cp932);
  ASSERT_TRUE(SaveTextFile(file.u16string(), s.lines, true));
  EXPECT_EQ(ReadBytes(file), s.utf8);
  const LoadedText loaded = LoadTextFile(file.u16string());
  EXPECT_EQ(loaded.Lines, s.lines);
}

TEST_F(TextLinesTest, WriteFailureInALaterChunkKeepsTheOldFile) {
  const BigSave s = MakeBigSave();
  const fs::path file = folder_ / "big.txt";
  WriteBytes(file, "old\r\n");
  for (std::size_t failAt : {std::size_t{1048576}, std::size_t{2500000}}) {
    SCOPED_TRACE(failAt);
    std::size_t asked = 0;
    std::size_t expectedOffset = 0;
    bool inOrder = true;
    {
      const testsupport::WriteFaultGuard fault([&](std::size_t offset) {
        ++asked;
        inOrder = inOrder && offset == expectedOffset++;
        return offset != failAt;
      });
      EXPECT_FALSE(SaveTextFile(file.u16string(), s.lines, false));
    }
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(asked, failAt + 1);
    EXPECT_EQ(ReadBytes(file), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace util
