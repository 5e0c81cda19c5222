#pragma once
// The top level of the setup document: its four top-level elements and the direct and
// modem serial ports, with the defaults of a new setup.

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
