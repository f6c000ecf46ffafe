#include "platform/hostsvc/HostProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace hostsvc {
namespace {

std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

// In the child: stdin from /dev/null, every descriptor above stderr closed except `keep`.
void PrepareChild(int keep) {
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) dup2(devnull, 0);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keep) close(fd);
  signal(SIGPIPE, SIG_DFL);
}

// The errno the child wrote before _exit, or 0 when the pipe closed on exec.
int ReadStartError(int fd) {
  int e = 0;
  ssize_t n;
  while ((n = read(fd, &e, sizeof e)) < 0 && errno == EINTR) {
  }
  close(fd);
  return n == sizeof e ? e : 0;
}

[[noreturn]] void ExecOrReport(char** argv, int report) {
  execvp(argv[0], argv);
  int e = errno;
  ssize_t ignored = write(report, &e, sizeof e);
  (void)ignored;
  _exit(127);
}

}  // namespace

int StartDetached(const std::vector<std::string>& args, const std::string& workingDir) {
  if (args.empty()) return ENOENT;
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  std::vector<char*> argv = ArgvOf(args);
  pid_t child = fork();
  if (child < 0) {
    int e = errno;
    close(report[0]);
    close(report[1]);
    return e;
  }
  if (child == 0) {
    // The intermediate child exits at once, so the program is nobody's child to wait for.
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    PrepareChild(report[1]);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
      if (devnull > 2) close(devnull);
    }
    if (!workingDir.empty() && chdir(workingDir.c_str()) != 0 && chdir("/") != 0) _exit(127);
    ExecOrReport(argv.data(), report[1]);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return ReadStartError(report[0]);
}

HostProcess::~HostProcess() {
  Kill();
}

int HostProcess::Start(const std::vector<std::string>& args) {
  if (args.empty()) return ENOENT;
  Kill();
  int out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) {
    int e = errno;
    for (int fd : {out[0], out[1], err[0], err[1], report[0], report[1]})
      if (fd >= 0) close(fd);
    return e;
  }
  std::vector<char*> argv = ArgvOf(args);
  pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal: a prompt cannot wait for an answer
    dup2(out[1], 1);
    dup2(err[1], 2);
    PrepareChild(report[1]);
    ExecOrReport(argv.data(), report[1]);
  }
  close(out[1]);
  close(err[1]);
  close(report[1]);
  if (pid < 0) {
    int e = errno;
    close(out[0]);
    close(err[0]);
    close(report[0]);
    return e;
  }
  m_pid = pid;
  m_outFd = out[0];
  m_errFd = err[0];
  m_ended = false;
  m_exitCode = -1;
  m_out.clear();
  m_err.clear();
  if (int e = ReadStartError(report[0])) {
    Kill();
    m_exitCode = -1;
    return e;
  }
  return 0;
}

bool HostProcess::Wait(int ms) {
  if (m_pid < 0) return true;
  if (m_outFd >= 0 || m_errFd >= 0) {
    pollfd fds[2] = {{m_outFd, POLLIN, 0}, {m_errFd, POLLIN, 0}};
    if (poll(fds, 2, ms) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        int& fd = i == 0 ? m_outFd : m_errFd;
        char buf[512];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
          (i == 0 ? m_out : m_err).append(buf, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          close(fd);
          fd = -1;
        }
      }
    }
  } else if (ms > 0) {
    poll(nullptr, 0, ms);
  }
  Reap(false);
  return m_ended && m_outFd < 0 && m_errFd < 0;
}

void HostProcess::Kill() {
  if (m_pid >= 0 && !m_ended) kill(m_pid, SIGKILL);
  for (int* fd : {&m_outFd, &m_errFd}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  Reap(true);
}

void HostProcess::Reap(bool block) {
  if (m_pid < 0 || m_ended) return;
  int status = 0;
  pid_t r;
  while ((r = waitpid(m_pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r == 0) return;
  m_ended = true;
  m_exitCode = r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hostsvc
