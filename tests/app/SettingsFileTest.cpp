// qv41.dat: each line's reading rule, short files, encodings, and what is written back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "support/FormOnFiles.h"
#include "support/Seams.h"
#include "support/SettingsLines.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using testsupport::DefaultDatLines;
using testsupport::FakeView;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::Utf8BomFile;
using testsupport::WriteBytes;
namespace settings = testsupport::settings;

// Gives each test an empty folder, a view on it and the path of the settings file in it. Tests
// make their own forms on the shared view, put bytes in place with Open or SaveDatFile, and look
// at the form or the file afterwards.
class SettingsFileTest : public testing::Test {
 protected:
  // Must stay the first member: view and datPath are initialised from folder.AppDir(), and members
  // are initialised in the order of their declaration.
  ScratchFolder folder;
  FakeView view{folder.AppDir()};
  std::u16string datPath = folder.AppDir() + u"qv41.dat";

  // Replaces the settings file with exactly these bytes and reads it into the form. Encoding mark
  // and line ends are up to the caller, and the form keeps whatever the file does not reach.
  void Open(TForm1& form, const std::string& bytes) {
    WriteBytes(folder.File("qv41.dat"), bytes);
    TForm1TestAccess::OpenDatFile(form, datPath);
  }
};

// Each case changes a single line of otherwise sound settings, so a wrong result points to the
// rule for that line.
TEST_F(SettingsFileTest, EachLineFollowsItsReadingRule) {
  struct Case {
    const char* label;
    std::size_t line;
    std::string text;
    std::function<void(const TForm1&)> check;
  };
  // The kinds of control differ past the end: a combo box loses its selection (12 gives -1), while
  // a radio group takes its last entry (5 gives 1). Below zero both take entry 0. The pairs on
  // either side of a limit, such as 8 and 9 or 15 and 16, pin down where it lies.
  const Case cases[] = {
      {"negative list index selects the first entry", settings::Of(TControlId::ComboBox1), "-3",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox1.ItemIndex, 0); }},
      {"list index past the end leaves no selection", settings::Of(TControlId::ComboBox1), "12",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox1.ItemIndex, -1); }},
      {"last entry of the end marks", settings::Of(TControlId::ComboBox2), "11",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox2.ItemIndex, 11); }},
      {"last precision entry", settings::Of(TControlId::ComboBox4), "8",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox4.ItemIndex, 8); }},
      {"one past the precisions", settings::Of(TControlId::ComboBox4), "9",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox4.ItemIndex, -1); }},
      {"unreadable index reads as entry 0", settings::Of(TControlId::ComboBox5), "two",
       [](const TForm1& f) { EXPECT_EQ(f.ComboBox5.ItemIndex, 0); }},
      {"group index past the end selects the last entry", settings::Of(TControlId::RadioGroup1),
       "5", [](const TForm1& f) { EXPECT_EQ(f.RadioGroup1.ItemIndex, 1); }},
      {"negative group index selects the first entry", settings::Of(TControlId::RadioGroup2), "-2",
       [](const TForm1& f) { EXPECT_EQ(f.RadioGroup2.ItemIndex, 0); }},
      {"edit text is taken verbatim", settings::Of(TControlId::Edit1), " 1.50 ",
       [](const TForm1& f) { EXPECT_EQ(f.Edit1.Text, u" 1.50 "); }},
      {"edit text longer than its limit stays whole", settings::Of(TControlId::Edit7),
       "123456789012", [](const TForm1& f) { EXPECT_EQ(f.Edit7.Text, u"123456789012"); }},
      {"check mark from any non-zero number", settings::Of(TControlId::CheckBox1), "2",
       [](const TForm1& f) { EXPECT_TRUE(f.CheckBox1.Checked); }},
      {"check mark from a negative number", settings::Of(TControlId::CheckBox2), "-1",
       [](const TForm1& f) { EXPECT_TRUE(f.CheckBox2.Checked); }},
      {"no check mark from a word", settings::Of(TControlId::CheckBox3), "yes",
       [](const TForm1& f) { EXPECT_FALSE(f.CheckBox3.Checked); }},
      {"layer group above 15 reads as 0", settings::kLayerGroup, "16",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::plg(f), 0); }},
      {"layer group -1 reads as 0", settings::kLayerGroup, "-1",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::plg(f), 0); }},
      {"layer group 15 is kept", settings::kLayerGroup, "15",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::plg(f), 15); }},
      {"hexadecimal layer group", settings::kLayerGroup, "$A",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::plg(f), 10); }},
      {"scale 0 reads as 1", settings::kScale, "0",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"negative scale reads as 1", settings::kScale, "-2",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"unreadable scale reads as 1", settings::kScale, "1:100",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"scale at the smallest limit reads as 1", settings::kScale, "1e-10",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"scale just above the limit is kept", settings::kScale, "2e-10",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 2e-10); }},
      {"axis angle", settings::kAxisAngle, "-30.5",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::pjk(f), -30.5); }},
      {"point coordinate", settings::kDimLineY, "1.5E3",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::Points(f)[5], 1500.0); }},
      {"window position", settings::kTop, "-20",
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::Fmy(f), -20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> lines = DefaultDatLines();
    lines[c.line] = c.text;
    // A new form for each case keeps a value read earlier from passing for the result of this one.
    TForm1 form(view);
    Open(form, Utf8BomFile(lines));
    c.check(form);
  }
}

