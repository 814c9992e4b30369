// Windows only. <windows.h> comes first on purpose: none of its macros (min, max, ERROR, DELETE)
// may break a utility header included after it.
#include <windows.h>
#include <gtest/gtest.h>

#include "util/MyFunc.h"

namespace util {
namespace {

TEST(WindowsCodePageTest, AnsiCodePageIsJapanese) {
  // The users' systems run code page 932; the test prefix must too, or the code page cases of
  // the load and save tests would test another code page.
  EXPECT_EQ(GetACP(), 932u);
}

}  // namespace
}  // namespace util
