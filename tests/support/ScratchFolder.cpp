/*
 * Gives each object a new folder under the temporary or in-memory base and removes the whole tree
 * with it. The name is built from the prefix, the test's name, a random number and a counter
 * shared by the process, so tests running side by side keep apart.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

fs::path Base(ScratchFolder::Place place) {
  if (place == ScratchFolder::Place::Memory) {
#ifdef _WIN32
    const fs::path memory = "Z:\\dev\\shm";  // under Wine the Linux root is drive Z:
#else
    const fs::path memory = "/dev/shm";
#endif
    std::error_code error;
    // The error_code overload does not throw: where the memory folder is missing, the answer is
    // false and the temporary folder serves instead.
    if (fs::is_directory(memory, error)) return memory;
  }
  return fs::temp_directory_path();
}

std::string TestName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "";
  std::string name = std::string(info->test_suite_name()) + "-" + info->name() + "-";
  // Parameterised tests carry a slash in their names.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

}  // namespace

ScratchFolder::ScratchFolder(Place place, const std::u16string& prefix) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const fs::path base = Base(place);
  const std::string test = TestName();
  for (;;) {
    fs::path name(prefix);
    name += test + std::to_string(random()) + "-" + std::to_string(++counter);
    path_ = base / name;
    // False means that the folder already existed, so new numbers are tried; a real failure throws
    // instead of looping.
    if (fs::create_directories(path_)) break;
  }
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal leaves the folder behind silently.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::File(const std::string& name) const { return path_ / fs::u8path(name); }

std::u16string ScratchFolder::AppDir() const {
  return path_.u16string() + static_cast<char16_t>(fs::path::preferred_separator);
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().u8string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
