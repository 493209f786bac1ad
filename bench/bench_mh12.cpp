// Cost of the MH1 and MH2 property calls that the line calculation makes
// most, each a full R_ call in degrees Celsius, bar and kJ/kg. The calls run
// on the tests' R22 records, one fluid in either model's form, so that the
// two compare (MH1's fitted R410A: bench_mh1.cpp; MH2 has no fitted record).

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
        // a row of the model selected, then given the fixture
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

// One R_ call per iteration, its argument swept from `from` to `to`.
template <class Call>
void sweep(benchmark::State& state, double from, double to, double step, Call call)
{
    Model m(static_cast<int>(state.range(0)));
    double x = from;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(x));
        x = x < to ? x + step : from;
    }
}

void BM_Mh12SaturationPressure(benchmark::State& state)
{
    sweep(state, -40.0, 40.0, 0.5, [](double t) { return R_PsatgasT(t); });
}
BENCHMARK(BM_Mh12SaturationPressure)->Arg(1)->Arg(2);

void BM_Mh12SaturationTemperature(benchmark::State& state)
{
    sweep(state, 1.0, 15.0, 0.1, [](double p) { return R_TsatgasP(p); });
}
BENCHMARK(BM_Mh12SaturationTemperature)->Arg(1)->Arg(2);

void BM_Mh12SuperheatedEnthalpyPT(benchmark::State& state)
{
    sweep(state, 10.0, 100.0, 1.0, [](double t) { return R_HgasTP(t, 5.0); });
}
BENCHMARK(BM_Mh12SuperheatedEnthalpyPT)->Arg(1)->Arg(2);

void BM_Mh12TemperaturePH(benchmark::State& state)
{
    sweep(state, 410.0, 460.0, 1.0, [](double h) { return R_TxHP(h, 5.0); });
}
BENCHMARK(BM_Mh12TemperaturePH)->Arg(1)->Arg(2);

void BM_Mh12TemperaturePHWet(benchmark::State& state)
{
    sweep(state, 210.0, 400.0, 5.0, [](double h) { return R_TxHP(h, 5.0); });
}
BENCHMARK(BM_Mh12TemperaturePHWet)->Arg(1)->Arg(2);

void BM_Mh12EntropyTH(benchmark::State& state)
{
    sweep(state, 420.0, 460.0, 1.0, [](double h) { return R_SxTH(60.0, h); });
}
BENCHMARK(BM_Mh12EntropyTH)->Arg(1)->Arg(2);

}  // namespace
