// hostsim for any tool: the host's file a BAT's directives ask for, a selection, and what the
// host does with the answer (hd, he, h#, 未実行), in run and in render. The tool here is a
// small shell script standing in for the native build of a tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/HostsimTestSupport.h"
#include "tools/Render.h"
#include "tools/XmlTree.h"
#include "util/Platform.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;
using toolstest::HostsimResult;
using toolstest::ParseXml;
using toolstest::XmlElement;

/// A tool folder with T.BAT (the directives given, then a line starting tool.exe) and "tool",
/// a script that keeps the host's file as host.txt and answers with the lines given.
class AnyTool {
 public:
  // Leaves a folder ready to run with three files: the BAT, the answer as finished bytes, and the
  // script. The script copies the answer and does not print it, so no shell quoting can alter the
  // text.
  AnyTool(const std::vector<std::string>& directives, const std::vector<std::string>& answer) {
    std::vector<std::string> bat = {"@REM test tool", "@echo off", "goto EXE"};
    for (const std::string& d : directives) bat.push_back("REM #" + d);
    bat.insert(bat.end(), {":EXE", "start \"\" /wait \"%~dp0tool.exe\""});
    // The literals are UTF-8 and the host reads a BAT in code page 932, so each line is encoded
    // before the line ends are added.
    for (std::string& line : bat) line = util::EncodeAnsi(util::FromUtf8(line));
    WriteBytes(File("T.BAT"), CrLfLines(bat));
    // The answer in code page 932, as the tool would write it.
    std::vector<std::string> cp932;
    for (const std::string& line : answer) cp932.push_back(util::EncodeAnsi(util::FromUtf8(line)));
    WriteBytes(File("answer.bin"), CrLfLines(cp932));
    // The order of the copies matters: the host's file must be kept as host.txt before the answer
    // replaces it. The names are relative, so the script has to be started with the tool folder as
    // its current folder.
    std::string script = "#!/bin/sh\ncp JWC_TEMP.TXT host.txt\ncp answer.bin JWC_TEMP.TXT\n";
    WriteBytes(File("tool"), script);
    // Without the execute permission the script could not be started. The call replaces the
    // permissions, so group and others get none.
    std::filesystem::permissions(File("tool"), std::filesystem::perms::owner_all);
  }
  std::filesystem::path File(const std::string& name) const { return scratch.Path() / name; }
  std::string Dir() const { return scratch.Path().string(); }
  // Names the BAT without its folder, so each run also relies on it being looked for in the tool
  // folder. With native false the switch is left out and hostsim looks for tool.exe.
  HostsimResult Run(std::vector<std::string> options, bool native = true) const {
    std::vector<std::string> args = {"run", Dir(), "--bat", "T.BAT"};
    if (native) args.push_back("--native");
    args.insert(args.end(), options.begin(), options.end());
    return Hostsim(args);
  }
  /// The tags (first fields, after the blank the host puts before a bare line) of the host's
  /// file the tool was given.
  std::vector<std::string> HostTags() const {
    // Works only after a run in which the script was started, since the script is what makes
    // host.txt.
    std::vector<std::string> tags;
    util::LoadedText text = util::LoadTextFile(util::FromUtf8(File("host.txt").string()));
    for (const std::u16string& line : text.Lines) {
      std::string utf8 = util::ToUtf8(line);
      // For a line of blanks find_first_not_of gives npos, so the whole line is erased and its tag
      // is empty.
      utf8.erase(0, utf8.find_first_not_of(' '));
      // Cuts at the first blank, or keeps the whole line if there is none. " 0 0 1 1" gives "0",
      // and a font name with a blank is cut within the name, which is why the tables hold cn"$<ＭＳ
      // without its end.
      tags.push_back(utf8.substr(0, utf8.find(' ')));
    }
    return tags;
  }

 private:
  // Constructed before the body of the constructor runs, which is why File() can be used there.
  ScratchFolder scratch;
};

