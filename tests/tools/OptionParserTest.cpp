// hostsim's command line: a bad argument gives exit status 2 and one line that names it and
// says what it takes; --help answers on every subcommand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/HostsimTestSupport.h"
#include "tools/Process.h"

namespace {

using testsupport::ScratchFolder;
using toolstest::Hostsim;

TEST(OptionParserTest, BadArgumentsNameTheArgumentInOneLine) {
  ScratchFolder folder;
  // An existing folder, so that FOLDER itself is right in the cases that test another argument.
  const std::string dir = folder.Path().string();
  struct Case {
    std::vector<std::string> args;
    std::string expected;  ///< the message's start, after "hostsim …: "
  };
  // Several values lie just outside what is allowed: 16 for a group from 0 to 15, 10 for a colour
  // of 1 to 9 or 101, 0 for a scale above 0. nan would pass a plain number conversion, yet is
  // refused. The test never creates the input files a.txt, a and h.txt, so these messages must
  // come from the arguments alone.
  const Case cases[] = {
      {{}, "hostsim: a command is needed"},
      {{"draw"}, "hostsim: unknown command 'draw'"},
      {{"prepare"}, "hostsim prepare: FOLDER is needed"},
      {{"prepare", dir, "other"}, "hostsim prepare: FOLDER is one folder; unexpected 'other'"},
      {{"prepare", dir + "/missing"}, "hostsim prepare: FOLDER takes an existing tool folder"},
      {{"prepare", dir, "--point", "1"}, "hostsim prepare: --point takes 2 numbers"},
      {{"prepare", dir, "--point", "1,x"}, "hostsim prepare: --point takes 2 numbers"},
      {{"prepare", dir, "--point", "1,2,3"}, "hostsim prepare: --point takes 2 numbers"},
      {{"prepare", dir, "--axis", "nan"}, "hostsim prepare: --axis takes a number, not 'nan'"},
      {{"prepare", dir, "--group", "16"},
       "hostsim prepare: --group takes a whole number from 0 to 15"},
      {{"prepare", dir, "--group", "1.5"}, "hostsim prepare: --group takes a whole number"},
      {{"prepare", dir, "--scale", "0"}, "hostsim prepare: --scale takes a number above 0"},
      {{"prepare", dir, "--colour", "10"},
       "hostsim prepare: --colour takes a colour 1 to 9 or 101"},
      {{"prepare", dir, "--text-type", "11"}, "hostsim prepare: --text-type takes a whole number"},
      {{"prepare", dir, "--free-text", "2,2,0,0"}, "hostsim prepare: --free-text takes a width"},
      {{"prepare", dir, "--text-heights", "1,2,3"}, "hostsim prepare: --text-heights takes 10"},
      {{"prepare", dir, "--font", ""}, "hostsim prepare: --font takes a font name"},
      {{"prepare", dir, "--scale"}, "hostsim prepare: --scale takes a value S"},
      {{"prepare", dir, "--utf8=yes"}, "hostsim prepare: --utf8 takes no value"},
      {{"prepare", dir, "--bogus"}, "hostsim prepare: unknown option --bogus"},
      {{"prepare", "-o", dir + "/x.txt", dir}, "hostsim prepare: FOLDER is not taken together"},
      {{"render", dir + "/a.txt"}, "hostsim render: -o is needed"},
      {{"render", "-o", dir + "/a.svg"}, "hostsim render: FILE is needed"},
      {{"render", "a", "-o", "b.svg", "--width", "wide"}, "hostsim render: --width takes a whole"},
      {{"run"}, "hostsim run: FOLDER is needed"},
      {{"run", dir, "--timeout", "0"}, "hostsim run: --timeout takes a number of seconds above 0"},
      {{"run", dir, "--screenshot", "d.png"}, "hostsim run: --screenshot is taken only together"},
      {{"run", dir, "--native", "--press-enter"}, "hostsim run: --press-enter is for the Wine run"},
      {{"run", dir, "--host-file", "h.txt", "--axis", "30"},
       "hostsim run: --host-file replaces the environment options"},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    SCOPED_TRACE(label);
    toolstest::HostsimResult r = Hostsim(c.args);
    EXPECT_EQ(r.status, 2);
    // Only the start is compared, so an expected text may stop short of the full wording.
    EXPECT_EQ(r.err.compare(0, c.expected.size(), c.expected), 0) << r.err;
    // The first line feed must be the last character. An empty text would pass too, since npos
    // equals size() - 1 wrapped round, but the check before has then already failed.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "exactly one line: " << r.err;
    EXPECT_EQ(r.out, "");
  }
  // The folder is shared by all the cases, so an x.txt or a.svg left in it by one of them shows
  // here.
  EXPECT_EQ(folder.Entries().size(), 0u) << "a refused command writes nothing";
}

TEST(OptionParserTest, HelpAnswersOnEverySubcommandEvenAmongMistakes) {
  // Help wins over mistakes beside it: 99 is no group and --bogus no option, yet the status is 0
  // and nothing goes to the error output. -h does the same as --help.
  const std::vector<std::vector<std::string>> cases = {
      {"--help"},           {"prepare", "--help"},        {"prepare", "--group", "99", "-h"},
      {"render", "--help"}, {"run", "--bogus", "--help"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    toolstest::HostsimResult r = Hostsim(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::string usage =
        args[0] == "--help" ? "usage: hostsim <command>" : "usage: hostsim " + args[0];
    EXPECT_EQ(r.out.compare(0, usage.size(), usage), 0) << r.out;
  }
  // Every option a subcommand takes is in its help.
  toolstest::HostsimResult run = Hostsim({"run", "--help"});
  // The list is kept by hand: a new option of run is checked only once it is named here.
  for (const char* option : {"--point", "--scale", "--utf8", "--native", "--exe", "--drawing",
                             "--press-enter", "--screenshot", "--timeout", "--wine-prefix"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

TEST(OptionParserTest, TheProgramExitsWithTheStatus) {
  // The other tests call hostsim in-process; this one starts the built program to prove that the
  // status reaches the system. FOLDER is missing as well, but the bad value is what gets named.
  // The message is looked for in Output, which therefore holds the error output too.
  hostsim::ProcessResult bad =
      hostsim::RunProcess({HOSTSIM_PATH, "prepare", "--group", "x"}, "", 60);
  // Without a started process the status and the output say nothing, so the test ends here.
  ASSERT_TRUE(bad.Started);
  EXPECT_EQ(bad.ExitStatus, 2);
  EXPECT_NE(bad.Output.find("--group takes a whole number"), std::string::npos) << bad.Output;
  hostsim::ProcessResult help = hostsim::RunProcess({HOSTSIM_PATH, "render", "--help"}, "", 60);
  EXPECT_EQ(help.ExitStatus, 0);
}

}  // namespace
