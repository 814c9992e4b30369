#pragma once
// The dialog on a tool folder of its own: the settings file and the host's exchange file put in
// place, a fake window, and TForm1 on it, ready to be shown.

#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "support/FakeView.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace testsupport {

/// The 31 lines of a settings file holding the designed defaults and the worked chain
/// (0, 0)-(1000, 0) with (500, 500) on its dimension line, at scale 1 and axis angle 0, the dialog
/// at (120, 80).
inline std::vector<std::string> DefaultDatLines() {
  return {"120", "80", "0", "0", "0", "3", "2", "1", "",  "",  "0.5", "2",    "2", "3",   "15", "2",
          "0",   "0",  "0", "0", "0", "0", "0", "1", "0", "0", "0",   "1000", "0", "500", "500"};
}

class FormOnFiles {
 public:
  /// Puts qv41.dat and JWC_TEMP.TXT into a fresh tool folder, each exactly as given (nullopt: no
  /// such file). The dialog is not shown yet.
  FormOnFiles(const std::optional<std::string>& dat, const std::optional<std::string>& temp,
              ScratchFolder::Place place = ScratchFolder::Place::Temp)
      : folder(place) {
    if (dat) WriteBytes(folder.File("qv41.dat"), *dat);
    if (temp) WriteBytes(folder.File("JWC_TEMP.TXT"), *temp);
    view.Form = &form;
  }
  FormOnFiles(const FormOnFiles&) = delete;
  FormOnFiles& operator=(const FormOnFiles&) = delete;

  /// The show event, as the window runs it when the dialog first appears.
  FormOnFiles& Show() {
    form.FormShow();
    return *this;
  }

  ScratchFolder folder;
  FakeView view{folder.AppDir()};
  TForm1 form{view};
};

}  // namespace testsupport
