// Hostile settings files (qv41.dat is shared with another program and can hold anything): each
// has a defined outcome, every list keeps a selection it has, and what is written back has all
// its lines again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "support/BigInput.h"
#include "support/FormOnFiles.h"
#include "support/SettingsLines.h"
#include "util/Text.h"

namespace {

using testsupport::DefaultDatLines;
using testsupport::FormOnFiles;
using testsupport::kBigLine;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::Utf16Le;
using testsupport::Utf8BomFile;
namespace settings = testsupport::settings;

constexpr int kManyLines = 1000000;

/// The worked settings with some lines replaced, as a UTF-8 file with CR LF.
std::string DatWith(std::vector<std::pair<std::size_t, std::string>> changes) {
  // A change is addressed by its zero-based line index, which must lie below the count of default
  // lines because nothing checks it. If an index occurs twice, the later pair wins.
  std::vector<std::string> lines = DefaultDatLines();
  for (const auto& change : changes) lines[change.first] = change.second;
  return Utf8BomFile(lines);
}

// Works for any control model with ItemIndex and Items. An index of -1 stands for no selection, so
// an empty list passes with -1 alone.
template <class Model>
void ExpectSelectionInRange(const Model& m) {
  EXPECT_GE(m.ItemIndex, -1);
  // The size is cast to int because a comparison with an unsigned size would turn -1 into a huge
  // number and fail a list that has no selection.
  EXPECT_LT(m.ItemIndex, static_cast<int>(m.Items.size()));
}

// What holds after any input: every list and radio group of the control table selects one of its
// entries or none, the chain fields are finite with a usable scale, and the file written back
// has its named count of lines.
void ExpectSound(TForm1& form, const ScratchFolder& folder) {
  // The table holds pointers to members, and a null one means that the control is not of that
  // kind. Going through the table keeps this check in step with it when a control is added.
  for (const TInputControl& c : kInputControls) {
    SCOPED_TRACE(util::ToUtf8(c.Name));
    if (c.Member.Combo) ExpectSelectionInRange(form.*c.Member.Combo);
    if (c.Member.Radio) ExpectSelectionInRange(form.*c.Member.Radio);
  }
  // -1 means that no chain was read; 0 to 15 are the layer groups. A number outside that range in
  // the file is read as 0.
  const int plg = TForm1TestAccess::plg(form);
  EXPECT_TRUE(plg >= -1 && plg <= 15) << plg;
  // The limit itself is excluded: a stored 1e-10 must already have become 1 by now.
  EXPECT_GT(TForm1TestAccess::psc(form), 1e-10);
  EXPECT_TRUE(std::isfinite(TForm1TestAccess::psc(form)));
  EXPECT_TRUE(std::isfinite(TForm1TestAccess::pjk(form)));
  for (double p : TForm1TestAccess::Points(form)) EXPECT_TRUE(std::isfinite(p));

  // The copy goes to a name of its own, so the input in qv41.dat is still there to look at. A
  // failed save ends this helper, as there would be no bytes to count.
  const std::u16string saved = folder.AppDir() + u"saved.dat";
  ASSERT_TRUE(TForm1TestAccess::SaveDatFile(form, saved));
  const std::string bytes = ReadBytes(folder.File("saved.dat"));
  // Counts CR LF pairs. The bound is written as i + 1 < size because size - 1 would wrap around on
  // an empty file.
  std::size_t lines = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    lines += bytes[i] == '\r' && bytes[i + 1] == '\n';
  EXPECT_EQ(lines, settings::kLineCount);
  // Equal counts of pairs, of CR and of LF prove that no stray line break from a value got into
  // the file. The count is made signed to match what std::count returns.
  const auto lineCount = static_cast<std::ptrdiff_t>(settings::kLineCount);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), lineCount);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), lineCount);
  // The case with a NUL in Edit2 depends on this: the form keeps the NUL in its text, yet the
  // saved file must not contain it.
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
}

