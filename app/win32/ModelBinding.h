#pragma once
// Where each control of the dialog keeps its state in TForm1's model.

#include "app/FormControls.h"
#include "app/FormLayout.h"

/// The model of an edit box, list, check box or radio group; null for any other control.
TEditModel* EditModel(TForm1Controls& model, TControlId id);
TComboModel* ComboModel(TForm1Controls& model, TControlId id);
TCheckModel* CheckModel(TForm1Controls& model, TControlId id);
TRadioModel* RadioModel(TForm1Controls& model, TControlId id);
