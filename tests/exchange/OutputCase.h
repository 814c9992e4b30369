#pragma once
// Tables of output cases: the commands a case calls on a fresh object after S_Init, and the
// lines they must append to the output buffer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "util/Text.h"

namespace exchangetest {

/// The buffered lines, in UTF-8 so that a failure prints them readably.
inline std::vector<std::string> OutputLines(const TJGdata& g) {
  std::vector<std::string> lines;
  for (int i = 0; i < g.t_MemN; ++i)
    lines.push_back(util::ToUtf8(g.t_Mem[static_cast<std::size_t>(i)]));
  return lines;
}

struct OutputCase {
  std::string label;
  std::function<void(TJGdata&)> calls;
  std::vector<std::string> expected;
};

inline void ExpectOutputs(const std::vector<OutputCase>& cases) {
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    g.S_Init();
    c.calls(g);
    EXPECT_EQ(OutputLines(g), c.expected);
  }
}

}  // namespace exchangetest
