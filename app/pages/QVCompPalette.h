// QVCompPalette: the panel from which the user takes components. A group
// selector at the top (the enumeration GLOBVAR.KEY_GROUP, whose choices the
// palette fills) and below it one row per component type of the selected
// group: the type's symbol and its name. In the series task a symbol is a
// drag source (kind "COMP") to be dropped onto the line; in the single and
// safety tasks a click on it fires ACTION_SET_SNGLTY with the type's name.
// Names of types that cannot be used now are crossed out (QVPaletteText).
//
// Every layout rebuilds the whole content from the current task, the selected
// group and the component types of the database. The symbols are the types'
// own palette icons: the palette shows them and never deletes them; the
// selector field and the name texts are the palette's and are deleted at the
// next build.
//
// There is one palette, made by the application start in the toolbox column;
// the group and task actions reach it through instance().
#pragma once

#include "BVList.h"
#include "GRMTab.h"

#include <vector>

class QVCompPalette : public GRMTab {
public:
    // Three column positions, all 0; the new palette becomes the instance.
    QVCompPalette(GRGroup* parent, int x, int y);
    // Hands the types' symbols back before the table goes.
    ~QVCompPalette() override;

    // Rebuilds, then lays the table out.
    int layout() override;
    // Refills the table from the current task and group.
    virtual void build();

    // The palette of the program; null while there is none.
    static QVCompPalette* instance();

private:
    // Takes every cell out and deletes what the palette made for it.
    void emptyTable();

    BVList<int>* columns_;
    // The selector field and the name texts of the last build.
    std::vector<GRComp*> made_;
};

// The value texts of GLOBVAR.KEY_GROUP and GLOBVAR.KEY_TASK; null, with the
// lookup's warning, when the variable does not exist.
const char* currentKeyGroup();
const char* currentKeyTask();
// A new list of n ints, all 0; the caller owns it.
BVList<int>* intListOfZeros(int n);
