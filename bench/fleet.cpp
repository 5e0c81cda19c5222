/*
 * Builds the text of a setup file in one string from printf patterns and writes it to disk byte
 * for byte. fleet_text adds the head, calls append_station for the indices 0 to stations - 1 and
 * adds the tail. append_station opens a station, lets append_sequences fill in the middle and then
 * closes it, and the tags balance only in that order. The varying values are arithmetic on the
 * station index, with no clock or random source behind them.
 */
#include "bench/fleet.h"

#include <cstdio>

namespace {

// the three sequences in the order the sequence dialog writes them; the leading
// PROBES_POWER holds the mask of the ports measured (1 port 0, 4 port 5, 8 port 6)
void append_sequences(std::string& out, unsigned n) {
    // snprintf returns the length of the full text even when the buffer cuts it short, and the
    // append below takes that many bytes. The text must therefore stay under 4096 bytes, so
    // enlarge the buffer when adding entries.
    char text[4096];
    // Twelve numbers fill the pattern in order. For index 7 they are 17, then 1 and 7 for "1.7",
    // 12, 8 for "3.8", the pair 14 and 1, 3, 107, 207, 2 for "3.2" and 3 for "3.3".
    int length =
        std::snprintf(text, sizeof text,
                      "                <ACQUISITION_SEQUENCE value=\"0\">\r\n"
                      "                    <PROBES_POWER state=\"13\" />\r\n"
                      "                    <ACQ header=\"163\" channel=\"1\" port=\"0\" timeout=\"10\" />\r\n"
                      "                    <ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" "
                      "compare=\"ge\" threshold=\"%u\" />\r\n"
                      "                    <ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\" "
                      "compare=\"lt\" threshold=\"%u.%u\" />\r\n"
                      "                    <ACQ header=\"176\" channel=\"1\" port=\"5\" timeout=\"10\" />\r\n"
                      "                    <ACQ header=\"144\" channel=\"0\" port=\"6\" timeout=\"10\" "
                      "compare=\"ge\" threshold=\"%u\" />\r\n"
                      "                    <ACQ header=\"17\" channel=\"5\" port=\"6\" timeout=\"10\" />\r\n"
                      "                    <ACQ_VBAT channel=\"0\" threshold=\"3.%u\" />\r\n"
                      "                    <CONDITIONAL_SMS />\r\n"
                      "                    <CONDITIONAL_ACTION port=\"0\" and=\"%u\" or=\"%u\" />\r\n"
                      "                    <CONDITIONAL_ACTION port=\"0\" and=\"255\" or=\"%u\" />\r\n"
                      "                    <PROBES_POWER state=\"0\" />\r\n"
                      "                </ACQUISITION_SEQUENCE>\r\n"
                      "                <ACQUISITION_SEQUENCE value=\"1\">\r\n"
                      "                    <PROBES_POWER state=\"13\" />\r\n"
                      "                    <ACQ header=\"171\" channel=\"11\" port=\"0\" timeout=\"10\" "
                      "compare=\"lt\" threshold=\"%u\" />\r\n"
                      "                    <ACQ header=\"178\" channel=\"2\" port=\"5\" timeout=\"10\" />\r\n"
                      "                    <ACQ header=\"18\" channel=\"6\" port=\"6\" timeout=\"10\" />\r\n"
                      "                    <ACQ header=\"22\" channel=\"9\" port=\"6\" timeout=\"10\" "
                      "compare=\"ge\" threshold=\"%u\" />\r\n"
                      "                    <ACQ_VBAT channel=\"0\" threshold=\"3.%u\" />\r\n"
                      "                    <PROBES_POWER state=\"0\" />\r\n"
                      "                </ACQUISITION_SEQUENCE>\r\n"
                      "                <ACQUISITION_SEQUENCE value=\"2\">\r\n"
                      "                    <PROBES_POWER state=\"1\" />\r\n"
                      "                    <ACQ_VBAT channel=\"0\" threshold=\"3.%u\" />\r\n"
                      "                    <PROBES_POWER state=\"0\" />\r\n"
                      "                </ACQUISITION_SEQUENCE>\r\n",
                      10 + n % 90, n % 3, n % 10, 5 + n % 20, 1 + n % 9, 7 + (n % 2) * 7, n % 2,
                      (n >> 1) % 16, 100 + n % 50, 200 + n % 400, 2 + n % 7, 1 + n % 5);
    out.append(text, static_cast<size_t>(length));
}

void append_station(std::string& out, unsigned n) {
    char text[2048];
    // The remainders keep the digit counts fixed: index 42 gives id 142, a phone number ending in
    // 0000042 and pin 2598 (42 * 7919 = 332598). The description holds character references, so a
    // reader of the file has to decode them while the text itself stays ASCII.
    int length =
        std::snprintf(text, sizeof text,
                      "        <STATION id=\"%u\" phone_nbr=\"+3361%07u\" pin=\"%04u\" description=\"Station "
                      "%u: spring &amp; well, north valley &#xE9;t&#xE9;\">\r\n"
                      "            <CONFIGURATION>\r\n",
                      100 + n, n % 10000000, (n * 7919) % 10000, n);
    out.append(text, static_cast<size_t>(length));
    // The sequences belong inside the CONFIGURATION that the block above opened and the block
    // below closes.
    append_sequences(out, n);
    // The buffer is used again, which is fine because its first text is already in out. Times are
    // in seconds: index 42 gives 1320, 180, 68400 and 1320. GSM_DURATION reaches 2340 at most,
    // below the smallest GSM_INTERVAL of 3600.
    length = std::snprintf(
        text, sizeof text,
        "                <ACQ_INTERVAL0 value=\"%u\" />\r\n"
        "                <ACQ_INTERVAL1 value=\"%u\" />\r\n"
        "                <GSM_INTERVAL value=\"%u\" />\r\n"
        "                <GSM_DURATION value=\"%u\" />\r\n"
        "                <GSM_SMS_DURATION value=\"3600\" />\r\n"
        "                <SMS_NUMBER value=\"06%08u\" />\r\n"
        "                <PHONE_NUMBER value=\"07%08u\" />\r\n"
        "                <SMS_TEXT_ACQ value=\"ALARM ! Station \" />\r\n"
        "                <SMS_TEXT_EOL value=\"Low Bat. Station \" />\r\n"
        "                <SYSTEM_CONFIG data0=\"0\" />\r\n"
        "                <PIN_CODE />\r\n"
        "                <STATION_ID />\r\n"
        "                <SYSCTRL acq_enabled=\"on\" acq_automatic=\"on\" gsm_enabled=\"on\" gsm_call=\"%s\" "
        "acq_dump=\"off\" flash_store=\"on\" />\r\n"
        "            </CONFIGURATION>\r\n"
        "        </STATION>\r\n",
        60 * (5 + n % 25), 60 * (1 + n % 10), 3600 * (1 + n % 24), 60 * (10 + n % 30), n % 100000000,
        (n * 31) % 100000000, n % 2 ? "on" : "off");
    out.append(text, static_cast<size_t>(length));
}

} // namespace