// Each case builds its bytes when its turn comes, so the large inputs are not all held at once.
// Its own expectations run first, followed by the rules common to every input.
TEST(HostileSettingsFileTest, EveryInputHasItsDefinedOutcome) {
  struct Case {
    const char* label;
    std::function<std::string()> bytes;
    std::function<void(const TForm1&)> expect;
  };
  // Fits inputs that end before the layer group's line: plg then keeps its starting value of -1.
  auto noChain = [](const TForm1& f) {
    EXPECT_EQ(TForm1TestAccess::plg(f), -1) << "the dialog refuses";
  };
  const Case cases[] = {
      {"empty file", [] { return std::string(); }, noChain},
      {"only a UTF-8 mark", [] { return std::string("\xEF\xBB\xBF"); }, noChain},
      {"only a UTF-16 mark", [] { return std::string("\xFE\xFF"); }, noChain},
      {"binary noise", [] { return testsupport::Noise(64 * 1024, 777); },
       [](const TForm1&) {}},  // nothing beyond what every input must give
      {"NUL bytes inside lines",
       [] {
         // The lengths are given because a plain literal would end at its NUL. The group's line is
         // then two units long, a 3 and a NUL, which does not read as the number 3.
         return DatWith({{settings::Of(TControlId::Edit2), std::string("a\0b", 3)},
                         {settings::kLayerGroup, std::string("3\0", 2)}});
       },
       [](const TForm1& f) {
         EXPECT_EQ(f.Edit2.Text, std::u16string(u"a\0b", 3)) << "a text is taken as it stands";
         EXPECT_EQ(TForm1TestAccess::plg(f), 0) << "an unreadable group is group 0";
       }},
      {"one line of the big size", [] { return std::string(kBigLine, '7'); },
       [](const TForm1& f) {
         EXPECT_EQ(TForm1TestAccess::Fmx(f), 0) << "a number beyond the integers reads as 0";
         EXPECT_EQ(TForm1TestAccess::plg(f), -1);
       }},
      {"a million lines",
       [] {
         std::string bytes;
         for (int k = 0; k < kManyLines; ++k) bytes += std::to_string(k % 1000 + 2) + "\r\n";
         return bytes;
       },
       [](const TForm1& f) {
         EXPECT_EQ(TForm1TestAccess::Fmx(f), 2);
         EXPECT_EQ(TForm1TestAccess::plg(f), 0) << "line 22 holds 24, no layer group";
         EXPECT_EQ(TForm1TestAccess::psc(f), 25.0);
         EXPECT_EQ(TForm1TestAccess::Points(f)[5], 32.0) << "line 30 is the last one read";
       }},
      {"NaN texts everywhere",
       [] { return Utf8BomFile(std::vector<std::string>(settings::kLineCount, "NaN")); },
       [](const TForm1& f) {
         EXPECT_EQ(f.ComboBox1.ItemIndex, 0);
         EXPECT_EQ(f.Edit1.Text, u"NaN") << "edit texts are kept; the OK checks read them as 0";
         EXPECT_FALSE(f.CheckBox1.Checked);
         EXPECT_EQ(TForm1TestAccess::plg(f), 0);
         EXPECT_EQ(TForm1TestAccess::psc(f), 1.0);
         EXPECT_EQ(TForm1TestAccess::pjk(f), 0.0);
         for (double p : TForm1TestAccess::Points(f)) EXPECT_EQ(p, 0.0);
       }},
      {"1e400, -1e400 and inf as numbers",
       [] {
         // 1e400 is beyond the range of a double and the twenty digits are beyond an int. Both
         // must fall back to 0 and must not reach the form as infinity or a wrapped index.
         return DatWith({{settings::kLeft, "1e400"},
                         {settings::Of(TControlId::ComboBox1), "99999999999999999999"},
                         {settings::kAxisAngle, "-1e400"},
                         {settings::kChainEnd1X, "1e400"},
                         {settings::kChainEnd1Y, "inf"}});
       },
       [](const TForm1& f) {
         EXPECT_EQ(TForm1TestAccess::Fmx(f), 0);
         EXPECT_EQ(f.ComboBox1.ItemIndex, 0);
         EXPECT_EQ(TForm1TestAccess::pjk(f), 0.0);
         EXPECT_EQ(TForm1TestAccess::Points(f)[0], 0.0);
         EXPECT_EQ(TForm1TestAccess::Points(f)[1], 0.0);
       }},
      {"scale 0",
       [] {
         return DatWith({{settings::kScale, "0"}});
       },
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"scale negative",
       [] {
         return DatWith({{settings::kScale, "-50"}});
       },
       [](const TForm1& f) { EXPECT_EQ(TForm1TestAccess::psc(f), 1.0); }},
      {"odd-length UTF-16",
       [] {
         std::u16string text;
         for (const std::string& line : DefaultDatLines()) text += util::FromUtf8(line) + u"\r\n";
         text.resize(text.size() - 2);  // the last line, "500", without its line end
         // The extra byte is half of a UTF-16 unit and sits right after the last "500". That line
         // no longer reads as a number, while the line before it still gives 500.
         return Utf16Le(text) + "7";
       },
       [](const TForm1& f) {
         EXPECT_EQ(TForm1TestAccess::Points(f)[4], 500.0);
         EXPECT_EQ(TForm1TestAccess::Points(f)[5], 0.0) << "the half unit spoils the last value";
       }},
      {"lone surrogates in UTF-16",
       [] {
         std::u16string text;
         std::vector<std::string> lines = DefaultDatLines();
         // The text is put together as UTF-16 here because DatWith writes UTF-8, which has no
         // valid form for a lone surrogate.
         for (std::size_t k = 0; k < lines.size(); ++k) {
           text += k == settings::Of(TControlId::Edit2) ? std::u16string(u"a") + char16_t(0xDC00)
                                                        : util::FromUtf8(lines[k]);
           text += u"\r\n";
         }
         return Utf16Le(text);
       },
       [](const TForm1& f) {
         EXPECT_EQ(f.Edit2.Text, std::u16string(u"a") + char16_t(0xDC00));
         EXPECT_EQ(TForm1TestAccess::Points(f)[5], 500.0);
       }},
      {"invalid UTF-8 after a UTF-8 mark",
       [] {
         // The literal is split because a hexadecimal escape takes in every hex digit after it,
         // and "b" is one. Each of the three invalid bytes must come out as one replacement
         // character.
         return DatWith({{settings::Of(TControlId::Edit3),
                          "\xC0\xAF\xFF"
                          "b"}});
       },
       [](const TForm1& f) { EXPECT_EQ(f.Edit3.Text, u"\uFFFD\uFFFD\uFFFDb"); }},
      {"CR-only line ends",
       [] {
         // The bare CR must split the lines just as CR LF does. Otherwise the file would be one
         // long line and plg would stay at -1.
         std::string bytes = "\xEF\xBB\xBF";
         for (const std::string& line : DefaultDatLines()) bytes += line + "\r";
         return bytes;
       },
       [](const TForm1& f) {
         EXPECT_EQ(TForm1TestAccess::Fmx(f), 120);
         EXPECT_EQ(f.Edit4.Text, u"0.5");
         EXPECT_EQ(TForm1TestAccess::plg(f), 0);
         EXPECT_EQ(TForm1TestAccess::Points(f)[4], 500.0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FormOnFiles own(c.bytes(), std::nullopt);
    // The entries must be there before the file is read, because an index is checked against the
    // list as it stands. The show event does not run in this test.
    own.form.ComboBox3.Items.assign(11, u"No");  // the text types the show event lists
    TForm1TestAccess::OpenDatFile(own.form, own.folder.AppDir() + u"qv41.dat");
    c.expect(own.form);
    ExpectSound(own.form, own.folder);
  }
}

}  // namespace
