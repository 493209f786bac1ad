// The pictures of the component types, drawn from the named symbol groups
// and the layout files: the palette icons, the symbols and the figures of the
// component panel. grInstallServices() installs them for the component
// database.
#pragma once

#include "comp_type.h"

class GRCompPictures : public QVCompPictures {
public:
    // 1 when a named group of that name exists.
    int hasSymbol(const char* name) override;
    // A model of the named symbol bound to the prototype, normalised, its
    // "COMPONENT_NORMAL" and "COMPONENT_FILLED" styles made
    // "COMPICON_NORMAL" and "COMPICON_FILLED". Without the symbol: null, and
    // "Null source" is reported the first time only.
    GRModel* makeIcon(const char* symbolName, BVStruct* prototype) override;
    int readLayout(GRGroup* group, const char* baseName) override;
    void fitFigure(GRGroup* group, int width, int height) override;
    void copySymbol(GRGroup* group, const char* symbolName, int width, int height) override;
    void releaseIcon(GRModel* icon) override;

private:
    bool nullSourceReported_ = false;
};
