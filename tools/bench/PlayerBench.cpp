// Figures of the recorder's file and of the player: the time to load and check a recording of
// 6,000 events, and the processor time of the program (the main window with its timer, the
// port search and the job thread) while it is idle and while it plays that recording. Prints
// them; the exit code is 0 unless the run itself failed.
#include <stdlib.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainwindow/TMainForm.h"
#include "params/IgnLog.h"
#include "platform/core/Prompts.h"
#include "platform/core/ScriptedPrompts.h"

namespace {

using Clock = std::chrono::steady_clock;

// User plus system time of the whole process, so the work of its other threads counts too. Only
// the difference between two calls is used.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A recording as the program makes one: the device, both images, then a status reply every
// 385 ms (7 ticks of 55 ms) and now and then an edited PC image.
std::string Recording() {
  std::vector<uint8_t> header(kIgnLogHeaderMax, 0);
  std::vector<uint8_t> data;
  IgnLogHeaderInfo info;
  info.startTime = 1700000000;
  info.programLine = "Pelmox   RSKEY=109   COMPILE=2024_01_01";
  InitIgnLogHeader(header, info);
  // Appends one event and enters its start and end offsets in the header. The start must be read
  // before the insert: a first event of 40 bytes is entered as 0 and 40, the next one starts at
  // 40.
  auto add = [&](const std::vector<uint8_t>& e) {
    const uint32_t at = static_cast<uint32_t>(data.size());
    data.insert(data.end(), e.begin(), e.end());
    AddIgnLogEvent(header, at, static_cast<uint32_t>(data.size()));
  };
  ParamImage image{};
  image[1] = image[2] = 15;
  image[3] = 10;
  add(BuildDeviceEvent(0, 3, "IGN 1.007    6.12.2022   09:05"));
  add(BuildParamsEvent(0, EV_PC_PARAMS, image));
  add(BuildParamsEvent(0, EV_UNIT_PARAMS, image));
  SetIgnLogInitialEvents(header, 3);
  std::array<uint8_t, kIgnLogMonitorBytes> record{};
  // Starts at 3 because the three initial events are already in, so k is also the event's index
  // and the recording ends up exactly full.
  for (int k = 3; k < kIgnLogMaxEvents; ++k) {
    const uint32_t ms = static_cast<uint32_t>(k) * 385;
    if (k % 100 == 0) {
      // Steps through 10 to 19 so that successive edits differ: k = 100 gives 11, k = 900 gives
      // 19, k = 1000 gives 10 again.
      image[3] = static_cast<uint8_t>(10 + k / 100 % 10);
      add(BuildParamsEvent(ms, EV_PC_PARAMS, image));
      continue;
    }
    // Stays within 1000 to 9999 and is stored low byte first: k = 3 gives 1111, bytes 57 and 04
    // hex. The record is reused, so only these two bytes change from one reply to the next.
    const int rpm = 1000 + (k * 37) % 9000;
    record[1] = static_cast<uint8_t>(rpm & 0xFF);
    record[2] = static_cast<uint8_t>(rpm >> 8);
    record[3] = 12000 & 0xFF;
    record[4] = 12000 >> 8;
    record[31] = 125;
    record[32] = 30;
    record[42] = 1;
    record[44] = 1;
    add(BuildMonitorEvent(ms, record));
  }
  return IgnLogFileBytes(header, data, data.size());
}

// Runs a nested event loop, so timers and posted events are served while it waits. A plain sleep
// would stall the window and falsify the figures.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// mkdtemp replaces the X characters in place, so the path must be a writable string. Returns an
// empty string on failure.
std::string MakeFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "pelmox-bench.XXXXXX").string();
  if (!mkdtemp(path.data())) return {};
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  // Seconds for each of the two CPU measurements; text that is not a number counts as 0 and is
  // raised to 1.
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::string work = MakeFolder();
  if (work.empty()) return 1;
  const std::filesystem::path root(work);
  std::filesystem::create_directory(root / "config");
  std::filesystem::create_directory(root / "ports");
  // Set before the application and the window exist, so that they start with the temporary
  // folders. The platform below is only a default: its last argument 0 keeps a value already in
  // the environment.
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("PELMOX_PORTS_DIR", (root / "ports").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // QApplication adopts the user's locale on Unix, so this has to follow it to keep the decimal
  // point in the printed figures.
  std::setlocale(LC_NUMERIC, "C");
  ScriptedPrompts prompts;
  SetPrompts(&prompts);

  const std::string bytes = Recording();
  const std::string file = (root / "bench.ignlog").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first load.
  std::ofstream(file, std::ios::binary) << bytes;

  std::vector<double> loads;
  for (int run = 0; run < 50; ++run) {
    const auto t0 = Clock::now();
    const IgnLogReadResult r = LoadIgnLog(file);
    const auto t1 = Clock::now();
    if (r.status != IgnLogReadStatus::Read) {
      std::fprintf(stderr, "the recording was refused: %s\n", r.reason.c_str());
      return 1;
    }
    loads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(loads.begin(), loads.end());
  std::printf(
      "load and check of a recording of %d events (%zu bytes): min %.2f ms, median %.2f ms"
      " (target below 50 ms)\n",
      kIgnLogMaxEvents, bytes.size(), loads.front(), loads[loads.size() / 2]);

  int result = 0;
  {
    // The inner scope destroys the window before the prompts are detached and the folder is
    // deleted.
    TMainForm form;
    RunFor(1000);  // start-up settles
    double cpu0 = CpuSeconds();
    auto wall0 = Clock::now();
    RunFor(seconds * 1000);
    // Processor time over wall time: 0.05 s used in 10 s is 0.5 %. Several busy threads can exceed
    // 100 %.
    const double idle =
        (CpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - wall0).count() * 100.0;

    // The answer is queued before Play, so the file choice needs no user.
    prompts.fileAnswers.push_back(file);
    const auto p0 = Clock::now();
    form.PlayerPlay();
    form.PlayerRefresh();
    const double play = std::chrono::duration<double, std::milli>(Clock::now() - p0).count();
    if (form.PlayerState != 2) {
      std::fprintf(stderr, "the window did not play the recording\n");
      // Noted rather than returned, so the window still closes and the folder is still removed.
      result = 1;
    }
    std::printf(
        "Play in the window (file chosen, loaded, checked, initial events shown): %.2f ms\n", play);
    // Fresh starting values keep the cost of choosing and loading the file out of the playing
    // figure.
    cpu0 = CpuSeconds();
    wall0 = Clock::now();
    RunFor(seconds * 1000);
    const double playing =
        (CpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - wall0).count() * 100.0;
    std::printf("events played in %d s: %d\n", seconds, form.PlayPos);
    std::printf(
        "CPU of the program, in %% of one core: idle %.2f, playing %.2f, difference %.2f"
        " (target below 1)\n",
        idle, playing, playing - idle);
    form.close();
  }
  SetPrompts(nullptr);
  std::filesystem::remove_all(root);
  return result;
}
