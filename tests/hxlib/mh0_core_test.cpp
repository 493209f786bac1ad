// MH0 module core: record selection, accessors, the argument range check and
// the two root finders.
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "mh0_support.h"

using Mh0Core = Mh0Fixture;

TEST_F(Mh0Core, SelectionMakesTheRecordCurrentOrFailsWithStatus6)
{
    EXPECT_EQ(SelectMH0Const(kMh0R22), 0);
    ASSERT_NE(mh0Cur, nullptr);
    EXPECT_STREQ(mh0Cur->name, "R22");

    ErrorReset();
    EXPECT_EQ(SelectMH0Const(9), 6);  // R50 belongs to another model
    EXPECT_STREQ(mh0Cur->name, "None");

    // A row of this model whose coefficients are not there yet refuses
    // itself, and its routines answer "not available" instead of numbers.
    ErrorReset();
    EXPECT_EQ(SelectMH0Const(13), 6);
    EXPECT_STREQ(mh0Cur->name, "R123a");
    ErrorReset();
    EXPECT_EQ(Psat_MH0(0.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(Tcrit_MH0(), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Mh0Core, NoRecordSelectedIsNotAvailableRatherThanACrash)
{
    MH0UseRecord(nullptr);
    EXPECT_EQ(Hgas_MH0(20.0, 1e5), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    MinMax_MH0(&a, &b, &c, &d, &e, &f, &g);
    EXPECT_EQ(b, -1.0);
}

TEST_F(Mh0Core, AccessorsConvertTheRecordsUnits)
{
    select(kMh0R22);
    EXPECT_DOUBLE_EQ(Pcrit_MH0(), 4990000.0);
    EXPECT_DOUBLE_EQ(Tcrit_MH0(), 369.35 - 273.15);
    EXPECT_DOUBLE_EQ(Vcrit_MH0(), 0.0019493);
    EXPECT_DOUBLE_EQ(Molw_MH0(), 8314.3 / 96.1377);
    EXPECT_NEAR(DVTliqmin_MH0(), -20.15, 1e-12);   // fit limits in K
    EXPECT_NEAR(DVTliqmax_MH0(), 39.85, 1e-12);
    EXPECT_DOUBLE_EQ(TCTgasmax_MH0(), 50.0);
    double tmin, tmax1, tmax2, vmin, vmax, pmin, pmax;
    MinMax_MH0(&tmin, &tmax1, &tmax2, &vmin, &vmax, &pmin, &pmax);
    EXPECT_EQ(tmin, -80.0);
    EXPECT_EQ(tmax1, 90.0);
    EXPECT_EQ(tmax2, 290.0);
    EXPECT_EQ(vmin, 0.0033);
    EXPECT_EQ(vmax, 6.0);
    EXPECT_EQ(pmin, 10452.8);
    EXPECT_EQ(pmax, 4441550.0);

    select(kMh0R717);
    EXPECT_DOUBLE_EQ(Pcrit_MH0(), 112.98e5);
    EXPECT_NEAR(Tcrit_MH0(), 132.4, 1e-9);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Core, RangeCheckStatuses)
{
    struct {
        int check, pno;
        double val, lo, hi;
        int expected;
    } cases[] = {
        {0, 1, -100, 0, 10, 0},     // checking off accepts anything
        {0, 1, 3, 5.0, 5.000001, 0},
        {1, 1, 0, 0, 10, 0},        // the limits themselves are in range
        {1, 1, 10, 0, 10, 0},
        {1, 1, 3, 5.0, 5.000001, 1},  // empty range
        {1, 1, -1, 0, 10, 10},
        {1, 1, 11, 0, 10, 11},
        {1, 2, -1, 0, 10, 20},
        {1, 2, 11, 0, 10, 21},
        {1, 3, -1, 0, 10, 30},
        {1, 3, 11, 0, 10, 31},
    };
    for (const auto& c : cases) {
        hxlibInputCheck = c.check;
        hxlibStatus = 0;
        EXPECT_EQ(Check_Range_MH0("f", c.pno, c.val, c.lo, c.hi), c.expected) << c.pno << " " << c.val;
        EXPECT_EQ(hxlibStatus, c.expected);
    }
}

TEST_F(Mh0Core, RoutinesCheckTheirOwnMargins)
{
    select(kMh0R22);
    const MH0ConstRecord& r = *mh0Cur;
    struct {
        double value;
        int expected;
    } tsat[] = {{r.psatmin - 5000, 0}, {r.psatmin - 10001, 10}, {r.psatmax + 25001, 11}};
    for (const auto& c : tsat) {
        hxlibStatus = 0;
        const double t = Tsat_MH0(c.value);
        if (c.expected != 0) {
            EXPECT_EQ(t, -1.0);
            EXPECT_EQ(hxlibStatus, c.expected);
        } else {
            EXPECT_NE(t, -1.0);  // Tsat_MH0's own check lets it through
        }
    }
    hxlibStatus = 0;
    Pgas_MH0(r.tsatmax + 201, 1.0);
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_EQ(Psat_MH0(r.tsatmax + 1.5), -1.0);
    EXPECT_EQ(hxlibStatus, 11);
    hxlibStatus = 0;
    Pgas_MH0(20, r.vmin - 0.00005);
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_EQ(HgasV_MH0(20, r.vmin - 0.00005), -1.0);
    EXPECT_EQ(hxlibStatus, 20);
    hxlibStatus = 0;
    EXPECT_EQ(SgasV_MH0(20, r.vmax + 0.01), -1.0);
    EXPECT_EQ(hxlibStatus, 21);
}

TEST_F(Mh0Core, GasVolumeAndSaturationTemperatureInvertTheirEquations)
{
    for (int id : {kMh0R717, kMh0R22}) {
        select(id);
        for (double t : {-40.0, 0.0, 40.0}) {
            const double p = Psat_MH0(t);
            EXPECT_NEAR(Tsat_MH0(p), t, 0.01) << record(id).name;
            const double v = Vgas_MH0(t + 30.0, p);
            EXPECT_LT(std::fabs(Pgas_MH0(t + 30.0, v) - p), 1.0) << record(id).name;
            EXPECT_EQ(hxlibStatus, 0);
        }
    }
}

// The line calculation asks the saturation state of a pressure many times;
// the module keeps its answers for the library's records. A kept answer is
// bit for bit the computed one: the same record as a trial copy (whose
// answers are never kept) is the computation to compare with.
TEST_F(Mh0Core, KeptAnswersAreTheComputedOnes)
{
    for (int id : {kMh0R717, kMh0R22}) {
        const MH0ConstRecord trial = record(id);
        const MH0ConstRecord& r = record(id);
        // More states than places, asked twice in opposite orders.
        std::vector<double> ts, ps;
        for (int i = 0; i < 90; ++i) {
            ts.push_back(r.tsatmin + 2.0 + (r.tsatmax - r.tsatmin - 4.0) * i / 89.0);
            ps.push_back(r.psatmin + 1000.0 + (r.psatmax - r.psatmin - 2000.0) * i / 89.0);
        }
        // The answers by state, whatever the order they were asked in; the
        // gas volume of one temperature at two pressures.
        auto answers = [&](bool backwards) {
            std::vector<std::array<double, 5>> a(90);
            for (int k = 0; k < 90; ++k) {
                const int i = backwards ? 89 - k : k;
                a[i] = {Tsat_MH0(ps[i]), Hsatgas_MH0(ts[i]), DHlqgs_MH0(ts[i]),
                        Vgas_MH0(ts[i] + 20.0, ps[i / 2]), Vgas_MH0(ts[i] + 20.0, 0.5 * ps[i / 2])};
            }
            return a;
        };
        MH0UseRecord(&trial);
        const auto computed = answers(false);
        select(id);
        EXPECT_EQ(answers(false), computed) << r.name;
        EXPECT_EQ(answers(true), computed) << r.name;
        EXPECT_EQ(answers(false), computed) << r.name;
        EXPECT_EQ(hxlibStatus, 0);
    }
}

TEST_F(Mh0Core, AnswersAreKeptOnlyWhereTheQuestionIsTheSame)
{
    select(kMh0R717);
    const MH0ConstRecord& r = record(kMh0R717);
    const double below = r.tsatmin - 1.5;  // outside the range Hsatgas_MH0 checks

    // Without the range check the temperature has an answer; with it the
    // same temperature is refused every time.
    hxlibInputCheck = 0;
    const double unchecked = Hsatgas_MH0(below);
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_TRUE(std::isfinite(unchecked));
    hxlibInputCheck = 1;
    for (int i = 0; i < 2; ++i) {
        hxlibStatus = 0;
        EXPECT_EQ(Hsatgas_MH0(below), -1.0);
        EXPECT_EQ(hxlibStatus, 10);
    }
    hxlibInputCheck = 0;
    hxlibStatus = 0;
    EXPECT_EQ(Hsatgas_MH0(below), unchecked);
    hxlibInputCheck = 1;

    // A kept answer leaves the status word as the computation would: alone.
    const double p = 0.5 * (r.psatmin + r.psatmax);
    const double t = Tsat_MH0(p);
    hxlibStatus = 21;
    EXPECT_EQ(Tsat_MH0(p), t);
    EXPECT_EQ(hxlibStatus, 21);

    // Another record answers for itself.
    select(kMh0R22);
    EXPECT_NE(Tsat_MH0(p), t);

    // A trial record is computed with the coefficients it has now.
    MH0ConstRecord trial = record(kMh0R717);
    MH0UseRecord(&trial);
    hxlibStatus = 0;
    EXPECT_EQ(Tsat_MH0(p), t);
    trial.vp[0] *= 1.001;
    EXPECT_NE(Tsat_MH0(p), t);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Core, SolveFindsARootAndClearsTrialStatuses)
{
    select(kMh0R717);
    const double h = Hliq_MH0(10.0);
    hxlibStatus = 10;  // as a rejected trial point would leave it
    const double t = Solve_MH0("TliqH", 2, 0.01, -80.0, 125.0, h, 0.0);
    EXPECT_NEAR(t, 10.0, 0.02);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Core, SolveWithoutARootReportsFailure)
{
    select(kMh0R717);
    // An enthalpy no saturated liquid reaches in the bracket.
    hxlibStatus = 0;
    Solve_MH0("TliqH", 2, 0.01, -80.0, 125.0, 1e8, 0.0);
    EXPECT_NE(hxlibStatus, 0);
    // A usable bracket finds the gas temperature of a volume.
    select(kMh0R22);
    const double v = Vgas_MH0(20.0, 1e5);
    EXPECT_NEAR(Solve_MH0("TgasV", 1, 0.01, 0.0, 100.0, v, 1e5), 20.0, 0.05);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh0Core, SolveStateAtItsCapReportsFailure)
{
    // With a negative tolerance only a residual of exactly 0 ends the steps
    // early; whether the steps hit one depends on the coefficients, so of a
    // few saturation temperatures at least one must run to the cap.
    select(kMh0R22);
    int capped = 0;
    for (double t : {0.0, 10.0, 20.0, 25.0, 30.0}) {
        const double s = Ssatgas_MH0(t);
        double x = 0.0;
        hxlibStatus = 0;
        testing::internal::CaptureStdout();
        SolveState_MH0(2, &x, -1.0, -70.0, 80.0, 1, s, 0.0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(x, t, 0.05) << t;  // the root, or the last interpolated point
        if (out.empty()) continue;
        ++capped;
        EXPECT_EQ(out.rfind("Ingen konvergens i solve etter 201 iterasjoner\n", 0), 0u) << t;
        EXPECT_EQ(hxlibStatus, 1) << t;
    }
    EXPECT_GT(capped, 0);
}

TEST_F(Mh0Core, SolveStateReportsABracketWithoutSignChange)
{
    select(kMh0R22);
    double x = 99.0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(SolveState_MH0(2, &x, 0.01, -70.0, 80.0, 1, 1e9, 0.0), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(x, 0.0);
    EXPECT_NE(hxlibStatus, 0);
    EXPECT_EQ(out.rfind("Ingen losning i omradet \n", 0), 0u);
    EXPECT_NE(out.find("Nedre grense  x :"), std::string::npos);
    EXPECT_NE(out.find("Tre. sis. ver x :"), std::string::npos);

    // with a root: the saturation temperature of a saturated-vapour entropy
    hxlibStatus = 0;
    const double s = Ssatgas_MH0(25.0);
    testing::internal::CaptureStdout();
    SolveState_MH0(2, &x, 0.01, -70.0, 80.0, 1, s, 0.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(x, 25.0, 0.02);
}
