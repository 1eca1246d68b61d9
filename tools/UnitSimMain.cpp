// pelmox-unitsim: a simulated PELMOX unit on a pseudo-terminal, linked as COM<n> in the port
// folder, until Ctrl+C.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/unitsim/UnitSim.h"
#include "tools/unitsim/UnitSimOptions.h"

int main(int argc, char** argv) {
  UnitSimOptions options;
  std::string error;
  if (!ParseUnitSimOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
    std::fprintf(stderr, "pelmox-unitsim: %s\n%s", error.c_str(), kUnitSimUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUnitSimUsage, stdout);
    return 0;
  }

  // Block the stop signals before the simulator's thread starts, so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  UnitSim sim(UnitSimPortsDir(options), options.com);
  if (!ApplyUnitSimOptions(options, sim, &error)) {
    std::fprintf(stderr, "pelmox-unitsim: %s\n", error.c_str());
    return 1;
  }
  if (options.verbose)
    sim.SetLog([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  if (!sim.Start(&error)) {
    std::fprintf(stderr, "pelmox-unitsim: %s\n", error.c_str());
    return 1;
  }
  std::printf("COM%d -> %s (%s), %d baud, failure %s; Ctrl+C ends\n", options.com,
              sim.SlavePath().c_str(), sim.LinkPath().c_str(), options.baud,
              UnitSimFailureName(options.failure));
  std::fflush(stdout);
  int sig = 0;
  sigwait(&stopSignals, &sig);
  sim.Stop();
  return 0;
}
