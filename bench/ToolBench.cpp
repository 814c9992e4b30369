// A whole run of the tool's core on a typical host file: the dialog's logic from FormShow to
// FormClose (read JWC_TEMP.TXT and qv41.dat, OK with the saved settings, compute the added
// dimension, write both files), with a window that does nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "app/FormView.h"
#include "app/Unit1.h"

namespace {

namespace fs = std::filesystem;

// The smallest window TForm1 can run with: closing runs FormClose at once, as the real one does.
class SilentView : public TForm1View {
 public:
  explicit SilentView(std::u16string folder) : folder_(std::move(folder)) {}
  TForm1* Form = nullptr;
  int Messages = 0;

  std::u16string ExeFolder() override { return folder_; }
  void ShowPlainMessage(const std::u16string&) override { ++Messages; }
  void ShowConfirmMessage(const std::u16string&) override { ++Messages; }
  void FocusControl(TControlId) override {}
  void Close() override {
    if (Form != nullptr) Form->FormClose();
  }
  void GetPosition(int& left, int& top) override { left = top = 100; }
  void SetPosition(int, int) override {}
  void RepaintLabelM() override {}
  void ModelToControls() override {}
  void ControlsToModel() override {}

 private:
  std::u16string folder_;
};

const char* const kScenarios[] = {"right_side", "rotated_axis", "utf8_exchange"};

// range(0): scenario; range(1): 1 to keep the tool folder in memory (/dev/shm), so that the
// figure is the tool's own work without the disk's flushes of the two atomic writes.
void BM_ToolRun(benchmark::State& state) {
  const std::string scenario = kScenarios[state.range(0)];
  const bool inMemory = state.range(1) != 0;
  const fs::path before = fs::path(QV42_FIXTURES) / "golden" / scenario / "before";
  fs::path base =
      inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  if (const char* data = std::getenv("QV42_BENCH_DATA"); data != nullptr && !inMemory)
    base = fs::absolute(data);
  const fs::path folder = base / ("qv42-toolbench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  std::u16string appDir = folder.u16string();
  appDir.push_back(static_cast<char16_t>(fs::path::preferred_separator));

  bool confirmed = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* file : {"JWC_TEMP.TXT", "qv41.dat"}) {
      fs::copy_file(before / file, folder / file, fs::copy_options::overwrite_existing);
    }
    state.ResumeTiming();
    SilentView view(appDir);
    TForm1 form(view);
    view.Form = &form;
    form.FormShow();
    form.Button1Click();
    confirmed = confirmed && form.Confirmed() && view.Messages == 0;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (!confirmed) state.SkipWithError("the run did not go through");
  state.SetLabel(scenario + (inMemory ? " (tool folder in memory)" : " (tool folder on disk)"));
}
BENCHMARK(BM_ToolRun)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
