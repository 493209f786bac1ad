/*
 * Builds and copies groups of drawing components that carry something extra: a registered name, an
 * owned record or a filled frame. Named groups enter a shared register when made and leave it when
 * destroyed, and copyInto() goes from a lookup there to copyComp(). createModel() copies the
 * children of the given source, or of a layout file read for the record's type, into a new picture
 * that takes over the record. An open FileScope puts a shared map behind that reading. When a
 * picture is dropped, the wanted size flows through resize() into the record's KOMPID field.
 */
#include "GRNamed.h"

#include "BVErrZel.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "GRLayoutReader.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "comp_type.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Kept to the end of the program; it refers to the named groups.
BVHashList<GRNamed>& namedRegistry()
{
    // Allocated at the first call and never deleted, so a named group destroyed while the program
    // exits can still take itself out.
    static BVHashList<GRNamed>* named = new BVHashList<GRNamed>;
    return *named;
}

// The size a dropped picture is fitted to when no size is recommended.
constexpr double kDefaultDropSize = 20;

// The layout files read while a GRModel::FileScope is open, by name: the
// group read, normalised and fitted, or null when the file gives nothing.
std::map<std::string, std::unique_ptr<GRGroup>>* modelFiles = nullptr;
// Counts the open scopes, so that nested ones share a single map: the map exists while this is
// above 0.
int modelFileScopes = 0;

// The layout file of the name read into a new group, normalised and fitted
// to 40 x 40; null when it gives nothing.
std::unique_ptr<GRGroup> readModelFile(const BVStr& fileName)
{
    // Held by a unique_ptr so that a failed parse frees the group, with whatever it received, on
    // the early return.
    auto file = std::make_unique<GRGroup>(nullptr, 0, 0);
    if (!grParseIntoGRGroup(file.get(), fileName.getCValue(), nullptr)) return nullptr;
    file->normalise();
    file->irrevScaleToFit(40, 40);
    return file;
}

}  // namespace

// --- named groups ------------------------------------------------------------------

GRNamed::GRNamed(const BVStr& name) : GRGroup(nullptr, 0, 0), name_(name)
{
    if (!name_.isEmpty()) namedRegistry().add(this, name_);
}

// Tests the name as the constructor does. The name is not changed in between, so a group that was
// entered is taken out under the same key.
GRNamed::~GRNamed()
{
    if (!name_.isEmpty()) namedRegistry().removeElement(this, name_);
}

int GRNamed::classId() const
{
    return GR_NAMED;
}

const char* GRNamed::getName() const
{
    return name_.getCValue();
}

GRComp* GRNamed::copyComp(GRGroup* newParent)
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    return copyChildrenInto(new GRGroup(newParent, x, y));
}

GRNamed* GRNamed::lookup(const BVStr& name, int report)
{
    GRNamed* found = namedRegistry().find(name);
    if (found || !report) return found;
    std::printf("Could not lookup GRNamed (%s)\n", name.getCValue());
    const BVHashList<GRNamed>& all = namedRegistry();
    for (int i = 0; i < all.count(); ++i) {
        std::printf("   name(%d) = \"%s\"\n", i, all.getAt(i)->getName());
    }
    // Flushed before the report, so the list of known names is already out whatever bvFatal does
    // next.
    std::fflush(stdout);
    bvFatal("GRNamed::lookup", "Not found");
    return nullptr;
}

GRComp* GRNamed::copyInto(GRGroup* parent, const BVStr& name)
{
    // Looks up without a report, so a missing name stays quiet here and the caller must check for
    // null.
    GRNamed* named = lookup(name, 0);
    return named ? named->copyComp(parent) : nullptr;
}

const BVHashList<GRNamed>& GRNamed::getRegistry()
{
    return namedRegistry();
}

// --- component pictures -------------------------------------------------------------

GRModel::GRModel(GRGroup* parent, int x, int y, BVStruct* record)
    : GRGroup(parent, x, y), record_(record)
{
}

GRModel::~GRModel()
{
    // The field is null after releaseRecord(), and deleting null does nothing, so a record given
    // up survives the model.
    delete record_;
}

int GRModel::classId() const
{
    return GR_MODEL;
}

const char* GRModel::getName() const
{
    return record_ ? record_->getName() : getFullId();
}

GRComp* GRModel::copyComp(GRGroup* newParent)
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    // The copy starts without a record, and the cast relies on copyChildrenInto() answering the
    // group it was given.
    auto* copy = static_cast<GRModel*>(copyChildrenInto(new GRModel(newParent, x, y, nullptr)));
    if (record_) {
        // Must be read while the copy has no record: getName() then answers the copy's full id,
        // which becomes the name of the duplicated record.
        const BVStr name(copy->getName());
        copy->record_ = BVStruct::cast(record_->copyVar(record_->getParent(), name));
    }
    return copy;
}

BVStruct* GRModel::getStruct() const
{
    return record_;
}

