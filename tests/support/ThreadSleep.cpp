#include "support/ThreadSleep.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string TaskFile(pid_t tid, const char* name) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/" + name);
  std::string text;
  std::getline(in, text);
  return text;
}

}  // namespace

pid_t ThreadNamed(const std::string& name) {
  DIR* dir = opendir("/proc/self/task");
  if (!dir) return 0;
  pid_t found = 0;
  while (const dirent* entry = readdir(dir)) {
    const pid_t tid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (tid > 0 && TaskFile(tid, "comm") == name) found = tid;
  }
  closedir(dir);
  return found;
}

bool SleepsWithoutTimeout(pid_t tid) {
  // "<number> <arg0> ... <arg5> <sp> <pc>" while blocked; "running" (or nothing) otherwise.
  std::istringstream line(TaskFile(tid, "syscall"));
  long number = -1;
  if (!(line >> number)) return false;
  unsigned long args[6] = {};
  for (unsigned long& a : args)
    if (!(line >> std::hex >> a)) return false;
#ifdef SYS_poll
  // The time-out is an int: -1 shows as its 32 bits, or sign-extended.
  if (number == SYS_poll) return args[2] == 0xFFFFFFFFul || args[2] == ~0ul;
#endif
  if (number == SYS_ppoll) return args[2] == 0;  // no timespec
  if (number == SYS_futex) return args[3] == 0;  // no timespec
  return false;
}

bool CanSeeSleepingThreads() {
  std::istringstream line(TaskFile(static_cast<pid_t>(syscall(SYS_gettid)), "syscall"));
  std::string first;
  return static_cast<bool>(line >> first);  // this thread is running: "running"
}
