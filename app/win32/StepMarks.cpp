#include "app/win32/StepMarks.h"

namespace win {

namespace {

StepListener g_listener = nullptr;

}  // namespace

void SetStepListener(StepListener listener) { g_listener = listener; }

bool StepsWanted() { return g_listener != nullptr; }

void MarkStep(const char* step) {
  if (g_listener) g_listener(step);
}

}  // namespace win
