// Carbon-dioxide equation of state: reduced residual Helmholtz function in
// omega (reduced density) and tau (reduced inverse temperature), its
// derivatives, pressure and the caloric core functions.
#include "co2/co2_core.h"

#include <cmath>
#include <cstring>

namespace {

// Evaluates one residual function and its derivatives through a single routine, residual(), which
// picks a coefficient set, sums the polynomial and adds exponential terms when the critical set is
// chosen. Thin wrappers fix the derivative orders, and pressure, energy, entropy and heat
// capacities are built from those wrappers and three ideal-gas polynomials. CO2_SetCoefficients
// must run first, because evaluation reads the mutable tables it fills and not the constants. The
// choice of set also depends on the global CO2_EosMode. Core volumes are in dm3/kg and
// temperatures in kelvin.
constexpr int kNi = 10;  // powers of (omega - 1), plus one for A
constexpr int kNj = 7;   // powers of (tau - 1)

// Main coefficient set.
constexpr double kSet0[kNi][kNj] = {
    {-0.725854437, -1.68332974, 0.259587221, 0.376945574, -0.67075537, -0.871456126, -0.149156928},
    {0.447869183, 1.26050691, 5.96957049, 15.4645885, 19.4449475, 8.64880497, 0},
    {-0.172011999, -1.83458178, -4.61487677, -3.82121926, 3.60171349, 4.92265552, 0},
    {0.00446304911, -1.76300541, -11.1436705, -27.8215446, -27.168572, -6.42177872, 0},
    {0.255491571, 2.37414246, 7.50925141, 6.61133318, -2.4266321, -2.57944032, 0},
    {0.0594667298, 1.16974683, 7.4370641, 15.0646731, 9.57496845, 0, 0},
    {-0.14796001, -1.69233071, -4.68219937, -3.13517448, 0, 0, 0},
    {0.0136710441, -0.10049233, -1.63653806, -1.87082988, 0, 0, 0},
    {0.0392284575, 0.441503812, 0.88674197, 0, 0, 0, 0},
    {-0.0119872097, -0.0846051949, 0.046456437, 0, 0, 0, 0},
};

// Critical-region set, used together with the three exponential terms.
constexpr double kSet1[kNi][kNj] = {
    {-0.725589677, -1.669856633, 0.4191613578, 1.154058547, 1.145027582, 1.148845513, 0.706938884},
    {0.4481451002, 1.269083933, 6.057811911, 15.85978978, 20.21837027, 9.190077144, 0},
    {-0.1743673384, -1.954404447, -5.615197965, -6.976816915, -0.5761694929, 3.007284937, 0},
    {-0.0004243816093, -1.788455844, -11.34629367, -29.10403562, -30.02663937, -8.361282386, 0},
    {0.2668130548, 2.718574223, 9.462288816, 10.60317379, 0.1567993789, -2.72321685, 0},
    {0.07340283381, 1.154789219, 7.450988805, 16.00143047, 10.97104869, 0, 0},
    {-0.1756082074, -2.114184586, -6.144768702, -4.667566118, 0, 0, 0},
    {0.008844271016, 0.0148894556, -1.445010207, -1.997943186, 0, 0, 0},
    {0.06107749242, 0.6239980516, 1.194066295, 0, 0, 0, 0},
    {-0.01994277669, -0.1666138543, 0.005923888289, 0, 0, 0, 0},
};

constexpr int kCritN[3] = {0, 2, 0};
constexpr int kCritAlpha[3] = {34, 40, 30};
// These large factors make the terms very narrow in tau: with 20000, a distance of 0.05 from the
// centre already gives exp(-50).
constexpr int kCritBeta[3] = {20000, 20000, 40000};
constexpr double kCritB[3] = {-0.000753, -0.00573, 0.000184};
constexpr double kCritTau[3] = {1.011, 1.011, 1.009};

// Coefficients run from the constant term up to tau^7, the order poly8 expects. The three
// ideal-gas tables are independent, so a change to one does not carry over to the others.
constexpr double kIdealH[8] = {7.67516488, -13.964133, 26.661479, -34.1840533,
                               28.9244934, -15.3006069, 4.56446566, -0.585016654};
constexpr double kIdealS[8] = {47.7983597, -103.477722, 285.920847, -511.752178,
                               570.626856, -381.060049, 138.971347, -21.230054};
constexpr double kIdealCv[8] = {7.69441246, -0.249610766, -25.4000397, 65.1102201,
                                -82.0863624, 57.414845, -21.2184243, 3.23362153};

// Loaded tables; zero until CO2_SetCoefficients runs.
double gSet[2][kNi][kNj];
int gCritN[3];
int gCritAlpha[3];
int gCritBeta[3];
double gCritB[3];
double gCritTau[3];
double gIdealH[8];
double gIdealS[8];
double gIdealCv[8];

// Horner's scheme from the highest power down; c = {1, 2, 0, ...} at x = 3 gives 1 + 2 * 3 = 7.
double poly8(const double c[8], double x)
{
    double r = 0.0;
    for (int m = 7; m >= 0; --m) r = r * x + c[m];
    return r;
}

// Integer powers 0..n of x.
void powers(double x, double* out, int n)
{
    // Writes n + 1 entries, so out must be one longer than n. Entry 0 is 1 even for x = 0, which
    // keeps the constant terms alive at omega = 1 or tau = 1.
    out[0] = 1.0;
    for (int k = 1; k <= n; ++k) out[k] = out[k - 1] * x;
}

bool useCritSet(double tau, double omega)
{
    // Mode 0 forces the main set and 1 the critical set; any other value decides by region on each
    // call.
    if (CO2_EosMode == 0) return false;
    if (CO2_EosMode == 1) return true;
    return CO2_InCritRegion(tau, omega) != 0;
}

// Polynomial part: sum over i, j of a(i,j) * c_i * c_j * y^(j - dj) * x^(i + 1 - dx),
// where the integer factors come from differentiating
// a(i,j)/(i+1) * y^j * x^(i+1) dx times in x and dj times in y.
double polyPart(const double a[kNi][kNj], double tau, double omega, int dx, int dj)
{
    const double x = omega - 1.0;
    const double y = tau - 1.0;
    double xp[kNi + 2];
    double yp[kNj + 1];
    powers(x, xp, kNi + 1);
    powers(y, yp, kNj);
    double sum = 0.0;
    for (int i = 0; i < kNi; ++i) {
        const int px = i + 1;  // power of x in A
        // The 1/(i+1) comes from integrating in x, so one derivative cancels it. For i = 2 and dx
        // = 2 the factor is 1/3 * 3 * 2 = 2, on x^1.
        double fx = 1.0 / (i + 1);
        for (int d = 0; d < dx; ++d) fx *= (px - d);
        // Also guards the index below: once dx exceeds px a factor of exactly 0 has entered, and
        // px - dx would be negative. For i = 0 and dx = 2 it would be -1.
        if (fx == 0.0) continue;
        const double xpow = xp[px - dx];
        for (int j = 0; j < kNj; ++j) {
            if (a[i][j] == 0.0) continue;
            double fy = 1.0;
            for (int d = 0; d < dj; ++d) fy *= (j - d);
            // The same guard for yp[j - dj] when dj exceeds j.
            if (fy == 0.0) continue;
            sum += a[i][j] * fx * fy * yp[j - dj] * xpow;
        }
    }
    return sum;
}

// Critical-region part: dx-th omega-derivative and dt-th tau-derivative of
// b * x^n * exp(-alpha x^2 - beta (tau - tau_k)^2), summed over the three
// terms. The x-polynomial is differentiated term by term, so no negative
// power of x appears.
double critPart(double tau, double omega, int dx, int dt)
{
    const double x = omega - 1.0;
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double alpha = gCritAlpha[k];
        const double beta = gCritBeta[k];
        const double dtau = tau - gCritTau[k];
        const double e = std::exp(-alpha * x * x - beta * dtau * dtau);
        // Far from the centre the exponential underflows to zero and the term adds nothing. With
        // beta = 20000 and dtau = 0.2 the exponent is at most -800.
        if (e == 0.0) continue;
        // coefficients c[m] of sum c[m] x^m, the prefactor of e
        double c[12] = {0};
        c[gCritN[k]] = 1.0;
        // Each pass applies the product rule: m x^(m-1) from the power and -2 alpha x^(m+1) from
        // the exponential. Starting from x^2 with alpha = 40, one pass gives 2x - 80x^3. The
        // highest degree is n + dx, at most 2 + 4 = 6 for the orders used here, well within the 12
        // slots.
        for (int d = 0; d < dx; ++d) {
            double next[12] = {0};
            for (int m = 0; m < 11; ++m) {
                if (c[m] == 0.0) continue;
                if (m > 0) next[m - 1] += m * c[m];
                next[m + 1] += -2.0 * alpha * c[m];
            }
            // Copied back only after the whole pass, since each new coefficient is built from the
            // old ones.
            std::memcpy(c, next, sizeof c);
        }
        double xs = 0.0;
        double xm = 1.0;
        for (int m = 0; m < 12; ++m) {
            xs += c[m] * xm;
            xm *= x;
        }
        // Stays 1 for dt = 0; only tau orders 0, 1 and 2 are handled, so a higher order needs its
        // own factor here.
        double ft = 1.0;
        if (dt == 1) ft = -2.0 * beta * dtau;
        else if (dt == 2) ft = 2.0 * beta * (2.0 * beta * dtau * dtau - 1.0);
        sum += gCritB[k] * xs * ft * e;
    }
    return sum;
}

