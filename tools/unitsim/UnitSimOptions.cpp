/*
 * Turns command-line words into a UnitSimOptions record and carries that record into a UnitSim
 * through its setters. Parsing checks the form and range of each value, and applying it reads the
 * image file. The port folder is worked out separately, because UnitSim takes it in its
 * constructor. Failures come back as false with a text in *error, which must not be null.
 */
#include "tools/unitsim/UnitSimOptions.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/SettingsFolder.h"

// Plain text that the parser never reads: an option, limit or default changed elsewhere has to be
// changed here too.
const char kUnitSimUsage[] =
    "usage: pelmox-unitsim [options]\n"
    "  --ports DIR          port folder for the COM<n> link (default $PELMOX_PORTS_DIR,\n"
    "                       else ports/ in the settings folder)\n"
    "  --com N              COM number of the link, 1..255 (default 201)\n"
    "  --baud N             the unit's line speed, 57600 or 115200 (default 57600)\n"
    "  --pace               send bytes at the line speed instead of all at once\n"
    "  --failure MODE       none, silent, echo, other-type, other-variant, late, bad-check,\n"
    "                       noise, vanish, bad-write-echo, flaky-read\n"
    "  --failure-count N    replies the failure affects (default: all)\n"
    "  --vanish-after N     answered requests before the unit vanishes (default 0)\n"
    "  --late-ms N          delay of late replies (default 500)\n"
    "  --other-type N       unit type of the other-type failure (default 64)\n"
    "  --other-variant N    variant of the other-variant failure (default 110)\n"
    "  --saving N           status replies that carry the saving countdown (default 3)\n"
    "  --type N             the unit type in status replies (default 109)\n"
    "  --rpm N              engine speed (status word 0); also sets the pick-up signal\n"
    "  --voltage MV         supply voltage in millivolts (status word 1)\n"
    "  --status-byte I=V    status reply byte I (0..49) := V\n"
    "  --status-word K=V    status word K (bytes 2K, 2K+1) := V\n"
    "  --image FILE         the parameter image: 100 numbers 0..255 (a default.ini will do)\n"
    "  --no-ign, --no-w     do not answer IGN50 or W frames\n"
    "  --short-replies      W write replies in the short form\n"
    "  --verbose            log every request\n"
    "  --help\n";

namespace {

// The whole text must be a decimal number that fits an int: "12" and "-1" pass, while "", "+5", "
// 7" and "12a" fail. After "12a", *out already holds 12, so look at the result first.
bool ToInt(const std::string& s, int* out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end;
}

// Splits at the first equals sign: "41=1" gives 41 and 1, while "41=" and "1=2=3" fail in ToInt.
bool ToPair(const std::string& s, std::pair<int, int>* out) {
  const size_t eq = s.find('=');
  return eq != std::string::npos && ToInt(s.substr(0, eq), &out->first) &&
         ToInt(s.substr(eq + 1), &out->second);
}

}  // namespace

