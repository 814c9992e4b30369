// The reader's fields are views of the line it is given; these cases are where a field is not
// one plain piece of it: a quote joining two pieces, the drawing's file name that only a first
// field taking the rest of its line can hold, and lines read whole from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "exchange/ModelDump.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using exchangetest::DumpModel;

TEST(ReaderFieldsTest, FileNameOnlyFromAFirstFieldThatTookTheRestOfItsLine) {
  struct Case {
    const char16_t* line;
    const char16_t* zumenFile;
  } cases[] = {
      {u"file=C:\\a b\\c.jww", u"C:\\a b\\c.jww"},
      {u"\"file=x y", u"x y"},  // the quote leaves "file=x y"
      {u"ab\"file=x", u"e=x"},  // joined to "abfile=x": the name is cut at 5 as ever
      {u"   file= x", u" x"},
      {u"k file=x", u""},  // the equals sign is in the second field
      {u"k \"file=x", u""},
      {u"filex=1", u""},
      {u"fil e=1", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(util::ToUtf8(c.line));
    TJGdata g;
    TJGdataTestAccess(g).ReadLine(c.line);
    EXPECT_EQ(g.ZumenFile, c.zumenFile);
  }
}

TEST(ReaderFieldsTest, JoinedFieldsAreReadAsTags) {
  // The pieces before and after a quote make one field, whose tag decides the record; each
  // line's join replaces the last one's.
  TJGdata g;
  TJGdataTestAccess w(g);
  w.ReadLine(u"cn\"$<ＭＳ 明朝>");
  EXPECT_EQ(g.CurFont, u"<ＭＳ 明朝>");
  EXPECT_EQ(w.Fields(), std::vector<std::u16string>{u"cn$<ＭＳ 明朝>"});
  w.ReadLine(u"c\"n\"$<other>");  // the first quote ends the splitting: a text type "n\"$<other>"
  EXPECT_EQ(w.Fields(), std::vector<std::u16string>{u"cn\"$<other>"});
  EXPECT_EQ(w.Font(), u"<ＭＳ 明朝>");
  EXPECT_EQ(w.Mjs(), 0);
  w.ReadLine(u"l\"c5");
  EXPECT_EQ(w.Col(), 5);
}

TEST(ReaderFieldsTest, AFileReadsAsItsLinesOneByOne) {
  // Lines of every kind the generator of big files writes, with numbers of every length, read
  // through the file and line by line must give the same model.
  std::mt19937 random(3);
  std::vector<std::u16string> lines = {u"hq",  u"hk 0", u"hn -21000 -14850 21000 14850",
                                       u"lg0", u"ly0",  u"cn\"$<ＭＳ ゴシック>",
                                       u"#"};
  auto number = [&random] {
    std::string digits = std::to_string(random() % 100000000) + "." + std::to_string(random());
    if (random() % 2) digits.insert(0, "-");
    return util::FromUtf8(digits.substr(0, 1 + random() % digits.size()));
  };
  for (int k = 0; k < 3000; ++k) {
    switch (random() % 6) {
      case 0:
        lines.push_back(u"ch " + number() + u" " + number() + u" 1 0 \"寸法 " + number());
        break;
      case 1:
        lines.push_back(u"ci " + number() + u" " + number() + u" " + number());
        break;
      case 2:
        lines.push_back(u"pl");
        break;
      case 3:
        lines.push_back(u"#");
        break;
      case 4:
        lines.push_back(u"lc" + util::FromUtf8(std::to_string(random() % 10)));
        break;
      default:
        lines.push_back(number() + u"\t" + number() + u"  " + number() + u" " + number());
        break;
    }
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("qv42-fields-" + std::to_string(std::random_device{}()) + ".txt");
  for (bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8);
    ASSERT_TRUE(util::SaveTextFile(file.u16string(), lines, utf8));
    TJGdata fromFile;
    ASSERT_TRUE(fromFile.OpenTempFile(file.u16string()));
    TJGdata byLine;
    TJGdataTestAccess w(byLine);
    for (const std::u16string& line : lines) w.ReadLine(line);
    EXPECT_EQ(DumpModel(fromFile), DumpModel(byLine));
    EXPECT_GT(fromFile.EntN, 1000);
  }
  std::filesystem::remove(file);
}

}  // namespace
