// Reading whole exchange files: encodings, line ends, and a file laid out as the host writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/ModelDump.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "util/Text.h"

namespace {

using exchangetest::DumpModel;

namespace fs = std::filesystem;

std::u16string PathText(const fs::path& p) { return p.u16string(); }

class ReaderFileTest : public testing::Test {
 protected:
  // Returns the path in the UTF-16 form that OpenTempFile takes, so a test can write and open in
  // one expression. The encoding test reuses one file name in its loop, so each call has to
  // replace what the last one wrote.
  std::u16string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    testsupport::WriteBytes(p, bytes);
    return PathText(p);
  }

  // Members are initialised in declaration order, so scratch_ has to stay above dir_, which asks
  // it for its path.
  testsupport::ScratchFolder scratch_;
  const fs::path dir_ = scratch_.Path();
};

TEST_F(ReaderFileTest, MissingFileLeavesTheDefaults) {
  TJGdata g;
  // Raised beforehand, so the check after the open proves that a failed open resets the flag.
  g.MojiCode = true;
  EXPECT_FALSE(g.OpenTempFile(PathText(dir_ / "JWC_TEMP.TXT")));
  EXPECT_FALSE(g.MojiCode);
  EXPECT_EQ(DumpModel(g), DumpModel(TJGdata()));
}

TEST_F(ReaderFileTest, AFileThatCannotBeReadSaysWhy) {
  // The last two cases share this file and differ in the seam alone, so the refusal cannot come
  // from the contents.
  const std::u16string readable = Write("JWC_TEMP.TXT", "hq\r\nhp1 1 2\r\n");
  fs::create_directory(dir_ / "folder.txt");
  const struct {
    const char* label;
    std::u16string path;
    bool seam;  // the read is refused as another program holding the file would
    util::LoadCause cause;
  } cases[] = {
      {"no such file", PathText(dir_ / "missing.txt"), false, util::LoadCause::Missing},
      {"a folder of that name", PathText(dir_ / "folder.txt"), false, util::LoadCause::Missing},
      {"held by another program", readable, true, util::LoadCause::SharingViolation},
      {"read", readable, false, util::LoadCause::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    // Filled with a cause and a text that no case expects: each outcome has to overwrite the
    // cause, and those other than the sharing violation have to empty the text too.
    util::LoadError why{util::LoadCause::OutOfMemory, u"stale"};
    bool read = false;
    {
      // The callback answers whether the read may go ahead; false makes it fail with the cause
      // given here. The inner block ends the guard before the checks run.
      const testsupport::ReadFaultGuard fault([&c](int, std::size_t) { return !c.seam; },
                                              util::LoadCause::SharingViolation);
      read = g.OpenTempFile(c.path, &why);
    }
    EXPECT_EQ(read, c.cause == util::LoadCause::None);
    EXPECT_EQ(why.Cause, c.cause);
    EXPECT_EQ(why.SystemText.empty(), c.cause != util::LoadCause::SharingViolation);
  }
}

TEST_F(ReaderFileTest, EncodingSetsMojiCodeOnlyForUtf8) {
  // "hk 12", then a text with Japanese in the file's own encoding.
  const std::string utf8Text = "ch 0 0 1 0 \"\xE5\x9B\xB3";  // 図 in UTF-8
  // The second byte, 7D, is also the ASCII closing brace, so the reader has to take 90 7D as a
  // pair.
  const std::string sjisText = "ch 0 0 1 0 \"\x90\x7D";      // 図 in code page 932
  struct Case {
    const char* label;
    std::string bytes;
    bool mojiCode;
  };
  // The lengths are given because a plain C string would end at the first zero byte: "hk 12" with
  // its line end is 7 characters, so 14 bytes, and the 12 characters up to the quote make 24. The
  // literals are broken before digits, since \0 followed by 1 would be read as one octal escape.
  const std::string utf16le = std::string("\xFF\xFE", 2) +
                              std::string(
                                  "h\0k\0 \0"
                                  "1\0"
                                  "2\0\r\0\n\0",
                                  14) +
                              std::string(
                                  "c\0h\0 \0"
                                  "0\0 \0"
                                  "0\0 \0"
                                  "1\0 \0"
                                  "0\0 \0\"\0",
                                  24) +
                              std::string("\xF3\x56", 2);
  // The same characters with the high byte first. In both UTF-16 cases the last line has no line
  // end, so the text has to be complete at the end of the file as well.
  const std::string utf16be = std::string("\xFE\xFF", 2) +
                              std::string(
                                  "\0h\0k\0 \0"
                                  "1\0"
                                  "2\0\r\0\n",
                                  14) +
                              std::string(
                                  "\0c\0h\0 \0"
                                  "0\0 \0"
                                  "0\0 \0"
                                  "1\0 \0"
                                  "0\0 \0\"",
                                  24) +
                              std::string("\x56\xF3", 2);
  // The BOM literal can run straight into "hk" because h is no hex digit; a letter from a to f
  // there would be taken into the \xBF escape.
  const Case cases[] = {
      {"UTF-8 with BOM", "\xEF\xBB\xBFhk 12\r\n" + utf8Text + "\r\n", true},
      {"code page 932", "hk 12\r\n" + sjisText + "\r\n", false},
      {"UTF-16 LE", utf16le, false},
      {"UTF-16 BE", utf16be, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(Write("JWC_TEMP.TXT", c.bytes)));
    EXPECT_EQ(g.MojiCode, c.mojiCode);
    EXPECT_EQ(g.Jikukaku, 12.0);
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].st, u"図");
  }
}

