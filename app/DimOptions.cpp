#include "app/DimOptions.h"

#include "app/FormControls.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace {

double Number(const TEditModel& edit) { return util::TextToFloat(edit.Text); }

// A prefix or suffix of nothing but blanks and control characters counts as none. Line breaks and
// NUL go into the exchange file as blanks, so the text is measured with the blanks too.
std::u16string Affix(const TEditModel& edit) {
  return util::StripSpaces(edit.Text).empty() ? std::u16string() : util::OneLineText(edit.Text);
}

}  // namespace

DimOptions OptionsFromControls(const TForm1Controls& c) {
  DimOptions options;
  options.StartKind = c.ComboBox1.ItemIndex;
  options.EndKind = c.ComboBox2.ItemIndex;
  options.MarkScale = Number(c.Edit1);
  options.ArrowLen = Number(c.Edit7);
  options.ArrowAng = Number(c.Edit8);
  options.TextStyle = c.ComboBox3.ItemIndex;
  options.Prefix = Affix(c.Edit2);
  options.Suffix = Affix(c.Edit3);
  options.Precision = c.ComboBox4.ItemIndex;
  options.Rounding = c.ComboBox5.ItemIndex;
  options.ShowZeros = c.RadioGroup1.ItemIndex == 1;
  options.UnitMetre = c.RadioGroup2.ItemIndex == 1;
  options.Grouping = c.CheckBox1.Checked;
  options.AddUnit = c.CheckBox2.Checked;
  options.FullWidth = c.CheckBox3.Checked;
  options.DimObject = c.CheckBox4.Checked;
  options.TextGap = Number(c.Edit4);
  options.PointGap = Number(c.Edit5);
  options.ExtOver = Number(c.Edit6);
  options.RevOver = Number(c.Edit9);
  return options;
}

DimOptions DesignedOptions() { return OptionsFromControls(TForm1Controls()); }
