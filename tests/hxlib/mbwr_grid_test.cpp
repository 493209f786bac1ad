// The MBWR rows over a grid of saturation and two-phase states, against the
// answers recorded in data/mbwr_grid.txt: every status and every message the
// mixture package printed must be the same, and every value must lie within
// the tolerance of the iteration that finds it. The recorded answers are those
// of the package's original iterations (each from its plain start estimate);
// work on the package's speed must not move them further.
//
// The arguments are chained from the answers (each pressure asked is the
// bubble pressure just found), as a calculation chains them, so that a kept
// bubble or dew point answers where it answered when the grid was recorded.
// VELOMAR_UPDATE_GOLDEN=1 records the grid afresh; VELOMAR_GRID_EXACT=1
// allows no move at all (for work that must leave every bit as it was).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hxlib.h"
#include "hxlib_core.h"

namespace {

const std::string kGridFile = std::string(VELOMAR_TEST_DATA_DIR) + "/mbwr_grid.txt";

// How a value may move: the bubble and dew iterations stop at a relative
// pressure step of 1e-5 and a temperature step of 1e-3 K, so two answers to
// the same question, each within that of the solution, lie within twice it.
// Enthalpies, entropies and volumes are taken at such a point.
enum Kind { kPressure, kTemperature, kDerived };

struct Function {
    Kind kind;
    int args;
    double (*one)(double);
    double (*two)(double, double);
};

const std::map<std::string, Function>& functions()
{
    static const std::map<std::string, Function> f = {
        {"Tsatmin", {kTemperature, 0, nullptr, nullptr}},
        {"Tsatmax", {kTemperature, 0, nullptr, nullptr}},
        {"Psatmin", {kPressure, 0, nullptr, nullptr}},
        {"PsatliqT", {kPressure, 1, R_PsatliqT, nullptr}},
        {"PsatgasT", {kPressure, 1, R_PsatgasT, nullptr}},
        {"TsatliqP", {kTemperature, 1, R_TsatliqP, nullptr}},
        {"TsatgasP", {kTemperature, 1, R_TsatgasP, nullptr}},
        {"HsatliqT", {kDerived, 1, R_HsatliqT, nullptr}},
        {"HsatgasT", {kDerived, 1, R_HsatgasT, nullptr}},
        {"SsatgasT", {kDerived, 1, R_SsatgasT, nullptr}},
        {"VsatgasT", {kDerived, 1, R_VsatgasT, nullptr}},
        {"HsatliqP", {kDerived, 1, R_HsatliqP, nullptr}},
        {"HlqgsTX", {kDerived, 2, nullptr, R_HlqgsTX}},
        {"XlqgsTH", {kDerived, 2, nullptr, R_XlqgsTH}},
        {"TxHP", {kTemperature, 2, nullptr, R_TxHP}},
    };
    return f;
}

double callFunction(const std::string& name, double a1, double a2)
{
    if (name == "Tsatmin") return R_Tsatmin();
    if (name == "Tsatmax") return R_Tsatmax();
    if (name == "Psatmin") return R_Psatmin();
    const Function& f = functions().at(name);
    return f.args == 1 ? f.one(a1) : f.two(a1, a2);
}

// One answer of the grid: the row, the call and its arguments, the value,
// the status and what the package printed, with line ends as "\n".
struct Answer {
    std::string row, call;
    double a1 = 0.0, a2 = 0.0, value = 0.0;
    int status = 0;
    std::string printed;
};

std::string escape(const std::string& s)
{
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

std::string format(const Answer& a)
{
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s\t%s\t%.17g\t%.17g\t%.17g\t%d\t", a.row.c_str(), a.call.c_str(), a.a1, a.a2,
                  a.value, a.status);
    return buf + escape(a.printed);
}

bool parse(const std::string& line, Answer& a)
{
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        f.push_back(line.substr(start, tab - start));
    f.push_back(line.substr(start));
    if (f.size() != 7) return false;
    a.row = f[0];
    a.call = f[1];
    a.a1 = std::strtod(f[2].c_str(), nullptr);
    a.a2 = std::strtod(f[3].c_str(), nullptr);
    a.value = std::strtod(f[4].c_str(), nullptr);
    a.status = std::atoi(f[5].c_str());
    a.printed = f[6];
    return true;
}

// The user mixture of the grid: propane, n-butane and nitrogen, so that the
// nitrogen interaction parameters take part.
void defineUserMixture()
{
    hxlibMixture.count = 3;
    hxlibMixture.index[0] = R_lookupRefrig("R290");
    hxlibMixture.index[1] = R_lookupRefrig("R600");
    hxlibMixture.index[2] = R_lookupRefrig("R728");
    hxlibMixture.fraction[0] = 0.7;
    hxlibMixture.fraction[1] = 0.2;
    hxlibMixture.fraction[2] = 0.1;
}

int selectRow(const std::string& row)
{
    if (row == "HK0") defineUserMixture();
    return R_SelRefr(R_lookupRefrig(row.c_str()));
}

class MbwrGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SetTunit("C");
        R_SetPunit("Pa");
        R_SetHunit("J/kg");
        R_SetSunit("J/kgK");
        R_SetVunit("m3/kg");
    }
    void TearDown() override { hxlibResetState(); }

    // Calls one function, with what it printed and the status it left.
    static Answer ask(const std::string& row, const std::string& call, double a1 = 0.0, double a2 = 0.0)
    {
        Answer a;
        a.row = row;
        a.call = call;
        a.a1 = a1;
        a.a2 = a2;
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        a.value = callFunction(call, a1, a2);
        std::fflush(stdout);
        a.printed = escape(::testing::internal::GetCapturedStdout());
        a.status = R_Status();
        return a;
    }

    // The grid, its arguments chained from the answers.
    static std::vector<Answer> record()
    {
        const char* rows[] = {"R50", "R170", "R290", "R600", "R600a", "R728", "R1270", "HK1", "HK2", "HK3", "HK0"};
        std::vector<Answer> out;
        for (const char* row : rows) {
            EXPECT_EQ(selectRow(row), 0) << row;
            out.push_back(ask(row, "Tsatmin"));
            out.push_back(ask(row, "Tsatmax"));
            out.push_back(ask(row, "Psatmin"));
            const double lo = out[out.size() - 3].value, hi = out[out.size() - 2].value;
            std::vector<double> ts = {lo, lo + 0.5};
            for (int k = 0; k < 10; ++k) ts.push_back(lo + (hi - lo) * (0.05 + 0.1 * k));
            ts.push_back(hi - 0.5);
            ts.push_back(hi);
            for (double t : ts) {
                const Answer pl = ask(row, "PsatliqT", t);
                out.push_back(pl);
                out.push_back(ask(row, "PsatgasT", t));
                const Answer hl = ask(row, "HsatliqT", t), hg = ask(row, "HsatgasT", t);
                out.push_back(hl);
                out.push_back(hg);
                out.push_back(ask(row, "SsatgasT", t));
                out.push_back(ask(row, "VsatgasT", t));
                out.push_back(ask(row, "HlqgsTX", t, 0.3));
                out.push_back(ask(row, "XlqgsTH", t, 0.5 * (hl.value + hg.value)));
                const double p = pl.value;
                out.push_back(ask(row, "TsatliqP", p));
                out.push_back(ask(row, "TsatgasP", p));
                out.push_back(ask(row, "HsatliqP", p));
                // Wet, subcooled and superheated states at the bubble pressure.
                out.push_back(ask(row, "TxHP", 0.6 * hl.value + 0.4 * hg.value, p));
                out.push_back(ask(row, "TxHP", hl.value - 20000.0, p));
                out.push_back(ask(row, "TxHP", hg.value + 30000.0, p));
            }
        }
        return out;
    }
};

