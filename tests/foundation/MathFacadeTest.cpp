/*
 * Calls the math wrappers with good and bad arguments and checks both the returned number and the
 * lines left in "IGN.err". The fixture makes a new folder the current directory, so the log is
 * absent at the start and its line count belongs to one test. LogLines reads the log back and
 * LoggedName takes the function name out of a line, which lets tests compare names without knowing
 * the time stamp.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MathFacade.h"
#include "support/TempDir.h"

namespace {

// Runs each test in a fresh current directory, where "IGN.err" is written.
class MathFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // A missing log gives an empty list, since getline fails at once on a stream that did not open.
  std::vector<std::string> LogLines() const {
    std::ifstream in(folder_.Path() / "IGN.err");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempDir folder_;
  // TearDown returns here before the members are destroyed, so the process has left the folder
  // when TempDir's destructor runs.
  std::filesystem::path previous_;
};

// Date and time parts carry no leading zeros (minute 5 matches, 05 does not), and seconds may
// reach 60 for a leap second. The year is not captured, which makes the function name group 6.
const std::regex kLine(
    R"(<LOG TIME=([1-9]|[12][0-9]|3[01])\.([1-9]|1[0-2])\.[0-9]{4} )"
    R"(([0-9]|1[0-9]|2[0-3]):([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9]|60) Trevmar_v109: MATHERR (\w+)>)");

// A bad line comes back as marked text, so the caller's comparison fails and prints it.
std::string LoggedName(const std::string& line) {
  std::smatch match;
  if (!std::regex_match(line, match, kLine)) return "<malformed: " + line + ">";
  return match[6];
}

}  // namespace

TEST_F(MathFacadeTest, SqrtOfNegativeGivesOneAndLogsALine) {
  EXPECT_EQ(MathSqrt(-4.0), 1.0);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(LoggedName(lines[0]), "sqrt");
  // The file is appended to, one line per error.
  EXPECT_EQ(MathSqrt(-1.0), 1.0);
  EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(MathFacadeTest, GoodArgumentsLogNothingAndKeepErrno) {
  // An arbitrary value that the calls must leave in place, even if a wrapper uses errno to detect
  // errors.
  errno = 1234;
  EXPECT_DOUBLE_EQ(MathSqrt(9.0), 3.0);
  EXPECT_DOUBLE_EQ(MathSqrt(-0.0), 0.0);
  EXPECT_DOUBLE_EQ(MathLog10(1000.0), 3.0);
  EXPECT_DOUBLE_EQ(MathLog(1.0), 0.0);
  EXPECT_DOUBLE_EQ(MathPow(2.0, 10.0), 1024.0);
  EXPECT_DOUBLE_EQ(MathExp(0.0), 1.0);
  EXPECT_DOUBLE_EQ(MathAtan2(1.0, 1.0), std::atan(1.0));
  EXPECT_DOUBLE_EQ(MathSin(0.0), 0.0);
  EXPECT_DOUBLE_EQ(MathCos(0.0), 1.0);
  EXPECT_EQ(errno, 1234);
  // A NaN that comes in is not the function's error.
  EXPECT_TRUE(std::isnan(MathSqrt(std::nan(""))));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "IGN.err"));
}

TEST_F(MathFacadeTest, OtherErrorsKeepTheLibraryResult) {
  struct ErrorCase {
    const char* name;
    double (*call)();
    // NaN is unequal even to itself, so EXPECT_EQ could not check these cases.
    bool nan;       // the library's result is NaN
    double result;  // otherwise this
  };
  const ErrorCase cases[] = {
      {"log", [] { return MathLog(-1.0); }, true, 0},
      {"log", [] { return MathLog(0.0); }, false, -HUGE_VAL},
      {"log10", [] { return MathLog10(0.0); }, false, -HUGE_VAL},
      {"exp", [] { return MathExp(1000.0); }, false, HUGE_VAL},
      {"exp", [] { return MathExp(-1000.0); }, false, 0.0},
      {"pow", [] { return MathPow(-8.0, 1.0 / 3.0); }, true, 0},
      {"pow", [] { return MathPow(0.0, -1.0); }, false, HUGE_VAL},
      {"pow", [] { return MathPow(10.0, 400.0); }, false, HUGE_VAL},
      {"acos", [] { return MathAcos(2.0); }, true, 0},
      {"asin", [] { return MathAsin(-2.0); }, true, 0},
      {"sin", [] { return MathSin(HUGE_VAL); }, true, 0},
      {"cos", [] { return MathCos(-HUGE_VAL); }, true, 0},
  };
  std::vector<std::string> expected;
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double result = c.call();
    if (c.nan)
      EXPECT_TRUE(std::isnan(result));
    else
      EXPECT_EQ(result, c.result);
    expected.push_back(c.name);
  }
  // The cases share one log, so comparing whole lists proves one line per call, in call order,
  // also for exp(-1000), which underflows to 0.
  std::vector<std::string> logged;
  for (const auto& line : LogLines()) logged.push_back(LoggedName(line));
  EXPECT_EQ(logged, expected);
}

TEST_F(MathFacadeTest, HandlerTellsTheErrorKindAndReturnsOne) {
  MathError error;
  error.type = kMathDomain;
  error.name = "sqrt";
  error.result = std::nan("");
  EXPECT_EQ(LogMathError(error), 1);
  EXPECT_EQ(error.result, 1.0);
  error.type = kMathSingularity;
  error.result = -HUGE_VAL;
  EXPECT_EQ(LogMathError(error), 1);
  EXPECT_EQ(error.result, -HUGE_VAL);  // only a domain error of sqrt is replaced
  error.type = kMathDomain;
  error.name = "acos";
  error.result = 7.0;
  LogMathError(error);
  EXPECT_EQ(error.result, 7.0);
  EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(MathFacadeTest, UnwritableLogIsSkipped) {
  std::filesystem::create_directory(folder_.Path() / "IGN.err");  // a folder in the way
  // A folder cannot be opened for writing, yet the caller still gets the replaced result.
  EXPECT_EQ(MathSqrt(-2.0), 1.0);
}