std::string fleet_text(int stations) {
    std::string out;
    // Must come before the reserve, where a negative count cast to size_t would ask for an
    // enormous size.
    if (stations <= 0) return out;
    // One allocation for the whole text instead of many while it grows. The cast comes first so
    // that the product is computed in size_t and not in int.
    out.reserve(static_cast<size_t>(stations) * 2900 + 1024);
    out += "<SETUP>\r\n"
           "    <PATH_DATA_BIN path=\"c:\\quenborne\\data_bin\" />\r\n"
           "    <PATH_DATA_XML path=\"c:\\quenborne\\data_xml\" />\r\n"
           "    <COMPORTS>\r\n"
           "        <COMPORT port=\"COM1\" rate=\"38400\" type=\"direct\" description=\"cable connection\" "
           "/>\r\n"
           "        <COMPORT port=\"COM2\" rate=\"9600\" type=\"modem\" description=\"standard modem\" />\r\n"
           "    </COMPORTS>\r\n"
           "    <STATIONS>\r\n";
    for (int n = 0; n < stations; ++n)
        append_station(out, static_cast<unsigned>(n));
    out += "    </STATIONS>\r\n"
           "</SETUP>\r\n";
    return out;
}

bool write_fleet(const std::string& path, int stations) {
    std::string text = fleet_text(stations);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return true;
    // A count of 0 gives an empty text: nothing is written, the sizes agree and the empty file
    // counts as a success.
    bool failed = std::fwrite(text.data(), 1, text.size(), file) != text.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here after
    // fwrite succeeded.
    if (std::fclose(file) != 0) failed = true;
    return failed;
}
