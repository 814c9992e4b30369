#include "app/Messages.h"

namespace msg {

namespace {

// What a failed save or load tells the user: its cause in words, and the one thing that mends it,
// said so that "てから" or "、" can follow.
struct FaultText {
  const char16_t* What;
  const char16_t* Remedy;
};
template <class CauseKind>
struct CauseText {
  CauseKind Cause;
  FaultText Text;
};
constexpr CauseText<util::SaveCause> kSaveFaults[] = {
    {util::SaveCause::AccessDenied,
     {u"書き込みが許可されていません", u"フォルダとファイルが読み取り専用でないかを確かめ"}},
    {util::SaveCause::DiskFull, {u"ディスクに空きがありません", u"ディスクの空きを増やし"}},
    {util::SaveCause::SharingViolation,
     {u"ほかのソフトがファイルを開いています", u"そのソフトでファイルを閉じ"}},
    {util::SaveCause::PathMissing, {u"フォルダが見つかりません", u"フォルダがあるかを確かめ"}},
    {util::SaveCause::OutOfMemory, {u"メモリが足りません", u"ほかのソフトを終了し"}},
};
constexpr CauseText<util::LoadCause> kLoadFaults[] = {
    {util::LoadCause::Missing, {u"ファイルが見つかりません", u"ファイルがあるかを確かめ"}},
    {util::LoadCause::AccessDenied,
     {u"読み取りが許可されていません", u"ファイルを読み取る許可があるかを確かめ"}},
    {util::LoadCause::SharingViolation,
     {u"ほかのソフトがファイルを開いています", u"そのソフトでファイルを閉じ"}},
    {util::LoadCause::OutOfMemory, {u"メモリが足りません", u"ほかのソフトを終了し"}},
};
// A cause the tool cannot name: the system's words, and the usual suspects to check.
constexpr FaultText kUnknownSaveFault = {nullptr,
                                         u"フォルダが読み取り専用でないか、ディスクに空きがあるか、"
                                         u"ほかのソフトがファイルを開いていないかを確かめ"};
constexpr FaultText kUnknownLoadFault = {
    nullptr, u"ほかのソフトがファイルを開いていないか、ファイルを読み取る許可があるかを確かめ"};

template <class CauseKind, std::size_t N>
const FaultText& Known(const CauseText<CauseKind> (&table)[N], CauseKind cause,
                       const FaultText& unknown) {
  for (const CauseText<CauseKind>& fault : table) {
    if (fault.Cause == cause) return fault.Text;
  }
  return unknown;
}

const FaultText& TextOf(const util::SaveError& why) {
  return Known(kSaveFaults, why.Cause, kUnknownSaveFault);
}
const FaultText& TextOf(const util::LoadError& why) {
  return Known(kLoadFaults, why.Cause, kUnknownLoadFault);
}

// "（cause）" for the end of the first line; empty when neither the tool nor the system can
// name it.
std::u16string CauseInBrackets(const FaultText& known, std::u16string systemText) {
  std::u16string what = known.What != nullptr ? std::u16string(known.What) : std::move(systemText);
  // The system ends its sentence; inside the brackets it must not.
  while (!what.empty() && (what.back() == u'。' || what.back() == u'.' || what.back() == u' '))
    what.pop_back();
  return what.empty() ? std::u16string() : u"（" + what + u"）";
}

template <class Error>
std::u16string CauseInBrackets(const Error& why) {
  return CauseInBrackets(TextOf(why), why.SystemText);
}

template <class Error>
std::u16string Remedy(const Error& why) {
  return TextOf(why).Remedy;
}

}  // namespace

std::u16string AnswerNotWritten(const std::u16string& toolFolder, const util::SaveError& why) {
  return u"作図データを「" + toolFolder +
         u"JWC_TEMP.TXT」に書き込めなかったため、寸法は作図されません" + CauseInBrackets(why) +
         u"。\n" + Remedy(why) + u"てから、もう一度実行して下さい。";
}

std::u16string SettingsNotSaved(const std::u16string& datFile, const util::SaveError& why) {
  return u"作図データはJWC_TEMP.TXTに書き込みましたが、設定ファイル「" + datFile +
         u"」を保存出来ませんでした" + CauseInBrackets(why) +
         u"。次回はこの寸法の前から続きます。\n" + Remedy(why) +
         u"、Jw_cadで今回の作図を元に戻してから、もう一度実行して下さい。";
}

std::u16string SettingsUnreadable(const std::u16string& datFile, const util::LoadError& why) {
  return u"設定ファイル「" + datFile + u"」を読み込めませんでした" + CauseInBrackets(why) +
         u"。\n" + Remedy(why) + u"てから、もう一度実行して下さい。";
}

std::u16string HostFileNotRead(const std::u16string& toolFolder, const util::LoadError& why) {
  if (why.Cause == util::LoadCause::Missing) {
    // The host writes its file before it starts the tool; when it is not there, the host could
    // not write into this folder (it says nothing of it itself).
    return u"Jw_cadからのデータ（JWC_TEMP.TXT）が「" + toolFolder + u"」にありません。" +
           u"Jw_cadがこのフォルダにファイルを書き込めなかったため、"
           u"寸法を作図出来ません。\n"
           u"qv41とqv42のファイルを、Jw_cadが書き込めるフォルダ"
           u"（読み取り専用でなく、Program Filesの下でもないフォルダ）"
           u"に移してから、もう一度実行して下さい。";
  }
  return u"Jw_cadからのデータ「" + toolFolder +
         u"JWC_TEMP.TXT」を読み込めなかったため、寸法を作図出来ません" + CauseInBrackets(why) +
         u"。\n" + Remedy(why) + u"てから、もう一度実行して下さい。";
}

}  // namespace msg
