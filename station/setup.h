#pragma once
// The top level of the setup document: its four top-level elements and the direct and
// modem serial ports, with the defaults of a new setup.

#include <cstddef>
#include <iterator>

class myXMLdocument;
class TiXmlElement;

// the six elements the main window works on; none is null after complete_setup on a
// document with a root
struct setup_elements {
    TiXmlElement *el_path_bin, *el_path_xml, *el_comports, *el_stations, *el_com_direct, *el_com_modem;
};

// finds PATH_DATA_BIN, PATH_DATA_XML, COMPORTS and STATIONS under the root (names exact)
// and the last COMPORT of type "direct" and of type "modem" (any letter case); appends
// with their defaults those missing, and alters nothing it found. A document without a
// root gives six nulls.
setup_elements complete_setup(myXMLdocument& document);

// the document's STATIONS element ("/STATIONS"); null when it has none or no root
TiXmlElement* stations_element(myXMLdocument& document);
// the element is a station of the list's kind: a STATION element (any letter case)
bool is_station_element(TiXmlElement* element);

// steps through the STATION children of a STATIONS element in document order, passing over
// the other children. The next station is found when it steps, so a loop's body may change
// the station it is on, but not take it out of the document.
class station_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TiXmlElement*;
    using difference_type = std::ptrdiff_t;
    using pointer = TiXmlElement* const*;
    using reference = TiXmlElement* const&;

    // the first station at or after child; the end for null
    explicit station_iterator(TiXmlElement* child = nullptr);
    reference operator*() const { return at_; }
    station_iterator& operator++();
    station_iterator operator++(int) {
        station_iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const station_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const station_iterator& other) const { return at_ != other.at_; }

private:
    TiXmlElement* at_;
};

// the stations of a STATIONS element, for a range-for: none for null
struct station_range {
    TiXmlElement* stations;
    station_iterator begin() const;
    station_iterator end() const { return station_iterator(); }
};
inline station_range stations_in(TiXmlElement* stations) {
    return station_range{stations};
}
