#pragma once
// Names the calling thread as tools like top, ps and /proc/<pid>/task/*/comm show it, so that
// the program's own threads (port threads, the job thread, the update thread) can be told
// apart when their cost is looked at. Linux keeps at most 15 characters; a longer name is cut.
void NameThisThread(const char* name);
