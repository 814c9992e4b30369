// Every public call of TJGdata is defined in any order: after DataFree the object is empty and
// usable, and a failed OpenTempFile leaves it as DataInit makes it, whatever came before. These
// sequences read or wrote through freed arrays, or left half a selection, before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/ModelDump.h"
#include "exchange/StoreBuilder.h"
#include "exchange/TJGdata.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "util/Text.h"

namespace {

using exchangetest::DumpModel;
using exchangetest::Output;

std::u16string Fixture(const char* name) {
  return util::FromUtf8(std::string(QV42_FIXTURES) + "/" + name);
}

// A model with something in every part: the host's file read, an addition, a line sent.
void Fill(TJGdata& g) {
  ASSERT_TRUE(g.OpenTempFile(Fixture("jwc_temp_cp932.txt")));
  g.S_Init();
  g.A_Line(0, 0, 10, 0);
  g.S_Line(1, 2, 3, 4);
  ASSERT_GT(g.EntN, 0);
}

TEST(CallOrderTest, AfterDataFreeTheObjectIsEmptyAndEveryCallIsDefined) {
  testsupport::ScratchFolder folder;
  const std::u16string answer = folder.File("answer.txt").u16string();
  // The host's file of Fill says layer group 2, layer 1 and widths: the closing lines and the
  // width line come from what DataFree leaves (the environment and the attributes in force).
  struct Case {
    const char* label;
    std::function<void(TJGdata&)> next;
    std::vector<std::string> output;  // the buffer after the call
  };
  const Case cases[] = {
      {"S_EntAll", [](TJGdata& g) { g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }, {"lg2", "ly1"}},
      {"S_EntAllp", [](TJGdata& g) { g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }, {"lg2", "ly1"}},
      {"a per-entity call", [](TJGdata& g) { g.S_EntLine(0, 1, 1, 1, 1, 1); }, {}},
      {"an addition, then S_EntAll",
       [](TJGdata& g) {
         g.A_Line(0, 0, 5, 0);
         g.A_Circle(0, 0, 2);
         g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
       },
       {"lg0", "ly0", "lc1", "lt1", "lw0", "0 0 5 0", "ci 0 0 2", "lg2", "ly1"}},
      {"a command, the polyline buffer",
       [](TJGdata& g) {
         g.S_PLineSet(0, 0, 1, 1);
         g.S_PLine();
       },
       {"0 0 1 1"}},
      {"DataFree again", [](TJGdata& g) { g.DataFree(); }, {}},
      {"DataInit", [](TJGdata& g) { g.DataInit(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    Fill(g);
    g.DataFree();
    EXPECT_EQ(g.EntN, 0);
    EXPECT_EQ(g.EntLineN, 0);
    EXPECT_EQ(g.t_MemN, 0);
    EXPECT_EQ(g.IPointN, 0);
    EXPECT_TRUE(g.Lines().empty());
    ASSERT_EQ(g.IPoints.size(), static_cast<std::size_t>(TJGdata::kIPointCount));
    EXPECT_FALSE(g.IPoints[1].flg) << "the host's indicated point went with the rest";
    g.S_Init();
    c.next(g);
    EXPECT_EQ(Output(g), c.output);
    // Whatever came before, the buffer writes as it holds.
    EXPECT_TRUE(g.SaveTempFile(answer));
  }
}

TEST(CallOrderTest, AFileReadAfterDataFreeReadsAsIntoANewObject) {
  for (const char* name : {"jwc_temp_cp932.txt", "jwc_temp_utf8bom.txt"}) {
    SCOPED_TRACE(name);
    TJGdata fresh;
    ASSERT_TRUE(fresh.OpenTempFile(Fixture(name)));
    TJGdata reused;
    Fill(reused);
    reused.DataFree();
    reused.DataInit();
    ASSERT_TRUE(reused.OpenTempFile(Fixture(name)));
    EXPECT_EQ(DumpModel(reused), DumpModel(fresh));
    EXPECT_EQ(reused.MojiCode, fresh.MojiCode);
  }
}

TEST(CallOrderTest, AFailedReadLeavesTheObjectAsDataInitMakesIt) {
  testsupport::ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "a folder");
  const struct {
    const char* label;
    std::u16string file;
  } cases[] = {
      {"no such file", folder.File("missing.txt").u16string()},
      {"a folder", folder.File("a folder").u16string()},
      {"an empty name", u""},
  };
  const std::string asNew = DumpModel(TJGdata());
  for (const auto& c : cases) {
    for (bool filled : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (filled ? ", after a file and additions" : ", new"));
      TJGdata g;
      if (filled) {
        Fill(g);
        g.RGB[0] = 7;
      }
      EXPECT_FALSE(g.OpenTempFile(c.file));
      EXPECT_EQ(DumpModel(g), asNew);
      EXPECT_FALSE(g.MojiCode);
      EXPECT_EQ(g.RGB[0], 0);
      EXPECT_EQ(g.t_MemN, 0);
    }
  }
}

TEST(CallOrderTest, AReadFailingInEitherPassLeavesTheObjectAsDataInitMakesIt) {
  // The file is read twice: once to prove it readable, once to decode it line by line into the
  // store. A fault in the second pass comes after lines have been taken in.
  const struct {
    const char* label;
    int failPass;
    bool afterFirstPiece;
  } cases[] = {
      {"the first pass fails at once", 0, false},
      {"the second pass fails at once", 1, false},
      {"the second pass fails after its first piece was decoded", 1, true},
  };
  const std::string asNew = DumpModel(TJGdata());
  for (const auto& c : cases) {
    for (bool filled : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (filled ? ", after a file and additions" : ", new"));
      TJGdata g;
      if (filled) Fill(g);
      std::size_t decodedBeforeFault = 0;
      {
        const testsupport::ReadFaultGuard fault([&](int pass, std::size_t offset) {
          if (pass != c.failPass || (c.afterFirstPiece && offset == 0)) return true;
          decodedBeforeFault = offset;
          return false;
        });
        EXPECT_FALSE(g.OpenTempFile(Fixture("jwc_temp_cp932.txt")));
      }
      if (c.afterFirstPiece) {
        EXPECT_GT(decodedBeforeFault, 0u) << "the fault came too early";
      }
      EXPECT_EQ(DumpModel(g), asNew);
      EXPECT_FALSE(g.MojiCode);
    }
  }
}

}  // namespace
