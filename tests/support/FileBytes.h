#pragma once
// Files as bytes, exactly as they lie on the disk, and the line layout the tools write.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

/// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
/// Replaces the file with exactly these bytes.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

/// Lines joined with CR LF after each, as the host's and the tool's files are.
std::string CrLfLines(const std::vector<std::string>& lines);
/// The same behind a UTF-8 signature: a file as this tool writes it.
std::string Utf8BomFile(const std::vector<std::string>& lines);
/// The lines of such a file (with or without the signature), each ended by CR LF; what follows
/// the last CR LF is not a line.
std::vector<std::string> CrLfFileLines(const std::string& bytes);

}  // namespace testsupport
