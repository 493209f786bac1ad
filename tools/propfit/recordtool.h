// What the propfit parts of the blends' models (MH1, PRSV1) share: the run
// of a command over their records, and the summary of the records' accuracy
// against their targets in the accuracy report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report.h"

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
