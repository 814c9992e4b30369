/*
 * Holds one listener pointer for the whole process and passes each mark straight on, without
 * locking.
 */
#include "app/win32/StepMarks.h"

namespace win {

namespace {

StepListener stepListener = nullptr;

}  // namespace

void SetStepListener(StepListener listener) { stepListener = listener; }

bool StepsWanted() { return stepListener != nullptr; }

void MarkStep(const char* step) {
  if (stepListener) stepListener(step);
}

}  // namespace win
