/*
 * Sets up and clears away what the task page tests draw with. SetUp records global values and
 * installs a page buffer; a test then calls loadShipped or loadSmall, which make the store that
 * generate needs, before it generates and fills structures. TearDown releases the store first and
 * runs the base fixture's teardown last.
 */
#include "TaskPagesSupport.h"

#include "BVAction.h"
#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRServices.h"
#include "GRText.h"
#include "UIProp.h"

void TaskPageTest::SetUp()
{
    PagesTest::SetUp();
    // The help a binding offers by default; the shell registers it.
    if (!BVAction::lookup("ACTION_HOTHELP"))
        new BVAction("ACTION_HOTHELP", "Help", [](const char*) { return 0; });  // kept for the run
    // A path that putGlobal writes but this list lacks is not put back by values_, so a test that
    // sets a new one needs it added here.
    values_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{
        "GLOBVAR.KEY_GROUP", "GLOBVAR.REFRIG", "SINGLEVAR.KEY_BASED", "SINGLEVAR.BASE_SIZE",
        "SINGLEVAR.BASE_DN", "SINGLEVAR.BASE_DP", "SINGLEVAR.BASE_VEL", "SINGLEVAR.DPOPEN",
        "SINGLEVAR.SPRING_TYPE", "SINGLEVAR.KVX_PMAX", "SINGLEVAR.KVX_OFFSET", "SINGLEVAR.TUBELEN",
        "SINGLEVAR.OPENING", "SAFETY.SELECT", "SAFETY.SF_ERR_R", "SAFETY.FLAG_SF_MASS",
        "SAFETY.PSET", "SAFETY.PSET_MIN", "SAFETY.PSET_MAX", "SAFETY.PBACK", "SAFETY.PBACK_MIN",
        "SAFETY.PBACK_MAX", "SAFETY.SF_TEMP", "SAFETY.SF_TEMP_MIN", "SAFETY.SF_TEMP_MAX",
        "SAFETY.PMAX", "SAFETY.DIM_MASS", "SAFETY.SF_CAPACITY"});
    measure = std::make_unique<GuiMemoryDC>(16, 16);
    grSetPageBufferDC(measure.get());
}

void TaskPageTest::TearDown()
{
    store_.reset();
    for (const char* path : {"SINGLEVAR.BASE_DP", "SINGLEVAR.BASE_VEL", "SINGLEVAR.BASE_DN"}) {
        if (BVVar* var = BVVar::lookupGlobal(BVStr(path), 0)) var->setState(0);
    }
    // A test may have installed a context local to its body, which is gone by now, so the pointer
    // must not stay set.
    grSetPageBufferDC(nullptr);
    values_.reset();
    PagesTest::TearDown();
}

QVBase* TaskPageTest::loadShipped()
{
    QVBase* base = loadFrom(VELOMAR_DATA_DIR);
    store_ = std::make_unique<StoreScope>();
    return base;
}

QVBase* TaskPageTest::loadSmall()
{
    QVBase* base = load();
    // The figures are still read from data/.
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    store_ = std::make_unique<StoreScope>();
    return base;
}

void TaskPageTest::selectTask(const char* task, const char* type)
{
    StoreScope::select(task, nullptr, type);
}

std::vector<BVStruct*> TaskPageTest::generate()
{
    store_->store().GenerateSingle();
    std::vector<BVStruct*> list;
    if (QVStructArr* arr = QVListStore::getStructArr()) {
        for (int i = 0; i < arr->count(); ++i) list.push_back((*arr)[i]);
    }
    return list;
}

// Pops until n remain; a shorter list, or none, is left as it is. n must not be negative.
void TaskPageTest::keepFirst(int n)
{
    QVStructArr* arr = QVListStore::getStructArr();
    while (arr && arr->count() > n) arr->pop();
}

void TaskPageTest::put(BVStruct* s, const char* member, const char* value, int state)
{
    BVVar* var = s->lookupField(BVStr(member), 1);
    // Comes right before the set it is meant for, so the range check does not stop a value such as
    // -9999. The member must exist, as var is used unchecked.
    BVVar::skipNextRangeCheck();
    var->setCValueNoAction(BVStr(value));
    var->setState(state);
}

void TaskPageTest::putGlobal(const char* path, const char* value)
{
    BVVar::lookupGlobal(BVStr(path), 1)->setCValueNoAction(BVStr(value));
}

std::string textOf(GRComp* comp)
{
    auto* text = dynamic_cast<GRText*>(comp);
    return text ? text->getText() : "";
}

// A child that is not a text gives "", so entry i always belongs to child i.
std::vector<std::string> textsOf(GRGroup* group)
{
    std::vector<std::string> texts;
    for (int i = 0; i < group->count(); ++i) texts.push_back(textOf(group->getComp(i)));
    return texts;
}

std::string styleOf(GRComp* comp)
{
    return comp && comp->getStyle() ? comp->getStyle()->getName() : "";
}