TEST_F(ReaderFileTest, LinesEndWithCrLfCrOrLf) {
  TJGdata g;
  // In order: CR after "hk 5", LF after the line, an empty line that must add nothing, CR LF after
  // the circle, and a last line that simply stops. A missed line end would merge two commands and
  // lower one of the counts.
  g.OpenTempFile(Write("JWC_TEMP.TXT", "hk 5\r0 0 1 1\n\nci 0 0 3\r\nhzs 10 20"));
  EXPECT_EQ(g.Jikukaku, 5.0);
  EXPECT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntCircN, 1);
  EXPECT_EQ(g.ZumenYsize, 20.0);
}

TEST(ReaderFixtureTest, HostFileReadsTheSameInBothEncodings) {
  const std::string dir = QV42_FIXTURES;
  TJGdata sjis;
  TJGdata utf8;
  ASSERT_TRUE(sjis.OpenTempFile(util::FromUtf8(dir + "/jwc_temp_cp932.txt")));
  ASSERT_TRUE(utf8.OpenTempFile(util::FromUtf8(dir + "/jwc_temp_utf8bom.txt")));
  EXPECT_FALSE(sjis.MojiCode);
  EXPECT_TRUE(utf8.MojiCode);
  // The flags differ while the dumps must agree, so MojiCode cannot be part of what DumpModel
  // prints.
  EXPECT_EQ(DumpModel(sjis), DumpModel(utf8));
}

