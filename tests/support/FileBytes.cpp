/*
 * Moves whole files to and from strings in binary mode, so that CR LF is not translated on the
 * way, and turns lists of lines into that layout and back. CrLfFileLines undoes both CrLfLines and
 * Utf8BomFile as long as no line holds a CR LF itself.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string Utf8BomFile(const std::vector<std::string>& lines) {
  return "\xEF\xBB\xBF" + CrLfLines(lines);
}

std::vector<std::string> CrLfFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // For "a\r\n\r\nb" the finds at 1 and 3 give "a" and "", then the search from 5 fails and "b" is
  // dropped.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

}  // namespace testsupport
