#pragma once
// A whole-setup operation recorded into the command history: each station it changes as
// replaced (its copy from before the change kept by the history), each station it adds as
// inserted. The caller opens and closes the step around the operation.

#include "fleet/fleet_change.h"

#include <unordered_map>

class command_history;

class history_recorder : public station_recorder {
public:
    explicit history_recorder(command_history& history) : history_(history) {}
    ~history_recorder() override;
    history_recorder(const history_recorder&) = delete;
    history_recorder& operator=(const history_recorder&) = delete;

    void changing(TiXmlElement* station) override;
    void changed(TiXmlElement* station) override;
    void added(TiXmlElement* station) override;

private:
    command_history& history_;
    std::unordered_map<TiXmlElement*, TiXmlElement*> before_; // copies not yet handed over
};
