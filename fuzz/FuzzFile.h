#pragma once
// Fuzz inputs reach the code under test as files, the way the host and the sibling tool hand
// them over. One scratch folder per process, in memory when /dev/shm exists.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/Text.h"

namespace fuzz {

inline std::string ScratchDir();

// The folder goes at a normal end of the run; after a crash it stays, with the files that
// crashed, for a look.
inline void RemoveScratchDir() {
  const std::string dir = ScratchDir();
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(d)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") unlink((dir + name).c_str());
    }
    closedir(d);
  }
  rmdir(dir.c_str());
}

inline std::string ScratchDir() {
  // Never destroyed: the exit handler below still needs the name after static destructors ran.
  static const std::string* const dir = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string d = base + "/qv42-fuzz-" + std::to_string(getpid());
    mkdir(d.c_str(), 0700);
    std::atexit(RemoveScratchDir);
    return new std::string(d + "/");
  }();
  return *dir;
}

inline std::u16string WriteScratch(const std::string& name, const std::uint8_t* data,
                                   std::size_t size) {
  std::string path = ScratchDir() + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return util::FromUtf8(path);
}

}  // namespace fuzz
