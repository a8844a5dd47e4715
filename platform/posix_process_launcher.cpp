#include "platform/posix_process_launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// Sends the error number to the parent and ends the process. Only
// async-signal-safe calls from here on: the parent may have threads.
[[noreturn]] void Fail(int reportFd, int error) {
  ssize_t ignored = ::write(reportFd, &error, sizeof error);
  (void)ignored;
  ::_exit(127);
}

// Marks every descriptor from 3 up as close-on-exec: the program inherits
// only standard input, output and error.
void CloseFilesOnExec(int limit) {
#ifdef CLOSE_RANGE_CLOEXEC
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  for (int fd = 3; fd < limit; ++fd) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

[[noreturn]] void RunProgram(const char* program, char* const* argv, const char* directory,
                             int fdLimit, int reportFd) {
  ::setsid();
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &standard, nullptr);
  CloseFilesOnExec(fdLimit);
  if (*directory && ::chdir(directory) != 0) Fail(reportFd, errno);
  ::execv(program, argv);
  Fail(reportFd, errno);
}

}  // namespace

bool TevPosixProcessLauncher::Start(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::string& workingDirectory) {
  if (program.empty()) return false;
  // The working folder changes before exec, so a relative program path is
  // fixed against our own current directory first.
  std::error_code ec;
  std::string path = std::filesystem::absolute(program, ec).string();
  if (ec) return false;

  // Everything the child needs is built here: after fork it may not allocate.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  long openMax = ::sysconf(_SC_OPEN_MAX);
  int fdLimit = openMax > 0 && openMax < 65536 ? static_cast<int>(openMax) : 65536;

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t intermediate = ::fork();
  if (intermediate < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (intermediate == 0) {
    ::close(report[0]);
    pid_t child = ::fork();
    if (child < 0) Fail(report[1], errno);
    if (child > 0) ::_exit(0);
    RunProgram(path.c_str(), argv.data(), workingDirectory.c_str(), fdLimit, report[1]);
  }

  ::close(report[1]);
  int status = 0;
  while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
  }
  // End of file without a word: the pipe closed at a successful exec.
  int error = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
