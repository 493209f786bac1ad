// The MH1 and MH2 module cores: record selection, the range check, the
// Illinois search and the equation of state's volume iteration.
#include <cmath>
#include <string>

#include "mh12_support.h"

using namespace mh12;

namespace {

using Mh12Core = Mh12Fixture;

struct SelectCase {
    const char* module;
    int32_t (*select)(int32_t);
    const char* (*current)();
    int index;
    const char* name;
    int status;
};

const char* mh1Name()
{
    return mh1Cur != nullptr ? mh1Cur->name : "";
}
const char* mh2Name()
{
    return mh2Cur != nullptr ? mh2Cur->name : "";
}

}  // namespace

TEST_F(Mh12Core, SelectionOfRecords)
{
    // The rows of each model are selected; an index of another model gets
    // "None" (R407A's, R410A's data) with status 6.
    const SelectCase cases[] = {
        {"MH2", SelectMH2Const, mh2Name, kRowR407A, "R407A", 0}, {"MH2", SelectMH2Const, mh2Name, kRowR407B, "R407B", 0},
        {"MH2", SelectMH2Const, mh2Name, 0, "None", 0},          {"MH2", SelectMH2Const, mh2Name, 24, "None", 6},
        {"MH1", SelectMH1Const, mh1Name, kRowR410A, "R410A", 0}, {"MH1", SelectMH1Const, mh1Name, kRowR508B, "R508B", 0},
        {"MH1", SelectMH1Const, mh1Name, kRowR407A, "None", 6},
    };
    for (const SelectCase& c : cases) {
        ErrorReset();
        EXPECT_EQ(c.select(c.index), c.status) << c.module << " " << c.index;
        EXPECT_STREQ(c.current(), c.name) << c.module << " " << c.index;
    }
    // "None" answers with R410A's coefficients.
    ErrorReset();
    SelectMH1Const(kRowR410A);
    const double p = PsatliqT_MH1(273.15);
    ErrorReset();
    SelectMH1Const(kRowR407A);
    hxlibStatus = 0;
    EXPECT_EQ(PsatliqT_MH1(273.15), p);
    // "None" carries the data of the first refrigerant.
    EXPECT_EQ(mh2Records[0].tcrit, 355.9);
    EXPECT_EQ(mh1Records[0].pcrit, 4926.1);

    // A record without coefficients answers "not available" from every
    // routine.
    MH2ConstRecord bare = mh2Records[1];
    bare.supplied = false;
    MH2UseRecord(&bare);
    hxlibStatus = 0;
    EXPECT_EQ(TsatliqP_MH2(5.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(Tsatmin_MH2(), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Mh12Core, PendingErrorLeavesTheSelectionAlone)
{
    ErrorRaise(HXERR_UNIT);  // an error recorded, panic level 1
    EXPECT_EQ(SelectMH2Const(kRowR407B), hxlibStatus);
    EXPECT_EQ(mh2Cur, &mh2Fixture());
    EXPECT_EQ(SelectMH1Const(kRowR410A), hxlibStatus);
    EXPECT_EQ(mh1Cur, &mh1Fixture());
}

TEST_F(Mh12Core, NoRecordIsNotAvailableRatherThanACrash)
{
    MH1UseRecord(nullptr);
    MH2UseRecord(nullptr);
    EXPECT_EQ(HgasTP_MH1(300.0, 300.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(EosPTV_MH2(300.0, 0.05), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(TCgasChung_MH2(300.0, 5.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Mh12Core, RangeCheckStatuses)
{
    struct {
        int check, pno;
        double val, lo, hi;
        int expected;
    } cases[] = {
        {0, 1, -100, 0, 10, 0},        // checking off accepts anything
        {0, 2, 3, 5.0, 5.000001, 0},   // even an empty range
        {1, 1, 0, 0, 10, 0},           // the limits themselves are in range
        {1, 1, 10, 0, 10, 0},
        {1, 3, 3, 5.0, 5.000001, 1},   // empty range, whatever the position
        {1, 1, -1, 0, 10, 10},
        {1, 1, 11, 0, 10, 11},
        {1, 2, -1, 0, 10, 20},
        {1, 2, 11, 0, 10, 21},
        {1, 3, -1, 0, 10, 30},
        {1, 3, 11, 0, 10, 31},
    };
    for (auto check : {Check_Range_MH1, Check_Range_MH2}) {
        for (const auto& c : cases) {
            hxlibInputCheck = c.check;
            hxlibStatus = 0;
            EXPECT_EQ(check("f", c.pno, c.val, c.lo, c.hi), c.expected) << c.pno << " " << c.val;
            EXPECT_EQ(hxlibStatus, c.expected);
        }
    }
}

TEST_F(Mh12Core, SearchStopsAfterItsStepsAndSaysSo)
{
    // A residual that changes sign without a root (a step) and a bracket
    // that never counts as narrow: the two ends, then exactly the allowed
    // steps.
    for (int steps : {49, 499}) {
        int calls = 0;
        hxlibStatus = 0;
        const double x = mhfam::illinois(
            [&](double v) {
                ++calls;
                return v < 0.5 ? -1.0 : 1.0;
            },
            -1.0, 0.0, 1.0, steps);
        EXPECT_EQ(calls, steps + 2);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(hxlibStatus, 1);
    }
    // the modules' own searches: an enthalpy no saturated liquid reaches
    for (auto solve : {Solve_MH1, Solve_MH2}) {
        hxlibStatus = 0;
        EXPECT_EQ(solve("", 4, -1.0, 220.0, 320.0, 1e6, 0.0), 0.0);
        EXPECT_EQ(hxlibStatus, 1);
        hxlibStatus = 0;
        EXPECT_EQ(solve("", 13, 0.01, 220.0, 320.0, 0.0, 0.0), 0.0);  // no such residual
        EXPECT_EQ(hxlibStatus, 1);
    }
}

TEST_F(Mh12Core, SearchResultsAndTheirStatus)
{
    struct Module {
        const char* name;
        double (*solve)(const char*, int32_t, double, double, double, double, double);
        double (*hliq)(double);
    } modules[] = {{"MH1", Solve_MH1, HsatliqT_MH1}, {"MH2", Solve_MH2, HsatliqT_MH2}};
    for (const Module& m : modules) {
        const double h = m.hliq(250.0);
        // The lower end lies below the saturation range: its range failure
        // does not outlive a search that converged.
        hxlibStatus = 0;
        EXPECT_NEAR(m.solve("", 4, 0.01, 190.0, 320.0, h, 0.0), 250.0, 0.01) << m.name;
        EXPECT_EQ(hxlibStatus, 0) << m.name;
        // A status the caller had before the search stays.
        hxlibStatus = 21;
        EXPECT_NEAR(m.solve("", 4, 0.01, 220.0, 320.0, h, 0.0), 250.0, 0.01) << m.name;
        EXPECT_EQ(hxlibStatus, 21) << m.name;
        // Ends given the other way round search the same bracket.
        hxlibStatus = 0;
        EXPECT_NEAR(m.solve("", 4, 0.01, 320.0, 220.0, h, 0.0), 250.0, 0.01) << m.name;
        EXPECT_EQ(hxlibStatus, 0) << m.name;
        // A bracket with the root that is already narrower than the
        // tolerance ends the search at its first point.
        hxlibStatus = 0;
        const double first = m.solve("", 4, 200.0, 220.0, 320.0, h, 0.0);
        EXPECT_GT(first, 220.0) << m.name;
        EXPECT_LT(first, 320.0) << m.name;
        EXPECT_GT(std::fabs(m.hliq(first) - h), 1e-6) << m.name;
        EXPECT_EQ(hxlibStatus, 0) << m.name;
        // A bracket without the root that narrows below the tolerance is a
        // failure, not a temperature.
        hxlibStatus = 0;
        EXPECT_EQ(m.solve("", 4, 50.0, 260.0, 300.0, h, 0.0), 0.0) << m.name;
        EXPECT_EQ(hxlibStatus, 1) << m.name;
    }
}

TEST_F(Mh12Core, GasVolumeIteration)
{
    struct Case {
        const char* name;
        double (*volume)(double, double);
        double (*pressure)(double, double);
        double T, p;
        bool gas;
    } cases[] = {
        {"MH1", EosVTP_MH1, EosPTV_MH1, 300.0, 500.0, true},
        {"MH1", EosVTP_MH1, EosPTV_MH1, 400.0, 4000.0, true},
        {"MH2", EosVTP_MH2, EosPTV_MH2, 300.0, 5.0, true},
        {"MH2", EosVTP_MH2, EosPTV_MH2, 400.0, 40.0, true},
        // far inside the two-phase region the iteration finds no volume
        {"MH2", EosVTP_MH2, EosPTV_MH2, 250.0, 30.0, false},
        {"MH1", EosVTP_MH1, EosPTV_MH1, 220.0, 4000.0, false},
        // no pressure, no volume
        {"MH2", EosVTP_MH2, EosPTV_MH2, 300.0, 0.0, false},
        {"MH1", EosVTP_MH1, EosPTV_MH1, 300.0, -1.0, false},
    };
    for (const Case& c : cases) {
        hxlibStatus = 0;
        const double v = c.volume(c.T, c.p);
        EXPECT_TRUE(std::isfinite(v));
        if (c.gas) {
            EXPECT_LT(std::fabs(c.pressure(c.T, v) - c.p), 1e-10) << c.name << " " << c.T;
            EXPECT_EQ(hxlibStatus, 0) << c.name << " " << c.T;
        } else {
            EXPECT_EQ(hxlibStatus, 1) << c.name << " " << c.T << " " << c.p;
        }
    }
}

TEST_F(Mh12Core, HighestGasPressureIsTheHighestSaturationPressure)
{
    EXPECT_EQ(Pgasmax_MH1(), Psatmax_MH1());
    EXPECT_EQ(Pgasmax_MH1(), mh1Fixture().psatmax);
    EXPECT_EQ(Pgasmax_MH2(), Psatmax_MH2());
    EXPECT_EQ(Pgasmax_MH2(), mh2Fixture().psatmax);
}

TEST_F(Mh12Core, ResidualFunctionOfSimpleEquations)
{
    // G = ln v - ln(v - b) + sum F_i / (R T (i - 1) (v - b)^(i - 1)), by hand
    // for one term at a time; the logarithm vanishes with b.
    const double T = 300.0, v = 0.05;
    struct {
        double b, a2, a3;
        double expected;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.0},
        {0.001, 0.0, 0.0, std::log(0.05 / 0.049)},
        {0.0, -0.6, 0.0, -0.6 / (0.1 * T * v)},
        {0.0, 0.0, 0.002, 0.002 / (0.1 * T * 2 * v * v)},
    };
    for (const auto& c : cases) {
        MH1ConstRecord r1 = mh1Fixture();
        MH2ConstRecord r2 = mh2Fixture();
        for (int i = 0; i < 4; ++i) r1.eosA[i] = r1.eosB[i] = r1.eosC[i] = r2.eosA[i] = r2.eosB[i] = r2.eosC[i] = 0.0;
        r1.rgas = r2.rgas = 0.1;
        r1.eosb = r2.eosb = c.b;
        r1.eosA[0] = r2.eosA[0] = c.a2;
        r1.eosA[1] = r2.eosA[1] = c.a3;
        MH1UseRecord(&r1);
        MH2UseRecord(&r2);
        EXPECT_NEAR(ResGTV_MH1(T, v), c.expected, 1e-14) << c.b << " " << c.a2 << " " << c.a3;
        EXPECT_NEAR(ResGTV_MH2(T, v), c.expected, 1e-14) << c.b << " " << c.a2 << " " << c.a3;
    }
}
