// TForm1: the order of the dialog's events, the OK checks and the hand-over to the computation.

#include "app/Unit1.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/AddedDimension.h"
#include "app/Messages.h"
#include "exchange/TJGdata.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

const char16_t kWritingStatus[] = u"ファイル生成中です";

}  // namespace

TForm1::TForm1(TForm1View& view) : view_(view) {}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
  AppDir = view_.ExeFolder();
  DatFile = AppDir + u"qv41.dat";
  LabelM.Caption.clear();
  OKflag = false;
  JG = std::make_unique<TJGdata>();
  // Without the host's file nothing can be drawn, and what keeps the host from writing it (a
  // folder it may not write to) is for the user to mend before filling in the dialog.
  util::LoadError hostFileError;
  if (!JG->OpenTempFile(AppDir + u"JWC_TEMP.TXT", &hostFileError)) {
    RefuseToStart(msg::HostFileNotRead(AppDir, hostFileError));
    return;
  }
  JG->S_Init();
  BuildTextTypeList();
  OpenDatFile();  // after the text types, so that its index for ComboBox3 finds them
  view_.ModelToControls();
  if (datError_.Cause != util::LoadCause::None) {
    RefuseToStart(msg::SettingsUnreadable(DatFile, datError_));
  } else if (util::FileIsPresent(DatFile) && chain_.HasChain()) {
    view_.SetPosition(Fmx, Fmy);
  } else {
    RefuseToStart(msg::kNoChain);
  }
}

void TForm1::RefuseToStart(const std::u16string& text) {
  view_.ShowConfirmMessage(text);
  view_.Close();
}

void TForm1::BuildTextTypeList() {
  using util::FloatToText;
  using util::IntToText;
  ComboBox3.Items.clear();
  ComboBox3.ItemIndex = -1;
  ComboBox3.Items.push_back(u"現在の文字種(" +
                            (JG->CurMjs != 0 ? u"No" + IntToText(JG->CurMjs) + u")" : u"Free)"));
  for (int n = 1; n <= exchange::kTextTypeCount; ++n) {
    const TJwwMojisyu& type = JG->Mojisyu[static_cast<std::size_t>(n)];
    ComboBox3.Items.push_back(u"No" + IntToText(n) + u":" + u" W" + FloatToText(type.MjsW) + u" H" +
                              FloatToText(type.MjsH) + u" D" + FloatToText(type.MjsD));
  }
}

void TForm1::Button1Click() {
  view_.ControlsToModel();
  auto number = [](const TEditModel& edit) { return util::TextToFloat(edit.Text); };
  struct Check {
    TControlId Control;
    std::function<bool()> Passes;
    const char16_t* Message;
  };
  // Checked in this order; the first failure is the one the user sees.
  const Check checks[] = {
      {TControlId::ComboBox1, [&] { return ComboBox1.ItemIndex >= 0; },
       u"始点側の端点・矢印を指定して下さい"},
      {TControlId::ComboBox2, [&] { return ComboBox2.ItemIndex >= 0; },
       u"終点側の端点・矢印を指定して下さい"},
      {TControlId::Edit1, [&] { return number(Edit1) > 0; },
       u"端点（点マーカ）の倍率を指定して下さい"},
      {TControlId::Edit7, [&] { return number(Edit7) > 0 && number(Edit7) <= 1000; },
       u"矢印の長さを入力して下さい"},
      {TControlId::Edit8, [&] { return number(Edit8) > 0 && number(Edit8) < 180; },
       u"矢印の角度を入力して下さい"},
      {TControlId::ComboBox3, [&] { return ComboBox3.ItemIndex >= 0; },
       u"寸法値の文字種類を指定して下さい"},
      {TControlId::ComboBox4, [&] { return ComboBox4.ItemIndex >= 0; },
       u"寸法値の精度を指定して下さい"},
      {TControlId::ComboBox5, [&] { return ComboBox5.ItemIndex >= 0; },
       u"寸法値の丸め方法を指定して下さい"},
      {TControlId::RadioGroup1, [&] { return RadioGroup1.ItemIndex >= 0; },
       u"寸法値の小数点以下０表示を無しか有りか指定して下さい"},
      {TControlId::RadioGroup2, [&] { return RadioGroup2.ItemIndex >= 0; },
       u"寸法値の単位をmmかｍか指定して下さい"},
      {TControlId::Edit5, [&] { return number(Edit5) >= 0; },
       u"計測点と寸法補助線の距離　を入力して下さい"},
      {TControlId::Edit6, [&] { return number(Edit6) >= 0; },
       u"寸法補助線のはみ出し距離　を入力して下さい"},
      {TControlId::Edit9, [&] { return number(Edit9) >= 0; },
       u"逆矢印の寸法はみだし距離　を入力して下さい"},
  };
  for (const Check& check : checks) {
    if (!check.Passes()) {
      view_.ShowPlainMessage(check.Message);
      view_.FocusControl(check.Control);
      return;
    }
  }
  OKflag = true;
  view_.Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  view_.Close();
}

void TForm1::FormClose() {
  if (closed_) return;  // the computation and the writes must never run twice
  closed_ = true;
  if (OKflag && JG) FinishConfirmedRun();
  JG.reset();
}

void TForm1::FinishConfirmedRun() {
  view_.ControlsToModel();
  ChainState moved = chain_;
  const AddedDimensionResult result = RunGaibuProc(moved);
  // Without the host's point the run never began: both files stay as they are.
  if (result == AddedDimensionResult::RefusedNoPoint) return;
  util::SaveError answerError;
  const bool answerLost = AnswerLost(result, answerError);
  // The chain moves on only with an answer the host gets, or with a zero-length refusal, whose
  // indicated point is the chain's end already: an answer the host never gets must not leave
  // qv41.dat continuing from a dimension that is not in the drawing.
  if ((result == AddedDimensionResult::Done && !answerLost) ||
      result == AddedDimensionResult::RefusedZeroLength) {
    chain_ = moved;
  }
  view_.GetPosition(Fmx, Fmy);
  util::SaveError settingsError;
  const bool settingsSaved = SaveDatFile(&settingsError);
  // One message at most, once both files have their fate: a lost answer matters more than
  // settings that could not follow it (the settings then still hold the chain as it was).
  if (answerLost) {
    view_.ShowPlainMessage(msg::AnswerNotWritten(AppDir, answerError));
  } else if (result == AddedDimensionResult::Done && !settingsSaved) {
    view_.ShowPlainMessage(msg::SettingsNotSaved(DatFile, settingsError));
  }
}

AddedDimensionResult TForm1::RunGaibuProc(ChainState& chain) {
  const DimOptions options = OptionsFromControls(*this);
  const AddedDimensionOutcome outcome =
      AddDimension(options, *JG, chain, [this](const std::u16string& text) { ShowStatus(text); });
  if (!outcome.Message.empty()) view_.ShowConfirmMessage(outcome.Message);
  return outcome.Result;
}

bool TForm1::AnswerLost(AddedDimensionResult result, util::SaveError& why) {
  if (result == AddedDimensionResult::OutOfMemory) {
    // The buffer holds no whole answer; the host's file stays as it was.
    why = util::SaveError{util::SaveCause::OutOfMemory, {}};
    return true;
  }
  if (result != AddedDimensionResult::Done) return false;  // a refusal: nothing to write
  ShowStatus(kWritingStatus);
  return !JG->SaveTempFile(AppDir + u"JWC_TEMP.TXT", &why);
}

void TForm1::ShowStatus(const std::u16string& text) {
  LabelM.Caption = text;
  view_.RepaintLabelM();
}
