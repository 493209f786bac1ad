// Mixture package: set-up and defaults, compositions, ideal-gas properties,
// component vapour pressures, the error print and the log file.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "mixture_support.h"

namespace {

using MixtureData = MixtureTest;

TEST_F(MixtureData, InitResetsSelectorsAndKeepsInteractionsAndOffsets)
{
    tpPkg.thermo = 5;
    tpPkg.psatcode = 1;
    tpPkg.rootmode = 3;
    tpPkg.checking = 0;
    tpPkg.substitute[1] = 1;
    tpPkg.nkij = 2;
    tpComp[C3].href = 123.0;
    TP_init(nullptr, TP_NC);
    EXPECT_EQ(tpPkg.first, 0);
    EXPECT_EQ(tpPkg.last, TP_NC - 1);
    EXPECT_EQ(tpPkg.thermo, 1);
    EXPECT_EQ(tpPkg.psatcode, 5);
    EXPECT_EQ(tpPkg.rootmode, 1);
    EXPECT_EQ(tpPkg.checking, 1);
    EXPECT_EQ(tpPkg.substitute[1], 0);
    EXPECT_EQ(tpPkg.nkij, 6);
    EXPECT_EQ(tpPkg.kij[2].j, C3);
    EXPECT_DOUBLE_EQ(tpPkg.kij[2].kij, 0.076);
    EXPECT_DOUBLE_EQ(tpComp[C3].href, 123.0);
    tpComp[C3].href = 0.0;

    // The active range follows the count, within the table.
    TP_init(nullptr, 2);
    EXPECT_EQ(tpPkg.last, 1);
    TP_init(nullptr, 12);
    EXPECT_EQ(tpPkg.last, TP_NC - 1);
    TP_init(nullptr, 0);
    EXPECT_EQ(tpPkg.last, 0);
    EXPECT_EQ(TP_setinteraction(6, 0, 1, 0.1), 1);
    EXPECT_EQ(TP_setinteraction(-1, 0, 1, 0.1), 1);
}

TEST_F(MixtureData, ErrorPrintsThreeLines)
{
    TP_error(4, "TP_dtemp", "Convergence not obtained");
    EXPECT_EQ(output(), "err = 4\nrout = TP_dtemp\nerrtext = Convergence not obtained\n");
}

TEST_F(MixtureData, NormScalesActiveFractions)
{
    struct Case {
        TPComp z;
        int result;
        TPComp expected;
    };
    const Case cases[] = {
        {{0.2, 0.2, 0, 0, 0, 0, 0}, 0, {0.5, 0.5, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 2, 0, 6, 0}, 0, {0, 0, 0, 0.25, 0, 0.75, 0}},
        // Nothing to scale: left as it was, and the caller is told.
        {{0, 0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0, 0}},
        {{0.1, -0.4, 0, 0, 0, 0, 0.2}, 1, {0.1, -0.4, 0, 0, 0, 0, 0.2}},
    };
    for (const Case& c : cases) {
        TPComp z;
        std::copy(std::begin(c.z), std::end(c.z), z);
        EXPECT_EQ(TP_norm(z), c.result);
        for (int i = 0; i < TP_NC; ++i) EXPECT_DOUBLE_EQ(z[i], c.expected[i]) << i;
    }
    // Entries outside the active range are neither read nor written.
    TP_init(nullptr, 2);
    TPComp z = {1, 3, 9, 9, 9, 9, 9};
    EXPECT_EQ(TP_norm(z), 0);
    EXPECT_DOUBLE_EQ(z[0], 0.25);
    EXPECT_DOUBLE_EQ(z[1], 0.75);
    EXPECT_DOUBLE_EQ(z[6], 9.0);
}

TEST_F(MixtureData, MolarMassOfMixture)
{
    const TPComp z = {0, 0, 0, 0.5, 0, 0.5, 0};
    EXPECT_NEAR(TP_molw(z), 0.5 * 44.097 + 0.5 * 58.124, 1e-12);
    const TPComp air = {0.79, 0, 0, 0, 0, 0, 0.21};  // any fractions, summed as given
    EXPECT_NEAR(TP_molw(air), 0.79 * 28.013 + 0.21 * 42.081, 1e-12);
}

// Ideal-gas heat capacities at 298.15 K, J/(mol K), from the thermochemical
// tables (JANAF for nitrogen, TRC for the hydrocarbons). The polynomials
// were fitted over a wide range and agree within 1.5 % (the butanes lie about
// 1 % high).
TEST_F(MixtureData, IdealGasHeatCapacityAgainstTables)
{
    const struct {
        int i;
        double cp;
    } rows[] = {{N2, 29.124}, {C1, 35.69}, {C2, 52.49}, {C3, 73.60},
                {NC4, 98.49}, {IC4, 96.65}, {PRLN, 64.32}};
    for (const auto& r : rows)
        EXPECT_NEAR(rel(TP_cpid(298.15, r.i) / 1000.0, r.cp), 0.0, 0.015) << tpComp[r.i].code;
}

TEST_F(MixtureData, IdealGasEnthalpyAndEntropyFollowHeatCapacity)
{
    for (int i = 0; i < TP_NC; ++i) {
        // dh/dT = cp by central difference.
        const double T = 300.0, h = 0.01;
        EXPECT_NEAR(rel((TP_hid(T + h, i) - TP_hid(T - h, i)) / (2 * h), TP_cpid(T, i)), 0.0, 1e-8);
        // s(T2) - s(T1) = integral of cp/T dT (Simpson, 200 intervals).
        const double T1 = 250.0, T2 = 400.0;
        const int n = 200;
        double integral = 0.0;
        for (int k = 0; k <= n; ++k) {
            const double t = T1 + (T2 - T1) * k / n;
            const double wgt = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
            integral += wgt * TP_cpid(t, i) / t;
        }
        integral *= (T2 - T1) / n / 3.0;
        EXPECT_NEAR(rel(TP_sid(T2, 1e5, i) - TP_sid(T1, 1e5, i), integral), 0.0, 1e-9);
        // Halving the pressure adds R ln 2.
        EXPECT_NEAR(TP_sid(T, 5e4, i) - TP_sid(T, 1e5, i), TP_R * std::log(2.0), 1e-9);
    }
}

TEST_F(MixtureData, IdealGasMixtureFunctions)
{
    const TPComp z = {0.2, 0, 0, 0.5, 0, 0.3, 0};
    const double T = 280.0, p = 3e5;
    TPOut h;
    for (double& v : h) v = -7.0;
    TP_hidmix(T, z, h, 0, 0, 0);
    EXPECT_NEAR(h[0], 0.2 * TP_hid(T, N2) + 0.5 * TP_hid(T, C3) + 0.3 * TP_hid(T, IC4), 1e-6);
    EXPECT_EQ(h[1], -7.0);  // not requested, not written
    EXPECT_EQ(h[3], -7.0);
    TP_hidmix(T, z, h, 1, 1, 1);
    EXPECT_NEAR(h[1], TP_cpidmix(T, z), 1e-9);
    EXPECT_EQ(h[2], 0.0);
    EXPECT_DOUBLE_EQ(h[3 + C3], TP_hid(T, C3));

    // Ideal mixing entropy -R sum z ln z; an absent component adds nothing.
    TPOut s;
    TP_sidmix(T, p, z, s, 1, 1, 1);
    const double mixing = -TP_R * (0.2 * std::log(0.2) + 0.5 * std::log(0.5) + 0.3 * std::log(0.3));
    EXPECT_NEAR(s[0], 0.2 * TP_sid(T, p, N2) + 0.5 * TP_sid(T, p, C3) + 0.3 * TP_sid(T, p, IC4) +
                          mixing, 1e-6);
    EXPECT_TRUE(std::isfinite(s[0]));
    EXPECT_NEAR(s[1], TP_cpidmix(T, z) / T, 1e-12);
    EXPECT_NEAR(s[2], -TP_R / p, 1e-15);
    EXPECT_NEAR(s[3 + C1], TP_sid(T, p, C1) - TP_R * std::log(1e-35), 1e-6);
}

// Normal boiling points (101325 Pa): NIST for nitrogen, methane and ethane,
// the reference tables for the others. The Antoine constants give them
// within 1.5 %.
TEST_F(MixtureData, AntoineVapourPressureAtNormalBoilingPoints)
{
    tpPkg.psatcode = 1;
    const struct {
        int i;
        double Tb;
    } rows[] = {{N2, 77.355}, {C1, 111.667}, {C2, 184.569}, {C3, 231.036},
                {NC4, 272.660}, {IC4, 261.401}, {PRLN, 225.531}};
    for (const auto& r : rows)
        EXPECT_NEAR(rel(TP_psat(r.i, r.Tb), 101325.0), 0.0, 0.015) << tpComp[r.i].code;
    EXPECT_EQ(output(), "");
}

TEST_F(MixtureData, CorrespondingStatesVapourPressure)
{
    // Propane from the reference tables: -40, 0 and 40 degC.
    EXPECT_NEAR(rel(TP_psat(C3, 233.15), 111121.2), 0.0, 0.02);
    EXPECT_NEAR(rel(TP_psat(C3, 273.15), 474457.5), 0.0, 0.01);
    EXPECT_NEAR(rel(TP_psat(C3, 313.15), 1369420.4), 0.0, 0.01);
    EXPECT_NEAR(rel(TP_psat(IC4, 273.15), 156956.0), 0.0, 0.02);
    // At the critical temperature both terms vanish: Pc.
    EXPECT_NEAR(TP_psat(C1, 190.555), 4598840.0, 1e-6);
    // Above it a pseudo vapour pressure above Pc.
    EXPECT_GT(TP_psat(C1, 250.0), 4598840.0 * 1.5);
}

TEST_F(MixtureData, VapourPressureMethodsOutsideTheAntoineRange)
{
    const std::string rangeError =
        mixErrorText(1, "TP_psat", "Temperature out of valid range for Antoine equation");
    const double T = 300.0;  // above propane's Antoine range
    const double antoine = 133.3224 * std::exp(15.726 - 1872.46 / (T - 25.16));
    const double simple = 4245500.0 * std::exp(5.42 * (1.0 - 369.8 / T));
    const struct {
        int method;
        double value;
        bool message;
    } rows[] = {{1, antoine, false}, {2, antoine, true}, {3, simple, true},
                {4, simple, false}, {6, 0.0, false}, {0, 0.0, false}};
    for (const auto& r : rows) {
        tpPkg.psatcode = r.method;
        EXPECT_NEAR(TP_psat(C3, T), r.value, 1e-6 * r.value) << r.method;
        EXPECT_EQ(output(), r.message ? rangeError : "") << r.method;
    }
    // Inside its range method 3 is Antoine; far below, the simple form stops at 1e-6 Pa.
    tpPkg.psatcode = 3;
    EXPECT_NEAR(TP_psat(C3, 231.036), 133.3224 * std::exp(15.726 - 1872.46 / (231.036 - 25.16)),
                1e-6);
    EXPECT_EQ(output(), "");
    tpPkg.psatcode = 4;
    EXPECT_EQ(TP_psat(C3, 10.0), 1e-6);

    // A hypothetical component is reported by the Antoine methods, which go on.
    tpComp[C3].hypothetical = 1;
    tpPkg.psatcode = 1;
    const double p = TP_psat(C3, 231.036);
    tpComp[C3].hypothetical = 0;
    EXPECT_GT(p, 1e5);
    EXPECT_EQ(output(), mixErrorText(10, "TP_psat",
                                     "This 'psatcode' can not be used for hypotetic components"));
}

TEST_F(MixtureData, RaoultKValues)
{
    TPComp K;
    TP_kideal(250.0, 2e5, K);
    for (int i = 0; i < TP_NC; ++i) EXPECT_DOUBLE_EQ(K[i], TP_psat(i, 250.0) / 2e5);
}

// The log "TPLOG" in a directory of its own.
class MixtureLog : public MixtureTest {
 protected:
    void SetUp() override
    {
        MixtureTest::SetUp();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        home_ = cwd;
        char dir[] = "/tmp/velomar_tplog_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        ASSERT_EQ(chdir(dir), 0);
    }
    void TearDown() override
    {
        TP_close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        if (chdir(home_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << home_;
        MixtureTest::TearDown();
    }
    static bool exists(const char* name) { return access(name, F_OK) == 0; }
    static std::string read(const char* name)
    {
        std::ifstream in(name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

 private:
    std::string home_, dir_;
};

TEST_F(MixtureLog, NoLogAtLevelZero)
{
    mixInitPackage();
    TP_hsref(3);
    TPComp x, y, z = {0, 0, 0, 0.5, 0, 0.5, 0};
    double p = 2e5;
    TP_budep(273.15, &p, x, y, z, 0.0);
    TP_zfac(273.15, 1e5, z, 3);  // an error path
    TP_close();
    EXPECT_FALSE(exists("TPLOG"));
}

TEST_F(MixtureLog, ReferenceStateLinesAtLevelOne)
{
    TP_setlog(1);
    TP_init(nullptr, TP_NC);
    ASSERT_EQ(TP_hsref(3), 0);
    TP_close();
    ASSERT_TRUE(exists("TPLOG"));
    const std::string log = read("TPLOG");
    EXPECT_NE(log.find("Supercritical component N2 pressure 100000.000000 Pa\n"), std::string::npos);
    EXPECT_NE(log.find("Boiling point component C3 pressure 4769"), std::string::npos) << log;
    EXPECT_NE(log.find("Reference is enthalpy 200000.0 J/kg and entropy 1000.0 J/kgK"
                       "                  at 273.1 K\n"),
              std::string::npos)
        << log;
    // Level 2 lines (entry traces) are not written at level 1.
    EXPECT_EQ(log.find("Enter "), std::string::npos);

    // A second initialisation at level 0 closes the log; the file is appended to, not replaced.
    TP_setlog(1);
    TP_init(nullptr, TP_NC);
    TP_hsref(3);
    TP_setlog(0);
    TP_init(nullptr, TP_NC);
    TP_hsref(3);
    const std::string twice = read("TPLOG");
    EXPECT_EQ(twice.size(), 2 * log.size());
}

// A decimal-comma locale: an installed one, or one compiled here from the
// system's locale sources.
const char* decimalCommaLocale(const std::string& dir)
{
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nb_NO.UTF-8"};
    for (const char* n : names)
        if (std::setlocale(LC_NUMERIC, n)) return n;
    if (access("/usr/share/i18n/locales/de_DE", R_OK) != 0) return nullptr;
    const std::string out = dir + "/de_DE.UTF-8";
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("localedef", "localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return nullptr;
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
}

TEST_F(MixtureLog, NumbersInTheCLocale)
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const char* name = decimalCommaLocale(cwd);
    if (!name) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");  // the locale is in force
    TP_setlog(1);
    TP_init(nullptr, TP_NC);
    TP_hsref(3);
    TP_close();
    TP_error(1, "TP_psat", "x");
    tpPrint("%f\n", 2.5);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(output(), "err = 1\nrout = TP_psat\nerrtext = x\n2.500000\n");
    const std::string log = read("TPLOG");
    EXPECT_NE(log.find("pressure 100000.000000 Pa"), std::string::npos) << log;
    EXPECT_EQ(log.find(','), std::string::npos);
}

}  // namespace
