#pragma once
// Helpers of the app tests: the command lines a TJGdata has buffered, and a comparison that
// takes some expected lines as exact text and others as numbers within a tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "util/Text.h"

namespace apptest {

inline std::vector<std::string> EmittedLines(const TJGdata& jg) {
  std::vector<std::string> lines;
  for (int i = 0; i < jg.t_MemN; ++i)
    lines.push_back(util::ToUtf8(jg.t_Mem[static_cast<std::size_t>(i)]));
  return lines;
}

inline std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

inline bool IsNumber(const std::string& field, double& value) {
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  return !field.empty() && end == field.c_str() + field.size();
}

/// An expected line "~tag 1.5 2.25" matches a line with the same non-numeric fields and numbers
/// within tolerance; any other expected line must match exactly.
inline void ExpectLineMatches(const std::string& actual, const std::string& expected,
                              double tolerance) {
  if (expected.empty() || expected[0] != '~') {
    EXPECT_EQ(actual, expected);
    return;
  }
  const std::vector<std::string> want = Fields(expected.substr(1));
  const std::vector<std::string> got = Fields(actual);
  ASSERT_EQ(got.size(), want.size()) << "line '" << actual << "', expected '" << expected << "'";
  for (std::size_t i = 0; i < want.size(); ++i) {
    double w = 0.0;
    double g = 0.0;
    if (IsNumber(want[i], w)) {
      ASSERT_TRUE(IsNumber(got[i], g)) << "field " << i << " of '" << actual << "'";
      EXPECT_NEAR(g, w, tolerance) << "field " << i << " of '" << actual << "'";
    } else {
      EXPECT_EQ(got[i], want[i]) << "field " << i << " of '" << actual << "'";
    }
  }
}

inline void ExpectLines(const std::vector<std::string>& actual,
                        const std::vector<std::string>& expected, double tolerance = 1e-4) {
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ExpectLineMatches(actual[i], expected[i], tolerance);
  }
  EXPECT_EQ(actual.size(), expected.size());
}

/// The four numbers of every bare line (a line segment), in order.
inline std::vector<std::vector<double>> BareLines(const std::vector<std::string>& lines) {
  std::vector<std::vector<double>> segments;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Fields(line);
    std::vector<double> numbers;
    double v = 0.0;
    for (const std::string& field : f) {
      if (!IsNumber(field, v)) break;
      numbers.push_back(v);
    }
    if (f.size() == 4 && numbers.size() == 4) segments.push_back(numbers);
  }
  return segments;
}

}  // namespace apptest
