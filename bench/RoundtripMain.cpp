// jwc_roundtrip <in> <out>: the smallest useful tool on the library. It reads a host file,
// re-emits every selected entity unchanged and writes the answer, as a tool that moves or
// recolours a selection would.
// jwc_roundtrip --read <in>: reads the file and nothing else, so that the peak memory of reading
// can be measured on its own.
#include <cstdio>
#include <cstring>

#include "exchange/JwwGaibu.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--read") == 0) {
    TJGdata jg;
    if (!jg.OpenTempFile(util::FromUtf8(argv[2]))) return 1;
    std::printf("%d entities\n", jg.EntN);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: jwc_roundtrip <in> <out> | jwc_roundtrip --read <in>\n");
    return 2;
  }
  TJGdata jg;
  if (!jg.OpenTempFile(util::FromUtf8(argv[1]))) return 1;
  jg.S_Init();
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  return jg.SaveTempFile(util::FromUtf8(argv[2])) ? 0 : 1;
}
