// A periodic timer whose tick hook runs on the event thread. A tick never
// interrupts another handler: while a handler runs or a modal dialog is open,
// ticks are held and one follows once the handler has returned.
#pragma once

#include <memory>

class GuiTimerPeer;

class GuiTimer {
public:
    GuiTimer();
    GuiTimer(const GuiTimer&) = delete;
    GuiTimer& operator=(const GuiTimer&) = delete;
    virtual ~GuiTimer();

    // Starts (or restarts) the timer with a period in milliseconds (at least
    // 1). Returns 1.
    int start(int periodMs);
    void stop();
    bool running() const { return running_; }
    int period() const { return period_; }

    // Called at every period.
    virtual void tick();

private:
    std::unique_ptr<GuiTimerPeer> peer_;
    int period_ = 0;
    bool running_ = false;
};
