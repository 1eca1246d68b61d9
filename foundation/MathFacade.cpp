/*
 * Runs each <cmath> function through Checked, which makes the call and lets Classify judge the
 * outcome from the arguments, the result and errno. A result without an error goes straight back.
 * Otherwise a MathError carries the call's details to LogMathError, and the result field it leaves
 * there becomes the return value.
 */
#include "foundation/MathFacade.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int kUnitType = 109;

// The error a call made, judged from its numbers and errno, so that it does not depend on
// whether the compiler keeps the floating-point status flags in order; 0 for none.
int Classify(double result, double a, double b, bool pole, int error) {
  // A NaN that came in as an argument passes through unreported; only one made from numbers, as by
  // sqrt(-1), counts.
  if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) return kMathDomain;
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
    return pole ? kMathSingularity : kMathOverflow;
  // The size test keeps an ERANGE that comes with an ordinary result from being reported;
  // exp(-800), which comes out as 0, passes it.
  if (error == ERANGE && std::isfinite(result) && std::fabs(result) < DBL_MIN)
    return kMathUnderflow;
  return 0;
}

// Runs one library call with errno cleared, checks it and restores the caller's errno.
template <typename Call>
double Checked(const char* name, double a, double b, bool pole, Call call) {
  const int saved = errno;
  // Library calls set errno on failure but do not reset it on success, so an old ERANGE would
  // otherwise be taken for this call's.
  errno = 0;
  const double result = call();
  const int error = errno;
  errno = saved;
  const int type = Classify(result, a, b, pole, error);
  if (type == 0) return result;
  MathError description;
  description.type = type;
  description.name = name;
  description.arg1 = a;
  description.arg2 = b;
  description.result = result;
  LogMathError(description);
  // Read back from the description because LogMathError may have replaced it: MathSqrt(-4) returns
  // 1.0, not NaN.
  return description.result;
}

}  // namespace

int LogMathError(MathError& error) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char line[160];
  std::snprintf(line, sizeof line, "<LOG TIME=%i.%i.%i %i:%i:%i Trevmar_v%i: MATHERR %s>\n",
                local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                local.tm_sec, kUnitType, error.name ? error.name : "");
  if (std::FILE* file = std::fopen("IGN.err", "a")) {
    std::fputs(line, file);
    std::fclose(file);
  }
  std::fprintf(stderr, "MATHERR %s\n", error.name ? error.name : "");
  if (error.type == kMathDomain && error.name && std::strcmp(error.name, "sqrt") == 0)
    error.result = 1.0;
  return 1;
}

double MathSqrt(double x) {
  return Checked("sqrt", x, 0.0, false, [x] { return std::sqrt(x); });
}
double MathLog(double x) {
  return Checked("log", x, 0.0, x == 0.0, [x] { return std::log(x); });
}
double MathLog10(double x) {
  return Checked("log10", x, 0.0, x == 0.0, [x] { return std::log10(x); });
}
double MathExp(double x) {
  return Checked("exp", x, 0.0, false, [x] { return std::exp(x); });
}
double MathPow(double x, double y) {
  // Zero to a negative power is the pole: pow(0, -1) is a singularity, while pow(10, 400) is an
  // overflow.
  return Checked("pow", x, y, x == 0.0 && y < 0.0, [x, y] { return std::pow(x, y); });
}
double MathSin(double x) {
  return Checked("sin", x, 0.0, false, [x] { return std::sin(x); });
}
double MathCos(double x) {
  return Checked("cos", x, 0.0, false, [x] { return std::cos(x); });
}
double MathTan(double x) {
  return Checked("tan", x, 0.0, false, [x] { return std::tan(x); });
}
double MathAsin(double x) {
  return Checked("asin", x, 0.0, false, [x] { return std::asin(x); });
}
double MathAcos(double x) {
  return Checked("acos", x, 0.0, false, [x] { return std::acos(x); });
}
double MathAtan2(double y, double x) {
  return Checked("atan2", y, x, false, [x, y] { return std::atan2(y, x); });
}
