// Root finders, linear extrapolation and the small library routines.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fake_models.h"
#include "hxlib_core.h"

namespace {

std::vector<double> g_evaluated;

double square(double x) {
  g_evaluated.push_back(x);
  return x * x;
}
double line(double x) {
  g_evaluated.push_back(x);
  return 3 * x + 1;
}
// f(a, b) = a^2 * b, solved for either argument.
double prod(double a, double b) {
  g_evaluated.push_back(a);
  return a * a * b;
}
double dprodA(double a, double b) { return 2 * a * b; }
double d2prodA(double, double b) { return 2 * b; }
double dprodB(double a, double) { return a * a; }
double noRoot(double a, double) { return a * a + 1; }
double dnoRoot(double a, double) { return 2 * a; }

TEST(RegulaFalsi1, FindsTheRootAndHonoursTheLowerLimit) {
  double x = 1;
  EXPECT_EQ(RegulaFalsi1(square, &x, 2, 1e-6, 0, 2), 1);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-6);

  x = 1;
  EXPECT_EQ(RegulaFalsi1(square, &x, 2, 1e-6, 1.5, 2), 0);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-6);  // the estimate is still left in x

  // A tolerance that is never met: the step limit is reached and reported.
  x = 1;
  EXPECT_EQ(RegulaFalsi1(square, &x, 2, 0.0, -10, 2), 0);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);
}

TEST(RegulaFalsi2, SolvesEitherArgumentAndClampsBelow) {
  double a = 1;
  int steps = RegulaFalsi2(prod, &a, 3, 2.0, 1e-9, 0.0, 2, 8.0);  // a^2 * 2 = 8
  EXPECT_GT(steps, 0);
  EXPECT_LT(steps, 25);
  EXPECT_NEAR(a, 2.0, 1e-6);

  double b = 1;  // solved for the second argument: 3^2 * b = 18
  EXPECT_GT(RegulaFalsi2(prod, &b, 4, 3.0, 1e-9, 0.0, 3, 18.0), 0);
  EXPECT_NEAR(b, 2.0, 1e-6);

  // The first estimate (about -5.3) falls below the clamp: f is evaluated there.
  g_evaluated.clear();
  a = -3;
  RegulaFalsi2(prod, &a, -2, 1.0, 1e-9, -2.5, 2, 100.0);
  ASSERT_GE(g_evaluated.size(), 3u);
  EXPECT_EQ(g_evaluated[2], -2.5);

  a = 1;
  EXPECT_EQ(RegulaFalsi2(prod, &a, 2, 2.0, 0.0, -100, 2, 4.0), 0);  // tolerance never met
  EXPECT_NEAR(a, std::sqrt(2.0), 1e-9);
}

// Start values on one side of a function without a root: the halving pulls
// the estimate onto the second start value, which must not count as a root.
double noRoot1(double x) { return x * x + 1; }

TEST(RegulaFalsi, EndsThatNeverEncloseARootAreAFailure) {
  double x = 1;
  EXPECT_EQ(RegulaFalsi1(noRoot1, &x, 2, 1e-6, -10, 0), 0);
  double a = 1;
  EXPECT_EQ(RegulaFalsi2(noRoot, &a, 2, 0.0, 1e-6, -10, 2, 0.0), 0);
  // A root outside the start values is still found once a sign change turns up.
  x = 0.5;
  EXPECT_EQ(RegulaFalsi1(square, &x, 1, 1e-9, 0, 2), 1);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-6);
}

TEST(Newton, PlainAndQuadraticStepsConvergeOrReportTheLimit) {
  double a = 1;
  EXPECT_EQ(Newton2(prod, dprodA, &a, 2.0, 8.0, 1e-12, 2), 1);
  EXPECT_NEAR(a, 2.0, 1e-10);

  double b = 7;  // solved for the second argument: 3^2 * b = 18
  EXPECT_EQ(Newton2(prod, dprodB, &b, 3.0, 18.0, 1e-12, 3), 1);
  EXPECT_NEAR(b, 2.0, 1e-10);

  a = 1;
  EXPECT_EQ(Newton2Quad(prod, dprodA, d2prodA, &a, 2.0, 8.0, 1e-12, 2), 1);
  EXPECT_NEAR(a, 2.0, 1e-10);

  a = 0.5;
  EXPECT_EQ(Newton2(noRoot, dnoRoot, &a, 0.0, 0.0, 1e-12, 2), 0);
}

