// What the propfit parts of the blends' models (MH1, MH2, PRSV1) share: the
// run of a command over their records, the writing of their record sources,
// and the summary of the records' accuracy against their targets in the
// accuracy report.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "marhou2/mh_record.h"
#include "report.h"
#include "textfile.h"

// A Markdown section: its title, an introduction, and one row per record
// with the largest working-range deviation of bubble and dew pressure
// (target 0.3 %), liquid density, enthalpy of vaporisation and superheated
// enthalpy (1 %) and the saturated transport fits (5 %); a value above its
// target is marked **missed**.
std::string targetSummary(const std::string& title, const std::string& intro,
                          const std::vector<DeviationReport>& reports);

// The record of a table (of id and name fields) by name; not the fallback
// record (id 0), whatever it is called.
template <class Record>
Record* findRecordByName(std::vector<Record>& table, const std::string& name)
{
    for (Record& r : table)
        if (r.id != 0 && name == r.name) return &r;
    return nullptr;
}

// Runs `one` for `record`, or with `all` for each of `names` (a failure ends
// the run, its message on standard error), then, when `out` is given,
// writes the record source through `write`. Returns the process exit status.
int runRecordCommand(const std::vector<std::string>& names, const std::string& record, bool all,
                     const std::string& out,
                     const std::function<bool(const std::string& name, std::string& error)>& one,
                     const std::function<bool(const std::string& path, std::string& error)>& write);

// The fit and check commands of a model whose records sit in `table` and
// whose fit settings `configs` name them (`find` by name): `run` loads the
// record's tables, fits it (or checks it) and prints its report.
template <class Record, class Config>
int recordCommand(std::vector<Record>& table, const std::vector<Config>& configs,
                  const Config* (*find)(const char*), const std::string& record, bool all, const std::string& out,
                  const std::function<bool(const Config&, Record&, std::string&)>& run,
                  const std::function<bool(const std::string& path, std::string& error)>& write)
{
    std::vector<std::string> names;
    for (const Config& c : configs) names.push_back(c.record);
    const auto one = [&](const std::string& name, std::string& error) {
        const Config* cfg = find(name.c_str());
        Record* rec = findRecordByName(table, name);
        if (cfg == nullptr || rec == nullptr) {
            error = "no record or fit settings of that name";
            return false;
        }
        return run(*cfg, *rec, error);
    };
    return runRecordCommand(names, record, all, out, one, write);
}

// The deviation reports of the records of `table` that `configs` name and
// `include` accepts, for the accuracy report (`report` loads a record's
// tables and compares); each config's note follows as "- record: note".
template <class Record, class Config>
bool recordReports(std::vector<Record>& table, const std::vector<Config>& configs,
                   const std::function<bool(const Record&)>& include,
                   const std::function<bool(const Config&, const Record&, DeviationReport&, std::string&)>& report,
                   std::vector<DeviationReport>& reports, std::vector<std::string>& notes, std::string& error)
{
    for (const Config& cfg : configs) {
        const Record* rec = findRecordByName(table, cfg.record);
        if (rec == nullptr || !include(*rec)) continue;
        DeviationReport r;
        if (!report(cfg, *rec, r, error)) return false;
        reports.push_back(r);
        notes.push_back(std::string("- ") + cfg.record + ": " + cfg.note);
    }
    return true;
}

// The tables' critical temperature (K) and pressure (kPa) of `fluid` from
// fluid_constants.csv.
bool readCriticalPoint(const std::string& path, const char* fluid, double& tc, double& pc, std::string& error);

// The temperatures (degC) of the rows of a transport-estimate file whose
// method says that a component lies within 30 K of its critical point.
bool readNearCritical(const std::string& path, std::vector<double>& out, std::string& error);

// A transport fit `r.name = Type{form, tmin, tmax, n, {c...}};`, its
// coefficients wrapped at about 100 columns (trailing zeros left out).
template <class Fit>
void emitSatFit(std::ostringstream& o, const char* name, const char* type, const Fit& f)
{
    std::string line = std::string("    r.") + name + " = " + type + "{" + std::to_string(f.form) + ", " +
                       shortestNumber(f.tmin) + ", " + shortestNumber(f.tmax) + ", " + std::to_string(f.n) + ", {";
    const int cap = static_cast<int>(sizeof f.c / sizeof f.c[0]);
    int last = 0;
    for (int k = 0; k < cap; ++k)
        if (f.c[k] != 0.0) last = k + 1;
    for (int k = 0; k < last; ++k) {
        const std::string item = shortestNumber(f.c[k]) + (k + 1 < last ? "," : "");
        if (line.size() + 1 + item.size() + (k + 1 < last ? 0 : 3) > 100) {
            o << line << "\n";
            line = "        " + item;
        } else {
            line += (k > 0 ? " " : "") + item;
        }
    }
    o << line << "}};\n";
}

// The model at every x, for the affine fits.
inline std::function<std::vector<double>()> evaluateAt(const std::vector<double>& xs,
                                                       std::function<double(double)> f)
{
    return [xs, f] {
        std::vector<double> y;
        for (double x : xs) y.push_back(f(x));
        return y;
    };
}

// The first n coefficients of c as fit slots.
inline std::vector<double*> coefficientSlots(double* c, int n)
{
    std::vector<double*> out;
    for (int i = 0; i < n; ++i) out.push_back(c + i);
    return out;
}

// True when t (degC) is one of the temperatures `marked`.
bool isMarked(const std::vector<double>& marked, double t);

// The acentric factor -log10(p(0.7 Tc)/pc) - 1 from the tables' bubble
// pressure and critical point (K, kPa), to three digits, as a constant of the
// gas correlations is given; false when 0.7 Tc lies outside the tables.
bool acentricFromTables(const FitData& d, double tcK, double pcKPa, double& acentric, std::string& error);

