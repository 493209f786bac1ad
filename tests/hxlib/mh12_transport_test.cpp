// Transport properties of the MH1 and MH2 modules: the saturated fits in
// their forms and units, the extrapolation options, the hand-over of MH1's
// vapour fits to the dense-gas correlations, and the gas viscosity and
// conductivity correlations of both modules against values worked by hand
// from the correlations' formulas (independently of this code) at one state
// in each branch, and as the R_ functions choose them by option.
#include <cmath>
#include <functional>
#include <string>

#include "mh12_support.h"

using namespace mh12;

namespace {

using Mh12Transport = Mh12Fixture;

}  // namespace

TEST_F(Mh12Transport, SaturatedFitsInTheirFormsAndUnits)
{
    // Values of the fixture's fits by hand at 0 degC (MH2's vapour viscosity
    // at 273.15 K); the form variants on copies of the records.
    MH1ConstRecord r1 = mh1Fixture();
    MH2ConstRecord r2 = mh2Fixture();
    MH1UseRecord(&r1);
    MH2UseRecord(&r2);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<double()> call;
        double expected;
    } cases[] = {
        {"TCsatliqT_MH1", [] {}, [] { return TCsatliqT_MH1(0.0); }, 0.1},
        {"DVsatliqT_MH1 N s/m2", [] {}, [] { return DVsatliqT_MH1(20.0); }, 0.001 * std::exp(-1.77 - 0.22)},
        {"STsatliqT_MH1 N/m", [] {}, [] { return STsatliqT_MH1(0.0); }, 0.0116},
        {"TCsatgasT_MH1", [] {}, [] { return TCsatgasT_MH1(0.0); }, 0.0095},
        {"DVsatgasT_MH1 form 1", [] {}, [] { return DVsatgasT_MH1(20.0); }, 1e-6 * (12.6 + 0.9)},
        {"DVsatgasT_MH1 form 0", [&] { r1.dvgas = MH1SatFit{0, -50, 60, 2, {2.53, 0.0}}; },
         [] { return DVsatgasT_MH1(0.0); }, 1.2553506136668228e-05},
        {"TCsatliqT_MH2", [] {}, [] { return TCsatliqT_MH2(0.0); }, 0.1},
        {"DVsatliqT_MH2 cP", [] {}, [] { return DVsatliqT_MH2(0.0); }, std::exp(-1.77)},
        {"STsatliqT_MH2 N/m", [] {}, [] { return STsatliqT_MH2(0.0); }, 0.0116},
        {"TCsatgasT_MH2 in K", [] {}, [] { return TCsatgasT_MH2(0.0); }, -0.0062 + 6e-5 * 273.15},
        {"DVsatgasT_MH2 form 1", [] {}, [] { return DVsatgasT_MH2(273.15); }, 0.001 * (-0.0002 + 4.5e-5 * 273.15)},
        {"DVsatgasT_MH2 form 0", [&] { r2.dvgas = MHSatFit{0, -50, 60, 2, {-4.5, 0.0003, 0, 0, 0}}; },
         [] { return DVsatgasT_MH2(273.15); }, 1.2057661644183484e-05},
        {"DVsatliqT_MH2 form 1", [&] { r2.dvliq = MHSatFit{1, -50, 60, 2, {0.9, -0.0027, 0, 0, 0}}; },
         [] { return DVsatliqT_MH2(0.0); }, 0.162495},
        // in y = (1 - Tmid/Tc)^(1/3) at the bubble pressure; the fixture's
        // mid line lies 1.5 K above its bubble line
        {"TCsatliqT_MH2 form 1", [&] { r2.tcliq.form = 1; }, [] { return TCsatliqT_MH2(0.0); },
         0.0997452004674036},
    };
    for (const Case& c : cases) {
        c.change();
        hxlibStatus = 0;
        EXPECT_NEAR(c.call(), c.expected, 1e-9 * std::fabs(c.expected)) << c.what;
        EXPECT_EQ(hxlibStatus, 0) << c.what;
    }
    // a form the module does not know has no value
    r1.stliq.form = 7;
    r2.tcgas.form = 2;
    hxlibStatus = 0;
    EXPECT_EQ(STsatliqT_MH1(0.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
    hxlibStatus = 0;
    EXPECT_EQ(TCsatgasT_MH2(0.0), -1.0);
    EXPECT_EQ(hxlibStatus, 1);
}

TEST_F(Mh12Transport, ExtrapolationOptionsOutsideTheFit)
{
    // tcliq = 0.1 - 4e-4 t - 2e-6 t^2 over -50 .. 60 degC, by hand: at 70
    // the value at 60 is 0.0688, the line through 58 and 59 gives 0.062464,
    // the fit itself 0.0622; at -60 the value at -50 is 0.115, the line
    // through -49 and -48 gives 0.117064, the fit 0.1168.
    struct {
        double t;
        int option;
        double expected;
        int status;
    } cases[] = {
        {70.0, HX_EXT_NONE, -1.0, 11},   {70.0, HX_EXT_LIMIT, 0.0688, 11},  {70.0, HX_EXT_EXTRA, 0.062464, 11},
        {70.0, HX_EXT_EXTEND, 0.0622, 11}, {-60.0, HX_EXT_NONE, -1.0, 10},  {-60.0, HX_EXT_LIMIT, 0.115, 10},
        {-60.0, HX_EXT_EXTRA, 0.117064, 10}, {-60.0, HX_EXT_EXTEND, 0.1168, 10},
    };
    for (auto fn : {TCsatliqT_MH1, TCsatliqT_MH2}) {
        for (const auto& c : cases) {
            hxlibExtOption = c.option;
            hxlibStatus = 0;
            EXPECT_NEAR(fn(c.t), c.expected, 1e-12) << c.t << " option " << c.option;
            EXPECT_EQ(hxlibStatus, c.status) << c.t << " option " << c.option;
        }
    }
    // with input checking off the fit is evaluated and nothing reported
    hxlibInputCheck = 0;
    hxlibStatus = 0;
    EXPECT_NEAR(TCsatliqT_MH2(70.0), 0.0622, 1e-12);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Transport, AFitWithoutCoefficientsOrRangeHasNoValue)
{
    MH1ConstRecord r1 = mh1Fixture();
    MH2ConstRecord r2 = mh2Fixture();
    r1.stliq.n = 0;
    r2.stliq.tmax = r2.stliq.tmin;
    MH1UseRecord(&r1);
    MH2UseRecord(&r2);
    for (int check : {1, 0})
        for (int option : {HX_EXT_NONE, HX_EXT_LIMIT, HX_EXT_EXTRA, HX_EXT_EXTEND})
            for (double t : {0.0, 70.0}) {
                hxlibInputCheck = check;
                hxlibExtOption = option;
                for (auto fn : {STsatliqT_MH1, STsatliqT_MH2}) {
                    hxlibStatus = 0;
                    EXPECT_EQ(fn(t), -1.0) << "option " << option << " t " << t;
                    EXPECT_EQ(hxlibStatus, 1) << "option " << option << " t " << t;
                }
            }
}

TEST_F(Mh12Transport, KelvinFitsAreCheckedInDegreesCelsius)
{
    // MH2's vapour viscosity and dilute-gas viscosity take kelvin; their
    // fits' ranges (-50 .. 60 and -50 .. 260 degC) are compared with T -
    // 273.15 and their limit values taken in kelvin.
    hxlibExtOption = HX_EXT_LIMIT;
    hxlibStatus = 0;
    EXPECT_NEAR(DVsatgasT_MH2(223.15), 0.001 * (-0.0002 + 4.5e-5 * 223.15), 1e-15);
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_NEAR(DVsatgasT_MH2(200.0), 0.001 * (-0.0002 + 4.5e-5 * 223.15), 1e-15);
    EXPECT_EQ(hxlibStatus, 10);
    hxlibStatus = 0;
    EXPECT_NEAR(DVgasDiluteT_MH2(600.0), -0.0002 + 4.5e-5 * 533.15, 1e-15);
    EXPECT_EQ(hxlibStatus, 11);
    hxlibStatus = 0;
    hxlibInputCheck = 0;
    EXPECT_NEAR(DVgasDiluteT_MH2(200.0), -0.0002 + 4.5e-5 * 200.0, 1e-15);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Transport, DenseGasValuesWhereARecordHasNoFit)
{
    MH1ConstRecord r1 = mh1Fixture();
    MH2ConstRecord r2 = mh2Fixture();
    r1.dvgas = MH1SatFit{-2, -100, 0, 5, {}};
    r1.tcgas = MH1SatFit{-3, 0, 0, 0, {}};
    r2.tcdil = MHSatFit{-1, -50, 260, 0, {0, 0, 0, 0, 0}};
    MH1UseRecord(&r1);
    MH2UseRecord(&r2);
    // MH1's vapour fits of form -2 and below: the dense-gas value at the dew
    // point, whatever the fit's range says.
    const double t = 65.0, T = t + kT0;
    const double p = PsatgasT_MH1(T);
    EXPECT_EQ(DVsatgasT_MH1(t), DVgasBruleStarling_MH1(T, p));
    EXPECT_EQ(TCsatgasT_MH1(t), TCgasElyHanleyTP_MH1(T, p));
    EXPECT_EQ(hxlibStatus, 0);
    // ... and the dew point's own temperature check
    EXPECT_EQ(DVsatgasT_MH1(-80.0), DVgasBruleStarling_MH1(193.15, -1.0));
    EXPECT_EQ(hxlibStatus, 10);
    // A discharge gas hotter than any saturated vapour (tsatmax 340 K) has
    // no dew point: the correlation answers for the dilute gas, at the
    // lowest pressure, with the range note 11. It lies near Lucas's
    // low-pressure viscosity, a correlation of its own.
    hxlibStatus = 0;
    const double hot = 80.0;
    const double dilute = DVgasBruleStarling_MH1(hot + kT0, r1.psatmin);
    EXPECT_EQ(hxlibStatus, 0);
    EXPECT_EQ(DVsatgasT_MH1(hot), dilute);
    EXPECT_EQ(hxlibStatus, 11);
    EXPECT_LT(rel(dilute, DVgasLowPres_MH1(hot + kT0)), 0.08);
    hxlibStatus = 0;
    EXPECT_EQ(TCsatgasT_MH1(hot), TCgasElyHanleyTP_MH1(hot + kT0, r1.psatmin));
    EXPECT_EQ(hxlibStatus, 11);
    // MH2's dilute conductivity of form -1 is Chung's dilute value.
    hxlibStatus = 0;
    EXPECT_EQ(TCgasDiluteT_MH2(300.0), TCgasDiluteChungT_MH2(300.0));
    EXPECT_EQ(hxlibStatus, 0);
    // MH1 has no dilute conductivity fit at all.
    EXPECT_EQ(TCgasDiluteT_MH1(300.0), TCgasDiluteChungT_MH1(300.0));
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Transport, WetRegionViscosityInNewtonSecondsPerSquareMetre)
{
    const double t = 0.0;
    EXPECT_NEAR(DVxTX_MH2(t, 0.0), std::exp(-1.77) / 1000.0, 1e-15);
    EXPECT_EQ(DVxTX_MH2(t, 1.0), DVsatgasT_MH2(t + kT0));
    EXPECT_NEAR(DVxTX_MH2(t, 0.5), 0.5 * (DVsatliqT_MH2(t) / 1000.0 + DVsatgasT_MH2(t + kT0)), 1e-15);
    EXPECT_EQ(DVxTX_MH1(t, 0.0), DVsatliqT_MH1(t));
    EXPECT_NEAR(DVxTX_MH1(t, 0.25), 0.75 * DVsatliqT_MH1(t) + 0.25 * DVsatgasT_MH1(t), 1e-15);
    EXPECT_EQ(hxlibStatus, 0);
}

TEST_F(Mh12Transport, GasCorrelationsAgainstHandValues)
{
    // Worked by hand from the correlations' formulas with the fixture's
    // constants (Tc 369.1667 K, Pc 49.9 bar, Vc 0.0019493 m3/kg, M 86.4832,
    // w 0.220217, mu 1.458 D) and its gas volumes: 400 K and 20 bar above
    // the critical temperature, 300 K and 5 bar below the vapour pressure.
    // MH1 in kPa and Pa s, MH2 in bar and cP (its dilute fits 4.5e-5 T -
    // 0.0002 cP and 5.5e-5 T - 0.006 W/(m K)).
    struct Case {
        const char* what;
        std::function<double()> call;
        double expected;
    } cases[] = {
        {"MH1 low pressure 400", [] { return DVgasLowPres_MH1(400.0); }, 1.788435995e-05},
        {"MH1 Reichenberg 400", [] { return DVgasReichenberg_MH1(400.0, 2000.0, DVgasLowPres_MH1(400.0)); }, 1.880773633e-05},
        {"MH1 Lucas 400", [] { return DVgasLucas_MH1(400.0, 2000.0); }, 1.877191794e-05},
        {"MH1 Chung 400", [] { return DVgasChung_MH1(400.0, 2000.0); }, 2.520409938e-04},
        {"MH1 Brule-Starling 400", [] { return DVgasBruleStarling_MH1(400.0, 2000.0); }, 1.835264069e-05},
        {"MH1 dilute conductivity 400", [] { return TCgasDiluteT_MH1(400.0); }, 0.01799002179},
        {"MH1 Ely-Hanley dilute 400", [] { return TCgasDiluteElyHanleyT_MH1(400.0); }, 0.01783034017},
        {"MH1 Stiel-Thodos 400", [] { return TCgasStielThodos_MH1(400.0, 2000.0); }, 0.01928919283},
        {"MH1 Chung conductivity 400", [] { return TCgasChung_MH1(400.0, 2000.0); }, 0.01932654929},
        {"MH1 Ely-Hanley 400", [] { return TCgasElyHanleyTP_MH1(400.0, 2000.0); }, 0.02052365278},
        {"MH1 Reichenberg 300", [] { return DVgasReichenberg_MH1(300.0, 500.0, DVgasLowPres_MH1(300.0)); }, 1.342927344e-05},
        {"MH1 Lucas 300", [] { return DVgasLucas_MH1(300.0, 500.0); }, 1.344198797e-05},
        {"MH1 Brule-Starling 300", [] { return DVgasBruleStarling_MH1(300.0, 500.0); }, 1.329545805e-05},
        {"MH1 Stiel-Thodos 300", [] { return TCgasStielThodos_MH1(300.0, 500.0); }, 0.0117602268},
        {"MH1 Chung conductivity 300", [] { return TCgasChung_MH1(300.0, 500.0); }, 0.01156349238},
        {"MH1 Ely-Hanley 300", [] { return TCgasElyHanleyTP_MH1(300.0, 500.0); }, 0.01235302274},
        {"MH2 dilute 400", [] { return DVgasDiluteT_MH2(400.0); }, 0.0178},
        {"MH2 Reichenberg 400", [] { return DVgasReichenberg_MH2(400.0, 20.0, DVgasDiluteT_MH2(400.0)); }, 0.01871902084},
        {"MH2 Lucas 400", [] { return DVgasLucas_MH2(400.0, 20.0); }, 0.01863771554},
        {"MH2 Chung 400", [] { return DVgasChung_MH3(400.0, 20.0); }, 0.2520409938},
        {"MH2 Brule-Starling 400", [] { return DVgasBruleStarling_MH2(400.0, 20.0); }, 0.01835264069},
        {"MH2 dilute conductivity 400", [] { return TCgasDiluteT_MH2(400.0); }, 0.016},
        {"MH2 Chung dilute 400", [] { return TCgasDiluteChungT_MH2(400.0); }, 0.01790516344},
        {"MH2 Ely-Hanley dilute 400", [] { return TCgasDiluteElyHanleyT_MH2(400.0); }, 0.01783034017},
        {"MH2 Stiel-Thodos 400", [] { return TCgasStielThodos_MH2(400.0, 20.0); }, 0.01729980277},
        {"MH2 Chung conductivity 400", [] { return TCgasChung_MH2(400.0, 20.0); }, 0.01923668825},
        {"MH2 Ely-Hanley 400", [] { return TCgasElyHanleyTP_MH2(400.0, 20.0); }, 0.02052365278},
        {"MH2 Reichenberg 300", [] { return DVgasReichenberg_MH2(300.0, 5.0, DVgasDiluteT_MH2(300.0)); }, 0.01342927344},
        {"MH2 Lucas 300", [] { return DVgasLucas_MH2(300.0, 5.0); }, 0.01341795739},
        {"MH2 Brule-Starling 300", [] { return DVgasBruleStarling_MH2(300.0, 5.0); }, 0.01329545805},
        {"MH2 Stiel-Thodos 300", [] { return TCgasStielThodos_MH2(300.0, 5.0); }, 0.01090682929},
        {"MH2 Chung conductivity 300", [] { return TCgasChung_MH2(300.0, 5.0); }, 0.01136027257},
    };
    for (const Case& c : cases) {
        hxlibStatus = 0;
        EXPECT_LT(rel(c.call(), c.expected), 1e-8) << c.what;
        EXPECT_EQ(hxlibStatus, 0) << c.what;
    }
}

TEST_F(Mh12Transport, OptionsOfTheRFunctions)
{
    R_SetTunit("C");
    R_SetPunit("bar");
    R_SetDVunit("Ns/m2");
    R_SetTCunit("W/mK");
    const double t = 126.85, p = 20.0, T = t + kT0;  // 400 K

    R_SelRefr(kRowR410A);  // no coefficients: install the fixture in its place
    MH1UseRecord(&mh1Fixture());
    R_SetDVgasCorr(1);
    const double reichenberg = R_DVgasTP(t, p);
    EXPECT_LT(rel(reichenberg, DVgasReichenberg_MH1(T, 2000.0, DVgasLowPres_MH1(T))), 1e-12);
    R_SetDVgasCorr(3);
    EXPECT_EQ(R_DVgasTP(t, p), reichenberg);
    R_SetDVgasCorr(4);
    EXPECT_LT(rel(R_DVgasTP(t, p), DVgasChung_MH1(T, 2000.0)), 1e-12);
    R_SetTCgasCorr(1);
    EXPECT_LT(rel(R_TCgasTP(t, p), TCgasStielThodos_MH1(T, 2000.0)), 1e-12);
    EXPECT_LT(rel(R_DVgasDiluteT(t), DVgasLowPres_MH1(T)), 1e-12);
    EXPECT_LT(rel(R_TCgasDiluteT(t), TCgasDiluteChungT_MH1(T)), 1e-12);
    EXPECT_EQ(R_Status(), 0);

    R_SelRefr(kRowR407A);
    MH2UseRecord(&mh2Fixture());
    // options 3, 4 and 5 are all Brule and Starling, which answers in cP
    double bs[3];
    for (int option : {3, 4, 5}) {
        R_SetDVgasCorr(option);
        bs[option - 3] = R_DVgasTP(t, p);
        EXPECT_EQ(R_Status(), 0);
    }
    EXPECT_EQ(bs[0], bs[1]);
    EXPECT_EQ(bs[0], bs[2]);
    EXPECT_LT(rel(bs[0], 0.01835264069e-3), 1e-8);
    R_SetDVgasCorr(2);
    EXPECT_LT(rel(R_DVgasTP(t, p), 0.01863771554e-3), 1e-8);
    EXPECT_LT(rel(R_DVgasDiluteT(t), 0.0178e-3), 1e-12);
    R_SetTCgasCorr(3);
    EXPECT_LT(rel(R_TCgasTP(t, p), 0.02052365278), 1e-8);
    EXPECT_EQ(R_Status(), 0);
}

TEST_F(Mh12Transport, GasViscosityBetweenTheSaturationRangeAndTheCriticalPoint)
{
    // Above tsatmax (340 K) and below the critical temperature (369.17 K)
    // the saturation equations end, but a gas at 20 bar still lies below
    // its vapour pressure (R22's is about 36 bar at 355 K): Reichenberg and
    // Lucas take Lucas's sub-critical form, worked by hand from the
    // correlations' formulas with the fixture's constants (Tr 0.961625,
    // Pr 0.400802, Zc 0.274044, Fp0 1.030356), with no range note.
    R_SetTunit("C");
    R_SetPunit("bar");
    R_SetDVunit("Ns/m2");
    const double T = 355.0, t = T - kT0;
    R_SelRefr(kRowR410A);
    MH1UseRecord(&mh1Fixture());
    const double expected[] = {1.66149856e-05, 1.65626690e-05, 1.66149856e-05};  // options 1, 2, 3
    for (int option : {1, 2, 3}) {
        SCOPED_TRACE(option);
        R_SetDVgasCorr(option);
        EXPECT_LT(rel(R_DVgasTP(t, 20.0), expected[option - 1]), 1e-8);
        EXPECT_EQ(R_Status(), 0);
    }
    hxlibStatus = 0;
    EXPECT_LT(rel(DVgasReichenberg_MH2(T, 20.0, DVgasDiluteT_MH2(T)), 1.66149856e-02), 1e-8);  // cP
    EXPECT_EQ(hxlibStatus, 0);
    // ... and nothing jumps where the saturation range ends
    for (int option : {1, 2}) {
        R_SetDVgasCorr(option);
        const double below = R_DVgasTP(339.9 - kT0, 20.0), above = R_DVgasTP(340.1 - kT0, 20.0);
        EXPECT_LT(rel(above, below), 0.001) << option;
        EXPECT_EQ(R_Status(), 0);
    }
}
