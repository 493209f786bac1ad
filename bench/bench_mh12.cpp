// Cost of the MH1 and MH2 property calls that the line calculation makes
// most, each a full R_ call in degrees Celsius, bar and kJ/kg. Neither model
// has fitted coefficients yet: the calls run on the tests' R22 records.

#include <benchmark/benchmark.h>

#include "../tests/hxlib/mh12_fixture.h"

namespace {

class Model {
public:
    explicit Model(int kind)
    {
        hxlibResetState();
        R_SetInputCheck(1);
        R_SetTunit("C");
        R_SetPunit("bar");
        R_SetHunit("kJ/kg");
        // the rows have no coefficients: selected, refused, then given the fixture
        if (kind == 1) {
            R_SelRefr(mh12::kRowR410A);
            MH1UseRecord(&mh12::mh1Fixture());
        } else {
            R_SelRefr(mh12::kRowR407A);
            MH2UseRecord(&mh12::mh2Fixture());
        }
    }
    ~Model()
    {
        MH1UseRecord(nullptr);
        MH2UseRecord(nullptr);
        hxlibResetState();
    }
};

void BM_Mh12SaturationPressure(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double t = -40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_PsatgasT(t));
        t = t < 40.0 ? t + 0.5 : -40.0;
    }
}
BENCHMARK(BM_Mh12SaturationPressure)->Arg(1)->Arg(2);

void BM_Mh12SaturationTemperature(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double p = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TsatgasP(p));
        p = p < 15.0 ? p + 0.1 : 1.0;
    }
}
BENCHMARK(BM_Mh12SaturationTemperature)->Arg(1)->Arg(2);

void BM_Mh12SuperheatedEnthalpyPT(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double t = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_HgasTP(t, 5.0));
        t = t < 100.0 ? t + 1.0 : 10.0;
    }
}
BENCHMARK(BM_Mh12SuperheatedEnthalpyPT)->Arg(1)->Arg(2);

void BM_Mh12TemperaturePH(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double h = 410.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h, 5.0));
        h = h < 460.0 ? h + 1.0 : 410.0;
    }
}
BENCHMARK(BM_Mh12TemperaturePH)->Arg(1)->Arg(2);

void BM_Mh12TemperaturePHWet(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double h = 210.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_TxHP(h, 5.0));
        h = h < 400.0 ? h + 5.0 : 210.0;
    }
}
BENCHMARK(BM_Mh12TemperaturePHWet)->Arg(1)->Arg(2);

void BM_Mh12EntropyTH(benchmark::State& state)
{
    Model m(static_cast<int>(state.range(0)));
    double h = 420.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(R_SxTH(60.0, h));
        h = h < 460.0 ? h + 1.0 : 420.0;
    }
}
BENCHMARK(BM_Mh12EntropyTH)->Arg(1)->Arg(2);

}  // namespace