// Mixes a line with records that only some directives let through. #zw and #zz keep lw3, z2 and
// the font; the old format keeps lg1 and the line alone. cc4 appears in neither result.
const std::vector<std::string> kSelection = {"lg1", "lw3", "z2", "cc4", "cn\"$<Font>", "0 0 1 1"};

TEST(RunAnyToolTest, TheHostsFileFollowsTheDirectives) {
  struct Case {
    const char* label;
    std::vector<std::string> directives;
    std::vector<std::string> options;
    std::vector<std::string> tags;
  };
  const std::vector<std::string> env = {"hq", "hk", "hs", "hcw", "hch", "hcd", "hcc", "hn"};
  // Adds a case's own tags to the common beginning. The case with the paper spells out its whole
  // list, because hzs falls in the middle of that beginning, between hs and hcw.
  auto Tags = [&env](std::vector<std::string> rest) {
    std::vector<std::string> all = env;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  const Case cases[] = {
      {"a selection with widths and attribute records, no base points",
       {"jww", "cd", "h1", "zw", "zz", "e"},
       {"--selection", "SEL"},
       Tags({"lg0", "ly0", "lc2", "lt1", "lw0", "cn3", "cn\"$<ＭＳ", "#", "lg1", "lw3", "z2",
             "cn\"$<Font>", "0"})},
      {"the old format without widths: no fonts, no lw",
       {"jw", "cd", "h2", "e"},
       {"--selection", "SEL"},
       Tags({"lg0", "ly0", "lc2", "lt1", "cn3", "#", "lg1", "0"})},
      {"two points and the paper, no selection",
       {"jww", "cd", "h0", "1", "2", "zs", "e"},
       {"--point", "1,2", "--point", "3,4"},
       {"hq", "hk", "hs", "hzs", "hcw", "hch", "hcd", "hcc", "hn", "hp1", "hp2", "lg0", "ly0",
        "lc2", "lt1", "cn3", "cn\"$<ＭＳ", "#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool(c.directives, {"lc5", "0 0 5 5"});
    // The selection must exist before the run. It is written for each case, used or not.
    WriteBytes(tool.File("sel.txt"), CrLfLines(kSelection));
    std::vector<std::string> options = c.options;
    for (std::string& o : options) {
      if (o == "SEL") o = tool.File("sel.txt").string();
    }
    HostsimResult r = tool.Run(options);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The whole list is compared in order, so a record too many, missing or out of place fails.
    EXPECT_EQ(tool.HostTags(), c.tags);
  }
}

TEST(RunAnyToolTest, TheAnswerAsTheHostReadsIt) {
  struct Case {
    const char* label;
    std::vector<std::string> answer;
    int status;
    std::string shown;
    std::size_t lines;  ///< lines in the drawing afterwards
  };
  // The drawing starts with the one selected line. hd removes it before the answer adds its own,
  // leaving 1; without hd there are 2. he ends with status 1 and leaves the selection as it was,
  // while h# only reports and the line after it is still drawn.
  const Case cases[] = {
      {"hd replaces the selection",
       {"hd", "lc5", "5 5 6 6"},
       0,
       "the selection is deleted (hd)",
       1},
      {"without hd the answer is drawn on top", {"lc5", "5 5 6 6"}, 0, "drawn: 1 line", 2},
      {"he refuses with a message", {"he選んで下さい"}, 1, "error (he): 選んで下さい", 1},
      {"h# is a notice", {"h#a b c d", "5 5 6 6"}, 0, "notice (h#): a b c d", 2},
      {"hq is not executed", {"hq"}, 1, "未実行", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool({"jww", "cd", "h1", "e"}, c.answer);
    WriteBytes(tool.File("sel.txt"), CrLfLines({"0 0 1 1"}));
    std::string drawing = tool.File("drawing.txt").string();
    HostsimResult r =
        tool.Run({"--selection", tool.File("sel.txt").string(), "--drawing", drawing});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
    // Zero stands for an answer that was not executed: no drawing may be written at all, so there
    // is nothing to render.
    if (c.lines == 0) {
      EXPECT_FALSE(std::filesystem::exists(drawing));
      continue;
    }
    std::string svg, error;
    // The drawing is rendered and its lines counted there, so it must also be one that render can
    // read.
    ASSERT_TRUE(hostsim::RenderDrawing({{drawing}, "", 800}, svg, error)) << error;
    XmlElement root;
    ASSERT_TRUE(ParseXml(svg, root, error)) << error;
    EXPECT_EQ(root.WithClass("line").size(), c.lines);
  }
}

TEST(RunAnyToolTest, RefusesWhatItCannotActOut) {
  struct Case {
    const char* label;
    std::vector<std::string> directives;
    std::vector<std::string> options;
    bool removeTool;
    int status;
    std::string err;
  };
  // Each of these must be refused with status 2 and its own message. The selection "x" names no
  // file the test writes: the refusal has to come from the BAT's directives, not from a failed
  // read.
  const Case cases[] = {
      {"an item menu", {"jww", "cd", "hm選ぶ", "e"}, {}, false, 2, "REM #hm選ぶ: item menus"},
      {"no #cd", {"jww", "h0", "e"}, {}, false, 2, "no REM #cd"},
      {"a selection for a BAT without one",
       {"jww", "cd", "h0", "e"},
       {"--selection", "x"},
       false,
       2,
       "--selection is not taken"},
      {"fewer points than asked", {"jww", "cd", "h0", "1", "2", "e"}, {}, false, 2, "--point is"},
      {"a point for a BAT that asks for none",
       {"jww", "cd", "h1", "e"},
       {"--point", "1,2"},
       false,
       2,
       "--point is not taken: the BAT asks for no point"},
      {"no native build", {"jww", "cd", "h0", "e"}, {}, true, 2, "no tool in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool(c.directives, {"0 0 5 5"});
    if (c.removeTool) std::filesystem::remove(tool.File("tool"));
    HostsimResult r = tool.Run(c.options);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // The script leaves host.txt when it runs, so its absence shows that the refusal came before
    // the tool was started. With the tool removed the check would prove nothing.
    if (!c.removeTool) {
      EXPECT_FALSE(std::filesystem::exists(tool.File("host.txt")));
    }
  }
}

TEST(RunAnyToolTest, AMissingProgramIsNamedUnderWineAsNatively) {
  struct Case {
    const char* label;
    bool native;
    std::string err;
  };
  const Case cases[] = {
      {"the native build", true, "no tool in "},
      {"the exe under Wine", false, "no tool.exe in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool({"jww", "cd", "h0", "e"}, {"0 0 5 5"});
    // Only the script has to go. No tool.exe was ever written, so the case under Wine lacks its
    // program from the start.
    std::filesystem::remove(tool.File("tool"));
    HostsimResult r = tool.Run({}, c.native);
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    // The folder must follow the message directly, so the user learns where the program was looked
    // for.
    EXPECT_NE(r.err.find(c.err + tool.Dir()), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("未実行"), std::string::npos) << "named, not left to look like 未実行";
  }
}

// The host on Windows finds a BAT whatever the case of its letters; with two files that differ
// only in case there is no telling which, and both are named.
TEST(RunAnyToolTest, TheBatIsFoundAsWindowsFindsIt) {
  struct Case {
    const char* label;
    std::string asked;
    std::vector<std::string> others;  ///< more copies of T.BAT, under these names
    int status;
    std::string said;
  };
  // The third case puts T.BAT and T.bat side by side and therefore needs a file system that tells
  // letter case apart.
  const Case cases[] = {
      {"the name in other letters",
       "t.bat",
       {},
       0,
       "note: t.bat is T.BAT here, as Windows finds it\n"},
      {"the name as it is", "T.BAT", {}, 0, ""},
      {"two that differ only in case",
       "t.bat",
       {"T.bat"},
       2,
       " (T.BAT, T.bat differ from it only in case: name one of them)\n"},
      {"none", "U.BAT", {}, 2, "hostsim run: no U.BAT in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool({"jww", "cd", "h0", "e"}, {"0 0 5 5"});
    for (const std::string& other : c.others) {
      std::filesystem::copy_file(tool.File("T.BAT"), tool.File(other));
    }
    // Calls hostsim directly, because Run always asks for T.BAT and the name asked for is what
    // varies here.
    HostsimResult r = Hostsim({"run", tool.Dir(), "--bat", c.asked, "--native"});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // A note of a run that succeeds is in the standard output, a refusal in the error output. An
    // empty text is found in any string, so the case that expects silence needs the separate check
    // below.
    EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.said), std::string::npos) << r.out << r.err;
    if (c.said.empty()) {
      EXPECT_EQ(r.out.find("as Windows finds it"), std::string::npos) << r.out;
    }
  }
}

TEST(RunAnyToolTest, ALongPromptIsWarnedAboutAndTheRunGoesOn) {
  // The 1 is the directive's number and not part of the prompt. The prompt has 18 full-width
  // characters at two bytes and 16 others, 52 bytes in code page 932.
  AnyTool tool({"jww", "cd", "h0", "1追加する寸法線の端点を指示して下さい (L)free (R)Read", "e"},
               {"0 0 5 5"});
  HostsimResult r = tool.Run({"--point", "1,2"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.err.find("52 bytes"), std::string::npos) << r.err;
  // The warning must quote what is left to read: the first four characters are gone, which leaves
  // 44 of the 52 bytes, the end of the prompt and not its beginning.
  EXPECT_NE(r.err.find("\"寸法線の端点を指示して下さい (L)free (R)Read\""), std::string::npos)
      << r.err;
}

// A BAT saved otherwise than the host reads it is warned of; the run, which needs none of its
// text, goes on.
TEST(RunAnyToolTest, ABatSavedAsUtf8OrWithLfAloneIsWarnedAboutAndTheRunGoesOn) {
  AnyTool tool({"jww", "cd", "h0", "e"}, {"0 0 5 5"});
  // The Japanese remark is needed: a BAT of plain ASCII has the same bytes in UTF-8 and in code
  // page 932, and nothing could be told from it.
  const std::string utf8 =
      "REM 番号を振る\nREM #jww\nREM #cd\nREM #h0\nREM #e\n"
      "start \"\" /wait \"%~dp0tool.exe\"\n";
  // Replaces the BAT that the constructor wrote in code page 932 with CR LF. The script and the
  // answer stay as they are.
  WriteBytes(tool.File("T.BAT"), utf8);
  HostsimResult r = tool.Run({});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // Both faults are in the one BAT, and each must get its own warning: finding the first may not
  // hide the second.
  EXPECT_NE(r.err.find("hostsim run: T.BAT: has lines that end in LF alone"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("hostsim run: T.BAT: is saved as UTF-8"), std::string::npos) << r.err;
}

// What hostsim does not act out is noted for a run it does; the comment shown while selecting
// only when nothing is selected, since a selection given is what the user would have picked.
TEST(RunAnyToolTest, NotesOnlyWhatMattersToTheRunItDoes) {
  struct Case {
    const char* label;
    std::vector<std::string> options;
    bool removeTool;
    int status;
    std::vector<std::string> notes;  ///< what out holds of "note: …", in order
  };
  const std::string hf =
      "note: REM #hf: hostsim's drawing was never saved, so no file= record is written, as the "
      "host does\n";
  const std::string none =
      "note: the BAT asks for a selection (REM #h1) and no --selection was given: nothing is "
      "selected\n";
  const std::string hc =
      "note: REM #hc線を選択: the comment shown while selecting; hostsim selects nothing itself\n";
  // The note on #hf appears in both runs that take place; the other two only when nothing is
  // selected. A run that is refused prints no note at all, so notes must wait until the selection
  // and the program have been checked.
  const Case cases[] = {
      {"a selection given", {"--selection", "SEL"}, false, 0, {hf}},
      {"no selection", {}, false, 0, {hf, none, hc}},
      {"a selection refused", {"--selection", "BAD"}, false, 2, {}},
      {"no program to run", {"--selection", "SEL"}, true, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AnyTool tool({"jww", "cd", "h1", "hc線を選択", "hf", "e"}, {"0 0 5 5"});
    WriteBytes(tool.File("sel.txt"), CrLfLines({"0 0 1 1"}));
    // A ci record with two numbers, where the other tests give it three, so the selection is
    // refused.
    WriteBytes(tool.File("bad.txt"), CrLfLines({"ci 1 1"}));
    if (c.removeTool) std::filesystem::remove(tool.File("tool"));
    std::vector<std::string> options = c.options;
    for (std::string& o : options) {
      if (o == "SEL" || o == "BAD") o = tool.File(o == "SEL" ? "sel.txt" : "bad.txt").string();
    }
    HostsimResult r = tool.Run(options);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    std::string notes;
    for (std::size_t at = r.out.find("note: "); at != std::string::npos;
         at = r.out.find("note: ", at + 1)) {
      // Takes each note up to and including its line end: from 10 with the line end at 25 that is
      // 16 characters. Without a line end, npos + 1 wraps to 0 and the count becomes large enough
      // to reach the end of the text.
      notes += r.out.substr(at, r.out.find('\n', at) + 1 - at);
    }
    std::string expected;
    for (const std::string& n : c.notes) expected += n;
    // Compared as a whole, so an unexpected note or another order fails too.
    EXPECT_EQ(notes, expected) << r.out;
  }
}

TEST(RenderAnswerTest, TheHostsFileThenItsAnswer) {
  struct Case {
    const char* label;
    std::vector<std::string> answer;
    std::size_t lines;
    std::string shown;
  };
  // The selection has two lines. hd leaves only the answer's one, drawing on top gives 3, and hq
  // or he leaves the 2. The message has four words, as many as a bare line has numbers, and must
  // not be taken for one. The text after he is kept with its blank, hence two blanks after the
  // colon.
  const Case cases[] = {
      {"hd deletes the selection", {"hd", "9 9 8 8"}, 1, "the selection is deleted (hd)"},
      {"drawn on top of the selection", {"9 9 8 8"}, 3, ""},
      {"未実行 draws nothing of the answer", {"hq"}, 2, "未実行"},
      {"a message with four words is shown, not drawn", {"he a b c d"}, 2, "error (he):  a b c d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::string host = (folder.Path() / "host.txt").string();
    std::string answer = (folder.Path() / "answer.txt").string();
    WriteBytes(folder.Path() / "sel.txt", CrLfLines({"0 0 1 1", "1 1 2 2"}));
    ASSERT_EQ(Hostsim({"prepare", "-o", host, "--selection", (folder.Path() / "sel.txt").string()})
                  .status,
              0);
    WriteBytes(answer, CrLfLines(c.answer));
    std::string svg, error;
    std::vector<std::string> shown;
    // Both files go into one request with the host's first, since it holds the selection that the
    // answer deletes or draws upon.
    ASSERT_TRUE(hostsim::RenderDrawing({{host, answer}, "", 800}, svg, error, &shown)) << error;
    XmlElement root;
    ASSERT_TRUE(ParseXml(svg, root, error)) << error;
    EXPECT_EQ(root.WithClass("line").size(), c.lines);
    std::string all;
    for (const std::string& s : shown) all += s + "\n";
    if (c.shown.empty()) {
      // A plain answer must produce no message at all, not merely none of the known ones.
      EXPECT_TRUE(shown.empty()) << all;
    } else {
      EXPECT_NE(all.find(c.shown), std::string::npos) << all;
    }
  }
}

}  // namespace