TEST(ReaderFixtureTest, HostFileFillsTheModel) {
  TJGdata g;
  ASSERT_TRUE(g.OpenTempFile(util::FromUtf8(std::string(QV42_FIXTURES) + "/jwc_temp_cp932.txt")));
  TJGdataTestAccess w(g);

  // Environment.
  EXPECT_EQ(g.Jikukaku, 0.0);
  EXPECT_EQ(g.LGrpScale[0], 100.0);
  EXPECT_EQ(g.LGrpScale[15], 1.0);
  EXPECT_EQ(g.ZumenXsize, 420.0);
  EXPECT_EQ(g.Mojisyu[2].MjsW, 2.5);
  EXPECT_EQ(g.Mojisyu[3].MjsD, 0.5);
  EXPECT_EQ(g.Mojisyu[10].MjsC, 5);
  EXPECT_EQ(g.AreaX1, 40604.4410413476);
  EXPECT_EQ(g.AreaY2, -20029.0964777948);
  EXPECT_TRUE(g.IPoints[1].flg);
  EXPECT_EQ(g.IPoints[1].x, 12500.0);
  EXPECT_EQ(g.IPoints[1].y, -3000.5);
  // The point counted here sits at index 1, not 0.
  EXPECT_EQ(g.IPointN, 1);

  // The attributes in force are the first of each kind, not those of the selected entities.
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.CurLay, 1);
  EXPECT_EQ(g.CurCol, 2);
  EXPECT_EQ(g.CurLtp, 1);
  EXPECT_EQ(g.CurWid, 3);
  EXPECT_EQ(g.CurMjs, 5);
  EXPECT_EQ(g.CurFont, u"<ＭＳ ゴシック>");
  EXPECT_TRUE(g.WidF);

  // The selected entities, in arrival order.
  const int types[] = {1, 1, 1, 1, 2, 3, 4, 4, 5, 6, 7, 11, 10, 9, 12, 13, 14, 15, 8};
  ASSERT_EQ(g.EntN, 19);
  for (int k = 0; k < 19; ++k) EXPECT_EQ(g.EntNo[k].yn, types[k]) << k;

  EXPECT_EQ(g.EntLine[0].CrvNo, 0);
  EXPECT_EQ(g.EntLine[0].att.Attr, 1);
  EXPECT_EQ(g.EntLine[0].att.Wid, 1);
  EXPECT_EQ(g.EntLine[0].att.Col, 1);
  EXPECT_EQ(g.EntLine[3].CrvNo, 1);
  EXPECT_EQ(g.EntLine[3].att.Attr, 0);
  EXPECT_EQ(g.EntLine[3].y2, 100.0);
  EXPECT_EQ(g.EntCirc[0].att.Col, 3);
  EXPECT_EQ(g.EntCirc[0].att.Ltp, 2);
  EXPECT_EQ(g.EntArc[0].he, 0.5);
  EXPECT_EQ(g.EntArc[0].ka, 30.0);

  const TJwwEntText& typed = g.EntText[0];
  EXPECT_EQ(typed.st, u"平面図 A-A");
  EXPECT_EQ(typed.cn, 3);
  EXPECT_EQ(typed.mw, 3.0);
  EXPECT_EQ(typed.att.Col, 2);
  EXPECT_EQ(typed.fo, u"<ＭＳ ゴシック>");
  const TJwwEntText& free = g.EntText[1];
  EXPECT_EQ(free.no, 1);
  EXPECT_EQ(free.st, u"ｶﾀｶﾅ text");
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mw, 2.5);
  EXPECT_EQ(free.mh, 3.5);
  EXPECT_EQ(free.att.Col, 4);
  EXPECT_EQ(free.cc, 4);

  EXPECT_EQ(g.EntPnt[0].att.Col, 2);
  EXPECT_EQ(g.EntMark[0].cod, 3);

  const TJwwEntDim& d = g.EntDim[0];
  EXPECT_EQ(d.lin.x2, 1000.0);
  EXPECT_EQ(d.lin.att.Col, 5);
  EXPECT_EQ(d.txt.st, u"1,000");
  EXPECT_EQ(d.txt.cn, 4);
  EXPECT_EQ(g.EntLineN, 4);  // the dimension line is no line entity

  EXPECT_EQ(g.EntSld4[0].att.IPNo, 1);
  EXPECT_EQ(g.EntSld4[0].Color, 16711680);
  EXPECT_EQ(g.EntSld3[0].att.IPNo, 0);
  EXPECT_EQ(g.EntSld2[0].x2, 10.0);
  EXPECT_EQ(g.EntSldG[0].ri, 40.0);
  EXPECT_EQ(g.EntBlk[0].nam, u"ブロック1");
  // The file holds one polyline, so the counter behind the segments' CrvNo ends at 1.
  EXPECT_EQ(w.CrvNo(), 1);
}

}  // namespace
