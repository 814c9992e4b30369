#pragma once
// A test case of an external tool, for hostsim test: what the host is to write (the BAT, the
// selection, the points, the environment that differs from the default) and what is expected
// back (the answer, and/or the drawing in the list form).
//
// A case is one text file NAME.case, or a folder NAME/ holding case.txt; UTF-8, one entry a
// line. Its head, up to the first section:
//
//   # a comment                  blank lines and lines starting with # are skipped
//   bat MYTOOL.BAT               the BAT the host starts (needed)
//   selection FILE               the selected entities, a file of host records beside the case
//   status 1                     the exit status hostsim run is to end with: 0 (default) or 1
//                                (2, hostsim's own refusal of the run, always fails the case)
//   point 2000,1000              any option of hostsim run's environment, without its "--":
//   scale 50                     point, axis, group, scale, text-heights, utf8, …
//
// then sections, each to the next one, its lines taken as they are (trailing blank lines
// dropped):
//
//   [selection]                  the selected entities, host records
//   [answer]                     the expected JWC_TEMP.TXT after the run, decoded, without CR
//   [drawing]                    the expected drawing, one entity a line (hostsim render --list)
//
// In a folder the files selection.txt, answer.txt and drawing.txt stand for those sections.

#include <string>
#include <vector>

namespace hostsim {

/// Lines expected of a run, and where they are kept.
struct Expectation {
  bool Given = false;
  std::vector<std::string> Lines;
  std::string File;  ///< the folder case's file that holds them; empty: a section of the case
  std::size_t FirstLine = 0;  ///< a section's: the line of the case file that Lines[0] is on
};

struct ToolCase {
  std::string Name;  ///< the file's name without ".case", or the folder's name
  std::string File;  ///< NAME.case, or NAME/case.txt
  std::string Bat;
  int Status = 0;
  /// The environment lines as hostsim run takes them ("--scale", "50", "--point", …).
  std::vector<std::string> RunOptions;
  std::string SelectionFile;      ///< a selection given as a file; empty: none
  Expectation Selection;          ///< a selection given as lines (a section)
  Expectation Answer, Drawing;    ///< what is expected
  std::vector<std::string> Head;  ///< the head's lines as written, for --update
};

/// Reads a case (a NAME.case file, or a folder holding case.txt). False, with one sentence in
/// error naming the file and line, when it cannot be read, an entry is not understood, or a
/// line of its [selection] is none of the host's records.
bool ReadToolCase(const std::string& path, ToolCase& c, std::string& error);

/// The cases a path names: a case itself, or a folder whose *.case files and subfolders with a
/// case.txt are the cases, sorted by name. Empty when the path holds none.
std::vector<std::string> FindToolCases(const std::string& path);

/// Writes answer and drawing as the case's expectation (--update): those the case expects, or
/// both when it expects neither; into the folder's files, or as sections of the case file.
/// Only a file whose content changes is written; changed tells whether any was. False, with
/// the reason in error, when a file cannot be written.
bool WriteExpectations(const ToolCase& c, const std::vector<std::string>& answer,
                       const std::vector<std::string>& drawing, bool& changed, std::string& error);

}  // namespace hostsim
