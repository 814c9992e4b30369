// The exchange reader under arbitrary bytes, then the whole store re-emitted, written and read
// back. Checks the model's invariants after every read, and that the answer is a file the reader
// understands line for line: reading it back and writing the store again gives the same lines.
//
// The first answers may differ from the later ones: numbers go out with 15 significant digits, so
// two corners a hair apart can become one and the entity be dropped on the next pass; texts the
// code page cannot hold become "?"; and the first lines of each kind of state in the answer are
// what the reader takes for the host's current layer and pen. After two passes none of that is
// left, so any difference between the third answer and the fourth is a line the reader took for
// something other than what the writer meant (a split line, a field read as the wrong kind, a
// record lost or doubled).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzFile.h"
#include "util/NumberText.h"

namespace {

using fuzz::Check;

int Count(const TJGdata& jg) {
  return jg.EntLineN + jg.EntCircN + jg.EntArcN + jg.EntTextN + jg.EntPntN + jg.EntMarkN +
         jg.EntDimN + jg.EntBlkN + jg.EntSld2N + jg.EntSld3N + jg.EntSld4N + jg.EntSldCN +
         jg.EntSldEN + jg.EntSldON + jg.EntSldGN;
}

template <class V>
void CheckCapacity(const V& v, int n) {
  Check(v.size() % TJGdata::kGrowBlock == 0);
  Check(n >= 0 && static_cast<std::size_t>(n) <= v.size());
}

bool Finite(double v) { return std::isfinite(v); }

void CheckModel(const TJGdata& jg) {
  Check(jg.EntN == Count(jg));
  CheckCapacity(jg.EntNo, jg.EntN);
  const int counts[16] = {0,           jg.EntLineN, jg.EntCircN, jg.EntArcN,
                          jg.EntTextN, jg.EntPntN,  jg.EntMarkN, jg.EntDimN,
                          jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                          jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
  // Every arrival entry points at a filled record, and every record has exactly one entry.
  std::vector<std::vector<bool>> seen(16);
  for (int t = 1; t < 16; ++t)
    seen[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(counts[t]), false);
  for (int i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    Check(e.yn >= 1 && e.yn <= 15);
    Check(e.no >= 0 && e.no < counts[e.yn]);
    std::vector<bool>& row = seen[static_cast<std::size_t>(e.yn)];
    Check(!row[static_cast<std::size_t>(e.no)]);
    row[static_cast<std::size_t>(e.no)] = true;
  }
  CheckCapacity(jg.EntLine, jg.EntLineN);
  CheckCapacity(jg.EntCirc, jg.EntCircN);
  CheckCapacity(jg.EntArc, jg.EntArcN);
  CheckCapacity(jg.EntText, jg.EntTextN);
  CheckCapacity(jg.EntPnt, jg.EntPntN);
  CheckCapacity(jg.EntMark, jg.EntMarkN);
  CheckCapacity(jg.EntDim, jg.EntDimN);
  CheckCapacity(jg.EntBlk, jg.EntBlkN);
  CheckCapacity(jg.EntSld2, jg.EntSld2N);
  CheckCapacity(jg.EntSld3, jg.EntSld3N);
  CheckCapacity(jg.EntSld4, jg.EntSld4N);
  CheckCapacity(jg.EntSldC, jg.EntSldCN);
  CheckCapacity(jg.EntSldE, jg.EntSldEN);
  CheckCapacity(jg.EntSldO, jg.EntSldON);
  CheckCapacity(jg.EntSldG, jg.EntSldGN);
  CheckCapacity(jg.t_Mem, jg.t_MemN);

  // The tables keep their sizes, and nothing read is a non-finite number.
  Check(jg.IPoints.size() == static_cast<std::size_t>(TJGdata::kIPointCount));
  Check(jg.LGrpStat.size() == 16 && jg.LGrpName.size() == 16);
  Check(jg.LayStat.size() == 256 && jg.LayName.size() == 256);
  for (double s : jg.LGrpScale) Check(Finite(s));
  for (const TJwwIndPoint& p : jg.IPoints) Check(Finite(p.x) && Finite(p.y));
  for (const TJwwMojisyu& m : jg.Mojisyu) Check(Finite(m.MjsW) && Finite(m.MjsH) && Finite(m.MjsD));
  Check(Finite(jg.Jikukaku) && Finite(jg.ZumenXsize) && Finite(jg.ZumenYsize));
  Check(Finite(jg.AreaX1) && Finite(jg.AreaY1) && Finite(jg.AreaX2) && Finite(jg.AreaY2));
  Check(Finite(jg.CurMjsW) && Finite(jg.CurMjsH) && Finite(jg.CurMjsD));
  Check(jg.CurLGrp >= 0 && jg.CurLGrp <= 15 && jg.CurLay >= 0 && jg.CurLay <= 15);
  for (int i = 0; i < jg.EntLineN; ++i) {
    const TJwwEntLine& e = jg.EntLine[static_cast<std::size_t>(i)];
    Check(Finite(e.x1) && Finite(e.y1) && Finite(e.x2) && Finite(e.y2));
    Check(e.att.LGrp >= 0 && e.att.LGrp <= 15 && e.att.Lay >= 0 && e.att.Lay <= 15);
  }
  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[static_cast<std::size_t>(i)];
    Check(Finite(e.x1) && Finite(e.y1) && Finite(e.x2) && Finite(e.y2) && Finite(e.mw));
    Check(e.cc >= 0 && e.cc <= 8);
  }
}

void CheckLines(const TJGdata& jg) {
  for (int i = 0; i < jg.t_MemN; ++i) fuzz::CheckCommandLine(jg.t_Mem[static_cast<std::size_t>(i)]);
}

std::vector<std::u16string> Lines(const TJGdata& jg) {
  return std::vector<std::u16string>(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
}

// Re-emits the whole store (with polyline blocks or without) and returns the buffered lines.
std::vector<std::u16string> Emit(TJGdata& jg, bool polylines) {
  jg.StopJwwGaibu();
  jg.S_Init();
  if (polylines) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  } else {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  }
  CheckLines(jg);
  return Lines(jg);
}

// Writes the buffer as the answer and reads it into a fresh object.
void WriteAndReadBack(TJGdata& jg, const std::string& name, TJGdata& back) {
  const std::u16string path = util::FromUtf8(fuzz::ScratchDir() + name);
  Check(jg.SaveTempFile(path));
  Check(back.OpenTempFile(path));
  Check(back.MojiCode == jg.MojiCode);
  CheckModel(back);
}

// The objects are kept from one input to the next and reset as a tool would reset them: their
// arrays keep their capacity, which spares the fuzzer most of its time in page faults.
TJGdata& Reset(TJGdata& jg) {
  jg.DataInit();
  jg.RGB = {};
  return jg;
}

void RoundTrip(TJGdata& first, bool polylines) {
  static TJGdata objects[3];
  TJGdata* from = &first;
  std::vector<std::u16string> lines[3];
  for (int pass = 0; pass < 3; ++pass) {
    lines[pass] = Emit(*from, polylines);
    TJGdata& back = Reset(objects[pass]);
    WriteAndReadBack(*from, "answer" + std::to_string(pass) + ".txt", back);
    // Blocks have no command to go back as; nothing else may multiply on the way.
    Check(back.EntN <= from->EntN - from->EntBlkN);
    Check(back.EntBlkN == 0);
    from = &back;
  }
  Check(Emit(*from, polylines) == lines[2]);
  Check(objects[2].EntN == objects[1].EntN && objects[2].EntLineN == objects[1].EntLineN &&
        objects[2].EntDimN == objects[1].EntDimN && objects[2].EntTextN == objects[1].EntTextN &&
        objects[2].EntSld4N == objects[1].EntSld4N && objects[2].CurLGrp == objects[1].CurLGrp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string in = fuzz::WriteScratch("JWC_TEMP.TXT", data, size);
  static TJGdata firstObject;
  TJGdata& jg = Reset(firstObject);
  Check(jg.OpenTempFile(in));
  CheckModel(jg);

  RoundTrip(jg, false);
  RoundTrip(jg, true);

  // Overrides taken from the input's last bytes: any value, in range or not, gives sound lines.
  if (size >= 8) {
    int a[8];
    for (int k = 0; k < 8; ++k)
      a[k] = static_cast<int>(static_cast<std::int8_t>(data[size - 8 + k])) % 20;
    jg.StopJwwGaibu();
    jg.S_Init();
    jg.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    CheckLines(jg);
    jg.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7] * 100000);
    CheckLines(jg);
    CheckModel(jg);
  }
  return 0;
}
