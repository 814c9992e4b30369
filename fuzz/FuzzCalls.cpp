// The library's public calls in any order with hostile arguments: host files generated from the
// input and read, state and entity commands, additions and their setters, re-emission, DataInit,
// DataFree, StopJwwGaibu and saving. At every checkpoint the answer is saved, read back into a new
// object and compared with what the calls given promise: every entity that is not degenerate, in
// the order it went out, with the attributes the calls gave it (or the stored ones, with the
// overrides, for a re-emitted entity); every degenerate one dropped without a trace.
//
// The expectations are kept here, from the calls alone, as a small model of the host: what its
// layer, colour and so on are after each state line, and what the additions' pending attributes
// are. Where the host's value depends on something the model does not follow (an out-of-range
// number, a re-emission's last pen), the field is unknown until a state command names it again.
// Numbers come from a table whose values are either zero or tiny (below 1e-11) or clearly apart
// (1e-4 or more), so "degenerate" never depends on where a tolerance lies.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "fuzz/CallModel.h"

namespace {

using fuzz::Check;

bool Same(const fuzz::Attrs& got, const fuzz::Attrs& want) {
  using fuzz::Matches;
  return got.Yn == want.Yn && Matches(got.LGrp, want.LGrp) && Matches(got.Lay, want.Lay) &&
         Matches(got.Col, want.Col) && Matches(got.Ltp, want.Ltp) && Matches(got.Wid, want.Wid) &&
         Matches(got.Attr, want.Attr);
}

void Print(const char* what, const fuzz::Attrs& a) {
  std::fprintf(stderr, "%s kind %d lg %d ly %d lc %d lt %d lw %d z %d\n", what, a.Yn, a.LGrp, a.Lay,
               a.Col, a.Ltp, a.Wid, a.Attr);
}

// Compares the answer read back with the entities the model expects, field by known field. With
// QV42_FUZZ_EXPLAIN set, a difference prints the answer and both lists before the abort.
void CheckReadBack(const TJGdata& jg, const TJGdata& back,
                   const std::vector<fuzz::Attrs>& expected) {
  bool same = back.EntN == static_cast<int>(expected.size());
  for (int k = 0; same && k < back.EntN; ++k) {
    same = Same(fuzz::SeenAt(back, k), expected[static_cast<std::size_t>(k)]);
  }
  if (!same && std::getenv("QV42_FUZZ_EXPLAIN") != nullptr) {
    for (int i = 0; i < jg.t_MemN; ++i) {
      std::fprintf(stderr, "| %s\n", util::ToUtf8(jg.t_Mem[static_cast<std::size_t>(i)]).c_str());
    }
    for (const fuzz::Attrs& a : expected) Print("expected", a);
    for (int k = 0; k < back.EntN; ++k) Print("read    ", fuzz::SeenAt(back, k));
  }
  Check(same);
}

void Checkpoint(TJGdata& jg, const fuzz::CallModel& model) {
  const std::u16string path = util::FromUtf8(fuzz::ScratchDir() + "answer.txt");
  Check(jg.SaveTempFile(path));
  static TJGdata back;
  back.DataInit();
  back.RGB = {};
  Check(back.OpenTempFile(path));
  CheckReadBack(jg, back, model.Answer());
  model.CheckAdditions();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TJGdata jg;
  jg.DataInit();
  jg.RGB = {};
  fuzz::CallInput in(data, size);
  fuzz::CallModel model(jg);
  while (!in.Empty()) {
    if (model.Step(in)) Checkpoint(jg, model);
  }
  Checkpoint(jg, model);
  return 0;
}