double tolerance(const Answer& a)
{
    switch (functions().at(a.call).kind) {
    case kPressure: return 2e-5 * std::fabs(a.value);
    case kTemperature: return 2e-3;
    default: return 2e-5 * std::fabs(a.value) + 1e-6;
    }
}

}  // namespace

TEST_F(MbwrGrid, AnswersStayWhereTheOriginalIterationsPutThem)
{
    const std::vector<Answer> got = record();
    if (const char* update = std::getenv("VELOMAR_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream file(kGridFile);
        file << "# row\tcall\targ1\targ2\tvalue\tstatus\tprinted (units degC, Pa, J/kg, J/kgK, m3/kg)\n";
        for (const Answer& a : got) file << format(a) << "\n";
        GTEST_SKIP() << "recorded " << kGridFile;
    }
    std::ifstream file(kGridFile);
    ASSERT_TRUE(file) << kGridFile;
    std::vector<Answer> want;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        want.emplace_back();
        ASSERT_TRUE(parse(line, want.back())) << line;
    }
    ASSERT_EQ(got.size(), want.size());
    double worstP = 0.0, worstT = 0.0, worstD = 0.0;
    for (std::size_t k = 0; k < got.size(); ++k) {
        const Answer &g = got[k], &w = want[k];
        ASSERT_EQ(g.row + " " + g.call, w.row + " " + w.call) << "answer " << k;
        const std::string where = format(w);
        EXPECT_EQ(g.status, w.status) << where;
        EXPECT_EQ(g.printed, w.printed) << where;
        if (w.status != 0) continue;  // the value of a failed call is fixed per function
        const double moved = std::fabs(g.value - w.value);
        EXPECT_LE(moved, std::getenv("VELOMAR_GRID_EXACT") ? 0.0 : tolerance(w)) << where << ": " << g.value;
        const double scale = std::max(std::fabs(w.value), 1e-300);
        switch (functions().at(w.call).kind) {
        case kPressure: worstP = std::max(worstP, moved / scale); break;
        case kTemperature: worstT = std::max(worstT, moved); break;
        default: worstD = std::max(worstD, moved / scale); break;
        }
    }
    EXPECT_GT(got.size(), 2000u);
    std::printf("[ grid ] %zu answers; largest moves: pressure %.2g (relative), temperature %.2g K, "
                "enthalpy, entropy, volume and quality %.2g (relative)\n",
                got.size(), worstP, worstT, worstD);
}
