// Memory that runs out while the tool reads its files, made real: each case runs in a child
// process whose address space is capped a little above what it uses already, on files whose
// contents would need far more. The child must not abort; what it saw comes back as its exit
// code.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "exchange/TJGdata.h"
#include "support/FakeView.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using testsupport::FakeView;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

// Room granted beyond what the child maps already: enough to start the run, far too little for
// the files below.
constexpr rlim_t kHeadroom = rlim_t{96} << 20;

std::size_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

constexpr int kEscaped = 99;

/// Runs check in a child under the cap; returns its exit status: 0 when every expectation held,
/// else the number of the first that failed (the child names it on stderr).
int InCappedChild(const std::function<int()>& check) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlim_t cap = static_cast<rlim_t>(MappedBytes()) + kHeadroom;
    const rlimit limit{cap, cap};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(100);
    int failed = 0;
    try {
      failed = check();
    } catch (...) {
      // Whatever escaped is the fault under test; the child must not go on into the test runner.
      std::fprintf(stderr, "an exception escaped\n");
      failed = kEscaped;
    }
    std::fflush(nullptr);
    _exit(failed);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return 200 + WTERMSIG(status);  // an abort
  return WEXITSTATUS(status);
}

int Expect(bool holds, int number, const char* what) {
  if (holds) return 0;
  std::fprintf(stderr, "expectation %d failed: %s\n", number, what);
  return number;
}

/// The first failed expectation's number, 0 when all held.
int FirstFailure(std::initializer_list<int> results) {
  for (int r : results) {
    if (r != 0) return r;
  }
  return 0;
}

/// A host file of four million bare lines: some 30 MB of text, over 300 MB of line entities.
void WriteHugeHostFile(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << "hq\r\nhs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\nhp1 1500 0\r\n";
  const std::string block = [] {
    std::string b;
    for (int i = 0; i < 4096; ++i) b += "1 2 3 4\r\n";
    return b;
  }();
  for (int i = 0; i < 1000; ++i) out << block;
}

class OutOfMemoryTest : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not live under an address-space cap";
#endif
  }
};

TEST_F(OutOfMemoryTest, AHostFileTooBigToHoldReadsAsUnreadable) {
  ScratchFolder folder;
  WriteHugeHostFile(folder.File("JWC_TEMP.TXT"));
  const std::u16string path = folder.AppDir() + u"JWC_TEMP.TXT";
  const int failed = InCappedChild([&path] {
    TJGdata jg;
    const bool read = jg.OpenTempFile(path);
    const TJGdata fresh;
    return FirstFailure(
        {Expect(!read, 1, "the read fails"),
         Expect(jg.EntLineN == 0 && jg.EntN == 0 && jg.EntLine.empty(), 2,
                "no entity that fitted is kept"),
         Expect(!jg.IPoints[1].flg && jg.IPointN == 0, 3, "no indicated point is kept"),
         Expect(jg.LGrpScale == fresh.LGrpScale, 4, "the scales read first are dropped too")});
  });
  EXPECT_EQ(failed, 0);
}

TEST_F(OutOfMemoryTest, TheToolSaysSoAndWritesNothing) {
  ScratchFolder folder;
  WriteHugeHostFile(folder.File("JWC_TEMP.TXT"));
  const std::string dat = ReadBytes(std::filesystem::path(QV42_FIXTURES) / "golden" / "right_side" /
                                    "before" / "qv41.dat");
  WriteBytes(folder.File("qv41.dat"), dat);
  const std::u16string dir = folder.AppDir();
  const int failed = InCappedChild([&dir] {
    FakeView view(dir);
    TForm1 form(view);
    view.Form = &form;
    form.FormShow();
    const util::LoadError outOfMemory{util::LoadCause::OutOfMemory, {}};
    return FirstFailure(
        {Expect(view.Messages.size() == 1 && view.Messages[0].confirmation &&
                    view.Messages[0].text == util::ToUtf8(msg::HostFileNotRead(dir, outOfMemory)),
                1, "the start is refused: the host's data does not fit into the memory"),
         Expect(view.CloseCalls == 1 && !view.Placed, 2, "no dialog")});
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), dat);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"JWC_TEMP.TXT", "qv41.dat"}))
      << "nothing else is left in the folder";
}

TEST_F(OutOfMemoryTest, ASettingsFileTooBigToHoldIsToldAtTheStart) {
  ScratchFolder folder;
  // Thirty million empty lines: the list of them alone needs some 900 MB.
  {
    std::ofstream out(folder.File("qv41.dat"), std::ios::binary);
    const std::string block(1 << 20, '\n');
    for (int i = 0; i < 30; ++i) out << block;
  }
  WriteBytes(folder.File("JWC_TEMP.TXT"),
             ReadBytes(std::filesystem::path(QV42_FIXTURES) / "golden" / "right_side" / "before" /
                       "JWC_TEMP.TXT"));
  const std::string before = ReadBytes(folder.File("qv41.dat"));
  const std::u16string dir = folder.AppDir();
  const int failed = InCappedChild([&dir] {
    FakeView view(dir);
    TForm1 form(view);
    view.Form = &form;
    form.FormShow();
    const util::LoadError outOfMemory{util::LoadCause::OutOfMemory, {}};
    return FirstFailure({Expect(view.Messages.size() == 1 && view.Messages[0].confirmation &&
                                    view.Messages[0].text == util::ToUtf8(msg::SettingsUnreadable(
                                                                 dir + u"qv41.dat", outOfMemory)),
                                1, "the start is refused, naming the file and the cause"),
                         Expect(view.CloseCalls == 1 && !view.Placed, 2, "the dialog closes")});
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), before);
}

}  // namespace
