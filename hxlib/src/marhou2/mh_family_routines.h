// The public routines that the MH1 and MH2 modules share in name, arguments
// and method, as one list: X(S, return type, name, (parameters), (arguments)).
// Each module declares them in its header with MH_DECLARE_ROUTINE and
// defines them as entry points into its Family<Traits> (mh_family.h) with
// MH_DEFINE_ROUTINE; the routine of name N in module S is N_S (TsatliqH_MH2).
#pragma once

// Keeps one table of routine signatures that a module expands several times, so its prototypes and
// its entry points cannot drift apart. Each row hands the macro given as X five pieces, and the
// module tag S passes through every row unchanged. Parameters and arguments travel as
// parenthesised groups, so their commas do not split them into further macro arguments. The second
// group must repeat the names of the first in the same order: two swapped doubles, as in HxVT's
// (v, T), would still compile. Remarks inside the lists must stay in block form, because a line
// comment would swallow the continued rows after it.
#define MH_FAMILY_ROUTINES(X, S)                                                                  \
    /* accessors of the current record */                                                         \
    X(S, double, Tsatmin, (), ())                                                                 \
    X(S, double, Tsatmax, (), ())                                                                 \
    X(S, double, Tgasmax, (), ())                                                                 \
    X(S, double, Vmin, (), ())                                                                    \
    X(S, double, Vmax, (), ())                                                                    \
    X(S, double, Hmin, (), ())                                                                    \
    X(S, double, Hmax, (), ())                                                                    \
    X(S, double, Smin, (), ())                                                                    \
    X(S, double, Smax, (), ())                                                                    \
    X(S, double, Psatmin, (), ())                                                                 \
    X(S, double, Psatmax, (), ())                                                                 \
    X(S, double, Pgasmax, (), ())                                                                 \
    X(S, double, MOLW, (), ())                                                                    \
    X(S, double, Tcrit, (), ())                                                                   \
    X(S, double, Pcrit, (), ())                                                                   \
    X(S, double, Vcrit, (), ())                                                                   \
    X(S, double, DVTliqmin, (), ())                                                               \
    X(S, double, DVTliqmax, (), ())                                                               \
    X(S, double, DVTgasmin, (), ())                                                               \
    X(S, double, DVTgasmax, (), ())                                                               \
    X(S, double, TCTliqmin, (), ())                                                               \
    X(S, double, TCTliqmax, (), ())                                                               \
    X(S, double, TCTgasmin, (), ())                                                               \
    X(S, double, TCTgasmax, (), ())                                                               \
    X(S, double, STTliqmin, (), ())                                                               \
    X(S, double, STTliqmax, (), ())                                                               \
    X(S, HxRecordLimits, ConstRecordLimits, (), ())                                               \
    /* core: range check, solver, equation of state */                                            \
    X(S, int32_t, Check_Range, (const char* fname, int32_t pno, double val, double min, double max), \
      (fname, pno, val, min, max))                                                                \
    X(S, double, Solve,                                                                           \
      (const char* FName, int32_t FNo, double Crit, double x1, double x2, double p1, double p2),  \
      (FName, FNo, Crit, x1, x2, p1, p2))                                                         \
    X(S, double, SolveFunc, (int32_t FNo, double x, double p1, double p2), (FNo, x, p1, p2))      \
    X(S, double, EosPTV, (double T, double v), (T, v))                                            \
    X(S, double, EosdPdvTV, (double T, double v), (T, v))                                         \
    X(S, double, EosdPdTTV, (double T, double v), (T, v))                                         \
    X(S, double, EosVTP, (double T, double p), (T, p))                                            \
    X(S, double, ResGTV, (double T, double v), (T, v))                                            \
    X(S, double, ResGdTTV, (double T, double v), (T, v))                                          \
    X(S, double, ResGdT2TV, (double T, double v), (T, v))                                         \
    X(S, double, HresTVP, (double T, double v, double p), (T, v, p))                              \
    X(S, double, SresTVP, (double T, double v, double p), (T, v, p))                              \
    X(S, double, CPresTV, (double T, double v), (T, v))                                           \
    /* saturated liquid, wet region, saturated vapour */                                          \
    X(S, double, TsatliqH, (double h), (h))                                                       \
    X(S, double, TsatliqS, (double s), (s))                                                       \
    X(S, double, HsatliqT, (double T), (T))                                                       \
    X(S, double, SsatliqT, (double T), (T))                                                       \
    X(S, double, VsatliqT, (double T), (T))                                                       \
    X(S, double, CPsatliqT, (double T), (T))                                                      \
    X(S, double, HlqgsTX, (double T, double x), (T, x))                                           \
    X(S, double, XlqgsTH, (double T, double h), (T, h))                                           \
    X(S, double, DHlqgsT, (double T), (T))                                                        \
    X(S, double, DHlqgsP, (double p), (p))                                                        \
    X(S, double, SlqgsTX, (double T, double x), (T, x))                                           \
    X(S, double, SlqgsTH, (double T, double h), (T, h))                                           \
    X(S, double, TsatgasS, (double s), (s))                                                       \
    X(S, double, TsatgasV, (double v), (v))                                                       \
    X(S, double, HsatgasT, (double T), (T))                                                       \
    X(S, double, SsatgasT, (double T), (T))                                                       \
    X(S, double, VsatgasT, (double T), (T))                                                       \
    X(S, double, CPsatgasT, (double T), (T))                                                      \
    /* superheated gas */                                                                         \
    X(S, double, TgasHP, (double h, double p), (h, p))                                            \
    X(S, double, TgasSP, (double s, double p), (s, p))                                            \
    X(S, double, TgasVP, (double v, double p), (v, p))                                            \
    X(S, double, TgasSV, (double s, double v), (s, v))                                            \
    X(S, double, PgasTV, (double T, double v), (T, v))                                            \
    X(S, double, dPgasdvTV, (double T, double v), (T, v))                                         \
    X(S, double, PgasTS, (double T, double s), (T, s))                                            \
    X(S, double, HgasTP, (double T, double p), (T, p))                                            \
    X(S, double, HgasSP, (double s, double p), (s, p))                                            \
    X(S, double, SgasTP, (double T, double p), (T, p))                                            \
    X(S, double, VgasTP, (double T, double p), (T, p))                                            \
    X(S, double, CPgasTP, (double T, double p), (T, p))                                           \
    /* any phase */                                                                               \
    X(S, double, TxHP, (double h, double p), (h, p))                                              \
    X(S, double, TxSP, (double s, double p), (s, p))                                              \
    X(S, double, HxSP, (double s, double p), (s, p))                                              \
    X(S, double, HxVT, (double v, double T), (v, T))                                              \
    X(S, double, SxVT, (double v, double T), (v, T))                                              \
    X(S, double, PxVT, (double v, double T), (v, T))                                              \
    X(S, double, HxTPX, (double T, double p, double x), (T, p, x))                                \
    X(S, double, SxTPX, (double T, double p, double x), (T, p, x))                                \
    X(S, double, VxTPX, (double T, double p, double x), (T, p, x))                                \
    X(S, double, CPxTPX, (double T, double p, double x), (T, p, x))                               \
    /* wet-region conductivity, t in degrees Celsius */                                           \
    X(S, double, TCxTX, (double t, double x), (t, x))                                             \
    /* gas viscosity and thermal conductivity, T in K */                                          \
    X(S, double, DVgasReichenberg, (double T, double p, double dv0), (T, p, dv0))                 \
    X(S, double, DVgasLucas, (double T, double p), (T, p))                                        \
    X(S, double, DVgasBruleStarling, (double T, double p), (T, p))                                \
    X(S, double, TCgasDiluteChungT, (double T), (T))                                              \
    X(S, double, TCgasDiluteElyHanleyT, (double T), (T))                                          \
    X(S, double, TCgasStielThodos, (double T, double p), (T, p))                                  \
    X(S, double, TCgasChung, (double T, double p), (T, p))                                        \
    X(S, double, TCgasElyHanleyTP, (double T, double p), (T, p))

