// The application actions fired while a test runs, logged as
// "NAME(argument)" (all of them, or those listed) and handed on to the
// handlers there were.
#pragma once

#include "app_actions.h"

#include <algorithm>
#include <string>
#include <vector>

class AppActionLog : public AppActionHandlers {
public:
    explicit AppActionLog(std::vector<AppActionId> only = {})
        : only_(std::move(only)), previous_(app_set_action_handlers(this))
    {
    }
    ~AppActionLog() override { app_set_action_handlers(previous_); }
    AppActionLog(const AppActionLog&) = delete;
    AppActionLog& operator=(const AppActionLog&) = delete;

    int handle(AppActionId id, const char* argument) override
    {
        if (only_.empty() || std::find(only_.begin(), only_.end(), id) != only_.end())
            fired.push_back(std::string(app_action_defs[id].name) + "(" + (argument ? argument : "") + ")");
        return previous_->handle(id, argument);
    }

    std::vector<std::string> fired;

private:
    std::vector<AppActionId> only_;
    AppActionHandlers* previous_;
};
