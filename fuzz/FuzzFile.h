#pragma once
// Fuzz inputs reach the code under test as files, the way the host and the sibling tool hand
// them over. One scratch folder per process, in memory when /dev/shm exists.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "util/text.h"

namespace fuzz {

inline std::string ScratchDir() {
  static const std::string dir = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string d = base + "/qv42-fuzz-" + std::to_string(getpid());
    mkdir(d.c_str(), 0700);
    return d + "/";
  }();
  return dir;
}

inline std::u16string WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::string path = ScratchDir() + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return util::FromUtf8(path);
}

}  // namespace fuzz
