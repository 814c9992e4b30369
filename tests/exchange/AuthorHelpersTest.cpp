// The conveniences for tool authors on top of TJGdata's own methods: the host's current
// attributes as one record, views of the entries in use, and whether a re-emission was stopped.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

/// Reads the lines (CR LF, UTF-8 with its mark) as the host's file into g.
void ReadHostLines(TJGdata& g, const std::vector<std::string>& lines) {
  testsupport::ScratchFolder folder;
  std::ofstream out(folder.File("JWC_TEMP.TXT"), std::ios::binary);
  out << "\xEF\xBB\xBF";
  for (const std::string& line : lines) out << line << "\r\n";
  out.close();
  ASSERT_TRUE(g.OpenTempFile(folder.AppDir() + u"JWC_TEMP.TXT"));
}

std::vector<std::string> Buffer(const TJGdata& g) {
  std::vector<std::string> lines;
  for (int i = 0; i < g.t_MemN; ++i) lines.push_back(util::ToUtf8(g.t_Mem[i]));
  return lines;
}

TEST(CurAttrTest, IsTheFirstAttributeOfEachKindInTheHostsFile) {
  struct Case {
    const char* label;
    std::vector<std::string> host;
    int lgrp, lay, col, ltp, wid;
  };
  const Case cases[] = {
      {"no records: the defaults", {"hk 0"}, 0, 0, 1, 1, 0},
      {"every kind", {"lgA", "lyF", "lc5", "lt2", "lw7"}, 10, 15, 5, 2, 7},
      // The selection's attributes come later in the file; the current ones are the first.
      {"later records are the selection's",
       {"lg3", "ly4", "lc2", "lt1", "lw0", "#", "lg5", "ly6", "lc7", "lt8", "lw9", "0 0 1 1"},
       3,
       4,
       2,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    // An indicated-point reference and attribute bits before an entity belong to it alone.
    std::vector<std::string> host = c.host;
    host.insert(host.end(), {"hhp2", "z1", "ci 0 0 5"});
    ReadHostLines(g, host);
    TJwwEntAttr at = g.CurAttr();
    EXPECT_EQ(at.LGrp, c.lgrp);
    EXPECT_EQ(at.Lay, c.lay);
    EXPECT_EQ(at.Col, c.col);
    EXPECT_EQ(at.Ltp, c.ltp);
    EXPECT_EQ(at.Wid, c.wid);
    EXPECT_EQ(at.IPNo, 0);
    EXPECT_EQ(at.Attr, 0);
  }
}

TEST(CurAttrTest, AdditionsGivenItAreDrawnInTheHostsCurrentAttributes) {
  TJGdata g;
  ReadHostLines(g, {"lg3", "ly4", "lc6", "lt2", "lw0", "#", "lg0", "ly0", "lc1", "0 0 1 1"});
  g.S_Init();
  g.A_Line(g.CurAttr(), 10, 10, 20, 10);
  // Without it an addition takes the pending state, which S_Init reset to group 0, layer 0.
  g.A_Line(30, 10, 40, 10);
  g.S_EntAll(exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep,
             exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, 0);
  const std::vector<std::string> expected = {
      "lg0", "ly0", "lc1", "lt2",         "lw0",         "0 0 1 1",  // the selection, as read
      "lg3", "ly4", "lc6", "10 10 20 10",                            // given CurAttr()
      "lg0", "ly0", "lc1", "lt1",         "30 10 40 10",  // the pending state S_Init left
      "lg3", "ly4"};
  EXPECT_EQ(Buffer(g), expected);
}

TEST(EntViewTest, CoversTheCountNotTheCapacity) {
  for (int count : {0, 1, 999, 1000, 1001}) {
    SCOPED_TRACE(count);
    TJGdata g;
    for (int i = 0; i < count; ++i) g.A_Line(i, 0, i, 1);
    ASSERT_EQ(g.EntLineN, count);
    EXPECT_GE(g.EntLine.size(), static_cast<std::size_t>(count));
    int visited = 0;
    for (const TJwwEntLine& line : g.Lines()) {
      EXPECT_EQ(&line, &g.EntLine[static_cast<std::size_t>(visited)]);
      ++visited;
    }
    EXPECT_EQ(visited, count);
    const TJGdata& constant = g;
    EXPECT_EQ(constant.Lines().size(), count);
    EXPECT_EQ(g.Arrivals().size(), count);
    EXPECT_EQ(g.Lines().empty(), count == 0);
  }
}

// A tool may set a count by hand; a view, const or not, then still covers only what the array
// holds, and never a negative number of entries.
TEST(EntViewTest, NeverCoversMoreThanTheArrayHolds) {
  struct Case {
    int held;   ///< entries in EntLine
    int count;  ///< what EntLineN claims
    int covered;
  };
  const Case cases[] = {{2, 5, 2}, {0, 3, 0}, {3, -1, 0}, {3, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " held, count " << c.count);
    TJGdata g;
    g.EntLine.assign(static_cast<std::size_t>(c.held), TJwwEntLine{});
    g.EntLineN = c.count;
    const TJGdata& constant = g;
    EXPECT_EQ(g.Lines().size(), c.covered);
    EXPECT_EQ(constant.Lines().size(), c.covered);
    EXPECT_EQ(g.Lines().begin(), g.EntLine.data());
    EXPECT_EQ(constant.Lines().end(), g.EntLine.data() + c.covered);
  }
}

TEST(EntViewTest, EachKindHasItsOwnView) {
  TJGdata g;
  ReadHostLines(
      g, {"0 0 1 1", "ci 0 0 5", "ci 0 0 5 0 90 1 0", "ch 0 0 1 0 \"A", "pt 1 2", "pt 1 2 1 0 3",
          "msg", "0 0 9 0", "cs 4 1 1 0 \"9", "BL 0 0 \"b", "sl 0 0 1 1", "sl 0 0 1 0 1 1",
          "sl 0 0 1 0 1 1 0 1", "sc 0 0 5 1 0 0 360 0", "se 0 0 5 1 0 0 360 0",
          "so 0 0 5 1 0 0 360 2", "sg 0 0 5 1 0 0 360 2", "ci 9 9 9"});
  const TJGdata& c = g;
  const std::vector<std::pair<int, int>> sizes = {
      {c.Lines().size(), 1},    {c.Circles().size(), 2}, {c.Arcs().size(), 1},
      {c.Texts().size(), 1},    {c.Points().size(), 1},  {c.Marks().size(), 1},
      {c.Dims().size(), 1},     {c.Blocks().size(), 1},  {c.Solids2().size(), 1},
      {c.Solids3().size(), 1},  {c.Solids4().size(), 1}, {c.SolidsC().size(), 1},
      {c.SolidsE().size(), 1},  {c.SolidsO().size(), 1}, {c.SolidsG().size(), 1},
      {c.Arrivals().size(), 16}};
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    EXPECT_EQ(sizes[k].first, sizes[k].second) << "view " << k;
  }
  EXPECT_DOUBLE_EQ(g.Circles()[1].cr, 9.0);
  EXPECT_EQ(util::ToUtf8(g.Dims()[0].txt.st), "9");
  EXPECT_EQ(g.Arrivals()[15].yn, 2);
}

