// Root finders, linear extrapolation, text case, two-digit rounding and the
// readers of key=value parameter files.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "hxlib_core.h"

namespace {

double eval2(double (*f)(double, double), int mode, double v, double y) {
  return mode == 3 ? f(y, v) : f(v, y);
}

// The two ends of a regula falsi search with their residuals, narrowed by the
// Illinois rule: the new point replaces the end on its own side of the sign
// change, and an end that is kept twice in a row has its residual halved.
struct Bracket {
  double x1, F1;
  double x2, F2;
  int side = -1;  // the end replaced last: 0 the second, 1 the first

  double secant() const { return (F1 * x2 - F2 * x1) / (F1 - F2); }

  void take(double xn, double Fn) {
    if (Fn * F1 < 0) {
      if (side == 0) F1 /= 2;
      F2 = Fn;
      x2 = xn;
      side = 0;
    } else {
      if (side == 1) F2 /= 2;
      F1 = Fn;
      x1 = xn;
      side = 1;
    }
  }
};

}  // namespace

int RegulaFalsi1(double (*f)(double), double* x, double x2, double tol, double xlimit,
                 double target) {
  const double F2 = f(x2) - target;
  const double F1 = f(*x) - target;
  Bracket b{*x, F1, x2, F2};
  int steps = 0;
  double xn = *x;
  for (;;) {
    xn = b.secant();
    b.take(xn, f(xn) - target);
    ++steps;
    if (steps == 15 || std::fabs(b.x2 - b.x1) < tol) break;
  }
  // Ends that never enclosed a sign change collapse onto the second start
  // value under the halving; that is no root, so it is not a success.
  const bool bracketed = b.F1 * b.F2 <= 0;
  const int success = (steps != 15 && bracketed && b.x1 > xlimit) ? 1 : 0;
  *x = xn;
  return success;
}

int RegulaFalsi2(double (*f)(double, double), double* x, double x2, double y, double tol,
                 double xlow, int mode, double target) {
  const double F2 = eval2(f, mode, x2, y) - target;
  const double F1 = eval2(f, mode, *x, y) - target;
  Bracket b{*x, F1, x2, F2};
  int steps = 0;
  double xn = *x;
  bool hit = false;
  for (;;) {
    xn = b.secant();
    if (xn < xlow) xn = xlow;
    const double Fn = eval2(f, mode, xn, y) - target;
    if (std::fabs(Fn) < tol) {
      b.x1 = xn;
      b.x2 = xn;
      hit = true;
    } else {
      b.take(xn, Fn);
    }
    ++steps;
    if (steps >= 25 || std::fabs(b.x1 - b.x2) <= tol) break;
  }
  // Without a residual inside the tolerance and without a sign change between
  // the ends, the ends merely collapsed onto a start value: no root was found.
  // A search pinned at the lower clamp keeps its result, as before.
  const bool found = hit || b.F1 * b.F2 <= 0 || xn == xlow;
  *x = xn;
  return (steps < 25 && found) ? steps : 0;
}

int Newton2(double (*f)(double, double), double (*df)(double, double), double* x, double y,
            double target, double tol, int mode) {
  int steps = 0;
  double dx;
  do {
    ++steps;
    const double F = eval2(f, mode, *x, y) - target;
    const double D = eval2(df, mode, *x, y);
    dx = -F / D;
    *x += dx;
  } while (steps != 25 && !(std::fabs(dx) < tol));
  return steps != 25 ? 1 : 0;
}

int Newton2Quad(double (*f)(double, double), double (*df)(double, double),
                double (*d2f)(double, double), double* x, double y, double target, double tol,
                int mode) {
  int steps = 0;
  double dx;
  do {
    ++steps;
    const double F = eval2(f, mode, *x, y) - target;
    const double D1 = eval2(df, mode, *x, y);
    const double D2 = eval2(d2f, mode, *x, y);
    const double a = D1 / D2;
    const double disc = a * a - 2 * F / D2;
    dx = disc > 0 ? std::sqrt(disc) - a : -D1 / D2;
    *x += dx;
  } while (steps != 25 && !(std::fabs(dx) < tol));
  return steps != 25 ? 1 : 0;
}

