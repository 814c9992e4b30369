/*
 * Runs other programs as child processes and collects their exit status and output. Start forks
 * and learns over a pipe whether exec worked, Wait repeats Poll until the child ends or time runs
 * out, and Kill ends the child's process group. They share pid_, which stays above zero while a
 * started child is still to be reaped. RunProcess joins them for one run, with a temporary file
 * for the output.
 */
#include "tools/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace hostsim {

namespace {

/// How often a running child is looked at.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

/// What a child reports through its pipe when it could not become the program.
struct ExecFailure {
  enum Step : int { KFolder, KProgram } Step;
  int Error;  ///< errno
};

// An exit code stays as it is, an end by a signal gets 128 added: SIGKILL, number 9, gives 137.
int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& cwd,
                         const std::string& outputFile) {
  error_.clear();
  // A pid_ above zero is a child not yet reaped; overwriting it would lose track of that process.
  if (argv.empty() || pid_ > 0) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // A pipe closed on exec tells the parent whether exec worked.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error_ = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    error_ = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    setpgid(0, 0);
    // Opened before chdir, so a relative outputFile is taken from the parent's folder and not from
    // cwd.
    int out = outputFile.empty()
                  ? open("/dev/null", O_WRONLY)
                  : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int in = open("/dev/null", O_RDONLY);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (in >= 0) dup2(in, 0);
    // What failed and the system's reason, for the parent to tell.
    ExecFailure failure{ExecFailure::KFolder, 0};
    if (cwd.empty() || chdir(cwd.c_str()) == 0) {
      execvp(args[0], args.data());
      failure.Step = ExecFailure::KProgram;
    }
    failure.Error = errno;
    (void)!write(report[1], &failure, sizeof failure);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time.
    _exit(127);
  }
  // Set on both sides of the fork, so the group exists whichever process runs first and Kill can
  // address it.
  setpgid(child, child);
  // While the parent holds the write end open, the read below finds no end of file and a good
  // start would hang.
  close(report[1]);
  ExecFailure failure{};
  ssize_t n = read(report[0], &failure, sizeof failure);
  close(report[0]);
  pid_ = child;
  // A whole record means that chdir or exec failed. The child is reaped here, so Poll and Kill
  // have nothing left to do.
  if (n == static_cast<ssize_t>(sizeof failure)) {
    int status = 0;
    waitpid(child, &status, 0);
    pid_ = -1;
    error_ = failure.Step == ExecFailure::KFolder
                 ? "cannot enter the folder " + cwd + ": " + std::strerror(failure.Error)
                 : "cannot start " + argv[0] + ": " + std::strerror(failure.Error);
    return false;
  }
  return true;
}

bool ChildProcess::Poll(int& exitStatus) {
  // Without a child the answer is true and exitStatus keeps its old value.
  if (pid_ <= 0) return true;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return false;
  exitStatus = r == pid_ ? DecodeStatus(status) : -1;
  pid_ = -1;
  return true;
}

bool ChildProcess::Wait(double timeoutSeconds, int& exitStatus) {
  auto start = std::chrono::steady_clock::now();
  while (!Poll(exitStatus)) {
    if (timeoutSeconds > 0.0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
            timeoutSeconds) {
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  int status = 0;
  // SIGTERM gets 40 looks 50 ms apart, about two seconds, before SIGKILL.
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  kill(-pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& cwd,
                         double timeoutSeconds) {
  ProcessResult result;
  char name[] = "/tmp/hostsim-output-XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) {
    result.Error = std::string("cannot start ") + (argv.empty() ? "" : argv[0]) +
                   ": no file for its output in /tmp: " + std::strerror(errno);
    return result;
  }
  close(fd);
  ChildProcess child;
  result.Started = child.Start(argv, cwd, name);
  result.Error = child.Error();
  if (result.Started) {
    if (!child.Wait(timeoutSeconds, result.ExitStatus)) {
      result.TimedOut = true;
      child.Kill();
    }
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    result.Output = text.str();
  }
  std::remove(name);
  return result;
}

bool ProgramExists(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // With <= an empty entry after a closing colon still counts: "/bin:" has length 5 and start
  // becomes 5, so "." is searched.
  while (start <= dirs.size()) {
    std::size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? colon : colon - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + name;
    struct stat st;
    // Folders often pass X_OK as well, hence the test for a regular file.
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}

}  // namespace hostsim
