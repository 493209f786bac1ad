// mh0fit: fits an MH0 coefficient record to reference property tables through
// the module's own routines, prints the deviation report and rewrites the
// record source. See tools/README.md.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "emit.h"
#include "fit.h"
#include "fluids.h"
#include "marhou0.h"
#include "report.h"

namespace {

void usage()
{
    std::printf(
        "usage: mh0fit --refdata DIR --fit RECORD [--write SOURCE]\n"
        "       mh0fit --refdata DIR --check RECORD\n"
        "       mh0fit --list\n"
        "  --fit    fits RECORD (e.g. R717_MH) and prints its deviation report\n"
        "  --write  then rewrites the record source (hxlib/src/marhou0_records.cpp)\n"
        "  --check  prints the deviation report of the built-in record\n"
        "  --list   lists the records the tool knows how to fit\n");
}

// Returns the index of the first exact, case-sensitive match, or -1. main needs the position
// rather than a pointer, because it later puts the fitted record back into the same slot.
int findRecord(const std::vector<MH0ConstRecord>& table, const char* name)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (std::strcmp(table[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Guarantees a period as decimal point in C number parsing and printing, whatever the user's
    // locale; a comma would spoil generated C++ source.
    std::setlocale(LC_NUMERIC, "C");
    std::string refdir, record, out;
    bool fit = false, check = false, list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches no branch that asks for hasValue, so
        // it ends in the usage text and exit code 2.
        const bool hasValue = i + 1 < argc;
        if (a == "--refdata" && hasValue) {
            refdir = argv[++i];
        } else if (a == "--fit" && hasValue) {
            record = argv[++i];
            fit = true;
        } else if (a == "--check" && hasValue) {
            record = argv[++i];
            check = true;
        } else if (a == "--write" && hasValue) {
            out = argv[++i];
        } else if (a == "--list") {
            list = true;
        } else {
            usage();
            return 2;
        }
    }
    if (list) {
        for (const FluidConfig& f : fluidConfigs()) std::printf("%s (tables %s)\n", f.record, f.table);
        return 0;
    }
    // fit == check rejects neither mode as well as both at once: exactly one must be given.
    // Writing is tied to fitting, since a check leaves the record as it was.
    if (refdir.empty() || (fit == check) || (check && !out.empty())) {
        usage();
        return 2;
    }
    const FluidConfig* cfg = findFluidConfig(record.c_str());
    if (cfg == nullptr) {
        std::fprintf(stderr, "mh0fit: no fit settings for record %s (see tools/mh0fit/fluids.cpp)\n",
                     record.c_str());
        return 1;
    }
    // The whole table is copied because the writer is given all records, not just the fitted one;
    // the others are passed on as they were.
    std::vector<MH0ConstRecord> table(mh0Records, mh0Records + kMH0RecordCount);
    const int idx = findRecord(table, record.c_str());
    if (idx < 0) {
        std::fprintf(stderr, "mh0fit: no record named %s in the MH0 table\n", record.c_str());
        return 1;
    }
    MH0ConstRecord rec = table[static_cast<size_t>(idx)];
    FitData data;
    std::string error;
    if (!loadFitData(refdir, *cfg, rec, data, error)) {
        std::fprintf(stderr, "mh0fit: %s\n", error.c_str());
        return 1;
    }
    // Only a check needs existing coefficients; a fit may start from a record that has none.
    if (check && !rec.supplied) {
        std::fprintf(stderr, "mh0fit: record %s has no coefficients yet\n", record.c_str());
        return 1;
    }
    if (fit && !fitRecord(*cfg, data, rec, error)) {
        std::fprintf(stderr, "mh0fit: %s: %s\n", record.c_str(), error.c_str());
        return 1;
    }
    printDeviationReport(*cfg, data, rec);
    // The report selects rec through MH0UseRecord and returns without undoing it, so the selection
    // is dealt with here, while rec still exists.
    MH0UseRecord(nullptr);
    if (!out.empty()) {
        table[static_cast<size_t>(idx)] = rec;
        if (!writeRecordSource(out, table, error)) {
            std::fprintf(stderr, "mh0fit: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}
