#include "tools/LineDiff.h"

#include <algorithm>
#include <cstdint>

namespace hostsim {

namespace {

/// Beyond this many cells the table of common lines is not built and the lines are paired by
/// position: a case's files hold hundreds of lines, not many thousands.
constexpr std::size_t kMaxTableCells = 16u * 1024u * 1024u;

/// For every pair of positions, how many lines the rest of each have in common (the longest
/// common subsequence, from the back).
std::vector<std::uint32_t> CommonFromBack(const std::vector<std::string>& a,
                                          const std::vector<std::string>& b) {
  const std::size_t width = b.size() + 1;
  std::vector<std::uint32_t> table((a.size() + 1) * width, 0);
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      std::uint32_t& cell = table[i * width + j];
      if (a[i] == b[j]) {
        cell = table[(i + 1) * width + j + 1] + 1;
      } else {
        cell = std::max(table[(i + 1) * width + j], table[i * width + j + 1]);
      }
    }
  }
  return table;
}

class HunkWriter {
 public:
  /// firstLine: the line of its file that the first expected line is on.
  HunkWriter(std::vector<std::string>& out, std::size_t firstLine)
      : out_(out), firstLine_(firstLine) {}
  void Removed(std::size_t line, const std::string& text) {
    Open(line);
    removed_.push_back("- " + text);
  }
  void Added(std::size_t line, const std::string& text) {
    Open(line);
    added_.push_back("+ " + text);
  }
  /// A line both have: the open hunk ends.
  void Close() {
    if (!open_) return;
    out_.insert(out_.end(), removed_.begin(), removed_.end());
    out_.insert(out_.end(), added_.begin(), added_.end());
    removed_.clear();
    added_.clear();
    open_ = false;
  }

 private:
  void Open(std::size_t line) {
    if (open_) return;
    out_.push_back("@@ line " + std::to_string(line - 1 + firstLine_));
    open_ = true;
  }

  std::vector<std::string>& out_;
  std::size_t firstLine_;
  std::vector<std::string> removed_, added_;
  bool open_ = false;
};

}  // namespace

std::vector<std::string> DiffLines(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual, std::size_t firstLine) {
  std::vector<std::string> out;
  HunkWriter hunks(out, firstLine);
  const std::size_t n = expected.size(), m = actual.size();
  if ((n + 1) * (m + 1) > kMaxTableCells) {
    for (std::size_t k = 0; k < std::max(n, m); ++k) {
      if (k < n && k < m && expected[k] == actual[k]) {
        hunks.Close();
        continue;
      }
      if (k < n) hunks.Removed(k + 1, expected[k]);
      if (k < m) hunks.Added(k + 1, actual[k]);
    }
    hunks.Close();
    return out;
  }
  const std::vector<std::uint32_t> common = CommonFromBack(expected, actual);
  const std::size_t width = m + 1;
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && expected[i] == actual[j]) {
      hunks.Close();
      ++i;
      ++j;
    } else if (j == m || (i < n && common[(i + 1) * width + j] >= common[i * width + j + 1])) {
      hunks.Removed(i + 1, expected[i]);
      ++i;
    } else {
      hunks.Added(i + 1, actual[j]);
      ++j;
    }
  }
  hunks.Close();
  return out;
}

}  // namespace hostsim
