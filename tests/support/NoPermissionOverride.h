#pragma once
// While it lives, the calling thread obeys file permissions even when it runs as root: the
// capabilities that override them are taken out of its effective set (and put back at the end).
// A test that needs a folder it cannot write into asks Active() whether the folder really is.
#include <linux/capability.h>

class NoPermissionOverride {
 public:
  NoPermissionOverride();
  ~NoPermissionOverride();
  NoPermissionOverride(const NoPermissionOverride&) = delete;
  NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// Whether a file can be created in the folder now (tried, and removed again).
bool FolderTakesNewFiles(const char* folder);
