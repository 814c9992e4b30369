#pragma once
// Every message box text of the tool outside the OK checks (whose texts stand in their table
// beside the control each names). A notice comes in the plain box, a refusal of the computation
// or of the start in the confirmation box; each says what happened, then on a line of its own
// what to do. Texts that name a file are put together by the functions below.

#include <string>

#include "util/LoadError.h"
#include "util/SaveError.h"

namespace msg {

/// Start, confirmation box: qv41.dat holds no chain to continue.
inline constexpr char16_t kNoChain[] =
    u"qv41_水平寸法線が一度も実行されていません。先にそちらを実行して下さい。";

/// Computation, confirmation box: the indicated point lies on the chain.
inline constexpr char16_t kInsideChain[] =
    u"直前作図した水平寸法線の内側を指定する事は出来ません。";

/// Computation, confirmation box: the new dimension would have no length.
inline constexpr char16_t kZeroLength[] = u"寸法が「0」になりますので作図出来ません";

/// Computation, confirmation box: the host's file was read but holds no indicated point 1 (an
/// old answer, or a BAT that asks for no point).
inline constexpr char16_t kNoIndicatedPoint[] =
    u"Jw_cadから渡されたデータ（JWC_TEMP.TXT）に指示点がありません。\n"
    u"Jw_cadの【その他】→【外部変形】でqv42.batを選び、追加する寸法線の端点を指示し直して下さい。";

/// Computation, confirmation box: a point, length or place left the range of numbers.
inline constexpr char16_t kNotFinite[] =
    u"座標の値が大きすぎるため、寸法を計算出来ません。\n"
    u"指示点と、前回作図した寸法線の位置を確かめて下さい。";

/// Close, plain box: the answer could not be written to the host's file in toolFolder (with
/// its trailing separator) for the reason why; nothing will be drawn.
std::u16string AnswerNotWritten(const std::u16string& toolFolder, const util::SaveError& why);

/// Close, plain box: the answer was written (the host draws it once the box is closed), but the
/// settings file datFile was not saved for the reason why, so it still holds the chain without
/// this dimension.
std::u16string SettingsNotSaved(const std::u16string& datFile, const util::SaveError& why);

/// Start, confirmation box: the settings file datFile exists but could not be read, for the
/// reason why.
std::u16string SettingsUnreadable(const std::u16string& datFile, const util::LoadError& why);

/// Start, confirmation box: the host's file in toolFolder (with its trailing separator) is not
/// there (the host could not write it into the folder) or could not be read for the reason why.
std::u16string HostFileNotRead(const std::u16string& toolFolder, const util::LoadError& why);

/// Start, plain box: Windows refused to make the dialog or one of its controls (what it has for
/// windows has run out); nothing was read or written.
inline constexpr char16_t kDialogNotCreated[] =
    u"qv42の画面を作成出来なかったため、寸法は作図されません。\n"
    u"ほかのソフトを終了してから、もう一度実行して下さい。";

/// Last resort, plain box: a fault nothing else caught ends the tool.
inline constexpr char16_t kUnexpectedEnd[] =
    u"メモリ不足などの予期しないエラーのため、qv42を終了します。\n"
    u"Jw_cadで作図されたかどうかを確かめてから、もう一度実行して下さい。";

}  // namespace msg
