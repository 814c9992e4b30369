// The program's last resort: a fault nobody caught ends the tool with a message and a failing
// exit code instead of an abort.

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "app/win32/LastResort.h"

TEST(LastResortTest, AnEscapedFaultIsToldAndEndsWithAFailingCode) {
  struct Case {
    const char* label;
    std::function<int()> body;
    int code;
    bool told;
  };
  const Case cases[] = {
      {"a normal end", [] { return 0; }, 0, false},
      {"the body's own failing code", [] { return 1; }, 1, false},
      {"memory ran out", []() -> int { throw std::bad_alloc(); }, win::kLastResortExitCode, true},
      {"another standard exception", []() -> int { throw std::length_error("vector"); },
       win::kLastResortExitCode, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::u16string> told;
    const int code =
        win::RunWithLastResort(c.body, [&told](const std::u16string& t) { told.push_back(t); });
    EXPECT_EQ(code, c.code);
    if (c.told) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], msg::kUnexpectedEnd);
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
}
