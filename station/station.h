#pragma once
// The STATION element: its identity attributes, its CONFIGURATION and the completion that
// gives a station every part it lacks, with the values of a new station.

#include <cstddef>
#include <string>

class TiXmlElement;

// placeholder numbers of a new station: plainly fictitious, to be replaced by the user
inline constexpr char new_station_phone_nbr[] = "000000000000";  // SIM number, twelve digits
inline constexpr char new_station_sms_number[] = "0000000000";   // SMS_NUMBER, ten digits
inline constexpr char new_station_phone_number[] = "0000000000"; // PHONE_NUMBER, ten digits
// the PIN a new station receives until the user sets another
inline constexpr char factory_default_pin[] = "6093";
// the name under which the platform keeps the default PIN between runs
inline constexpr char default_pin_key[] = "default_pin";
// the name the previous build kept it under: still read when default_pin_key holds nothing,
// never written
inline constexpr char former_default_pin_key[] = "station/default_pin";

// references into a completed station; they own nothing and stay valid while the station
// is neither cleared nor destroyed
struct station_parts {
    TiXmlElement* configuration;
    TiXmlElement* slow;
    TiXmlElement* fast;
    TiXmlElement* health;
};

// adds every absent part of the station with the values of a new station, at the end of
// its parent, and returns the parts; all null for a null station. Running it again
// changes nothing.
station_parts complete_station(TiXmlElement* station);
// the first child of that name, appended when missing, gets the attribute with the default
// text when it is absent (a present attribute keeps its text, even an empty one);
// nothing for a null configuration or a null or empty element name
void ensure_config_value(TiXmlElement* configuration, const char* element, const char* attribute,
                         const char* default_text);
// appends an element of that name, without attributes, when there is none;
// nothing for a null configuration or a null or empty element name
void ensure_config_element(TiXmlElement* configuration, const char* element);
// the attribute's text on the first child of that name; "" when anything is missing
const char* config_value(TiXmlElement* configuration, const char* element, const char* attribute);
// sets the attribute on the first child of that name; never creates the child;
// nothing when the configuration or the child is missing
void set_config_value(TiXmlElement* configuration, const char* element, const char* attribute,
                      const char* text);

// the elements of a CONFIGURATION that the settings live in, other than the named ones
struct configuration_elements {
    TiXmlElement* sysctrl = nullptr;
    TiXmlElement* sequences[3] = {}; // by number: slow, fast, health
};
// found in one pass, as the station dialog finds them: named[i] the first child named
// name_of(i) (the exact name), for each i below name_count; the first SYSCTRL; the last
// ACQUISITION_SEQUENCE of each number 0 to 2. Null where there is none (a null configuration:
// none at all)
configuration_elements find_configuration_elements(TiXmlElement* configuration, size_t name_count,
                                                   const char* (*name_of)(size_t), TiXmlElement** named);

// a PIN as the list, the comparison and the import's preview show it: one "*" per character
// (in a UTF-8 document a character may take several bytes); "" for null
std::string masked_pin(const char* pin, bool utf8);

// the PIN a new station receives: "6093" until set. Held in memory only; the Application
// sets it at start-up from the platform's setting (stored_default_pin in station/wdefault_pin.h).
std::string default_pin_setting();
// replaces the PIN that new stations receive
void set_default_pin_setting(const std::string& pin);