double residual(double tau, double omega, int dx, int dt)
{
    // One decision serves both parts, because the critical polynomial was paired with the
    // exponential terms. The sets are not blended, so the value switches at the region's edge.
    const bool crit = useCritSet(tau, omega);
    double r = polyPart(gSet[crit ? 1 : 0], tau, omega, dx, dt);
    if (crit) r += critPart(tau, omega, dx, dt);
    return r;
}

}  // namespace

// Until this has run, every residual and ideal-gas polynomial evaluates to zero. The byte copies
// need source and destination to share element type and layout.
void CO2_SetCoefficients()
{
    std::memcpy(gSet[0], kSet0, sizeof kSet0);
    std::memcpy(gSet[1], kSet1, sizeof kSet1);
    std::memcpy(gCritN, kCritN, sizeof kCritN);
    std::memcpy(gCritAlpha, kCritAlpha, sizeof kCritAlpha);
    std::memcpy(gCritBeta, kCritBeta, sizeof kCritBeta);
    std::memcpy(gCritB, kCritB, sizeof kCritB);
    std::memcpy(gCritTau, kCritTau, sizeof kCritTau);
    std::memcpy(gIdealH, kIdealH, sizeof kIdealH);
    std::memcpy(gIdealS, kIdealS, sizeof kIdealS);
    std::memcpy(gIdealCv, kIdealCv, sizeof kIdealCv);

    const double tcLiq[3] = {0.407, -0.0008438, -9.626e-07};
    const double tcDil[4] = {-0.007215, 8.015e-05, 5.477e-09, -1.053e-11};
    const double jst[5] = {0.1023, 0.023364, 0.058533, -0.040758, 0.0093324};
    const double dvLiq[4] = {48.86, -3.097, 0.02381, -7.84e-05};
    std::memcpy(CO2_TcLiqCoef, tcLiq, sizeof tcLiq);
    std::memcpy(CO2_TcDiluteCoef, tcDil, sizeof tcDil);
    std::memcpy(CO2_JSTCoef, jst, sizeof jst);
    std::memcpy(CO2_DvLiqCoef, dvLiq, sizeof dvLiq);

    // The exponents need floating-point literals: 1 / 6 in integers would be 0 and the power would
    // collapse to 1.
    CO2_ThermCondGamma = 210.0 * std::pow(25928877.19512816 / std::pow(73.825, 4), 1.0 / 6.0);
    CO2_ViscXi = std::pow(304.2, 1.0 / 6.0) / (std::sqrt(44.009) * std::pow(72.859590475, 2.0 / 3.0));
}

