#pragma once
// The math functions of the curve and graph code, with the program's math-error handling.
//
// Each Math* function computes like its <cmath> namesake, detects a domain error (a NaN from
// numbers), a pole (an infinity from finite numbers at a singular point), an overflow (any other
// infinity from finite numbers) and an underflow (reported by the library through ERANGE), and
// hands each error to LogMathError, which appends a line to "IGN.err" in the current directory
// and may replace the result: the square root of a negative number gives 1.0. The caller's
// errno is left as it was. Safe on any thread.

// Kinds of math error, numbered as the C run time's math-error hook numbers them.
enum MathErrorType {
  kMathDomain = 1,
  kMathSingularity = 2,
  kMathOverflow = 3,
  kMathUnderflow = 4,
};

// The description of one error handed to LogMathError; `result` is what the failing call
// returns, and LogMathError may change it.
struct MathError {
  int type = 0;
  const char* name = "";
  double arg1 = 0.0;
  double arg2 = 0.0;
  double result = 0.0;
};

// Writes "<LOG TIME=d.m.yyyy h:m:s Trevmar_v109: MATHERR name>" to "IGN.err" (skipped when the
// file cannot be opened), names the function on standard error, applies the replacement result
// and returns 1 (handled).
int LogMathError(MathError& error);

double MathSqrt(double x);
double MathLog(double x);
double MathLog10(double x);
double MathExp(double x);
double MathPow(double x, double y);
double MathSin(double x);
double MathCos(double x);
double MathTan(double x);
double MathAsin(double x);
double MathAcos(double x);
double MathAtan2(double y, double x);
