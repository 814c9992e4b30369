// hostsim's entry: everything it does is in the library, so that the tests run the same code.
#include <iostream>
#include <string>
#include <vector>

#include "tools/Hostsim.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return hostsim::HostsimMain(args, std::cout, std::cerr);
}