double CO2_IdealH(double tau) { return poly8(gIdealH, tau); }
double CO2_IdealS(double tau) { return poly8(gIdealS, tau); }
double CO2_IdealCv(double tau) { return poly8(gIdealCv, tau); }

int CO2_InCritRegion(double tau, double omega)
{
    // Either band is enough, and the limits are inclusive. At tau = 0.7 and omega = 1.0 the
    // critical set is chosen although the temperature is far from critical.
    return ((tau >= 0.995 && tau <= 1.005) || (omega >= 0.9 && omega <= 1.1)) ? 1 : 0;
}

// The polynomial part is integrated from omega = 1, so it vanishes there and not at zero density.
// Callers that need a departure from the ideal gas therefore subtract the value at omega = 0.
double CO2_ResA(double tau, double omega) { return residual(tau, omega, 0, 0); }
double CO2_ResA_t(double tau, double omega) { return residual(tau, omega, 0, 1); }
double CO2_ResA_tt(double tau, double omega)
{
    if (tau == 1.0) tau = 1.0 + 1e-6;
    return residual(tau, omega, 0, 2);
}
// The omega-derivative of A; pressure follows from it as Z = 1 + omega * S.
double CO2_ResS(double tau, double omega) { return residual(tau, omega, 1, 0); }
double CO2_ResS_w(double tau, double omega) { return residual(tau, omega, 2, 0); }
double CO2_ResS_ww(double tau, double omega) { return residual(tau, omega, 3, 0); }
double CO2_ResS_www(double tau, double omega) { return residual(tau, omega, 4, 0); }
double CO2_ResS_t(double tau, double omega) { return residual(tau, omega, 1, 1); }