// The routines each module computes its own way, under the same names; the
// shared ones call them through the module's traits (MH_FORWARD_ROUTINE).
// DVsatgasT_MH2 takes T in K, DVsatgasT_MH1 t in degrees Celsius.
#define MH_MODULE_OWN_ROUTINES(X, S)                                                              \
    X(S, double, TsatliqP, (double p), (p))                                                       \
    X(S, double, TsatgasP, (double p), (p))                                                       \
    X(S, double, PsatliqT, (double T), (T))                                                       \
    X(S, double, PsatgasT, (double T), (T))                                                       \
    X(S, double, HgasTV, (double T, double v), (T, v))                                            \
    X(S, double, SgasTV, (double T, double v), (T, v))                                            \
    X(S, double, SxTH, (double T, double h), (T, h))                                              \
    /* the ideal gas */                                                                           \
    X(S, double, CP0gasT, (double T), (T))                                                        \
    X(S, double, H0gasT, (double T), (T))                                                         \
    X(S, double, S0gasTP, (double T, double p), (T, p))                                           \
    X(S, double, CV0gasT, (double T), (T))                                                        \
    /* saturated transport and surface tension, t in degrees Celsius */                           \
    X(S, double, TCsatliqT, (double t), (t))                                                      \
    X(S, double, DVsatliqT, (double t), (t))                                                      \
    X(S, double, STsatliqT, (double t), (t))                                                      \
    X(S, double, TCsatgasT, (double t), (t))                                                      \
    X(S, double, DVsatgasT, (double t), (t))                                                      \
    X(S, double, DVxTX, (double t, double x), (t, x))                                             \
    /* the dilute-gas conductivity, T in K */                                                     \
    X(S, double, TCgasDiluteT, (double T), (T))

// Turns one row into a prototype by pasting name, underscore and tag, then setting the
// parenthesised parameters behind it: the row for TsatliqH with S = MH2 becomes double
// TsatliqH_MH2 (double h); and an accessor's empty () gives a function without parameters. The
// args piece goes unused here but must stay in the signature, since a list passes the same five
// pieces to whichever macro it is given. The semicolon is part of the expansion, because the rows
// follow one another with no separator.
#define MH_DECLARE_ROUTINE(S, ret, name, params, args) ret name##_##S params;
// The module's Family is S##Family (MH2Family).
#define MH_DEFINE_ROUTINE(S, ret, name, params, args) \
    ret name##_##S params { return S##Family::name args; }
// Gives a module's own routine an unsuffixed static wrapper, so that shared template code can use
// one name for either module and needs no traits object. With S = MH2 the row for TsatliqP becomes
// static double TsatliqP (double p) { return TsatliqP_MH2 (p); }. The suffix in the call is what
// keeps the wrapper from calling itself. The suffixed prototypes must be declared before this is
// expanded in an ordinary class, or the call finds no function. Arguments and results pass through
// unconverted, so a difference in units between the modules, as with DVsatgasT, still reaches the
// caller.
#define MH_FORWARD_ROUTINE(S, ret, name, params, args) \
    static ret name params { return name##_##S args; }