void GRModel::dropped()
{
    double size = kDefaultDropSize;
    if (BVStruct* globals = BVStruct::lookupGlobal("GLOBVAR")) {
        if (BVVar* recommended = globals->lookupField("REC_SIZE", 0)) {
            int status = 0;
            // A REC_SIZE of "35" gives 35, while "0", a negative number or text that does not
            // convert leaves the default of 20.
            const double value = utilStrToDouble(recommended->getCValue(), status);
            // Before any calculation the recommended size is 0: no size yet.
            if (status == UTIL_STATUS_OK && value > 0) size = value;
        }
    }
    resize(size);
}

BVStruct* GRModel::releaseRecord()
{
    BVStruct* record = record_;
    // Cleared so that the destructor cannot delete what the caller now holds. From here getName()
    // answers the full id and resize() does nothing.
    record_ = nullptr;
    return record;
}

void GRModel::reservedC(int) {}

void GRModel::resize(double size)
{
    if (!record_) return;
    BVVar* typeId = record_->lookupField("TYPEID", 1);
    BVVar* kompId = record_->lookupField("KOMPID", 1);
    if (!typeId || !kompId) return;
    if (QVCompSize* best = QVCompType::getBestOnSize(typeId->getCValue(), size)) {
        kompId->setCValue(best->getName());
    }
}

GRModel* GRModel::createModel(GRGroup* parent, GRGroup* source, BVStruct* record, int fromFile)
{
    // This return comes before the model is made, so the record has not been taken over and
    // remains the caller's.
    if (!source) {
        bvFatal("GRModel::createModel", "Null source");
        return nullptr;
    }
    int ox = 0;
    int oy = 0;
    // Asked of the given source before a layout file may replace it, so the picture's position
    // does not depend on the file.
    source->getParentsOrigin(ox, oy);
    auto* model = new GRModel(parent, ox, oy, record);
    // Declared outside the block because source may point into it until copyChildren() has run.
    std::unique_ptr<GRGroup> symbolFile;
    if (fromFile && record) {
        // A TYPEID of "ABC" gives the name "SYMETRIC$ABC"; without that field the bare prefix is
        // used.
        BVStr fileName("SYMETRIC$");
        if (BVVar* typeId = record->lookupField("TYPEID", 1)) fileName += typeId->getCValue();
        GRGroup* read = nullptr;
        if (modelFiles) {
            // A file that gave nothing is stored as null and found again here, so it is not tried
            // a second time within the scope.
            auto found = modelFiles->find(fileName.getCValue());
            if (found == modelFiles->end())
                found = modelFiles->emplace(fileName.getCValue(), readModelFile(fileName)).first;
            read = found->second.get();
        } else {
            symbolFile = readModelFile(fileName);
            read = symbolFile.get();
        }
        if (read) {
            source = read;
            std::printf("           ----->PARSED!\n");
            std::fflush(stdout);
        }
    }
    // The map's groups serve later models too, so their children are copied and not moved.
    copyChildren(source, model);
    return model;
}

GRModel::FileScope::FileScope()
{
    if (modelFileScopes++ == 0) modelFiles = new std::map<std::string, std::unique_ptr<GRGroup>>;
}

GRModel::FileScope::~FileScope()
{
    // With two nested scopes the count goes 1, 2, 1, 0: the map is made at the first step and
    // deleted at the last. Resetting the pointer sends createModel() back to reading for itself.
    if (--modelFileScopes > 0) return;
    delete modelFiles;
    modelFiles = nullptr;
}

// --- framed groups ---------------------------------------------------------------------

GRFrameGroup::GRFrameGroup(GRGroup* parent, int x, int y, UIProp* style, int word)
    : GRGroup(parent, x, y), extraWord_(word)
{
    setStyle(style ? style : UIProp::getNormal());
}

GRComp* GRFrameGroup::copyComp(GRGroup* newParent)
{
    int x = 0;
    int y = 0;
    getOrigin(x, y);
    auto* copy = new GRFrameGroup(newParent, x, y, getStyle(), extraWord_);
    // The margin is no constructor argument, so without this line a copy would fall back to 4.
    copy->margin_ = margin_;
    return copyChildrenInto(copy);
}

int GRFrameGroup::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    return getLocalBBoxWithMargin(margin_, x1, y1, x2, y2);
}

// The frame is painted before the children so that it lies behind them. Without a box the frame is
// skipped, but the children are still asked to draw.
void GRFrameGroup::draw(GuiDC* dc)
{
    int x1, y1, x2, y2;
    if (dc && getMode() == 0 && getAbsBBox(x1, y1, x2, y2)) {
        applyStyle(dc);
        dc->drawRectangle(x1, y1, x2 - x1, y2 - y1);
        restoreStyle(dc);
    }
    GRGroup::draw(dc);
}

void GRFrameGroup::setMargin(int margin)
{
    margin_ = margin;
}

void GRFrameGroup::setExtraWord(int word)
{
    extraWord_ = word;
}
