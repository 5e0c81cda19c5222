/*
 * Finds the setup document's top-level elements and serial ports, appends those that are missing,
 * and offers a filtered walk over the stations. complete_setup looks each element up first and
 * adds only what the lookup did not give; the ports come last because their search and their
 * defaults both need COMPORTS. A station_iterator holds one pointer that is either a STATION or
 * null, and begin and the increment both rely on its constructor to skip the other children.
 */
#include "station/setup.h"

#include "lib/lib_xml.h"

namespace {

TiXmlElement* add_path(TiXmlElement* root, const char* name, const char* path) {
    TiXmlElement* element = xml_add_element(root, name);
    xml_set_attr(element, "path", path);
    return element;
}

TiXmlElement* add_port(TiXmlElement* comports, const char* port, const char* rate, const char* type,
                       const char* description) {
    TiXmlElement* element = xml_add_element(comports, "COMPORT");
    xml_set_attr(element, "port", port);
    xml_set_attr(element, "rate", rate);
    xml_set_attr(element, "type", type);
    xml_set_attr(element, "description", description);
    return element;
}

} // namespace

setup_elements complete_setup(myXMLdocument& document) {
    setup_elements setup{};
    TiXmlElement* root = document.root;
    if (!root) return setup;

    setup.el_path_bin = document.find("/PATH_DATA_BIN");
    setup.el_path_xml = document.find("/PATH_DATA_XML");
    setup.el_comports = document.find("/COMPORTS");
    setup.el_stations = document.find("/STATIONS");
    if (!setup.el_path_bin) setup.el_path_bin = add_path(root, "PATH_DATA_BIN", "c:\\quenborne\\data_bin");
    if (!setup.el_path_xml) setup.el_path_xml = add_path(root, "PATH_DATA_XML", "c:\\quenborne\\data_xml");
    if (!setup.el_comports) setup.el_comports = xml_add_element(root, "COMPORTS");
    if (!setup.el_stations) setup.el_stations = xml_add_element(root, "STATIONS");

    // the walk goes on after a match: the last port of each type is the one used
    for (TiXmlElement* port = xml_first_element(setup.el_comports); port; port = xml_next_element(port)) {
        if (!xml_name_equals(port, "COMPORT")) continue;
        // A port of another type is passed over and does not hold back the defaults: a lone port
        // of type "radio" still leads to both COM1 and COM2 being appended.
        if (xml_attr_equals(port, "type", "direct"))
            setup.el_com_direct = port;
        else if (xml_attr_equals(port, "type", "modem"))
            setup.el_com_modem = port;
    }
    if (!setup.el_com_direct)
        setup.el_com_direct = add_port(setup.el_comports, "COM1", "38400", "direct", "cable connection");
    if (!setup.el_com_modem)
        setup.el_com_modem = add_port(setup.el_comports, "COM2", "9600", "modem", "standard modem");
    return setup;
}

TiXmlElement* stations_element(myXMLdocument& document) {
    return document.root ? document.find("/STATIONS") : nullptr;
}

bool is_station_element(TiXmlElement* element) {
    return xml_name_equals(element, "STATION");
}

// The start itself is tested too. With the children STATION, NOTE, STATION, a start at NOTE gives
// the second STATION; running off the end leaves at_ null, which equals end().
station_iterator::station_iterator(TiXmlElement* child) : at_(child) {
    while (at_ && !is_station_element(at_))
        at_ = xml_next_element(at_);
}

// The search restarts at the next sibling, because the constructor would stay on the present
// station. Not to be called at the end.
station_iterator& station_iterator::operator++() {
    *this = station_iterator(xml_next_element(at_));
    return *this;
}

station_iterator station_range::begin() const {
    return station_iterator(xml_first_element(stations));
}
