#pragma once
// The command line of pelmox-unitsim, parsed into settings of the simulated unit.
#include <string>
#include <utility>
#include <vector>

#include "tools/unitsim/UnitSim.h"

struct UnitSimOptions {
  std::string portsDir;  // empty: $PELMOX_PORTS_DIR, else ports/ in the settings folder
  int com = 201;         // 201..255 never shadow a real serial device
  int baud = 57600;
  bool pace = false;
  UnitSim::Failure failure = UnitSim::Failure::None;
  int failureCount = -1;
  int vanishAfter = 0;
  int lateMs = 500;
  int otherType = 64;
  int otherVariant = 110;
  int saving = 3;
  int type = 109;
  bool ign = true;
  bool wcom = true;
  bool shortReplies = false;
  bool verbose = false;
  bool help = false;
  std::vector<std::pair<int, int>> statusBytes;  // index, value
  std::vector<std::pair<int, int>> statusWords;  // word, value
  std::string imageFile;                         // 100 numbers, as in default.ini
};

extern const char kUnitSimUsage[];

// False with a text in *error for an unknown option or a bad value.
bool ParseUnitSimOptions(const std::vector<std::string>& args, UnitSimOptions* options,
                         std::string* error);
// The port folder the options name, with the program's own default.
std::string UnitSimPortsDir(const UnitSimOptions& options);
// Applies everything but the folder and the COM number; false with *error when the image file
// cannot be read or does not hold 100 numbers of 0..255.
bool ApplyUnitSimOptions(const UnitSimOptions& options, UnitSim& sim, std::string* error);