double CO2_P_vT(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double omega = CO2_V_RED_MECH / v;
    // R T / v comes out in MPa for v in dm3/kg, and 1e6 makes it Pa. As v grows omega tends to 0,
    // which leaves the ideal-gas law.
    return CO2_R_GAS * T / v * (1.0 + omega * CO2_ResS(tau, omega)) * 1e6;
}

// Density is in kg/m3, so rho = 500 becomes v = 2 dm3/kg.
double CO2_P_rhoT(double rho, double T) { return CO2_P_vT(1000.0 / rho, T); }

// x is the base-10 logarithm of v: equal steps in x scale v by equal ratios, and x = 0 means 1
// dm3/kg.
double CO2_P_logvT(double x, double T) { return CO2_P_vT(std::pow(10.0, x), T); }

double CO2_Um_vT(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double omega = CO2_V_RED_CAL / v;
    const double dAt = CO2_ResA_t(tau, omega) - CO2_ResA_t(tau, 0.0);
    // The -1 takes R T off the ideal-gas enthalpy to give energy. CO2_U_REF sits inside the
    // bracket, so it must be in the unit of CO2_R_MOLAR * T.
    return 1000.0 * (CO2_R_MOLAR * T * (CO2_IdealH(tau) - 1.0 + tau * dAt) + CO2_U_REF);
}

double CO2_Hm_vT(double v, double T)
{
    const double P = CO2_P_vT(v, T) / 1e6;
    // h = u + p v; MPa times dm3/kg is kJ/kg, which CO2_M turns molar and 1000 brings to the scale
    // of CO2_Um_vT.
    return CO2_Um_vT(v, T) + 1000.0 * P * v * CO2_M;
}

double CO2_Sm_vT(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double omega = CO2_V_RED_CAL / v;
    const double A0 = CO2_ResA(tau, 0.0);
    const double Aw = CO2_ResA(tau, omega);
    const double dAt = CO2_ResA_t(tau, omega) - CO2_ResA_t(tau, 0.0);
    // The logarithm takes the ideal-gas pressure R T / v, not the real one, as the residual terms
    // carry the difference. Doubling v at fixed T adds ln 2 = 0.693 here.
    const double ideal = CO2_IdealS(tau) - std::log(CO2_R_GAS * T / v * 1e6 / CO2_P_SREF);
    return 1000.0 * CO2_R_MOLAR * (ideal + A0 - Aw + tau * dAt);
}

