// The output buffer: lines are collected in memory while a tool works and reach the host's
// exchange file only through SaveTempFile, once, at the end of a run.
#include <new>
#include <utility>
#include <vector>

#include "exchange/TJGdata.h"
#include "util/Platform.h"

namespace {

// Tells the host that the tool drew nothing: the host's own first line, left in place.
constexpr char16_t kNothingToDraw[] = u"hq";

}  // namespace

void TJGdata::SendMem(const std::u16string& s) { SendLine(std::u16string(s)); }

void TJGdata::SendLine(std::u16string&& s) {
  ++t_MemN;
  GrowFor(t_Mem, t_MemN);
  t_Mem[static_cast<std::size_t>(t_MemN - 1)] = std::move(s);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}

void TJGdata::S_Init() {
  // Reading the host's file used these fields as its pending state; from here on they remember
  // what was sent, and every force flag makes the first command of each kind go out whatever
  // the reader left behind.
  ResetSentState();
}

bool TJGdata::SaveTempFile(const std::u16string& fn, util::SaveError* err) {
  const auto outOfMemory = [err] {
    if (err != nullptr) *err = util::SaveError{util::SaveCause::OutOfMemory, {}};
    return false;
  };
  try {
    if (t_MemN == 0) return util::SaveTextFile(fn, {kNothingToDraw}, MojiCode, err);

    // Hand over the lines in place instead of copying them: the buffer is cut to its count for
    // the write and given its capacity back afterwards (the unused entries are empty anyway, and
    // neither step reallocates).
    const std::size_t capacity = t_Mem.size();
    t_Mem.resize(static_cast<std::size_t>(t_MemN));
    bool ok = false;
    try {
      ok = util::SaveTextFile(fn, t_Mem, MojiCode, err);
    } catch (const std::bad_alloc&) {
      // The write's own buffers: the buffer must get its capacity back all the same.
      ok = outOfMemory();
    }
    t_Mem.resize(capacity);
    return ok;
  } catch (const std::bad_alloc&) {
    // The one line of an empty answer could not be made.
    return outOfMemory();
  }
}
