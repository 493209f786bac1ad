/*
 * Ties a timer's registration to its lifetime and its ticking to a peer that the back end
 * supplies.
 */
#include "GuiTimer.h"

#include "GuiBackend.h"

GuiTimer::GuiTimer() { guiRegisterTimer(this); }

GuiTimer::~GuiTimer()
{
    stop();
    guiUnregisterTimer(this);
}

int GuiTimer::start(int periodMs)
{
    // The old peer must go before the new one is made: the headless peer's destructor removes the
    // timer by address and would take the new entry with it.
    stop();
    period_ = periodMs < 1 ? 1 : periodMs;
    running_ = true;
    if (GuiBackend* b = guiBackend())
        peer_ = b->startTimer(*this, period_);
    return 1;
}

void GuiTimer::stop()
{
    peer_.reset();
    running_ = false;
}

void GuiTimer::tick() {}
