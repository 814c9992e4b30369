// mytool: the template of an external tool for Jw_cad on the exchange library.
//
// With a selection, it moves the selected entities to layer F in colour 5 (re-emission).
// Without one, it draws a cross and a circle at indicated point 1 in the host's current
// attributes (additions to the store); its BAT asks for both a range and point 1, so the user
// may pick nothing and click a point. With neither, it refuses with a message the host shows.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "exchange/JwwGaibu.h"

namespace {

using exchange::kEntKeep;

// The host writes its file into the current folder, which the BAT's "REM #cd" makes the folder
// of the BAT and of this program.
const std::u16string kTempFile = u"JWC_TEMP.TXT";

// For failures of the exchange file itself, which the host cannot report for us.
void ShowMessage(const std::u16string& text) {
#ifdef _WIN32
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()), L"mytool",
              MB_OK | MB_ICONERROR);
#else
  std::fprintf(stderr, "mytool: %s\n", util::ToUtf8(text).c_str());
#endif
}

/// The selection, back on layer F in colour 5. "hd" first: the host deletes the originals
/// before it draws the answer, so they are replaced rather than doubled.
void MoveSelection(TJGdata& jg) {
  jg.SendMem(u"hd");
  jg.S_EntAll(kEntKeep, 15, 5, kEntKeep, kEntKeep, kEntKeep, kEntKeep, 0);
}

/// A cross and a circle of 5 paper mm at indicated point 1, in the host's current attributes.
void MarkPoint(TJGdata& jg) {
  const TJwwEntAttr at = jg.CurAttr();
  const double r = 5.0 * jg.LGrpScale[jg.CurLGrp];  // paper mm to drawing units
  const double x = jg.IPoints[1].x, y = jg.IPoints[1].y;
  jg.A_Line(at, x - r, y, x + r, y);
  jg.A_Line(at, x, y - r, x, y + r);
  jg.A_Circle(at, x, y, r);
  jg.S_EntAll(kEntKeep, kEntKeep, kEntKeep, kEntKeep, kEntKeep, kEntKeep, kEntKeep, 0);
}

}  // namespace

int main() {
  TJGdata jg;
  if (!jg.OpenTempFile(kTempFile)) {
    ShowMessage(
        u"JWC_TEMP.TXT を読めません。BAT に REM #cd があり、"
        u"exe が BAT と同じフォルダにあるか確かめて下さい。");
    return 1;
  }
  jg.S_Init();
  if (jg.EntN > 0) {
    MoveSelection(jg);
  } else if (jg.IPoints[1].flg) {
    MarkPoint(jg);
  } else {
    jg.SendMem(u"he図形を選択するか、点を指示して下さい。");
  }
  if (!jg.SaveTempFile(kTempFile)) {
    ShowMessage(
        u"JWC_TEMP.TXT に書けません。フォルダが書き込み禁止になっていないか確かめて下さい。");
    return 1;
  }
  return 0;
}
