// The settings reader under arbitrary bytes as qv41.dat, then the settings written back and read
// again. Whatever the file held, every list and radio group selects an entry it has (or none),
// the numbers are finite, and the file this tool writes is 31 lines that read back to the values
// it was written from.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzFile.h"
#include "support/FakeView.h"
#include "support/FileBytes.h"
#include "util/NumberText.h"
#include "util/Text.h"
#include "util/Tolerances.h"

namespace {

using fuzz::Check;

void CheckCombo(const TComboModel& c) {
  Check(c.ItemIndex >= -1 && c.ItemIndex < static_cast<int>(c.Items.size()));
}

void CheckRadio(const TRadioModel& r) {
  Check(r.ItemIndex >= -1 && r.ItemIndex < static_cast<int>(r.Items.size()));
}

void CheckRead(const TForm1& f) {
  for (const TComboModel* c :
       {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3, &f.ComboBox4, &f.ComboBox5}) {
    CheckCombo(*c);
  }
  CheckRadio(f.RadioGroup1);
  CheckRadio(f.RadioGroup2);
  const int plg = TForm1TestAccess::plg(f);
  Check(plg >= -1 && plg <= 15);
  const double psc = TForm1TestAccess::psc(f);
  Check(std::isfinite(psc) && psc > util::kSmallestScale);
  Check(std::isfinite(TForm1TestAccess::pjk(f)));
  for (double p : TForm1TestAccess::Points(f)) Check(std::isfinite(p));
}

// A form whose text-type list has its eleven entries, as after the show event.
void FillTextTypes(TForm1& f) {
  f.ComboBox3.Items.assign(11, u"No");
  f.ComboBox3.ItemIndex = -1;
}

// What a value becomes in a UTF-8 file of lines: line breaks and NUL are blanks, and a lone
// surrogate (which UTF-8 cannot hold) is the replacement character.
std::u16string Stored(std::u16string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n' || c == 0) {
      text[i] = u' ';
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      text[i] = 0xFFFD;
    }
  }
  return text;
}

// The written file: a UTF-8 signature, then exactly 31 lines each ending in CR LF, with no other
// CR, LF or NUL anywhere.
void CheckWrittenFile(const std::string& bytes) {
  Check(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
  Check(fuzz::CheckLineEnds(bytes.substr(3)) == 31);
}

// A number written by this tool reads back as exactly the double its text stands for.
double Reread(double v) { return util::TextToFloat(util::FloatToText(v)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string folder = util::FromUtf8(fuzz::ScratchDir());
  const std::u16string in = fuzz::WriteScratch("qv41.dat", data, size);
  testsupport::FakeView view(folder);

  TForm1 form(view);
  FillTextTypes(form);
  TForm1TestAccess::OpenDatFile(form, in);
  CheckRead(form);

  const std::u16string out = folder + u"saved.dat";
  Check(TForm1TestAccess::SaveDatFile(form, out));
  CheckWrittenFile(testsupport::ReadBytes(util::ToUtf8(out)));

  TForm1 back(view);
  FillTextTypes(back);
  TForm1TestAccess::OpenDatFile(back, out);
  CheckRead(back);

  Check(TForm1TestAccess::Fmx(back) == TForm1TestAccess::Fmx(form));
  Check(TForm1TestAccess::Fmy(back) == TForm1TestAccess::Fmy(form));
  const TComboModel* combos[][2] = {{&form.ComboBox1, &back.ComboBox1},
                                    {&form.ComboBox2, &back.ComboBox2},
                                    {&form.ComboBox3, &back.ComboBox3},
                                    {&form.ComboBox4, &back.ComboBox4},
                                    {&form.ComboBox5, &back.ComboBox5}};
  for (const auto& c : combos) {
    // No selection is written as -1, which reads as the first entry.
    Check(c[1]->ItemIndex == (c[0]->ItemIndex < 0 ? 0 : c[0]->ItemIndex));
  }
  Check(back.RadioGroup1.ItemIndex ==
        (form.RadioGroup1.ItemIndex < 0 ? 0 : form.RadioGroup1.ItemIndex));
  Check(back.RadioGroup2.ItemIndex ==
        (form.RadioGroup2.ItemIndex < 0 ? 0 : form.RadioGroup2.ItemIndex));
  const TEditModel* edits[][2] = {
      {&form.Edit1, &back.Edit1}, {&form.Edit2, &back.Edit2}, {&form.Edit3, &back.Edit3},
      {&form.Edit4, &back.Edit4}, {&form.Edit5, &back.Edit5}, {&form.Edit6, &back.Edit6},
      {&form.Edit7, &back.Edit7}, {&form.Edit8, &back.Edit8}, {&form.Edit9, &back.Edit9}};
  for (const auto& e : edits) Check(e[1]->Text == Stored(e[0]->Text));
  const TCheckModel* checks[][2] = {{&form.CheckBox1, &back.CheckBox1},
                                    {&form.CheckBox2, &back.CheckBox2},
                                    {&form.CheckBox3, &back.CheckBox3},
                                    {&form.CheckBox4, &back.CheckBox4}};
  for (const auto& c : checks) Check(c[1]->Checked == c[0]->Checked);

  // Without an exchange object the chain is written as it was read: a group of -1 (no chain)
  // reads back as group 0, the numbers as their 15-digit texts.
  const int plg = TForm1TestAccess::plg(form);
  Check(TForm1TestAccess::plg(back) == (plg < 0 ? 0 : plg));
  const double psc = Reread(TForm1TestAccess::psc(form));
  Check(TForm1TestAccess::psc(back) == util::UsableScale(psc));
  Check(TForm1TestAccess::pjk(back) == Reread(TForm1TestAccess::pjk(form)));
  const std::vector<double> p0 = TForm1TestAccess::Points(form);
  const std::vector<double> p1 = TForm1TestAccess::Points(back);
  for (std::size_t k = 0; k < p0.size(); ++k) {
    Check(p1[k] == Reread(p0[k]));
    Check(std::fabs(p1[k] - p0[k]) <= std::fabs(p0[k]) * 5.1e-15);
  }
  return 0;
}
