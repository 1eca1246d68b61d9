/*
 * Takes capabilities out of the calling thread's effective set and restores the saved sets on
 * destruction, which must happen on the same thread. The permitted set keeps them, and that is
 * what allows the return.
 */
#include "support/NoPermissionOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

NoPermissionOverride::NoPermissionOverride() {
  header_.version = _LINUX_CAPABILITY_VERSION_3;
  header_.pid = 0;  // this thread
  if (::syscall(SYS_capget, &header_, saved_) != 0) return;
  __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    reduced[cap / 32].effective &= ~(1u << (cap % 32));
  changed_ = ::syscall(SYS_capset, &header_, reduced) == 0;
}

NoPermissionOverride::~NoPermissionOverride() {
  if (changed_) ::syscall(SYS_capset, &header_, saved_);
}

bool FolderTakesNewFiles(const char* folder) {
  std::string name = std::string(folder) + "/.probe.XXXXXX";
  // mkstemp writes the name it picked over the X's, and unlink needs that name.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(name.c_str());
  return true;
}