double ExtrapolateLinear(double (*f)(double), int mode, double x, double xmin, double xmax) {
  // Only 10 (below the range) and 11 (above it) are meaningful; any other
  // mode takes the side on which x lies.
  if (mode != 10 && mode != 11) mode = x > xmax ? 11 : 10;
  double x1, x2;
  if (mode == 10) {
    x1 = xmin + 1;
    x2 = xmin + 2;
  } else {
    x1 = xmax - 2;
    x2 = xmax - 1;
  }
  const double y1 = f(x1);
  const double y2 = f(x2);
  const double slope = (x2 == x1) ? 1e10 : (y2 - y1) / (x2 - x1);
  return y1 + (x - x1) * slope;
}

void StrToUpper(char* text) {
  if (!text) return;
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

void StrToUpper(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

int StrToLower(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] >= 'A' && text[n] <= 'Z') text[n] = static_cast<char>(text[n] - 'A' + 'a');
  return n;
}

double RoundTwoDigits(double x, int mode) {
  // Defined for positive finite values only; anything else comes back as is.
  if (!(x > 0) || !std::isfinite(x)) return x;
  const double L = std::log10(x);
  int e = static_cast<int>(L);
  if (L < 0) e -= 1;
  const double step = std::pow(10.0, e - 1);
  double up = std::pow(10.0, e) - step;
  while (up < x) up += step;
  const double down = up - step;
  if (mode == -1) return down;
  if (mode == 1) return up;
  return std::fabs(x - down) <= std::fabs(up - x) ? down : up;
}

// ---- parameter-file readers --------------------------------------------------

namespace {

void skipToLineEnd(FILE* file) {
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
}

bool isBlank(int c) { return c == ' ' || c == '\t'; }

void trim(std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && isBlank(static_cast<unsigned char>(s[e - 1]))) --e;
  s = s.substr(b, e - b);
}

template <class Store>
int readAfter(FILE* file, const char* delimiters, std::string& out, Store store) {
  out.clear();
  const int mark = (delimiters && *delimiters) ? static_cast<unsigned char>(*delimiters) : '=';
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == mark) {
      store();
      return 0;
    }
    if (c == '\n') {
      out.clear();
    } else if (c == '!') {
      out.clear();
      skipToLineEnd(file);
    } else {
      out += static_cast<char>(c);
    }
  }
  return 1;
}

}  // namespace

int ReadDataLine(FILE* file, std::string& out) {
  out.clear();
  if (!file) return 1;
  std::string line;
  int c;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] != '!') {
        out = line;
        return 0;
      }
      line.clear();
      any = false;
      continue;
    }
    line += static_cast<char>(c);
  }
  // A last line without a line end still counts.
  if (any && !line.empty() && line[0] != '!') {
    if (line.back() == '\r') line.pop_back();
    out = line;
    return 0;
  }
  return 1;
}

int ReadKey(FILE* file, std::string& out) {
  out.clear();
  if (!file) return 1;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '=') return 0;
    if (c == '\n' || c == '\r') {
      out.clear();
    } else if (c == '!') {
      out.clear();
      skipToLineEnd(file);
    } else {
      out += static_cast<char>(c);
    }
  }
  return 1;
}

int ReadKeyNoMarker(FILE* file, std::string& out) {
  out.clear();
  if (!file) return 1;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '=') {
      if (out.compare(0, 2, "/*") != 0) return 0;
      out.clear();
      continue;
    }
    if (c == '\n')
      out.clear();
    else
      out += static_cast<char>(c);
  }
  return 1;
}

int ReadValueToken(FILE* file, std::string& out, int delimiter) {
  out.clear();
  if (!file) return 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && isBlank(c)) {
  }
  while (c != EOF && c != delimiter && c != '\n' && c != '\r') {
    out += static_cast<char>(c);
    c = std::fgetc(file);
  }
  const std::size_t bang = out.find('!');
  if (bang != std::string::npos) out.resize(bang + 1);
  trim(out);
  return 0;
}

int ReadIntAfter(FILE* file, const char* delimiters, std::string& out, int* value) {
  if (!file) return 1;
  return readAfter(file, delimiters, out, [&] {
    int v = 0;
    if (std::fscanf(file, "%d", &v) == 1 && value) *value = v;
  });
}

int ReadDoubleAfter(FILE* file, const char* delimiters, std::string& out, double* value) {
  if (!file) return 1;
  return readAfter(file, delimiters, out, [&] {
    double v = 0;
    if (std::fscanf(file, "%lf", &v) == 1 && value) *value = v;
  });
}
