#pragma once
// A drawing: exchange files read one after the other, as the host would have drawn them. A
// drawing file is such a sequence kept in one file: for every run, the host's file (the
// environment the answer was drawn in) followed by the tool's answer.

#include <string>
#include <vector>

class TJGdata;

namespace hostsim {

/// What reading the files found beyond the entities.
struct DrawingNotes {
  /// Arrival positions of the entities the host deleted ("hd" in a later answer): the
  /// selection of the host's file before it. Empty when nothing was deleted.
  std::vector<bool> Deleted;
  /// What the host would have shown: 未実行, messages, deletions, one line each.
  std::vector<std::string> Shown;
  /// The last answer was 未実行 (it still starts with "hq"): the host labels its drawing so.
  bool NotExecuted = false;
};

/// Reads the files in order into jg as if they were one exchange file, so that an environment
/// given early (scales, text types) applies to the entities that follow. A file that starts
/// with "hq" and goes on is a host's file, unless it follows a host's file: then it is that
/// file's answer, the host's own file left as it was, and 未実行 like an answer of "hq" alone;
/// any other file is an answer, whose control records (hd, he, h#, hr, h/) are acted on as the host
/// does rather than drawn. False, with the reason in error, when a file is missing or cannot be
/// read.
bool ReadDrawing(const std::vector<std::string>& files, TJGdata& jg, std::string& error,
                 DrawingNotes* notes = nullptr);

/// Appends lines to the drawing file, creating it when missing; written as UTF-8 with a
/// byte-order mark whatever the encodings of the pieces. False when it could not be written.
bool AppendToDrawing(const std::string& drawing, const std::vector<std::u16string>& lines);

}  // namespace hostsim