// Cuts the file after a given number of lines and checks that what lies before the cut is read
// while the rest keeps its earlier value.
TEST_F(SettingsFileTest, ReadingStopsAtTheFirstMissingLine) {
  struct Case {
    std::size_t lines;
    int plg;
    double psc;
    double pjk;
    const char16_t* edit4;
    bool checkBox4;
  };
  // The file's values differ from the designed defaults wherever they are read.
  std::vector<std::string> full = DefaultDatLines();
  // The default line for Edit4 is the same "0.5" that the form starts with, so without this change
  // a read line could not be told from a missing one.
  full[settings::Of(TControlId::Edit4)] = "9";
  full[settings::Of(TControlId::CheckBox4)] = "1";
  full[settings::kLayerGroup] = "3";
  full[settings::kScale] = "50";
  full[settings::kAxisAngle] = "30";
  full[settings::kChainEnd1X] = "7";
  const Case cases[] = {
      {0, -1, 1.0, 0.0, u"0.5", false}, {10, -1, 1.0, 0.0, u"0.5", false},
      {11, -1, 1.0, 0.0, u"9", false},  {22, -1, 1.0, 0.0, u"9", true},
      {23, 3, 1.0, 0.0, u"9", true},    {24, 3, 50.0, 0.0, u"9", true},
      {31, 3, 50.0, 30.0, u"9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("lines: " + std::to_string(c.lines));
    TForm1 form(view);
    // Values that the file does not hold, so a point that was not read shows up as such.
    TForm1TestAccess::SetPoints(form, {-1, -2, -3, -4, -5, -6});
    // Passes on the first c.lines lines, each with its line end. With 0 the file holds nothing but
    // the UTF-8 mark.
    Open(form, Utf8BomFile(std::vector<std::string>(full.begin(), full.begin() + c.lines)));
    EXPECT_EQ(TForm1TestAccess::plg(form), c.plg);
    EXPECT_EQ(TForm1TestAccess::psc(form), c.psc);
    EXPECT_EQ(TForm1TestAccess::pjk(form), c.pjk);
    EXPECT_EQ(form.Edit4.Text, c.edit4);
    EXPECT_EQ(form.CheckBox4.Checked, c.checkBox4);
    // Points not reached keep the values they had.
    EXPECT_EQ(TForm1TestAccess::Points(form)[0], c.lines > settings::kChainEnd1X ? 7.0 : -1.0);
  }
}

// Without a file the form keeps its designed values, and plg stays at -1, the same state as after
// a file that ends too early.
TEST_F(SettingsFileTest, MissingFileLeavesEverythingDesigned) {
  TForm1 form(view);
  TForm1TestAccess::OpenDatFile(form, datPath);
  EXPECT_EQ(TForm1TestAccess::plg(form), -1);
  EXPECT_EQ(form.ComboBox4.ItemIndex, 3);
  EXPECT_EQ(form.Edit8.Text, u"15");
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(util::FileIsPresent(datPath));
}

// The same settings are read in each form. The prefix proves the decoding, and the values checked
// after it prove that the lines were split in the right places.
TEST_F(SettingsFileTest, ReadsEveryEncodingAndLineEnd) {
  // The prefix holds "接頭" in each encoding; the layer group's line marks a chain.
  std::vector<std::string> utf8 = DefaultDatLines();
  utf8[settings::Of(TControlId::Edit2)] = "\xE6\x8E\xA5\xE9\xA0\xAD";
  std::vector<std::string> cp932 = DefaultDatLines();
  // The same two characters in code page 932, two bytes each. They are not valid UTF-8, so reading
  // them as UTF-8 could not give the expected text.
  cp932[settings::Of(TControlId::Edit2)] = "\x90\xDA\x93\xAA";
  auto join = [](const std::vector<std::string>& lines, const std::string& end) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
  };
  // Writes each unit as two bytes after the matching mark. The first character of the prefix,
  // U+63A5, becomes 63 A5 in big-endian order and A5 63 in little-endian order.
  auto utf16 = [&](bool bigEndian) {
    const std::u16string text = util::FromUtf8(join(utf8, "\r\n"));
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
      const char hi = static_cast<char>(unit >> 8);
      const char lo = static_cast<char>(unit & 0xFF);
      // The braces build a string of exactly two characters. This matters for plain ASCII, where
      // the high byte is zero and would end a C string.
      bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"UTF-8 with signature, CR LF", Utf8BomFile(utf8)},
      {"UTF-8 with signature, LF", "\xEF\xBB\xBF" + join(utf8, "\n")},
      {"UTF-8 with signature, CR", "\xEF\xBB\xBF" + join(utf8, "\r")},
      {"UTF-16 LE", utf16(false)},
      {"UTF-16 BE", utf16(true)},
      {"code page 932 without signature", join(cp932, "\r\n")},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    TForm1 form(view);
    Open(form, bytes);
    EXPECT_EQ(form.Edit2.Text, u"接頭");
    // This line and the next lie behind the prefix, so they hold their values only if no line end
    // was missed or counted twice.
    EXPECT_EQ(TForm1TestAccess::plg(form), 0);
    EXPECT_EQ(TForm1TestAccess::Points(form)[2], 1000.0);
  }
}

