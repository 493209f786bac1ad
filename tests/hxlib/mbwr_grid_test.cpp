// The MBWR rows over a grid of saturation, two-phase and any-phase states.
// data/mbwr_grid.txt holds the answers of the iterations with nothing kept
// (MBWRSetKeeping(false)): each question worked out afresh from the plain
// start estimates, with its status and every line the mixture package
// printed. VELOMAR_UPDATE_GOLDEN=1 records the grid afresh (the questions'
// arguments chained from the answers, as a calculation chains them); the
// first test below checks that recording it again changes nothing.
//
// With the keeping on, each question must get the recorded answer, status
// and printed lines bit for bit, whatever was asked before: in the recorded
// order, in a shuffled order and each right after an unrelated call. A kept
// answer is the iteration's own answer to the same question, and what the
// package keeps are exact functions of its inputs, so that nothing kept may
// move a number by any amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "hxlib.h"
#include "hxlib_core.h"
#include "mbwr/mbwr.h"

namespace {

const std::string kGridFile = std::string(VELOMAR_TEST_DATA_DIR) + "/mbwr_grid.txt";

const char* const kRows[] = {"R50", "R170", "R290", "R600", "R600a", "R728", "R1270", "HK1", "HK2", "HK3", "HK0"};

// The functions of the grid: no argument, one or two.
struct Function {
    int args;
    double (*one)(double);
    double (*two)(double, double);
};

const std::map<std::string, Function>& functions()
{
    static const std::map<std::string, Function> f = {
        {"Tsatmin", {0, nullptr, nullptr}},         {"Tsatmax", {0, nullptr, nullptr}},
        {"Psatmin", {0, nullptr, nullptr}},         {"PsatliqT", {1, R_PsatliqT, nullptr}},
        {"PsatgasT", {1, R_PsatgasT, nullptr}},     {"TsatliqP", {1, R_TsatliqP, nullptr}},
        {"TsatgasP", {1, R_TsatgasP, nullptr}},     {"HsatliqT", {1, R_HsatliqT, nullptr}},
        {"HsatgasT", {1, R_HsatgasT, nullptr}},     {"SsatgasT", {1, R_SsatgasT, nullptr}},
        {"VsatgasT", {1, R_VsatgasT, nullptr}},     {"HsatliqP", {1, R_HsatliqP, nullptr}},
        {"HlqgsTX", {2, nullptr, R_HlqgsTX}},       {"XlqgsTH", {2, nullptr, R_XlqgsTH}},
        {"TxHP", {2, nullptr, R_TxHP}},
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
    return buf + a.printed;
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

// Calls one function, with what it printed and the status it left.
Answer ask(const std::string& row, const std::string& call, double a1 = 0.0, double a2 = 0.0)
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
std::vector<Answer> record()
{
    std::vector<Answer> out;
    for (const char* row : kRows) {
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

std::vector<Answer> recorded()
{
    std::vector<Answer> want;
    std::ifstream file(kGridFile);
    EXPECT_TRUE(file) << kGridFile;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        want.emplace_back();
        EXPECT_TRUE(parse(line, want.back())) << line;
    }
    return want;
}

class MbwrGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        hxlibResetState();
        MBWRSetKeeping(true);
        R_SetInputCheck(1);
        R_SetTunit("C");
        R_SetPunit("Pa");
        R_SetHunit("J/kg");
        R_SetSunit("J/kgK");
        R_SetVunit("m3/kg");
        want_ = recorded();
        ASSERT_GT(want_.size(), 2000u);
    }
    void TearDown() override
    {
        MBWRSetKeeping(true);
        hxlibResetState();
    }

    // Asks the recorded question k, selecting its row unless it is the one
    // asked last, and compares the answer with the recorded one (its value
    // to the last of 17 digits).
    void check(std::size_t k)
    {
        const Answer& w = want_[k];
        if (w.row != current_) {
            ASSERT_EQ(selectRow(w.row), 0) << w.row;
            current_ = w.row;
        }
        EXPECT_EQ(format(ask(w.row, w.call, w.a1, w.a2)), format(w)) << "answer " << k;
    }

    // A call that has nothing to do with the question after it: the bubble
    // pressure at -138 degC of the same fluid, or a state of another fluid.
    void unrelated(std::size_t k)
    {
        if (k % 2 == 0) {
            ask(current_, "PsatliqT", -138.0);
            return;
        }
        const std::size_t n = std::size(kRows);
        const std::size_t at = std::find(kRows, kRows + n, current_) - kRows;
        const std::string other = kRows[(at + 1 + k % (n - 1)) % n];
        ASSERT_EQ(selectRow(other), 0);
        current_ = other;
        ask(other, "TxHP", 250000.0, 200000.0);
    }

    std::vector<Answer> want_;
    std::string current_;
};

}  // namespace

// The recorded grid is what the iterations with nothing kept answer: asking
// it again gives every value, status and printed line bit for bit.
TEST_F(MbwrGrid, RecordIsWhatTheIterationsAnswerWithNothingKept)
{
    MBWRSetKeeping(false);
    const std::vector<Answer> got = record();
    if (const char* update = std::getenv("VELOMAR_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream file(kGridFile);
        file << "# row\tcall\targ1\targ2\tvalue\tstatus\tprinted (units degC, Pa, J/kg, J/kgK, m3/kg)\n";
        for (const Answer& a : got) file << format(a) << "\n";
        GTEST_SKIP() << "recorded " << kGridFile;
    }
    ASSERT_EQ(got.size(), want_.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(format(got[k]), format(want_[k])) << "answer " << k;
}

TEST_F(MbwrGrid, KeptAnswersInTheRecordedOrder)
{
    for (std::size_t k = 0; k < want_.size(); ++k) check(k);
}

// The questions of every row in one shuffled order, so that one fluid's kept
// answers meet another fluid's questions and questions of its own in any order.
TEST_F(MbwrGrid, KeptAnswersInAShuffledOrder)
{
    std::mt19937 random(20261218);
    std::vector<std::size_t> order(want_.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Fisher and Yates' shuffle, with mt19937's numbers (fixed by the
    // standard), so that the order is the same everywhere.
    for (std::size_t k = order.size() - 1; k > 0; --k) std::swap(order[k], order[random() % (k + 1)]);
    for (std::size_t k : order) check(k);
}

TEST_F(MbwrGrid, KeptAnswersEachAfterAnUnrelatedCall)
{
    for (std::size_t k = 0; k < want_.size(); ++k) {
        if (want_[k].row != current_) {
            ASSERT_EQ(selectRow(want_[k].row), 0);
            current_ = want_[k].row;
        }
        unrelated(k);
        check(k);
    }
}
