#pragma once
// A folder of its own for a test that must touch the disk, removed with everything in it when
// the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "util/Text.h"

class ScratchFolder {
 public:
  ScratchFolder() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "qv42-";
    if (info != nullptr) name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    name += std::to_string(std::random_device{}());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  /// A file name inside the folder, as the library takes it.
  std::u16string File(const std::string& name) const {
    return util::FromUtf8((path_ / name).u8string());
  }
  /// The names of the entries in the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().u8string());
    }
    return names;
  }

  static std::string ReadBytes(const std::u16string& file) {
    std::ifstream in(std::filesystem::u8path(util::ToUtf8(file)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(const std::u16string& file, const std::string& bytes) {
    std::ofstream out(std::filesystem::u8path(util::ToUtf8(file)), std::ios::binary);
    out << bytes;
  }

 private:
  std::filesystem::path path_;
};
