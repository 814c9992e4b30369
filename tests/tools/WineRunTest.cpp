// Where hostsim runs a tool and what it says when it cannot: the Wine prefix it takes (never a
// folder of a source or build tree it was not pointed at), the 64-bit loader, a tool folder given
// relative to the current one, and a program that cannot be started, named with its path and the
// system's reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "tools/Process.h"
#include "tools/WinePrefixScript.h"
#include "tools/WineRun.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

/// Sets (or with nullopt, removes) an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WineRunTest, ThePrefixIsTheOneNamedElseWineprefixElseItsOwnInTheCache) {
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char* label;
    std::string named;
    std::optional<std::string> winePrefix, cache, home;
    std::string prefix;  ///< empty: refused
  };
  const Case cases[] = {
      {"the option first", "/p/named", "/p/env", "/c", "/h", "/p/named"},
      {"then WINEPREFIX", "", "/p/env", "/c", "/h", "/p/env"},
      {"an empty WINEPREFIX counts as none", "", "", "/c", "/h", "/c/hostsim/wineprefix"},
      {"then the cache folder", "", std::nullopt, "/c", "/h", "/c/hostsim/wineprefix"},
      {"then ~/.cache", "", std::nullopt, std::nullopt, "/h", "/h/.cache/hostsim/wineprefix"},
      {"a relative one is taken from here, not from the tool folder", "rel/../p", std::nullopt,
       std::nullopt, "/h", cwd + "/p"},
      {"nowhere to put one", "", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedVariable winePrefix("WINEPREFIX", c.winePrefix), cache("XDG_CACHE_HOME", c.cache),
        home("HOME", c.home);
    std::string error;
    EXPECT_EQ(hostsim::ChooseWinePrefix(c.named, error), c.prefix);
    EXPECT_EQ(error.empty(), !c.prefix.empty()) << error;
  }
}

// With Debian's 32-bit Wine installed too, "wine" on PATH is the 32-bit loader, which cannot run
// a 64-bit prefix: the 64-bit loader is taken wherever it is.
TEST(WineRunTest, TheLoaderIsTheSixtyFourBitOne) {
  ScratchFolder folder;
  WriteBytes(folder.File("wine"), "#!/bin/sh\nexit 1\n");
  std::filesystem::permissions(folder.File("wine"), std::filesystem::perms::owner_all);
  ScopedVariable path("PATH", folder.Path().string() + ":/usr/bin:/bin");
  hostsim::ProcessResult r = hostsim::RunProcess(
      {"bash", "-c",
       std::string(hostsim::kWinePrefixScript) +
           "\nwine_environment /p\necho \"$WINE|$WINEPREFIX|$WINEARCH|$LANG|$LC_ALL\""},
      "", 60);
  ASSERT_TRUE(r.Started) << r.Error;
  ASSERT_EQ(r.ExitStatus, 0) << r.Output;
  const std::string loader = std::filesystem::exists("/usr/lib/wine/wine64")
                                 ? "/usr/lib/wine/wine64"
                                 : folder.File("wine").string();
  EXPECT_EQ(r.Output, loader + "|/p|win64|ja_JP.UTF-8|ja_JP.UTF-8\n");
}

/// A tool folder named "tool" inside a scratch folder, with a BAT asking for nothing and the
/// native build the BAT's program stands for.
struct NativeTool {
  ScratchFolder scratch;
  std::filesystem::path folder = scratch.Path() / "tool";
  explicit NativeTool(const std::string& program, std::filesystem::perms perms) {
    std::filesystem::create_directory(folder);
    WriteBytes(folder / "T.BAT", CrLfLines({"REM #jww", "REM #cd", "REM #h0", "REM #e",
                                            "start \"\" /wait \"%~dp0tool.exe\""}));
    WriteBytes(folder / "tool", program);
    std::filesystem::permissions(folder / "tool", perms);
  }
  hostsim::ProcessResult Run(const std::string& folderArgument) const {
    return hostsim::RunProcess({HOSTSIM_PATH, "run", folderArgument, "--bat", "T.BAT", "--native"},
                               scratch.Path().string(), 60);
  }
};

TEST(WineRunTest, AToolFolderRelativeToTheCurrentOne) {
  for (const char* argument : {"tool", "./tool", "tool/"}) {
    SCOPED_TRACE(argument);
    NativeTool tool("#!/bin/sh\nprintf '0 0 5 5\\r\\n' > JWC_TEMP.TXT\n",
                    std::filesystem::perms::owner_all);
    hostsim::ProcessResult r = tool.Run(argument);
    ASSERT_TRUE(r.Started) << r.Error;
    EXPECT_EQ(r.ExitStatus, 0) << r.Output;
    EXPECT_NE(r.Output.find("drawn: 1 line"), std::string::npos) << r.Output;
  }
}

TEST(WineRunTest, AProgramThatCannotStartIsNamedWithItsPathAndTheReason) {
  struct Case {
    const char* label;
    std::string program;
    std::filesystem::perms perms;
    std::string reason;
  };
  const Case cases[] = {
      {"not executable", "#!/bin/sh\n", std::filesystem::perms::owner_read, "Permission denied"},
      {"its interpreter missing", "#!/no/such/shell\n", std::filesystem::perms::owner_all,
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NativeTool tool(c.program, c.perms);
    hostsim::ProcessResult r = tool.Run("tool");
    ASSERT_TRUE(r.Started) << r.Error;
    EXPECT_EQ(r.ExitStatus, 2) << r.Output;
    EXPECT_NE(r.Output.find("hostsim run: cannot start " + (tool.folder / "tool").string() + ": " +
                            c.reason),
              std::string::npos)
        << r.Output;
  }
}

}  // namespace
