/*
 * Turns coefficient records back into a C++ source file that defines the record table. A record
 * normally becomes a constexpr function that starts from a zeroed record and assigns what
 * emitFields writes, driven by the kFields table of names, kinds and offsets; the array at the end
 * calls these functions in the order of the input vector. The whole text is built in memory and
 * handed to writeTextFile in one go, whose result is returned.
 */
#include "emit.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "fluids.h"
#include "textfile.h"

namespace {

std::string num(double v)
{
    return shortestNumber(v);
}

// Builds a C++ string literal; a null pointer becomes an empty one. Only tab, quote and backslash
// are escaped, so a"b comes out as "a\"b".
std::string quoted(const char* s)
{
    std::string out = "\"";
    for (const char* p = s != nullptr ? s : ""; *p; ++p) {
        switch (*p) {
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += *p;
        }
    }
    return out + "\"";
}

enum class Kind { Int, Str, Dbl, Arr, Fit, Bool };

struct Field {
    const char* name;
    Kind kind;
    size_t offset;
    int count;
};

// #f gives the printed name and offsetof the position from one token, so the two cannot drift
// apart.
#define F_INT(f) {#f, Kind::Int, offsetof(MH0ConstRecord, f), 1}
#define F_STR(f) {#f, Kind::Str, offsetof(MH0ConstRecord, f), 1}
#define F_DBL(f) {#f, Kind::Dbl, offsetof(MH0ConstRecord, f), 1}
#define F_ARR(f, n) {#f, Kind::Arr, offsetof(MH0ConstRecord, f), n}
#define F_FIT(f) {#f, Kind::Fit, offsetof(MH0ConstRecord, f), 1}

// A member without an entry is left out of the generated source, apart from the two flags
// emitFields handles after its loop, so a new member needs a line here. The kind and array length
// must match the declaration, because at() reads raw memory by offset without a check.
const Field kFields[] = {
    F_INT(id), F_STR(name), F_INT(number), F_STR(designation), F_INT(dvliqForm), F_INT(tcliqForm),
    F_ARR(eosA, 6), F_ARR(eosB, 6), F_ARR(eosC, 6), F_ARR(vp, 10), F_ARR(cv0, 7), F_ARR(cv0x, 6),
    F_ARR(dhx, 3), F_ARR(rholiq, 7), F_DBL(rgas), F_DBL(rspec), F_DBL(eosWE), F_DBL(eosWT3),
    F_DBL(eosb), F_DBL(eosk), F_DBL(eosAlpha), F_DBL(eosCprime), F_DBL(tcEos), F_DBL(pcrit),
    F_DBL(vcrit), F_DBL(tcrit), F_DBL(hoff), F_DBL(soff), F_DBL(h0const), F_DBL(hrconst),
    F_DBL(s0const), F_DBL(srconst), F_DBL(dvliqTsw), F_ARR(dvliqC, 6), F_DBL(dvliqTmin),
    F_DBL(dvliqTmax), F_ARR(dvgasC, 4), F_DBL(dvgasTmin), F_DBL(dvgasTmax), F_ARR(tcliqC, 4),
    F_DBL(tcliqTmin), F_DBL(tcliqTmax), F_DBL(tcgasT0), F_DBL(tcgasTf), F_ARR(tcgasC, 4),
    F_DBL(tcgasTmin), F_DBL(tcgasTmax), F_DBL(stSigma0), F_DBL(stExp), F_DBL(psatmin),
    F_DBL(psatmax), F_DBL(tsatmin), F_DBL(tsatmax), F_DBL(vmin), F_DBL(vmax), F_DBL(antA),
    F_DBL(antB), F_DBL(toff), F_DBL(trf), F_DBL(dttol), F_DBL(cpForm), F_DBL(hcpConst),
    F_DBL(scpConst), F_DBL(dipole), F_DBL(acentric), F_FIT(tcliqFit), F_FIT(tcgasFit),
    F_FIT(dvliqFit), F_FIT(dvgasFit), F_FIT(tcdil), F_FIT(dvdil),
};

template <class T>
const T& at(const MH0ConstRecord& r, size_t offset)
{
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&r) + offset);
}

// All five coefficients are compared exactly, whatever n says, so a leftover value still counts as
// a difference.
bool sameFit(const MHSatFit& a, const MHSatFit& b)
{
    if (a.form != b.form || a.tmin != b.tmin || a.tmax != b.tmax || a.n != b.n) return false;
    for (int i = 0; i < 5; ++i)
        if (a.c[i] != b.c[i]) return false;
    return true;
}

