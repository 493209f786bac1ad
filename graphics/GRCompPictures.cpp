/*
 * Makes and adjusts pictures of component types: a named symbol becomes a model or a copy inside a
 * group, which is then scaled, shifted and restyled. Restyling swaps one named style for another
 * through the whole tree. The one thing remembered between calls is whether a missing symbol has
 * been met already.
 */
#include "GRCompPictures.h"

#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "UIProp.h"

namespace {

// Replaces one named style by another throughout the component; nothing
// when either is not defined.
void swapStyle(GRComp* comp, const char* oldName, const char* newName)
{
    UIProp* oldProp = UIProp::lookup(oldName);
    UIProp* newProp = UIProp::lookup(newName);
    if (oldProp && newProp) comp->replaceStyle(oldProp, newProp);
}

}  // namespace

int GRCompPictures::hasSymbol(const char* name)
{
    return name && GRNamed::lookup(name, 0) ? 1 : 0;
}

GRModel* GRCompPictures::makeIcon(const char* symbolName, BVStruct* prototype)
{
    GRNamed* symbol = symbolName ? GRNamed::lookup(symbolName, 0) : nullptr;
    // Without any symbol every type would say so: once is enough.
    if (!symbol && nullSourceReported_) return nullptr;
    if (!symbol) nullSourceReported_ = true;
    // On the first miss the null symbol is passed on, and later misses have returned above.
    GRModel* icon = GRModel::createModel(nullptr, symbol, prototype, 0);
    if (!icon) return nullptr;
    icon->normalise();
    swapStyle(icon, "COMPONENT_NORMAL", "COMPICON_NORMAL");
    swapStyle(icon, "COMPONENT_FILLED", "COMPICON_FILLED");
    return icon;
}

int GRCompPictures::readLayout(GRGroup* group, const char* baseName)
{
    return grParseIntoGRGroup(group, baseName, nullptr) ? 1 : 0;
}

void GRCompPictures::fitFigure(GRGroup* group, int width, int height)
{
    group->normalise();
    group->irrevScaleToFit(width, height);
}

void GRCompPictures::copySymbol(GRGroup* group, const char* symbolName, int width, int height)
{
    GRNamed::copyInto(group, symbolName ? symbolName : "");
    group->irrevScaleToFit(width, height);
    // Shifting comes last, because scaling multiplies the box's offset too and would leave it off
    // (0, 0).
    group->normalise();
    swapStyle(group, "COMPONENT_NORMAL", "COMPONENT_ACTIVE");
}

void GRCompPictures::releaseIcon(GRModel* icon)
{
    delete icon;
}
