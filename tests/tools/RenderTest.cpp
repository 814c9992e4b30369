// hostsim render: the SVG of a drawing is well-formed and holds one element of the right kind
// for every entity, where the host would draw it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/HostsimTestSupport.h"
#include "tools/Render.h"
#include "tools/XmlTree.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::ParseXml;
using toolstest::XmlElement;

// A drawing in UTF-8 with one or more of each kind of entity. The counts and coordinates expected
// below are tied to its contents, so a change to the fixture means a change to the tests.
const std::string kEveryEntity = std::string(QV42_FIXTURES) + "/hostsim/every_entity_utf8bom.txt";

// Uses EXPECT because gtest's ASSERT macros work only in functions returning void. After a failure
// it still returns whatever tree it has, perhaps an empty one, so callers check the counts before
// they index into it.
XmlElement RenderToTree(const hostsim::RenderRequest& request) {
  std::string svg, error;
  XmlElement root;
  EXPECT_TRUE(hostsim::RenderDrawing(request, svg, error)) << error;
  EXPECT_TRUE(ParseXml(svg, root, error)) << error << "\n" << svg;
  return root;
}

// A missing element or attribute gives a text in angle brackets and no crash. It equals none of
// the expected values, so the comparison fails and its message says what was missing.
std::string Attr(const XmlElement* e, const std::string& name) {
  if (e == nullptr) return "<no element>";
  const std::string* v = e->Attribute(name);
  return v ? *v : "<no " + name + ">";
}

// Reads numbers separated by white space and stops at the first thing that is not one, so "0 0 10
// 5" gives four values and "0,0" just one. Callers check the size.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> values;
  std::istringstream in(text);
  double v;
  while (in >> v) values.push_back(v);
  return values;
}

// The other tests trust ParseXml to refuse a broken SVG, so the parser is tested first on
// documents that break one rule each.
TEST(XmlTreeTest, RejectsWhatIsNotWellFormed) {
  XmlElement root;
  std::string error;
  // A well-formed document must pass, or a parser that refuses everything would satisfy the loop
  // below. &amp; and &#x41; are resolved, which makes the text t&A.
  ASSERT_TRUE(ParseXml("<?xml version=\"1.0\"?>\n<a x=\"1\"><b/>t&amp;&#x41;</a>\n", root, error))
      << error;
  EXPECT_EQ(root.text, "t&A");
  // In order: crossed tags, an unquoted value, a repeated attribute, an undeclared entity, a bare
  // < in text, two roots, an unclosed root, a control character, a UTF-8 lead byte with nothing
  // after it, and a < in an attribute value.
  const char* bad[] = {
      "<a><b></a></b>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>", "<a>&nbsp;</a>", "<a>x < y</a>",
      "<a/><b/>",       "<a>",      "<a>\x01</a>",          "<a>\xC3</a>",   "<a x=\"<\"/>",
  };
  for (const char* doc : bad) {
    SCOPED_TRACE(doc);
    XmlElement r;
    EXPECT_FALSE(ParseXml(doc, r, error));
  }
}

