/*
 * Maps a control identifier to the address of the matching member in the model that the caller
 * passes in. The four lookups share one shape, a switch that gives null for identifiers of another
 * kind, so the result also tells a caller whether a control is of that kind. The pointers lead
 * into the caller's own model: writing through them changes it, and they last no longer than it
 * does.
 */
#include "app/win32/ModelBinding.h"

TEditModel* EditModel(TForm1Controls& model, TControlId id) {
  switch (id) {
    case TControlId::Edit1:
      return &model.Edit1;
    case TControlId::Edit2:
      return &model.Edit2;
    case TControlId::Edit3:
      return &model.Edit3;
    case TControlId::Edit4:
      return &model.Edit4;
    case TControlId::Edit5:
      return &model.Edit5;
    case TControlId::Edit6:
      return &model.Edit6;
    case TControlId::Edit7:
      return &model.Edit7;
    case TControlId::Edit8:
      return &model.Edit8;
    case TControlId::Edit9:
      return &model.Edit9;
    // An edit box added to the model needs its own case above, or its identifier ends here as
    // null.
    default:
      return nullptr;
  }
}

TComboModel* ComboModel(TForm1Controls& model, TControlId id) {
  switch (id) {
    case TControlId::ComboBox1:
      return &model.ComboBox1;
    case TControlId::ComboBox2:
      return &model.ComboBox2;
    case TControlId::ComboBox3:
      return &model.ComboBox3;
    case TControlId::ComboBox4:
      return &model.ComboBox4;
    case TControlId::ComboBox5:
      return &model.ComboBox5;
    default:
      return nullptr;
  }
}

TCheckModel* CheckModel(TForm1Controls& model, TControlId id) {
  switch (id) {
    case TControlId::CheckBox1:
      return &model.CheckBox1;
    case TControlId::CheckBox2:
      return &model.CheckBox2;
    case TControlId::CheckBox3:
      return &model.CheckBox3;
    case TControlId::CheckBox4:
      return &model.CheckBox4;
    default:
      return nullptr;
  }
}

TRadioModel* RadioModel(TForm1Controls& model, TControlId id) {
  switch (id) {
    case TControlId::RadioGroup1:
      return &model.RadioGroup1;
    case TControlId::RadioGroup2:
      return &model.RadioGroup2;
    default:
      return nullptr;
  }
}
