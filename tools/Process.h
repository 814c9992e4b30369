#pragma once
// Starting the programs hostsim drives (Wine, rsvg-convert, xdotool, import) and waiting for
// them with a time limit. POSIX only: hostsim is built natively.

#include <string>
#include <vector>

namespace hostsim {

/// One child process in a process group of its own, so that ending it also ends what it started
/// (Wine's cmd, start and the tool). Ended when the object goes away while it still runs.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Starts argv (argv[0] looked up in PATH) in folder cwd (empty: the current one), its
  /// output and errors appended to outputFile (empty: discarded). False when it could not start.
  bool Start(const std::vector<std::string>& argv, const std::string& cwd,
             const std::string& outputFile);
  /// True once it has ended; exitStatus is then its status (128 + signal when killed).
  bool Poll(int& exitStatus);
  /// Waits up to timeoutSeconds (0: no limit). False on time-out, the process still running.
  bool Wait(double timeoutSeconds, int& exitStatus);
  /// Ends the whole process group and reaps the child.
  void Kill();
  /// Why the last Start failed, with the system's reason ("cannot start /x/tool: No such file
  /// or directory"); empty after a start that worked.
  const std::string& Error() const { return error_; }

 private:
  int pid_ = -1;
  std::string error_;
};

struct ProcessResult {
  bool Started = false;
  bool TimedOut = false;
  int ExitStatus = -1;
  std::string Output;  ///< standard output and errors together
  std::string Error;   ///< why it did not start (ChildProcess::Error)
};

/// Runs argv to its end (or kills it after timeoutSeconds) and returns what it printed.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& cwd,
                         double timeoutSeconds);

/// Whether a program of that name is found in PATH.
bool ProgramExists(const std::string& name);

}  // namespace hostsim
