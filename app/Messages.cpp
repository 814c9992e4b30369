/*
 * Splices the caller's path between fixed Japanese text; TForm1 shows the results.
 */
#include "app/Messages.h"

namespace msg {

std::u16string AnswerNotWritten(const std::u16string& toolFolder) {
  // The file name is appended directly, so without its trailing separator the folder would run
  // into it.
  return u"作図データを「" + toolFolder +
         u"JWC_TEMP.TXT」に書き込めなかったため、寸法は作図されません。\n"
         u"フォルダが読み取り専用でないか、ディスクに空きがあるか、ほかのソフトがファイルを"
         u"開いていないかを確かめてから、もう一度実行して下さい。";
}

std::u16string SettingsNotSaved(const std::u16string& datFile) {
  // Undo comes first because the saved chain lacks this dimension, so a rerun would start before
  // it.
  return u"寸法は作図しましたが、設定ファイル「" + datFile +
         u"」を保存出来ませんでした。次回はこの寸法の前から続きます。\n"
         u"ファイルを書き込めるようにし、Jw_cadで今回の作図を元に戻してから、もう一度実行して"
         u"下さい。";
}

std::u16string SettingsUnreadable(const std::u16string& datFile) {
  return u"設定ファイル「" + datFile +
         u"」を読み込めませんでした。\n"
         u"ほかのソフトがファイルを開いていないかを確かめてから、もう一度実行して下さい。";
}

}  // namespace msg
