/*
 * Keeps a trail of visited pages, each stored with the texts the state variables had when its
 * snapshot was taken. pushPage files or drops the current snapshot and takes a new one, and goBack
 * moves the newest filed one back into the current place. The history and the current pointer own
 * their snapshots, while the state variables are only pointed to.
 */
#include "BVLogicalPage.h"

#include "BVErrZel.h"
#include "BVShell.h"
#include "BVVar.h"

namespace {

// The registered state variables, in order of registration.
BVList<BVVar*>& stateVars()
{
    static BVList<BVVar*>* vars = new BVList<BVVar*>;
    return *vars;
}

// Earlier snapshots, the last one on top.
BVList<BVLogicalPage*>& pageHistory()
{
    static BVList<BVLogicalPage*>* history = new BVList<BVLogicalPage*>;
    return *history;
}

BVLogicalPage* currentLogicalPage = nullptr;

} // namespace

BVLogicalPage::BVLogicalPage() : page_(bvShell()->currentPage())
{
    const BVList<BVVar*>& vars = stateVars();
    for (int i = 0; i < vars.count(); ++i) savedTexts_.append(BVStr(vars[i]->getCValue()));
}

BVLogicalPage::~BVLogicalPage() { page_ = nullptr; }

void BVLogicalPage::addStateVar(const char* path)
{
    BVVar* variable = BVVar::lookupGlobal(path, 0);
    if (!variable) {
        bvFatal("BVLogicalPage::addStateVar", "Unknown varid: %s", path);
        return;
    }
    stateVars().append(variable);
}

void BVLogicalPage::pushPage()
{
    BVList<BVLogicalPage*>& history = pageHistory();
    BVObject* shown = currentLogicalPage ? currentLogicalPage->page_ : nullptr;
    BVObject* top = history.count() > 0 ? history.last()->page_ : nullptr;
    // With A on top, going from A to a help page, back to A and then to B drops the help snapshot
    // for its click mode and the second A as a repeat, so A stays filed once.
    if (currentLogicalPage && bvShell()->pageClickMode(shown) == 0 && shown != top)
        history.append(currentLogicalPage);
    else
        delete currentLogicalPage;
    currentLogicalPage = new BVLogicalPage;
}

void BVLogicalPage::goBack()
{
    BVList<BVLogicalPage*>& history = pageHistory();
    if (history.count() == 0) return;
    BVLogicalPage* previous = history.pop();
    delete currentLogicalPage;
    currentLogicalPage = previous;
    // The loop below still reads previous, so this activation must not reach pushPage, which could
    // delete it.
    bvShell()->activatePage(previous->page_, 0, 0);

    // The page may have changed the state variables' texts; restore the
    // saved ones (a variable registered after the snapshot has none).
    const BVList<BVVar*>& vars = stateVars();
    // Texts and variables are matched by index alone, so the registration order must not change
    // between snapshot and return.
    for (int i = 0; i < vars.count() && i < previous->savedTexts_.count(); ++i) {
        const BVStr& saved = previous->savedTexts_[i];
        if (saved != vars[i]->getCValue()) vars[i]->setCValue(saved);
    }
}

int BVLogicalPage::historyCount() { return pageHistory().count(); }

void BVLogicalPage::releaseAll()
{
    BVList<BVLogicalPage*>& history = pageHistory();
    while (history.count() > 0) delete history.pop();
    delete currentLogicalPage;
    currentLogicalPage = nullptr;
    stateVars().clear();
}
