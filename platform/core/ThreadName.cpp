/*
 * Cuts the name first, as pthread_setname_np rejects overlong ones.
 */
#include "platform/core/ThreadName.h"

#include <pthread.h>

#include <cstring>

void NameThisThread(const char* name) {
  char shortName[16] = {};
  // Byte 16 stays zero, terminating cut names.
  std::strncpy(shortName, name, sizeof shortName - 1);
  pthread_setname_np(pthread_self(), shortName);
}
