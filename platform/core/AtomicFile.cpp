/*
 * Replaces a file through a hidden sibling made by mkstemp, and offers a dry run that only creates
 * and removes such a sibling. Both take the name from TemporaryName and report a failed step
 * through Fail. Fail reads errno, so it has to run before the close and unlink calls that could
 * overwrite it.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
AtomicWriteResult Fail(const char* step, const std::string& path) {
  AtomicWriteResult r;
  r.error = errno;
  r.message = std::string(step) + " " + path + ": " + std::strerror(r.error);
  return r;
}

// "/a/b.txt" gives "/a/.b.txt.XXXXXX", and a bare "b.txt" gives "./.b.txt.XXXXXX". Staying in the
// target's folder matters because rename cannot move a file across file systems.
std::string TemporaryName(const std::filesystem::path& target) {
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  return (dir / ("." + target.filename().string() + ".XXXXXX")).string();
}
}  // namespace

AtomicWriteResult WriteFileAtomically(const std::string& path, std::string_view contents,
                                      unsigned mode) {
  std::string temp = TemporaryName(path);
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Fail("create", temp);
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      AtomicWriteResult r = Fail("write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return r;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // mkstemp creates the file with mode 0600, so the wanted mode is set before the rename exposes
  // it.
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    AtomicWriteResult r = Fail("sync", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return r;
  }
  if (::close(fd) != 0) {
    AtomicWriteResult r = Fail("close", temp);
    ::unlink(temp.c_str());
    return r;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    AtomicWriteResult r = Fail("rename", path);
    ::unlink(temp.c_str());
    return r;
  }
  AtomicWriteResult ok;
  ok.ok = true;
  return ok;
}

AtomicWriteResult CheckFileCanBeWritten(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    // The stat call succeeded, so errno is set by hand for Fail to read.
    errno = EISDIR;
    return Fail("write", path);
  }
  std::string temp = TemporaryName(path);
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Fail("create", temp);
  ::close(fd);
  ::unlink(temp.c_str());
  AtomicWriteResult ok;
  ok.ok = true;
  return ok;
}
