#pragma once
// What a thread of this process is doing, as the kernel reports it in /proc/self/task: its name
// and the system call it is blocked in. A test uses it to see that a thread sleeps without a
// time-out, so that whatever it does next can only have been set off by a wake-up.
#include <sys/types.h>

#include <string>

// The thread of this process with the given name (as NameThisThread set it); 0 when none.
pid_t ThreadNamed(const std::string& name);

// True while the thread is blocked in poll() or ppoll() with no time-out, or in a futex wait
// with no time-out (a condition variable's wait without a deadline).
bool SleepsWithoutTimeout(pid_t tid);

// False where /proc does not show blocked system calls (a kernel without it, a sandbox that
// hides it); tests that need it are skipped there.
bool CanSeeSleepingThreads();