TEST(StopFlagTest, TellsWhetherTheLastReemissionWasStopped) {
  struct Case {
    const char* label;
    bool polylines;  ///< S_EntAllp instead of S_EntAll
    int lines;       ///< free lines in the store
    int pressAt;
    bool stopped;
  };
  const Case cases[] = {
      {"S_EntAll, no key", false, 3, 0, false},
      {"S_EntAll, Escape at once", false, 3, 1, true},
      {"S_EntAll, Escape at the second test (entity 100)", false, 150, 2, true},
      {"S_EntAll, a second test never comes for 100 entities", false, 100, 2, false},
      {"S_EntAllp, first pass", true, 3, 1, true},
      {"S_EntAllp, second pass (the polyline)", true, 3, 2, true},
      {"S_EntAllp, no key", true, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    g.S_Init();
    for (int i = 0; i < c.lines; ++i) g.A_Line(i, 0, i, 1);
    if (c.polylines) {
      ReadHostLines(g, {"pl", "0 0 1 0", "1 0 1 1", "#"});
      g.S_Init();
    }
    // Escape reads as held down from the poll numbered pressAt on (1-based; 0 = never).
    int polls = 0;
    std::optional<testsupport::EscapeProbeGuard> escape;
    escape.emplace([&polls, &c] { return c.pressAt > 0 && ++polls >= c.pressAt; });
    if (c.polylines) {
      g.S_EntAllp(exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep,
                  exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, 0);
    } else {
      g.S_EntAll(exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep,
                 exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, 0);
    }
    EXPECT_EQ(g.EntAllStopped(), c.stopped);
    // A stop leaves at most the closing layer group and layer lines.
    if (c.stopped) {
      EXPECT_LE(g.t_MemN, 2);
    }
    // The next re-emission starts afresh.
    escape.reset();
    g.S_EntAll(exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep,
               exchange::kEntKeep, exchange::kEntKeep, exchange::kEntKeep, 0);
    EXPECT_FALSE(g.EntAllStopped());
  }
}

TEST(TextTagTest, EachNameWritesTheTagItIsNamedAfter) {
  using exchange::TextTag;
  const std::pair<TextTag, const char*> kinds[] = {
      {TextTag::Ch, "ch"}, {TextTag::Cv, "cv"}, {TextTag::Cs, "cs"}, {TextTag::Cr, "cr"},
      {TextTag::Co, "co"}, {TextTag::Cp, "cp"}, {TextTag::Ct, "ct"}, {TextTag::Ck, "ck"},
      {TextTag::Cz, "cz"}, {TextTag::C2, "c2"}};
  for (const auto& [kind, tag] : kinds) {
    SCOPED_TRACE(tag);
    TJGdata g;
    g.S_Text(exchange::Code(kind), 1, 2, 1, 0, u"A");
    ASSERT_EQ(g.t_MemN, 1);
    EXPECT_EQ(util::ToUtf8(g.t_Mem[0]), std::string(tag) + " 1 2 1 0 \"A");
  }
}

}  // namespace