TEST(ExtrapolateLinear, LineThroughPointsInsideTheViolatedLimit) {
  g_evaluated.clear();
  EXPECT_DOUBLE_EQ(ExtrapolateLinear(line, 10, 0, 5, 50), 1);
  EXPECT_EQ(g_evaluated, (std::vector<double>{6, 7}));

  g_evaluated.clear();
  EXPECT_DOUBLE_EQ(ExtrapolateLinear(line, 11, 60, 5, 50), 181);
  EXPECT_EQ(g_evaluated, (std::vector<double>{48, 49}));

  // On a curve the line is the chord, not the curve.
  EXPECT_DOUBLE_EQ(ExtrapolateLinear(square, 11, 12, 0, 10), 64 + (12 - 8) * 17);
}

TEST(SmallRoutines, CaseAndRounding) {
  char text[] = "kJ/kgK-9 x";
  StrToUpper(text);
  EXPECT_STREQ(text, "KJ/KGK-9 X");
  EXPECT_EQ(StrToLower(text), 10);
  EXPECT_STREQ(text, "kj/kgk-9 x");

  const struct {
    double x;
    int mode;
    double expected;
  } cases[] = {
      {1234, 0, 1200}, {1234, -1, 1200}, {1234, 1, 1300}, {1200, -1, 1100},
      {1200, 1, 1200}, {1200, 0, 1200},  {1250, 0, 1200}, {1251, 0, 1300},
      {7.77, 0, 7.8},  {99, 1, 99},      {0.0456, 0, 0.046},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(RoundTwoDigits(c.x, c.mode), c.expected, 1e-12) << c.x << " " << c.mode;
  EXPECT_EQ(RoundTwoDigits(0, 0), 0);    // outside the defined range: unchanged
  EXPECT_EQ(RoundTwoDigits(-5, 1), -5);
}

FILE* fileWith(const char* text) {
  FILE* f = std::tmpfile();
  std::fputs(text, f);
  std::rewind(f);
  return f;
}

TEST(ParameterReaders, KeysValuesAndComments) {
  FILE* f = fileWith("! header\nfirst line\r\n!skip\nlast");
  std::string out;
  EXPECT_EQ(ReadDataLine(f, out), 0);
  EXPECT_EQ(out, "first line");
  EXPECT_EQ(ReadDataLine(f, out), 0);
  EXPECT_EQ(out, "last");
  EXPECT_EQ(ReadDataLine(f, out), 1);
  std::fclose(f);

  f = fileWith("junk\nname ! no\nTcrit = 369.8 ! K\n/*x=1\n");
  EXPECT_EQ(ReadKey(f, out), 0);
  EXPECT_EQ(out, "Tcrit ");
  EXPECT_EQ(ReadValueToken(f, out, ','), 0);
  EXPECT_EQ(out, "369.8 !");
  EXPECT_EQ(ReadKeyNoMarker(f, out), 1);  // the only key left is a marker
  std::fclose(f);

  f = fileWith("a\nn:  42 rest\nv: 2.5e3\n");
  int n = 0;
  double v = 0;
  EXPECT_EQ(ReadIntAfter(f, ":", out, &n), 0);
  EXPECT_EQ(out, "n");
  EXPECT_EQ(n, 42);
  EXPECT_EQ(ReadDoubleAfter(f, ":", out, &v), 0);
  EXPECT_EQ(out, "v");
  EXPECT_DOUBLE_EQ(v, 2500);
  EXPECT_EQ(ReadIntAfter(f, ":", out, &n), 1);
  std::fclose(f);
}

}  // namespace