TEST(RenderTest, EveryEntityKindGetsItsElement) {
  XmlElement svg = RenderToTree({{kEveryEntity}, "", 1200});
  EXPECT_EQ(svg.name, "svg");
  // The chain is expected 0 times because the request names no settings file.
  const std::map<std::string, std::size_t> expected = {
      {"line", 5},  // two free lines, a polyline of two segments, one in layer group 1
      {"circle", 1}, {"arc", 1},   {"text", 1},  {"point", 1}, {"marker", 2},
      {"dim", 1},    {"block", 1}, {"solid", 7}, {"chain", 0},
  };
  for (const auto& [cls, count] : expected) {
    EXPECT_EQ(svg.WithClass(cls).size(), count) << cls;
  }

  std::vector<const XmlElement*> lines = svg.WithClass("line");
  // Guards the indexing below: lines[4] is read, and the count in the loop above does not stop the
  // test.
  ASSERT_EQ(lines.size(), 5u);
  // y points up in the drawing and down in SVG.
  EXPECT_EQ(Attr(lines[2], "x2"), "500");
  EXPECT_EQ(Attr(lines[2], "y2"), "-300");
  // Line type 2 in colour 6 (blue): dashes of 3 and 1.5 paper mm at 1:100.
  EXPECT_EQ(Attr(lines[1], "stroke"), "#0000ff");
  EXPECT_EQ(Attr(lines[1], "stroke-dasharray"), "300 150");
  // Layer group 1 is at 1:50: its (100, 100)-(200, 100) lies at twice those on the paper of 1:100.
  EXPECT_EQ(Attr(lines[4], "x1"), "200");
  EXPECT_EQ(Attr(lines[4], "y1"), "-200");
  EXPECT_EQ(Attr(lines[4], "x2"), "400");

  const XmlElement* circle = svg.WithClass("circle")[0];
  EXPECT_EQ(Attr(circle, "cx"), "2000");
  EXPECT_EQ(Attr(circle, "r"), "300");

  // Text type 3 (width 3, height 3, spacing 0.5 mm) at 1:100, centred on (4000, 0): six
  // full-width and two half-width characters with a gap between each two make 24.25 mm.
  const XmlElement* text = svg.WithClass("text")[0];
  EXPECT_EQ(text->text, "寸法＆<テスト>");
  EXPECT_EQ(Attr(text, "font-size"), "300");
  // Six characters at 3 mm make 18 and two at 1.5 make 3. The seven gaps come to 3.25, six of 0.5
  // and one of 0.25 after the half-width <. That is 24.25 mm, or 2425 at 1:100.
  EXPECT_EQ(Attr(text, "textLength"), "2425");
  // Half the length to the left of the centre: 4000 - 1212.5. In y the baseline lies half the font
  // size, 150, below the centre, downwards being positive in SVG.
  EXPECT_EQ(Attr(text, "x"), "2787.5");
  EXPECT_EQ(Attr(text, "y"), "150");

  std::vector<const XmlElement*> markers = svg.WithClass("marker");
  EXPECT_EQ(Attr(markers[0], "data-code"), "1");
  ASSERT_EQ(markers[0]->children.size(), 1u);
  EXPECT_EQ(markers[0]->children[0].name, "polygon") << "a hollow arrow";
  EXPECT_EQ(Attr(&markers[0]->children[0], "fill"), "none");
  EXPECT_EQ(Attr(&markers[0]->children[0], "stroke"), "#c000c0") << "the point colour 5";
  // Angle 180: the tip at the point, the head opening to the right.
  EXPECT_EQ(Attr(&markers[0]->children[0], "points").rfind("6000,0 6750,", 0), 0u);
  EXPECT_EQ(Attr(&markers[1]->children[0], "r"), "125") << "a filled dot of 1.25 mm at scale 2";

  const XmlElement* dim = svg.WithClass("dim")[0];
  // Both children are read by index below, the line first and its text second.
  ASSERT_EQ(dim->children.size(), 2u);
  EXPECT_EQ(dim->children[0].name, "line");
  EXPECT_EQ(Attr(&dim->children[0], "y1"), "1000");
  EXPECT_EQ(Attr(&dim->children[0], "x2"), "3600");
  EXPECT_EQ(dim->children[1].name, "text");
  EXPECT_EQ(dim->children[1].text, "3,600");

  // Looks inside the block's own element, so the text must be drawn as part of the block and
  // exactly once.
  EXPECT_EQ(svg.WithClass("block")[0]
                ->FindAll([](const XmlElement& e) { return e.name == "text" && e.text == "門扉"; })
                .size(),
            1u);

  std::vector<const XmlElement*> solids = svg.WithClass("solid");
  EXPECT_EQ(solids[0]->name, "line") << "a two-point solid is a band";
  EXPECT_EQ(Attr(solids[0], "stroke"), "#ff0000") << "colour 10 takes the solid's own value";
  EXPECT_EQ(solids[2]->name, "polygon");
  EXPECT_EQ(Attr(solids[2], "points"), "2000,3000 3000,3000 3000,2500 2000,2500");
  EXPECT_EQ(Attr(solids[3], "fill"), "#00c000") << "a pen colour, not the solid value";
  // With evenodd, an area enclosed by two outlines stays unfilled, which is how a hole in a solid
  // shows.
  EXPECT_EQ(Attr(solids[5], "fill-rule"), "evenodd");

  // The view box holds everything drawn, with room to spare.
  std::vector<double> box = Numbers(Attr(&svg, "viewBox"));
  // The four numbers are the smallest x, the smallest y, the width and the height, so the far
  // edges are box[0] + box[2] and box[1] + box[3].
  ASSERT_EQ(box.size(), 4u);
  for (const XmlElement* e : svg.FindAll([](const XmlElement& e) { return e.name == "line"; })) {
    for (const char* x : {"x1", "x2"}) {
      double v = std::atof(Attr(e, x).c_str());
      // A strict comparison: a line that touched the edge of the picture would fail.
      EXPECT_GT(v, box[0]);
      EXPECT_LT(v, box[0] + box[2]);
    }
    for (const char* y : {"y1", "y2"}) {
      double v = std::atof(Attr(e, y).c_str());
      EXPECT_GT(v, box[1]);
      EXPECT_LT(v, box[1] + box[3]);
    }
  }
}

