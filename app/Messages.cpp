#include "app/Messages.h"

namespace msg {

namespace {

// What a failed save tells the user: its cause in words, and the one thing that mends it, said
// so that "てから" or "、" can follow.
struct SaveFaultText {
  util::SaveCause cause;
  const char16_t* what;
  const char16_t* remedy;
};
constexpr SaveFaultText kSaveFaults[] = {
    {util::SaveCause::AccessDenied, u"書き込みが許可されていません",
     u"フォルダとファイルが読み取り専用でないかを確かめ"},
    {util::SaveCause::DiskFull, u"ディスクに空きがありません", u"ディスクの空きを増やし"},
    {util::SaveCause::SharingViolation, u"ほかのソフトがファイルを開いています",
     u"そのソフトでファイルを閉じ"},
    {util::SaveCause::PathMissing, u"フォルダが見つかりません", u"フォルダがあるかを確かめ"},
    {util::SaveCause::OutOfMemory, u"メモリが足りません", u"ほかのソフトを終了し"},
};
// A cause the tool cannot name: the system's words, and the usual suspects to check.
constexpr char16_t kUnknownRemedy[] =
    u"フォルダが読み取り専用でないか、ディスクに空きがあるか、ほかのソフトがファイルを開いていない"
    u"か"
    u"を確かめ";

const SaveFaultText* Known(const util::SaveError& why) {
  for (const SaveFaultText& fault : kSaveFaults) {
    if (fault.cause == why.cause) return &fault;
  }
  return nullptr;
}

// "（cause）" for the end of the first line; empty when neither the tool nor the system can
// name it.
std::u16string CauseInBrackets(const util::SaveError& why) {
  std::u16string what;
  if (const SaveFaultText* known = Known(why)) {
    what = known->what;
  } else {
    what = why.systemText;
    // The system ends its sentence; inside the brackets it must not.
    while (!what.empty() && (what.back() == u'。' || what.back() == u'.' || what.back() == u' '))
      what.pop_back();
  }
  return what.empty() ? std::u16string() : u"（" + what + u"）";
}

std::u16string Remedy(const util::SaveError& why) {
  const SaveFaultText* known = Known(why);
  return known ? known->remedy : kUnknownRemedy;
}

}  // namespace

std::u16string AnswerNotWritten(const std::u16string& toolFolder, const util::SaveError& why) {
  return u"作図データを「" + toolFolder +
         u"JWC_TEMP.TXT」に書き込めなかったため、寸法は作図されません" + CauseInBrackets(why) +
         u"。\n" + Remedy(why) + u"てから、もう一度実行して下さい。";
}

std::u16string SettingsNotSaved(const std::u16string& datFile, const util::SaveError& why) {
  return u"寸法は作図しましたが、設定ファイル「" + datFile + u"」を保存出来ませんでした" +
         CauseInBrackets(why) + u"。次回はこの寸法の前から続きます。\n" + Remedy(why) +
         u"、Jw_cadで今回の作図を元に戻してから、もう一度実行して下さい。";
}

std::u16string SettingsUnreadable(const std::u16string& datFile) {
  return u"設定ファイル「" + datFile +
         u"」を読み込めませんでした。\n"
         u"ほかのソフトがファイルを開いていないかを確かめてから、もう一度実行して下さい。";
}

}  // namespace msg