double CO2_Cvm_vT(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double omega = CO2_V_RED_CAL / v;
    // The difference runs opposite to the one in CO2_Um_vT, because differentiating tau by T
    // brings in a minus sign.
    const double dAtt = CO2_ResA_tt(tau, 0.0) - CO2_ResA_tt(tau, omega);
    return 1000.0 * CO2_R_MOLAR * (CO2_IdealCv(tau) - 1.0 + tau * tau * dAtt);
}

double CO2_Cpm_vT(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double omega = CO2_V_RED_CAL / v;
    // Undoes the scaling of CO2_Cvm_vT to get cv/R, so it can be added to the dimensionless term
    // below.
    const double cv = CO2_Cvm_vT(v, T) * 0.001 / CO2_R_MOLAR;
    const double S = CO2_ResS(tau, omega);
    const double Sw = CO2_ResS_w(tau, omega);
    const double St = CO2_ResS_t(tau, omega);
    const double X = 1.0 + omega * S - omega * tau * St;
    // For an ideal gas X and the denominator are both 1, giving cp = cv + R. The term grows
    // without bound as the isotherm flattens and the denominator nears zero.
    return 1000.0 * CO2_R_MOLAR * (cv + X * X / (1.0 + 2.0 * omega * S + omega * omega * Sw));
}

double CO2_d2Pdv2(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH / v;
    const double S = CO2_ResS(tau, w);
    const double Sw = CO2_ResS_w(tau, w);
    const double Sww = CO2_ResS_ww(tau, w);
    // Each volume derivative uses d(omega)/dv = -omega / v, which produces the integer weights.
    // 1e12 is 1e6 for Pa times 1e3 squared for per m3/kg.
    return CO2_R_GAS * T / (v * v * v) * (2.0 + 6.0 * w * S + 6.0 * w * w * Sw + w * w * w * Sww) * 1e12;
}

// Third volume derivative of the pressure, Pa per (m3/kg)^3, that is the
// volume derivative of CO2_d2Pdv2.
double CO2_d3Pdv3(double v, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH / v;
    const double S = CO2_ResS(tau, w);
    const double Sw = CO2_ResS_w(tau, w);
    const double Sww = CO2_ResS_ww(tau, w);
    const double Swww = CO2_ResS_www(tau, w);
    const double v4 = v * v * v * v;
    return -CO2_R_GAS * T / v4 *
           (6.0 + 24.0 * w * S + 36.0 * w * w * Sw + 12.0 * w * w * w * Sww + w * w * w * w * Swww) * 1e15;
}

double CO2_d2Pdw2_rhoT(double rho, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH * rho / 1000.0;
    // The bracket is the second omega-derivative of omega * (1 + omega * S). The ideal-gas part is
    // linear in density and drops out.
    return CO2_R_GAS * T *
           (2.0 * CO2_ResS(tau, w) + 4.0 * w * CO2_ResS_w(tau, w) + w * w * CO2_ResS_ww(tau, w)) * 1e6;
}

double CO2_d3Pdw3_rhoT(double rho, double T)
{
    const double tau = CO2_T_RED / T;
    const double w = CO2_V_RED_MECH * rho / 1000.0;
    // The bracket is the omega-derivative of the one in CO2_d2Pdw2_rhoT: 2 + 4 gives the first 6
    // and 4 + 2 the second.
    return CO2_R_GAS * T *
           (6.0 * CO2_ResS_w(tau, w) + 6.0 * w * CO2_ResS_ww(tau, w) + w * w * CO2_ResS_www(tau, w)) * 1e9;
}

double CO2_InvTPoly(double x)
{
    // x must not be zero, and there is no inverse-cube term. At x = 1 the result is just the sum
    // of the coefficients, about 0.26996.
    return 0.0055934 / x + 6.1757e-05 / (x * x) + 0.2643 / (x * x * x * x);
}