TEST(RenderTest, AnAnswerTakesItsTextSizesFromTheHostsFileBeforeIt) {
  ScratchFolder folder;
  // The fifth height is set to 7 here; the answer then writes its text with cn5.
  ASSERT_EQ(toolstest::Hostsim({"prepare", folder.Path().string(), "--group", "2", "--scale", "50",
                                "--text-heights", "1,2,3,4,7,6,7,8,9,10"})
                .status,
            0);
  // The direction 10 10 points 45 degrees upwards. As y is turned over in SVG, this becomes a
  // rotation of -45 about 100,-100.
  WriteBytes(folder.Path() / "answer.txt",
             CrLfLines({"lg2", "cn5", "cc0", "cs 100 100 10 10 \"X Y", "0 0 100 0"}));
  std::string host = (folder.Path() / "JWC_TEMP.TXT").string();
  std::string answer = (folder.Path() / "answer.txt").string();

  // The order of the files counts: the host's file comes first and sets the scale and the text
  // types with which the answer is then read. The height of 7 mm at 1:50 gives 350.
  XmlElement svg = RenderToTree({{host, answer}, "", 800});
  ASSERT_EQ(svg.WithClass("text").size(), 1u);
  const XmlElement* text = svg.WithClass("text")[0];
  EXPECT_EQ(text->text, "X Y") << "blanks kept";
  EXPECT_EQ(Attr(text, "font-size"), "350") << "text type 5 is 7 mm high; the picture is 1:50";
  EXPECT_EQ(Attr(text, "transform"), "rotate(-45 100 -100)");
  EXPECT_EQ(Attr(&svg, "width"), "800");

  // The answer alone knows no text types: the library's defaults, not the host's, apply.
  XmlElement alone = RenderToTree({{answer}, "", 800});
  EXPECT_NE(Attr(alone.WithClass("text")[0], "font-size"), "350");

  std::string svgText, error;
  // One missing file among several fails the whole request, and the error must name that file.
  EXPECT_FALSE(hostsim::RenderDrawing({{host, folder.Path().string() + "/none.txt"}, "", 800},
                                      svgText, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

TEST(RenderTest, TextsAreAsLongAsTheHostLaysThemOut) {
  struct Case {
    const char* label;
    std::string text;
    std::string length;  ///< paper mm at 1:1
  };
  // A half-width character takes half the width and half the gap of a full-width one, and no gap
  // follows the last: 7 x 1.5 + 6 x 0.25 = 12, 2 x 3 + 0.5 = 6.5, and 1.5 alone.
  const Case cases[] = {
      // The value the host stored back with the extent 12 as its direction.
      {"7 half-width characters x 1.5 + 6 gaps x 0.25", "208.333", "12"},
      {"2 full-width characters x 3 + 1 gap x 0.5", "寸法", "6.5"},
      {"one character has no gap", "5", "1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::string host = (folder.Path() / "JWC_TEMP.TXT").string();
    // With each group at 1:1 a paper millimetre is one unit of the drawing, so textLength can be
    // compared with the lengths in the table directly.
    ASSERT_EQ(
        toolstest::Hostsim({"prepare", "-o", host, "--scales", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"})
            .status,
        0);
    std::string answer = (folder.Path() / "answer.txt").string();
    // The literals here are UTF-8, so the record is encoded before it is written. Its direction
    // has length 10, which none of the expected lengths equals, so the length cannot have been
    // taken from the direction.
    WriteBytes(
        answer,
        CrLfLines({"cn3", util::EncodeAnsi(util::FromUtf8("cs 48.04 20.5 10 0 \"" + c.text))}));
    XmlElement svg = RenderToTree({{host, answer}, "", 800});
    ASSERT_EQ(svg.WithClass("text").size(), 1u);
    EXPECT_EQ(Attr(svg.WithClass("text")[0], "textLength"), c.length);
  }
}

TEST(RenderTest, AnAnswerTheToolNeverWroteIsLabelledNotExecuted) {
  struct Case {
    const char* label;
    std::string answer;  ///< "HOST": the host's own file, left as it was
    std::size_t labels, lines;
  };
  // An answer identical to the host's file, or hq by itself, adds no line and gets the label. In
  // the first case the selection is still drawn once and not a second time from the copy. A real
  // answer gets no label and adds its line to the selection's.
  const Case cases[] = {
      {"the host's own file", "HOST", 1, 1},
      {"hq alone", "hq\r\n", 1, 1},
      {"an answer", "9 9 8 8\r\n", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::string host = (folder.Path() / "host.txt").string();
    WriteBytes(folder.Path() / "sel.txt", CrLfLines({"0 0 1 1"}));
    ASSERT_EQ(toolstest::Hostsim(
                  {"prepare", "-o", host, "--selection", (folder.Path() / "sel.txt").string()})
                  .status,
              0);
    std::string answer = (folder.Path() / "answer.txt").string();
    // "HOST" cannot be spelt out in the table, because the host's file is made only in this
    // iteration; its bytes are copied unchanged.
    WriteBytes(answer, c.answer == "HOST" ? ReadBytes(host) : c.answer);
    std::string svgText, error;
    std::vector<std::string> shown;
    ASSERT_TRUE(hostsim::RenderDrawing({{host, answer}, "", 800}, svgText, error, &shown)) << error;
    XmlElement svg;
    ASSERT_TRUE(ParseXml(svgText, svg, error)) << error;
    std::vector<const XmlElement*> labels = svg.WithClass("corner-label");
    ASSERT_EQ(labels.size(), c.labels);
    if (c.labels > 0) {
      EXPECT_EQ(labels[0]->text, "未実行");
      ASSERT_FALSE(shown.empty());
      // The same word must be in the last of the messages returned beside the picture, so that a
      // caller which prints them reports it too.
      EXPECT_NE(shown.back().find("未実行"), std::string::npos) << shown.back();
    }
    EXPECT_EQ(svg.WithClass("line").size(), c.lines) << "the selection once, then the answer";
  }
}

TEST(RenderTest, StoredChainIsDrawnBehindInThePicturesScale) {
  ScratchFolder folder;
  // A chain stored at 1:50 from (0, 0) to (1000, 0), its dimension line at 400, shown at 1:100.
  WriteBytes(folder.Path() / "qv41.dat", toolstest::SettingsWithChain(0, 1000, 400, 50));
  XmlElement svg = RenderToTree({{kEveryEntity}, (folder.Path() / "qv41.dat").string(), 1200});
  std::vector<const XmlElement*> chain = svg.WithClass("chain");
  ASSERT_EQ(chain.size(), 1u);
  // Compares addresses: WithClass returns pointers into the tree, so this proves the position
  // among the children. SVG paints in document order, and the second child therefore lies under
  // all that follows.
  EXPECT_EQ(&svg.children[1], chain[0]) << "right after the paper, under the drawing";
  const XmlElement& dimensionLine = chain[0]->children[0];
  EXPECT_EQ(Attr(&dimensionLine, "x1"), "0");
  // From 1:50 to 1:100 lengths are doubled: 1000 becomes 2000, and the height 400 becomes 800,
  // negative because y points down.
  EXPECT_EQ(Attr(&dimensionLine, "x2"), "2000");
  EXPECT_EQ(Attr(&dimensionLine, "y1"), "-800");

  // A settings file of 22 lines holds no chain. Since one was asked for, rendering must fail and
  // not quietly leave it out.
  WriteBytes(folder.Path() / "short.dat", CrLfLines(std::vector<std::string>(22, "0")));
  std::string svgText, error;
  EXPECT_FALSE(hostsim::RenderDrawing({{kEveryEntity}, (folder.Path() / "short.dat").string(), 800},
                                      svgText, error));
  EXPECT_NE(error.find("holds no chain"), std::string::npos) << error;
}

TEST(RenderTest, CommandWritesSvgAndPng) {
  ScratchFolder folder;
  // The names have a blank and a character outside ASCII, so both output paths are tested with
  // them.
  std::string svg = (folder.Path() / "図 1.svg").string();
  std::string png = (folder.Path() / "図 1.png").string();
  toolstest::HostsimResult r =
      toolstest::Hostsim({"render", kEveryEntity, "-o", svg, "--png", png, "--width", "300"});
  ASSERT_EQ(r.status, 0) << r.err;
  XmlElement root;
  std::string error;
  EXPECT_TRUE(ParseXml(ReadBytes(svg), root, error)) << error;
  std::string bytes = ReadBytes(png);
  // The signature and the header fields read below lie within the first 24 bytes.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The PNG's width sits in its header, big-endian, at byte 16.
  unsigned width =
      (static_cast<unsigned char>(bytes[18]) << 8) | static_cast<unsigned char>(bytes[19]);
  EXPECT_EQ(width, 300u);

  // An input that cannot be read gives status 1, not the 2 with which prepare refuses its options.
  EXPECT_EQ(toolstest::Hostsim({"render", folder.Path().string() + "/none.txt", "-o", svg}).status,
            1);
}

}  // namespace
