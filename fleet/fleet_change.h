#pragma once
// One whole-setup operation as a step that can be taken back and done again: the stations
// it changed, each with its content on the other side of the step, and the stations it
// appended to STATIONS. Stations are known by their place among the STATION elements, so
// the step stays right whatever element objects the steps before and after it create.

#include <cstddef>
#include <utility>
#include <vector>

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

class fleet_change : public station_recorder {
public:
    // the STATIONS element the operation works in
    explicit fleet_change(TiXmlElement* stations);
    ~fleet_change() override;
    fleet_change(const fleet_change&) = delete;
    fleet_change& operator=(const fleet_change&) = delete;

    // keeps the station's content as it is now, before the operation changes it; call it
    // once per station, before any station is appended; nothing for null
    void changing(TiXmlElement* station) override;
    void changed(TiXmlElement*) override {}
    // records a station the operation appended at the end of STATIONS, in order
    void added(TiXmlElement* station) override;
    // takes the operation back: the added stations go, the changed ones get their content back
    void undo();
    // does it again after undo
    void redo();

    size_t changed_count() const { return kept_by_element_.size() + kept_.size(); }
    size_t added_count() const { return added_; }

private:
    // every STATION child of STATIONS, in order
    std::vector<TiXmlElement*> stations() const;
    // exchanges each changed station's content with the kept one
    void swap_kept(const std::vector<TiXmlElement*>& stations);

    TiXmlElement* stations_;
    // each changed station with its content on the other side of the step; the station is
    // known by pointer until the first undo, by its place among the stations from then on
    std::vector<std::pair<TiXmlElement*, TiXmlElement*>> kept_by_element_;
    std::vector<std::pair<size_t, TiXmlElement*>> kept_;
    std::vector<TiXmlElement*> removed_; // copies of the added stations while undone
    size_t added_ = 0;
    bool done_ = true;
};
