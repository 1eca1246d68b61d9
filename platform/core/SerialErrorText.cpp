// The one place where a failed open of a serial device becomes a text for the user.
#include <grp.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/SerialDevice.h"

namespace {

// Name of the group that owns the device, or "" when it cannot be found.
std::string OwnerGroup(const std::string& path) {
  // Only stat is used, so the owner can be found even when opening the device was refused.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  // Holds the strings that entry points to, so it must live until the name is copied into the
  // result.
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  // An unknown group id returns 0 but leaves `found` null, so both are checked.
  if (::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
    return {};
  return found->gr_name ? found->gr_name : "";
}

}  // namespace

std::string SerialOpenErrorText(int err, const std::string& path) {
  // An empty path still gives a whole sentence, such as "The port is in use by another program."
  const std::string device = path.empty() ? std::string("The port") : path;
  switch (err) {
    case 0:
      return {};
    case EACCES:
    case EPERM: {
      const std::string group = OwnerGroup(path);
      // Without a group name no usermod command can be spelled out, so the advice stays general.
      if (group.empty())
        return "No permission to open " + device +
               ". Join the group that owns the device (dialout on Debian), then log in again.";
      return "No permission to open " + device + ". Join the group \"" + group +
             "\" that owns the device (dialout on Debian): sudo usermod -a -G " + group +
             " $USER, then log in again.";
    }
    case EBUSY:
    // The termios device's non-blocking flock reports a lock held elsewhere this way.
    case EWOULDBLOCK:
      return device + " is in use by another program.";
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return device + " does not exist. Is the adapter plugged in?";
    case ENOTTY:
      return device + " is not a serial port.";
    // The termios device also reports this itself, for a speed outside its table or one that did
    // not take.
    case EINVAL:
      return device + " cannot be set to the requested speed.";
    case EIO:
      return device + " does not answer (the device went away).";
    default:
      return "Cannot open " + device + ": " + std::strerror(err) + ".";
  }
}
