// QVLineSheet: the operating-data sheet of the series and single pages, the
// input fields of the plant's operating conditions for the selected line.
//
// Five lines of four blocks; a block is three columns: the field's label, its
// editable value and its unit. Lines 0 to 3 hold up to four operating-data
// rows per block (flow, evaporator, condenser, hot gas), chosen by plant
// type, line, task and whether the capacity is given; line 4 holds the size
// and velocity fields and the refrigerant. The rows are made again at every
// layout, so the sheet follows the current selections; the variables it
// shows are marked in use and shown, the other operating-data variables not
// in use and not shown.
#pragma once

#include "BVStr.h"
#include "GRSheet.h"

#include <string>

class BVVar;

class QVLineSheet : public GRSheet {
public:
    // The 5 x 12 sheet at (0, 0) in the parent, its frames, and the fields
    // of line 4 (recommended size and velocity, refrigerant). The flag is
    // passed on and has no effect.
    QVLineSheet(GRGroup* parent, int flag);

    // rebuild, the canvas's bindings gathered, then the sheet's own layout.
    // Labels stay whole on one line: each label column fits its longest
    // label at the font size in use (a sheet wider than the page's view is
    // scrolled to).
    int layout() override;

    // block x 3 + part (0 label, 1 value, 2 unit).
    virtual int fieldColumn(int block, int part);
    // Label, editable value and unit of the variable at the path into the
    // line and block. The design size shows the recommended size in green
    // brackets in place of a unit, and offers the standard sizes.
    virtual void placeField(int line, int block, const char* path, int flag);
    // Deletes the three cells of the block in the line, with their room.
    virtual void clearField(int line, int block);
    // Places GLOBVAR.<name> at the counter's line, marks it in use and shown,
    // and advances the counter; nothing for a null or empty name.
    virtual void addField(int block, const char* name, int flag, int& line);
    // Clears lines 0 to 3 of the block and fills them with the names given,
    // from line 0 downward without gaps.
    virtual void fillBlock(int block, const char* name1, const char* name2, const char* name3,
                           const char* name4);
    virtual void rebuild();
    virtual void createDry();
    virtual void createFlood();
    virtual void createGFlood();
    virtual void createDefault();

private:
    // The rows every plant type has for a dry-suction, liquid-with-gas or
    // discharge line; false for any other line.
    bool fillGasLines(const char* line, bool capacityGiven);
    // The rows of the flooded plants' liquid-without-gas and wet-suction
    // lines, the evaporator block ending with the row given; false for any
    // other line.
    bool fillWetLines(const char* line, const char* lastEvaporatorRow);
    // The record for a line the plant's rows do not list: written once for
    // each plant type and line in turn, not at every layout.
    void reportUnlisted(const char* method, const char* line, bool fatal);
    void fillDesignSizeColours();
    // A column that shows nothing (no component, or only empty texts, as
    // the unit of a value without one) takes no room: it loses the margins
    // and the inset that a column showing something has.
    void closeEmptyColumns();

    int flag_;
    std::string reported_;
};

// The mass-flow variable of a line: "M_COMPR" for the dry-suction, discharge
// and liquid-with-gas lines, "M_EVAP" for the wet-suction and liquid-without-
// gas lines; any other text is reported (FATAL) and gives "M_EVAP".
const char* __mvar(const char* line);
