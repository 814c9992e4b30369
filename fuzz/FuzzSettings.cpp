// The settings reader under arbitrary bytes as qv41.dat, then the settings written back and read
// again. Whatever the file held, every list and radio group selects an entry it has (or none),
// the numbers are finite, and the file this tool writes has its named count of lines, which read
// back to the values it was written from. The controls are those of the control table.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "app/SettingsFile.h"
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

template <class Model>
void CheckSelection(const Model& m) {
  Check(m.ItemIndex >= -1 && m.ItemIndex < static_cast<int>(m.Items.size()));
}

void CheckRead(const TForm1& f) {
  for (const TInputControl& c : kInputControls) {
    if (c.Member.Combo) CheckSelection(f.*c.Member.Combo);
    if (c.Member.Radio) CheckSelection(f.*c.Member.Radio);
  }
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

// The written file: a UTF-8 signature, then exactly its lines, each ending in CR LF, with no
// other CR, LF or NUL anywhere.
void CheckWrittenFile(const std::string& bytes) {
  Check(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
  Check(fuzz::CheckLineEnds(bytes.substr(3)) == static_cast<int>(datline::kLineCount));
}

// No selection is written as -1, which reads as the first entry.
int IndexReadBack(int written) { return written < 0 ? 0 : written; }

// Each control that keeps a line reads back the value it was written from.
void CheckControlsReadBack(const TForm1& form, const TForm1& back) {
  for (const TInputControl& c : kInputControls) {
    if (c.SettingsLine < 0) continue;
    const TControlMember& m = c.Member;
    if (m.Combo) Check((back.*m.Combo).ItemIndex == IndexReadBack((form.*m.Combo).ItemIndex));
    if (m.Radio) Check((back.*m.Radio).ItemIndex == IndexReadBack((form.*m.Radio).ItemIndex));
    if (m.Edit) Check((back.*m.Edit).Text == Stored((form.*m.Edit).Text));
    if (m.Check) Check((back.*m.Check).Checked == (form.*m.Check).Checked);
  }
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
  CheckControlsReadBack(form, back);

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