// Saves changed settings, checks the text of the lines, then reads the file into a second form.
// Both halves are needed: a wrong format that the reader happened to accept would pass the second
// half alone.
TEST_F(SettingsFileTest, WritesThirtyOneLinesThatReadBackTheSame) {
  TForm1 written(view);
  Open(written, Utf8BomFile(DefaultDatLines()));
  written.ComboBox1.SetItemIndex(11);
  written.ComboBox2.SetItemIndex(-1);
  written.ComboBox4.SetItemIndex(0);
  written.ComboBox5.SetItemIndex(1);
  written.Edit1.Text = u" 2 ";
  written.Edit2.Text = u"約 ";
  written.Edit3.Text = u"（参考）";
  // An empty text must still take up a line; if it were dropped, each later value would move up by
  // one.
  written.Edit9.Text = u"";
  written.RadioGroup1.SetItemIndex(1);
  written.RadioGroup2.SetItemIndex(1);
  written.CheckBox2.Checked = true;
  written.CheckBox4.Checked = true;
  // The points cover a small exponent, a large one, a negative zero and a fraction without an
  // exact decimal form.
  TForm1TestAccess::SetPoints(written, {0.1, -2.5e-7, 1e20, 123456.789, -0.0, 1.0 / 3.0});
  TForm1TestAccess::SaveDatFile(written, datPath);

  const std::string bytes = ReadBytes(folder.File("qv41.dat"));
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> lines = testsupport::CrLfFileLines(bytes);
  // Joining the split lines again must give the same bytes, which also rules out any bare CR or LF
  // between them.
  EXPECT_EQ("\xEF\xBB\xBF" + testsupport::CrLfLines(lines), bytes)
      << "the last line ends with CR LF";
  // Stops the test on a wrong count, because the checks below index into the list.
  ASSERT_EQ(lines.size(), settings::kLineCount);
  EXPECT_EQ(lines[settings::Of(TControlId::ComboBox1)], "11");
  EXPECT_EQ(lines[settings::Of(TControlId::ComboBox2)], "-1");
  EXPECT_EQ(lines[settings::Of(TControlId::Edit1)], " 2 ");
  EXPECT_EQ(lines[settings::Of(TControlId::CheckBox2)], "1");
  EXPECT_EQ(lines[settings::Of(TControlId::CheckBox3)], "0");
  EXPECT_EQ(lines[settings::kChainEnd1X], "0.1");
  // The exponent is written with a capital E and without padding zeros.
  EXPECT_EQ(lines[settings::kChainEnd1Y], "-2.5E-7");
  // One third is written with 15 significant digits, so the value read back is the shortened one
  // and not the double that was saved. The comparison of the points at the end expects it so.
  EXPECT_EQ(lines[settings::kDimLineY], "0.333333333333333");

  // A second form, so that nothing left over from the one that was saved can stand in for a value
  // read from the file.
  TForm1 read(view);
  TForm1TestAccess::OpenDatFile(read, datPath);
  EXPECT_EQ(read.ComboBox1.ItemIndex, 11);
  EXPECT_EQ(read.ComboBox2.ItemIndex, 0);  // no selection is written as -1, read back as 0
  EXPECT_EQ(read.ComboBox4.ItemIndex, 0);
  EXPECT_EQ(read.ComboBox5.ItemIndex, 1);
  EXPECT_EQ(read.Edit1.Text, u" 2 ");
  EXPECT_EQ(read.Edit2.Text, u"約 ");
  EXPECT_EQ(read.Edit3.Text, u"（参考）");
  EXPECT_EQ(read.Edit9.Text, u"");
  EXPECT_EQ(read.RadioGroup1.ItemIndex, 1);
  EXPECT_EQ(read.RadioGroup2.ItemIndex, 1);
  EXPECT_FALSE(read.CheckBox1.Checked);
  EXPECT_TRUE(read.CheckBox2.Checked);
  EXPECT_TRUE(read.CheckBox4.Checked);
  EXPECT_EQ(TForm1TestAccess::Fmx(read), 120);
  EXPECT_EQ(TForm1TestAccess::Fmy(read), 80);
  EXPECT_EQ(TForm1TestAccess::plg(read), 0);
  // The negative zero is compared with 0.0, and the two count as equal, so this holds whichever
  // sign is read back.
  EXPECT_EQ(TForm1TestAccess::Points(read),
            (std::vector<double>{0.1, -2.5e-7, 1e20, 123456.789, 0.0, 0.333333333333333}));
}