// The source of a blend model's records: a header comment, then every record
// of `table` but the fallback (id 0) through `emit`, then the fallback as a
// copy of the first blend under id 0 and the name "None", and the table
// `tableName` of `countName` records of type `type`.
template <class Record>
std::string recordTableSource(const std::string& header, const std::vector<Record>& table, const char* type,
                              const char* tableName, const char* countName,
                              const std::function<void(std::ostringstream&, const Record&)>& emit)
{
    std::ostringstream o;
    o << header << "namespace {\n\n";
    const char* first = nullptr;
    for (const Record& r : table) {
        if (r.id == 0) continue;
        if (first == nullptr) first = r.name;
        emit(o, r);
    }
    o << "// The record of an index the model does not know: " << first << "'s data.\n"
      << "constexpr " << type << " rec_None()\n{\n    " << type << " r = rec_" << first
      << "();\n    r.id = 0;\n    r.name = \"None\";\n    return r;\n}\n\n}  // namespace\n\n"
      << "extern const " << type << " " << tableName << "[" << countName << "] = {\n    rec_None(),\n";
    for (const Record& r : table)
        if (r.id != 0) o << "    rec_" << r.name << "(),\n";
    o << "};\n";
    return o.str();
}

// What the propfit part of a blend model (MH1, MH2) supplies: its compiled
// records, its fit settings (`find` by name), how a record's tables are
// loaded, fitted and compared, how a record is written, and the record
// source's head (comment and include) and names.
template <class Record, class Config, class Data>
struct BlendModel {
    const Record* records;
    int count;
    const std::vector<Config>& (*configs)();
    const Config* (*find)(const char*);
    bool (*load)(const std::string& refdir, const Config&, const Record&, Data&, std::string& error);
    bool (*fit)(const Config&, const Data&, Record&, std::string& error);
    DeviationReport (*report)(const Config&, const Data&, const Record&);
    void (*emit)(std::ostringstream&, const Record&);
    const char* header;
    const char* type;       // "MH1ConstRecord" ...
    const char* tableName;  // "mh1Records" ...
    const char* countName;  // "kMH1RecordCount" ...
};

// The fit and check commands of a blend model over a copy of its compiled
// records: fit one record (`record`), every record (`all`), or check the
// compiled one (`fit` false), print the deviation reports and, when `out` is
// given, write the record source. Returns the process exit status.
template <class Record, class Config, class Data>
int blendModelCommand(const BlendModel<Record, Config, Data>& m, const std::string& refdir,
                      const std::string& record, bool all, bool fit, const std::string& out)
{
    std::vector<Record> table(m.records, m.records + m.count);
    return recordCommand<Record, Config>(
        table, m.configs(), m.find, record, all, out,
        [&](const Config& cfg, Record& rec, std::string& error) {
            if (!fit && !rec.supplied) {
                error = "the record has no coefficients yet";
                return false;
            }
            Data d;
            if (!m.load(refdir, cfg, rec, d, error) || (fit && !m.fit(cfg, d, rec, error))) return false;
            printReportTable(m.report(cfg, d, rec));
            return true;
        },
        [&](const std::string& path, std::string& error) {
            return writeTextFile(
                path, recordTableSource<Record>(m.header, table, m.type, m.tableName, m.countName, m.emit), error);
        });
}

// The deviation reports of a blend model's compiled records that have
// coefficients, for the accuracy report.
template <class Record, class Config, class Data>
bool blendModelReports(const BlendModel<Record, Config, Data>& m, const std::string& refdir,
                       std::vector<DeviationReport>& reports, std::vector<std::string>& notes, std::string& error)
{
    std::vector<Record> table(m.records, m.records + m.count);
    return recordReports<Record, Config>(
        table, m.configs(), [](const Record& rec) { return rec.supplied; },
        [&](const Config& cfg, const Record& rec, DeviationReport& r, std::string& err) {
            Data d;
            if (!m.load(refdir, cfg, rec, d, err)) return false;
            r = m.report(cfg, d, rec);
            return true;
        },
        reports, notes, error);
}

// The saturated transport fits of an MH1 or MH2 record `r` (of fit type
// `type`), and the statements that end its record-building function.
template <class Record>
void emitSaturatedFits(std::ostringstream& o, const char* type, const Record& r)
{
    emitSatFit(o, "tcliq", type, r.tcliq);
    emitSatFit(o, "tcgas", type, r.tcgas);
    emitSatFit(o, "dvliq", type, r.dvliq);
    emitSatFit(o, "dvgas", type, r.dvgas);
    emitSatFit(o, "stliq", type, r.stliq);
}

template <class Record>
void emitRecordEnd(std::ostringstream& o, const Record& r)
{
    o << "    r.supplied = " << (r.supplied ? "true" : "false") << ";\n    return r;\n}\n\n";
}

// The fields the MH1 and MH2 records share, written as statements of a
// record-building function: `emitRecordHead` opens the function of record
// `r` of type `type` and sets its names, molar mass, critical data and gas
// constant `rgas`; `emitRecordBody` sets the dipole moment and acentric
// factor, the limits, the equation of state, the ideal gas and the liquid
// enthalpy with their constants. Values that are zero are left out.
void emitRecordHead(std::ostringstream& o, const char* type, const MHRecordBase& r);
void emitRecordBody(std::ostringstream& o, const MHRecordBase& r);
// `r.name = v;`, and `r.name[i] = v[i];` for the nonzero elements.
void emitValue(std::ostringstream& o, const char* name, double v);
void emitArray(std::ostringstream& o, const char* name, const double* v, int n);
