#pragma once
// For the timed builds of bench/compare (qv42steps.exe, qv42baresteps.exe): records the first
// time each named step of a run is reached, on the wall clock in microseconds since 1970 (the
// clock the harness reads when it starts the program), and on the step "end" writes them to
// steps.txt beside the executable, one "name microseconds" line each, in the order reached.
// Nothing is written before "end", so the figures cost the run a few clock reads until then.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace benchsteps {

struct Step {
  const char* Name;
  long long Micros;
};

constexpr int kMaxSteps = 32;
inline Step g_steps[kMaxSteps];
inline int g_count = 0;

inline long long NowMicros() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const unsigned long long ticks =
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
  return static_cast<long long>(ticks / 10) - 11644473600LL * 1000000;
}

inline void Write() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  std::wstring file(path, length);
  file = file.substr(0, file.find_last_of(L"\\/") + 1) + L"steps.txt";
  FILE* out = _wfopen(file.c_str(), L"wb");
  if (!out) return;
  for (int i = 0; i < g_count; ++i)
    std::fprintf(out, "%s %lld\n", g_steps[i].Name, g_steps[i].Micros);
  std::fclose(out);
}

inline void Record(const char* step) {
  for (int i = 0; i < g_count; ++i) {
    if (std::strcmp(g_steps[i].Name, step) == 0) return;  // only the first time counts
  }
  if (g_count < kMaxSteps) g_steps[g_count++] = {step, NowMicros()};
  if (std::strcmp(step, "end") == 0) Write();
}

}  // namespace benchsteps
