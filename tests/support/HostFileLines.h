#pragma once
// An exchange file as the host writes it for this tool, line by line, with the lines that tests
// change named.

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

namespace hostline {
constexpr std::size_t kAxisAngle = 1;   ///< "hk": the axis angle
constexpr std::size_t kScales = 2;      ///< "hs": the scale of every layer group
constexpr std::size_t kPoint1 = 8;      ///< "hp1": the indicated point
constexpr std::size_t kLayerGroup = 9;  ///< "lg": the current layer group
constexpr std::size_t kTextType = 13;   ///< "cn": the current text type
}  // namespace hostline

/// Scale 1 in every layer group, axis angle 0, group 0 current, point 1 at `ip` ("x y").
inline std::vector<std::string> HostLines(const std::string& ip = "1500 0") {
  return {"hq",
          "hk 0",
          "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
          "hzs 420 297",
          "hcw 2 2.5 3 4 5 6 7 8 9 10",
          "hch 2 2.5 3 4 5 6 7 8 9 10",
          "hcd 0 0 0.5 0.5 0.5 1 1 1 1 1",
          "hcc      1      1      2      2      3      3      4      4      5      5",
          "hp1 " + ip,
          "lg0",
          "ly0",
          "lc2",
          "lt1",
          "cn1",
          "cn\"$<ＭＳ ゴシック>",
          "#"};
}

}  // namespace testsupport
