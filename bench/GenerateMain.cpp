// jwc_generate <entities> <file> [--utf8] [--polylines N]: writes a host-like exchange file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/HostFileGenerator.h"
#include "util/Text.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: jwc_generate <entities> <file> [--utf8] [--polylines N]\n");
    return 2;
  }
  bench::HostFileMix mix;
  mix.entities = std::atoi(argv[1]);
  bool utf8 = false;
  // The options can come in either order and unknown ones are passed over; --polylines as the last
  // argument has no number to take and is ignored.
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--utf8") == 0) utf8 = true;
    if (std::strcmp(argv[i], "--polylines") == 0 && i + 1 < argc)
      mix.polylines = std::atoi(argv[++i]);
  }
  // std::atoi gives 0 for text without a number, so such input ends here too.
  if (mix.entities <= 0) {
    std::fprintf(stderr, "jwc_generate: <entities> takes a positive number\n");
    return 2;
  }
  return bench::WriteHostFile(util::FromUtf8(argv[2]), mix, utf8) ? 0 : 1;
}
