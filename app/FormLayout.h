#pragma once
// The static layout of the options dialog: every control with its kind, panel, place, caption,
// entries, limits and whether Tab stops on it. A window shows the dialog by iterating
// FormLayout(), whose order is the tab order. The rows of the input controls are made from the
// control table (app/ControlTable.h), from which TForm1 takes its designed values too, so the two
// never differ.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ControlId.h"

enum class TButtonRole { None, Default, Cancel };
enum class TTextAlign { Left, Center };

struct TRgb {
  std::uint8_t R, G, B;
};

struct TControlLayout {
  TControlId Id = TControlId::None;
  TControlKind Kind = TControlKind::Label;
  std::u16string Name;                   ///< component name, e.g. u"Edit1"
  TControlId Parent = TControlId::None;  ///< Panel1, Panel2, or None for the panels themselves
  int Left = 0, Top = 0, Width = 0, Height = 0;  ///< pixels within the parent's client area
  std::u16string
      Caption;  ///< caption of labels, check boxes, groups and buttons; designed text of edits
  std::vector<std::u16string> Entries;  ///< list and group entries, or the memo's lines
  int MaxLength = 0;                    ///< characters that may be typed into an edit; 0 no limit
  bool ImeOff = false;                  ///< the input method is disabled for the control
  bool TabStop = false;                 ///< Tab reaches the control
  int Columns = 1;                      ///< columns of a radio group
  TButtonRole Role = TButtonRole::None;
  TTextAlign Align = TTextAlign::Left;
  bool HasBackground = false;  ///< Background holds the control's own colour
  TRgb Background{0, 0, 0};
  std::u16string FontName;       ///< empty: the form's font
  int FontHeight = 0;            ///< pixels; 0: the form's font
  bool ShiftJisCharset = false;  ///< the font is created with the Shift_JIS character set
};

/// The window itself.
struct TFormFrame {
  std::u16string Caption;  ///< window caption, also the application title
  int ClientWidth, ClientHeight;
  std::u16string FontName;
  int FontHeight;  ///< pixels
  TRgb Background;
};

const TFormFrame& FormFrame();
/// Every control, panels first, each panel followed by its children in tab order and then its
/// labels; the window creates them in this order, which makes it the tab order.
const std::vector<TControlLayout>& FormLayout();
/// The row of one control; every TControlId except None has one.
const TControlLayout& ControlLayout(TControlId id);
