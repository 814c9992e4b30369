#pragma once
// Named moments of one run of the program (its window made, its first complete paint, the close,
// the end), for a benchmark build that wants to know where the time of a cycle goes. The program
// itself installs no listener: then a mark is one test of a null pointer and does nothing else.

namespace win {

/// Hears each mark; `step` is a short name without blanks, the same text for the same moment.
using StepListener = void (*)(const char* step);

/// Installs the listener (null removes it). Only a benchmark build calls this.
void SetStepListener(StepListener listener);
/// Whether a listener is installed, so that a caller can skip work done only for a mark.
bool StepsWanted();
void MarkStep(const char* step);

}  // namespace win