// Each CR, LF or NUL becomes one blank of its own, so CR LF gives two blanks and the text keeps
// its length.
TEST_F(SettingsFileTest, LineBreaksInsideAValueBecomeBlanks) {
  TForm1 form(view);
  Open(form, Utf8BomFile(DefaultDatLines()));
  form.Edit2.Text = u"a\r\nb";
  // Put together in pieces because a literal with a NUL inside would be cut off there. The result
  // is c, NUL, d, CR, e, LF, f, and all three breaks turn into blanks.
  form.Edit3.Text = std::u16string(u"c") + u'\0' + u"d\re\nf";
  TForm1TestAccess::SaveDatFile(form, datPath);

  TForm1 read(view);
  TForm1TestAccess::OpenDatFile(read, datPath);
  EXPECT_EQ(read.Edit2.Text, u"a  b");
  EXPECT_EQ(read.Edit3.Text, u"c d e f");
  EXPECT_EQ(read.Edit4.Text, u"0.5");  // the lines after them have not moved
  EXPECT_EQ(TForm1TestAccess::Points(read)[4], 500.0);
}

// A save that fails at any stage must leave the earlier settings whole and the folder with no
// further entry.
TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileByteForByte) {
  const std::string before = Utf8BomFile(DefaultDatLines());
  TForm1 form(view);
  Open(form, before);
  // Makes the form differ from the file. Without this, a write that went through could produce the
  // old bytes again and the test would not notice.
  form.Edit2.Text = u"changed";
  // 0 refuses the first byte and 40 stops the write part of the way through. SIZE_MAX accepts each
  // offset that a byte of a real file can have and refuses just that value itself.
  for (std::size_t failAt : {std::size_t{0}, std::size_t{40}, SIZE_MAX}) {
    SCOPED_TRACE("fault at " + std::to_string(failAt));
    {
      // The predicate returns true where writing may go on. The guard lives in a block of its own
      // so that the fault is lifted before the folder is examined.
      const testsupport::WriteFaultGuard fault(
          [failAt](std::size_t offset) { return offset < failAt; });
      TForm1TestAccess::SaveDatFile(form, datPath);
    }
    EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), before);
    // Counts the entries of the folder; the one expected is qv41.dat itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
  }
}

}  // namespace
