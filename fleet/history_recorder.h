#pragma once
// A whole-setup operation recorded into the command history: each station it changes as
// replaced (its copy from before the change kept by the history), each station it adds as
// inserted. The caller opens and closes the step around the operation.

#include <unordered_map>

class command_history;
class TiXmlElement;

// told of every station a whole-setup operation changes or adds, so that the operation can
// be recorded as one step
class station_recorder {
public:
    virtual ~station_recorder() = default;
    // the station is about to change
    virtual void changing(TiXmlElement* station) = 0;
    // the station has changed, after changing(station)
    virtual void changed(TiXmlElement* station) = 0;
    // the station was just appended at the end of STATIONS
    virtual void added(TiXmlElement* station) = 0;
};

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