// Expects args without the program name. Stops at the first bad word, leaving in *o what was read
// before it. A repeated option overwrites its earlier value, but status words and bytes pile up in
// their lists.
bool ParseUnitSimOptions(const std::vector<std::string>& args, UnitSimOptions* o,
                         std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the outer loop does not take it for an option. The next word is
    // accepted whatever it looks like, even with leading dashes.
    auto value = [&](std::string* v) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *v = args[++i];
      return true;
    };
    // Both limits are inclusive. *n is written before the range test, so after a failure it may
    // hold the rejected number.
    auto number = [&](int* n, int lo, int hi) {
      std::string v;
      if (!value(&v)) return false;
      if (!ToInt(v, n) || *n < lo || *n > hi) {
        *error = a + ": bad value \"" + v + "\"";
        return false;
      }
      return true;
    };
    std::string v;
    int n = 0;
    std::pair<int, int> kv;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad word further along still makes the call fail.
      o->help = true;
    } else if (a == "--ports") {
      if (!value(&o->portsDir)) return false;
    } else if (a == "--com") {
      if (!number(&o->com, 1, 255)) return false;
    } else if (a == "--baud") {
      if (!number(&o->baud, 1200, 230400)) return false;
    } else if (a == "--pace") {
      o->pace = true;
    } else if (a == "--failure") {
      if (!value(&v)) return false;
      if (!UnitSimFailureFromName(v, &o->failure)) {
        *error = "unknown failure mode \"" + v + "\"";
        return false;
      }
    } else if (a == "--failure-count") {
      // -1 stands for all replies; 0 makes SetFailure switch the mode off.
      if (!number(&o->failureCount, -1, 1000000)) return false;
    } else if (a == "--vanish-after") {
      if (!number(&o->vanishAfter, 0, 1000000)) return false;
    } else if (a == "--late-ms") {
      // Starts at 0, so the mode that holds replies until FlushLate cannot be chosen from the
      // command line.
      if (!number(&o->lateMs, 0, 600000)) return false;
    } else if (a == "--other-type") {
      if (!number(&o->otherType, 0, 65535)) return false;
    } else if (a == "--other-variant") {
      if (!number(&o->otherVariant, 0, 255)) return false;
    } else if (a == "--saving") {
      if (!number(&o->saving, 0, 100000)) return false;
    } else if (a == "--type") {
      if (!number(&o->type, 0, 255)) return false;
    } else if (a == "--rpm") {
      if (!number(&n, 0, 65535)) return false;
      // "--rpm 900" stores word 0 = 900 and byte 41 = 1; "--rpm 0" stores 0 in both.
      o->statusWords.push_back({0, n});
      o->statusBytes.push_back({41, n ? 1 : 0});  // the pick-up signal
    } else if (a == "--voltage") {
      if (!number(&n, 0, 65535)) return false;
      o->statusWords.push_back({1, n});
    } else if (a == "--status-byte" || a == "--status-word") {
      if (!value(&v)) return false;
      const bool byte = a == "--status-byte";
      // The last word is 24, since it covers bytes 48 and 49 of the 50-byte block.
      if (!ToPair(v, &kv) || kv.first < 0 || kv.first > (byte ? 49 : 24) || kv.second < 0 ||
          kv.second > (byte ? 255 : 65535)) {
        *error = a + ": bad value \"" + v + "\"";
        return false;
      }
      (byte ? o->statusBytes : o->statusWords).push_back(kv);
    } else if (a == "--image") {
      if (!value(&o->imageFile)) return false;
    } else if (a == "--no-ign") {
      o->ign = false;
    } else if (a == "--no-w") {
      o->wcom = false;
    } else if (a == "--short-replies") {
      o->shortReplies = true;
    } else if (a == "--verbose" || a == "-v") {
      o->verbose = true;
    } else {
      *error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}

// The option wins over the environment, and the environment over the settings folder. A variable
// that is set but empty counts as not set.
std::string UnitSimPortsDir(const UnitSimOptions& options) {
  if (!options.portsDir.empty()) return options.portsDir;
  if (const char* env = std::getenv("PELMOX_PORTS_DIR"); env && *env) return env;
  return SettingsFolderPath() + "/ports";
}

// The image is read before any setter runs, so a bad file leaves the simulator unchanged.
bool ApplyUnitSimOptions(const UnitSimOptions& o, UnitSim& sim, std::string* error) {
  if (!o.imageFile.empty()) {
    std::ifstream in(o.imageFile);
    if (!in) {
      *error = "cannot read " + o.imageFile;
      return false;
    }
    // Every whole-number word of the file counts, so a default.ini with its header works.
    UnitSim::Image image{};
    int count = 0;
    std::string word;
    while (in >> word) {
      int n;
      // Words are split at white space, so "a = 5" contributes 5 but "a=5" is skipped as a whole.
      if (!ToInt(word, &n)) continue;
      // The count is tested before the store below, so a 101st number is an error and never lands
      // outside the image.
      if (n < 0 || n > 255 || count == UnitSim::kImageSize) {
        *error = o.imageFile + " does not hold 100 numbers of 0..255";
        return false;
      }
      image[count++] = static_cast<uint8_t>(n);
    }
    if (count != UnitSim::kImageSize) {
      *error = o.imageFile + " does not hold 100 numbers of 0..255";
      return false;
    }
    sim.SetImage(image);
  }
  sim.SetBaud(o.baud);
  sim.SetPacing(o.pace);
  sim.SetFailure(o.failure, o.failureCount);
  sim.SetVanishAfter(o.vanishAfter);
  sim.SetLateMs(o.lateMs);
  sim.SetOtherType(o.otherType);
  sim.SetOtherVariant(o.otherVariant);
  sim.SetSavingLength(o.saving);
  sim.SetUnitType(o.type);
  sim.SetFamilies(o.ign, o.wcom);
  sim.SetShortReplies(o.shortReplies);
  // Words go in before bytes, whatever their order on the command line: "--status-byte 2=0
  // --voltage 12000" still ends with byte 2 at 0. Within one list the later entry wins.
  for (auto [k, v] : o.statusWords) sim.SetStatusWord(k, static_cast<uint16_t>(v));
  for (auto [i, v] : o.statusBytes) sim.SetStatusByte(i, static_cast<uint8_t>(v));
  return true;
}