// Statements that set the fields of `r` differing from the zero record;
// identity fields always.
void emitFields(std::ostringstream& o, const MH0ConstRecord& r)
{
    const MHSatFit zeroFit{};
    for (const Field& f : kFields) {
        switch (f.kind) {
        // Integers and strings are written even when zero or empty; the doubles below are left out
        // at 0 because the generated function starts from MH0ConstRecord r{}.
        case Kind::Int: o << "    r." << f.name << " = " << at<int32_t>(r, f.offset) << ";\n"; break;
        case Kind::Str: o << "    r." << f.name << " = " << quoted(at<const char*>(r, f.offset)) << ";\n"; break;
        case Kind::Dbl: {
            const double v = at<double>(r, f.offset);
            if (v != 0.0) o << "    r." << f.name << " = " << num(v) << ";\n";
            break;
        }
        case Kind::Arr:
            for (int i = 0; i < f.count; ++i) {
                // The offset leads to element 0 and indexing goes on from there. With dhx = {0,
                // 2.5, 0} only r.dhx[1] = 2.5 is written.
                const double v = (&at<double>(r, f.offset))[i];
                if (v != 0.0) o << "    r." << f.name << "[" << i << "] = " << num(v) << ";\n";
            }
            break;
        case Kind::Fit: {
            const MHSatFit& s = at<MHSatFit>(r, f.offset);
            if (sameFit(s, zeroFit)) break;
            o << "    r." << f.name << " = MHSatFit{" << s.form << ", " << num(s.tmin) << ", " << num(s.tmax)
              << ", " << s.n << ", {" << num(s.c[0]) << ", " << num(s.c[1]) << ", " << num(s.c[2]) << ", "
              << num(s.c[3]) << ", " << num(s.c[4]) << "}};\n";
            break;
        }
        case Kind::Bool: break;
        }
    }
    o << "    r.supplied = " << (r.supplied ? "true" : "false") << ";\n";
    if (r.noTransportData) o << "    r.noTransportData = true;\n";
}

// A comment paragraph, wrapped at about 100 columns.
std::string wrapComment(const std::string& text)
{
    std::string out, line = "//";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        // The 1 is the space before the word: at 95 characters a 4-letter word gives 100 and
        // stays, a 5-letter word gives 101 and starts a new line.
        if (line.size() + 1 + word.size() > 100) {
            out += line + "\n";
            line = "//";
        }
        line += " " + word;
        pos = end + 1;
    }
    return out + line + "\n";
}

std::string funcName(const MH0ConstRecord& r)
{
    return std::string("rec_") + r.name;
}

bool isNoneCopy(const MH0ConstRecord& none, const MH0ConstRecord& r11)
{
    // The copy borrows R11's id and name and the generated texts are compared, so padding bytes
    // and string addresses play no part; number and designation must still match.
    MH0ConstRecord a = none;
    a.id = r11.id;
    a.name = r11.name;
    std::ostringstream x, y;
    emitFields(x, a);
    emitFields(y, r11);
    return x.str() == y.str();
}

}  // namespace

bool writeRecordSource(const std::string& path, const std::vector<MH0ConstRecord>& records, std::string& error)
{
    std::ostringstream o;
    o << "// Coefficient records of the MH0 property model, in refrigerant-table order.\n"
         "// Generated by tools/propfit: the fitted records come from its fits to\n"
         "// reference property tables; the others hold only the values known so far and\n"
         "// are marked as not supplied. Edit the record shapes here, then refit.\n"
         "#include \"marhou0.h\"\n\nnamespace {\n\n";
    const bool noneIsR11 = records.size() > 1 && isNoneCopy(records[0], records[1]);
    // rec_None calls rec_R11, so the first record is skipped here and written after the loop, when
    // rec_R11 is already defined.
    for (size_t i = noneIsR11 ? 1 : 0; i < records.size(); ++i) {
        const MH0ConstRecord& r = records[i];
        const FluidConfig* cfg = findFluidConfig(r.name);
        if (r.supplied && cfg != nullptr) {
            o << "// " << r.name << ": fitted by tools/propfit to the reference tables \"" << cfg->table << "\".\n"
              << wrapComment(std::string("Surface tension fitted to: ") + cfg->st.source + ".")
              << wrapComment(std::string("Dipole moment: ") + cfg->dipoleSource + ".");
            if (cfg->note != nullptr) o << wrapComment(cfg->note);
        } else if (r.supplied) {
            o << "// " << r.name << ".\n";
        } else {
            o << "// " << r.name << ": coefficients not yet supplied.\n";
        }
        o << "constexpr MH0ConstRecord " << funcName(r) << "()\n{\n    MH0ConstRecord r{};\n";
        emitFields(o, r);
        o << "    return r;\n}\n\n";
    }
    if (noneIsR11) {
        // These function names are fixed text, while the table below uses funcName, so this branch
        // relies on the first two records being named None and R11.
        o << "// \"None\" is the R11 record under another id and name.\n"
             "constexpr MH0ConstRecord rec_None()\n{\n    MH0ConstRecord r = rec_R11();\n    r.id = "
          << records[0].id << ";\n    r.name = " << quoted(records[0].name) << ";\n    return r;\n}\n\n";
    }
    o << "}  // namespace\n\nextern const MH0ConstRecord mh0Records[kMH0RecordCount] = {\n";
    for (const MH0ConstRecord& r : records) o << "    " << funcName(r) << "(),\n";
    o << "};\n";

    return writeTextFile(path, o.str(), error);
}
