// propfit: fits an MH0 coefficient record to reference property tables through
// the module's own routines, prints the deviation report and rewrites the
// record source; also writes the accuracy report of every fitted record.
// See tools/README.md.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "emit.h"
#include "fit.h"
#include "fluids.h"
#include "marhou0/marhou0.h"
#include "mbwr_fit.h"
#include "mh1_fit.h"
#include "mh1_fluids.h"
#include "offgrid.h"
#include "mh2_fit.h"
#include "mh2_fluids.h"
#include "prsv1_fit.h"
#include "prsv1_fluids.h"
#include "report.h"

namespace {

// Printed for any command line that main cannot accept, which then exits with 2; failures while
// working exit with 1 instead.
void usage()
{
    std::printf(
        "usage: propfit --refdata DIR --fit RECORD [--write SOURCE]\n"
        "       propfit --refdata DIR --fit-all [--write SOURCE]\n"
        "       propfit --refdata DIR --check RECORD\n"
        "       propfit --refdata DIR --report FILE\n"
        "       propfit --refdata DIR --offgrid [REFRIGERANT]\n"
        "       propfit --list\n"
        "       propfit --model prsv1 --refdata DIR (--fit RECORD | --fit-all | --check RECORD) [--write SOURCE]\n"
        "       propfit --model mbwr --refdata DIR (--fit RECORD | --fit-all | --check RECORD) [--write SOURCE]\n"
        "       propfit --model mh1 --refdata DIR (--fit RECORD | --fit-all | --check RECORD) [--write SOURCE]\n"
        "       propfit --model mh2 --refdata DIR (--fit RECORD | --fit-all | --check RECORD) [--write SOURCE]\n"
        "  --fit      fits RECORD (e.g. R717_MH) and prints its deviation report\n"
        "  --fit-all  fits every record the tool knows, one after the other\n"
        "  --write    then rewrites the record source (hxlib/src/marhou0/marhou0_records.cpp)\n"
        "  --check    prints the deviation report of the built-in record\n"
        "  --report   writes the accuracy report of every built-in fitted record (Markdown)\n"
        "  --offgrid  prints the deviations of the offered refrigerants between the tables' grid points\n"
        "             (all, or the one named), each selected as a calculation selects it\n"
        "  --list     lists the records the tool knows how to fit\n"
        "  --model    prsv1, mbwr, mh1 or mh2: the commands act on the PRSV1 records\n"
        "             (hxlib/src/prsv1/prsv1_records.cpp), the MBWR adapter's (hxlib/src/mbwr/mbwr_records.cpp),\n"
        "             the MH1 records (hxlib/src/marhou1/mh1_records.cpp) or the MH2 records\n"
        "             (hxlib/src/marhou2/mh2_records.cpp); --report covers every model\n");
}

// Returns the index of the first exact, case-sensitive match, or -1. Callers must test for the
// negative value before casting the index to size_t.
int findRecord(const std::vector<MH0ConstRecord>& table, const char* name)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (std::strcmp(table[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}

// Fits (or, with fit false, checks) one record of `table` in place.
bool runOne(const std::string& refdir, const char* record, bool fit, std::vector<MH0ConstRecord>& table)
{
    // Two lookups have to succeed under the same name: the fit settings, which say what to load
    // and fit, and the entry in the record table, which is the starting point and the place for
    // the result.
    const FluidConfig* cfg = findFluidConfig(record);
    if (cfg == nullptr) {
        std::fprintf(stderr, "propfit: no fit settings for record %s (see tools/propfit/fluids.cpp)\n", record);
        return false;
    }
    const int idx = findRecord(table, record);
    if (idx < 0) {
        std::fprintf(stderr, "propfit: no record named %s in the MH0 table\n", record);
        return false;
    }
    // Work goes on in a copy that is stored back only at the end, so a failed load or fit leaves
    // the table entry as it was.
    MH0ConstRecord rec = table[static_cast<size_t>(idx)];
    FitData data;
    std::string error;
    if (!loadFitData(refdir, *cfg, rec, data, error)) {
        std::fprintf(stderr, "propfit: %s: %s\n", record, error.c_str());
        return false;
    }
    // Only a check needs existing coefficients; a fit may start from a record that has none. As
    // the test follows loading, trouble with the reference tables is reported first.
    if (!fit && !rec.supplied) {
        std::fprintf(stderr, "propfit: record %s has no coefficients yet\n", record);
        return false;
    }
    // With fit false the short circuit skips fitRecord, so the report below describes the record
    // without fitting it.
    if (fit && !fitRecord(*cfg, data, rec, error)) {
        std::fprintf(stderr, "propfit: %s: %s\n", record, error.c_str());
        return false;
    }
    printDeviationReport(*cfg, data, rec);
    MH0UseRecord(nullptr);
    table[static_cast<size_t>(idx)] = rec;
    // "None", the record of an index the model does not know, is R11's data.
    if (std::strcmp(record, "R11") == 0 && !table.empty() && table[0].id == 0) {
        // Entry 0 takes over everything just stored for R11 except its own id and name; without
        // this copy the two would drift apart after a refit.
        MH0ConstRecord none = rec;
        none.id = table[0].id;
        none.name = table[0].name;
        table[0] = none;
    }
    return true;
}

// Gathers the reports of all models in memory and hands them to writeAccuracyReport at the very
// end, so an error in loading or in one of the models returns 1 before that call. The return value
// becomes the exit code of the program.
int writeReport(const std::string& refdir, const std::string& out)
{
    std::vector<DeviationReport> reports;
    std::vector<std::string> notes;
    for (const FluidConfig& cfg : fluidConfigs()) {
        std::vector<MH0ConstRecord> table(mh0Records, mh0Records + kMH0RecordCount);
        const int idx = findRecord(table, cfg.record);
        // A fluid with fit settings but no coefficients is passed over here instead of ending the
        // report; if its record is in the table, the list of missing records below names it.
        if (idx < 0 || !table[static_cast<size_t>(idx)].supplied) continue;
        const MH0ConstRecord& rec = table[static_cast<size_t>(idx)];
        FitData data;
        std::string error;
        if (!loadFitData(refdir, cfg, rec, data, error)) {
            std::fprintf(stderr, "propfit: %s: %s\n", cfg.record, error.c_str());
            return 1;
        }
        reports.push_back(computeDeviations(cfg, data, rec));
        if (cfg.note != nullptr) notes.push_back(std::string("- ") + cfg.record + ": " + cfg.note);
    }
    std::string missing;
    for (int i = 1; i < kMH0RecordCount; ++i)
        if (!mh0Records[i].supplied) missing += std::string(missing.empty() ? "" : ", ") + mh0Records[i].name;
    if (!missing.empty())
        notes.push_back("- Records without coefficients (no reference tables to fit them to; selecting one "
                        "fails): " + missing + ".");
    std::string error;
    std::vector<DeviationReport> cubic;
    std::vector<std::string> cubicNotes;
    if (!prsv1Reports(refdir, cubic, cubicNotes, error)) {
        std::fprintf(stderr, "propfit: %s\n", error.c_str());
        return 1;
    }
    // The other models do not go into `reports`; their text is strung together here in the order
    // PRSV1, MBWR, MH1, MH2, off-grid. The PRSV1, MH1 and MH2 parts each run summary, notes, then
    // one section per record.
    std::string appendix = prsv1Summary(cubic) + "\n";
    for (const std::string& n : cubicNotes) appendix += n + "\n";
    for (const DeviationReport& r : cubic) appendix += recordSection(r);
    std::string mbwrPart;
    if (!mbwrReportSection(refdir, mbwrPart, error)) {
        std::fprintf(stderr, "propfit: %s\n", error.c_str());
        return 1;
    }
    appendix += mbwrPart;
    std::vector<DeviationReport> mh1;
    std::vector<std::string> mh1Notes;
    if (!mh1Reports(refdir, mh1, mh1Notes, error)) {
        std::fprintf(stderr, "propfit: %s\n", error.c_str());
        return 1;
    }
    appendix += mh1Summary(mh1) + "\n";
    for (const std::string& n : mh1Notes) appendix += n + "\n";
    for (const DeviationReport& r : mh1) appendix += recordSection(r);
    std::vector<DeviationReport> mh2;
    std::vector<std::string> mh2Notes;
    if (!mh2Reports(refdir, mh2, mh2Notes, error)) {
        std::fprintf(stderr, "propfit: %s\n", error.c_str());
        return 1;
    }
    // Without any MH2 report the whole part is dropped, summary included, whereas the MH1 summary
    // is added unconditionally.
    if (!mh2.empty()) {
        appendix += mh2Summary(mh2) + "\n";
        for (const std::string& n : mh2Notes) appendix += n + "\n";
        for (const DeviationReport& r : mh2) appendix += recordSection(r);
    }
    std::string offgrid;
    // The empty name asks for all refrigerants, and the text is collected in the string. The
    // result, which decides the exit code under --offgrid, is not used here, so it does not stop
    // the report.
    offgridCheck(refdir, "", &offgrid);
    appendix += "\n" + offgrid;
    if (!writeAccuracyReport(out, reports, notes, error, appendix)) {
        std::fprintf(stderr, "propfit: %s\n", error.c_str());
        return 1;
    }
    // The count covers the MH0 records alone, since the other models are in the appendix.
    std::printf("wrote %s (%zu records)\n", out.c_str(), reports.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Pins the decimal point for the C library's number conversions. Under a comma locale printf
    // would turn 0.5 into 0,5, which is no longer one number in a C++ source.
    std::setlocale(LC_NUMERIC, "C");
    std::string refdir, record, out, report, model = "mh0";
    bool fit = false, fitAll = false, check = false, list = false, offgrid = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches none of its branches and ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (a == "--refdata" && hasValue) {
            refdir = argv[++i];
        } else if (a == "--fit" && hasValue) {
            record = argv[++i];
            fit = true;
        } else if (a == "--fit-all") {
            fitAll = true;
        } else if (a == "--check" && hasValue) {
            record = argv[++i];
            check = true;
        } else if (a == "--write" && hasValue) {
            out = argv[++i];
        } else if (a == "--report" && hasValue) {
            report = argv[++i];
        } else if (a == "--model" && hasValue) {
            model = argv[++i];
        } else if (a == "--offgrid") {
            offgrid = true;
            // The name is optional, so the next argument is taken only if it does not look like an
            // option: "--offgrid --refdata DIR" leaves record empty, which stands for all.
            if (hasValue && argv[i + 1][0] != '-') record = argv[++i];
        } else if (a == "--list") {
            list = true;
        } else {
            usage();
            return 2;
        }
    }
    if (model != "mh0" && model != "prsv1" && model != "mbwr" && model != "mh1" && model != "mh2") {
        usage();
        return 2;
    }
    // Comes before the test for --refdata, as listing reads no tables. It prints the records of
    // every model, whatever --model says.
    if (list) {
        for (const FluidConfig& f : fluidConfigs()) std::printf("%s (tables %s)\n", f.record, f.table);
        for (const Prsv1FitConfig& f : prsv1FitConfigs())
            std::printf("%s (PRSV1, tables %s, %s)\n", f.record, f.table, f.lowTable);
        std::printf("%s", mbwrRecordList().c_str());
        for (const Mh1FitConfig& f : mh1FitConfigs()) std::printf("%s (MH1, tables %s, %s)\n", f.record, f.table, f.lowTable);
        for (const Mh2FitConfig& f : mh2FitConfigs()) std::printf("%s (MH2, tables %s)\n", f.record, f.table);
        return 0;
    }
    // Exactly one command must be given: "--fit A --check B" counts 2 and is refused, as is a line
    // with none. The two would otherwise share the single `record` variable. --write is accepted
    // only along with a fit.
    const int modes = int(fit) + int(fitAll) + int(check) + int(!report.empty()) + int(offgrid);
    if (refdir.empty() || modes != 1 || (!out.empty() && !(fit || fitAll))) {
        usage();
        return 2;
    }
    // The report and the off-grid check are dispatched ahead of the model, so --model has no
    // effect on them.
    if (!report.empty()) return writeReport(refdir, report);
    if (offgrid) return offgridCheck(refdir, record, nullptr) > 0 ? 1 : 0;
    // The fourth argument tells fitting from checking: after the test above, false can only mean
    // --check, and `out` is then empty.
    if (model == "prsv1") return prsv1Command(refdir, record, fitAll, fit || fitAll, out);
    if (model == "mbwr") return mbwrCommand(refdir, record, fitAll, fit || fitAll, out);
    if (model == "mh1") return mh1Command(refdir, record, fitAll, fit || fitAll, out);
    if (model == "mh2") return mh2Command(refdir, record, fitAll, fit || fitAll, out);

    // Fits go into this copy, while the compiled mh0Records stay as they are for the whole run.
    std::vector<MH0ConstRecord> table(mh0Records, mh0Records + kMH0RecordCount);
    if (fitAll) {
        // Each fit reads only its own record's shape, so one pass over the
        // compiled table gives the same records as fitting them one by one.
        for (const FluidConfig& cfg : fluidConfigs())
            if (!runOne(refdir, cfg.record, true, table)) return 1;
    } else if (!runOne(refdir, record.c_str(), fit, table)) {
        return 1;
    }
    // Reached only when every requested fit succeeded, so one failure under --fit-all means no
    // source is written. The whole table is passed on, including the records that were not fitted
    // in this run.
    if (!out.empty()) {
        std::string error;
        if (!writeRecordSource(out, table, error)) {
            std::fprintf(stderr, "propfit: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}
