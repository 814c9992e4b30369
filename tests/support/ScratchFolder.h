#pragma once
// A folder of its own for a test that must touch the disk, removed with everything in it when
// the folder object goes.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class ScratchFolder {
 public:
  enum class Place {
    Temp,    ///< the system's temporary folder
    Memory,  ///< a folder in memory where the system has one (tests that save thousands of files)
  };

  /// A fresh folder whose name starts with `prefix`, then the running test's name where there is
  /// one and a number no other folder has.
  explicit ScratchFolder(Place place = Place::Temp, const std::u16string& prefix = u"qv42-");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  /// A file in the folder; `name` is UTF-8.
  std::filesystem::path File(const std::string& name) const;
  /// The folder as the tool sees its own: with the trailing separator.
  std::u16string AppDir() const;
  /// The names of the entries in the folder (UTF-8), sorted.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
