// The report read back by an independent HTML parser, and the station list CSV read back
// with its quoting.

#include "fleet/report.h"
#include "fleet/station_csv.h"

#include "lib/lib_xml.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// three stations with PINs, texts that need escaping, a Latin-1 letter and a finding
const char fixture[] =
    "<SETUP>"
    "<PATH_DATA_BIN path=\"d:\\bin &amp; more\" /><PATH_DATA_XML path=\"d:\\xml\" />"
    "<COMPORTS><COMPORT port=\"COM3\" type=\"direct\" /><COMPORT port=\"COM4\" type=\"modem\" /></COMPORTS>"
    "<STATIONS>"
    "<STATION id=\"12\" phone_nbr=\"+41790000012\" pin=\"4711\" description=\"Bridge, "
    "&quot;north&quot;&#xA;bank\">"
    "<CONFIGURATION>"
    "<ACQUISITION_SEQUENCE value=\"0\"><PROBES_POWER state=\"1\" />"
    "<ACQ header=\"168\" channel=\"9\" port=\"0\" timeout=\"10\" compare=\"ge\" threshold=\"12,5\" />"
    "<ACQ header=\"169\" channel=\"0\" port=\"5\" timeout=\"10\" />"
    "<ACQ_VBAT channel=\"0\" threshold=\"11.9\" /><CONDITIONAL_SMS />"
    "<CONDITIONAL_ACTION port=\"0\" and=\"7\" or=\"1\" /><PROBES_POWER state=\"0\" /></ACQUISITION_SEQUENCE>"
    "<ACQ_INTERVAL0 value=\"900\" /><ACQ_INTERVAL1 value=\"299\" /><GSM_INTERVAL value=\"5400\" />"
    "<GSM_DURATION value=\"1200\" /><GSM_SMS_DURATION value=\"3600\" /><SMS_NUMBER value=\"0791111111\" />"
    "<PHONE_NUMBER value=\"0792222222\" /><SMS_TEXT_ACQ value=\"&lt;script&gt;alert(1)&lt;/script&gt;\" />"
    "<SYSCTRL acq_enabled=\"on\" gsm_call=\"off\" />"
    "</CONFIGURATION></STATION>"
    "<STATION id=\"A&lt;13&gt;\" phone_nbr=\"0613\" pin=\"98765\" description=\"Caf\xE9\" />"
    "<STATION id=\"14\" phone_nbr=\"\" pin=\"\" />"
    "</STATIONS></SETUP>";

std::unique_ptr<myXMLdocument> load_fixture() {
    auto document = std::make_unique<myXMLdocument>(nullptr);
    EXPECT_NE(document->load_text(fixture, sizeof fixture - 1, "fixture.xml"), nullptr) << document->error();
    return document;
}

std::string xpath(const std::string& file, const std::string& path) {
    std::string out, err;
    int status = run_program({"/usr/bin/xmllint", "--html", "--nonet", "--xpath", path, file}, &out, &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(err, "");
    // a string or a number comes with a line end
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// the fields of a CSV text, RFC 4180, one vector a record
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                records.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                records.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            records.back().back() += c;
        }
    }
    EXPECT_FALSE(quoted);
    // the text ends with a line end, which opens no record
    EXPECT_EQ(records.back(), std::vector<std::string>(1));
    records.pop_back();
    return records;
}

} // namespace

TEST(FleetReport, ReadsBackAsHtmlWithEveryStationAndNoPin) {
    auto document = load_fixture();
    temp_file file("report.html");
    std::string html = report_html(*document, "setup <1>.xml");
    ASSERT_TRUE(write_file(file.path(), html));

    EXPECT_EQ(xpath(file.path(), "//table[@class='stations']//tr/td[2]/text()"),
              "12\nA&lt;13&gt;\n14"); // the text nodes, serialized
    EXPECT_EQ(xpath(file.path(), "//table[@class='stations']//tr/td[4]/text()"), "set\nset\nempty");
    // the setup's own texts in the list of stations (ID, phone, description) may break
    // anywhere, so a long one stays within the page; the titles and numbers break only
    // between words, so the short columns keep their width beside a long description
    EXPECT_EQ(xpath(file.path(), "count(//table[@class='stations']//tr[td[2][@class='id'] and "
                                 "td[3][@class='phone'] and td[5][@class='t']])"),
              "3");
    EXPECT_NE(html.find("td.t,td.id,td.phone{overflow-wrap:anywhere}"), std::string::npos);
    EXPECT_EQ(xpath(file.path(), "string(//title)"), "Setup report: setup <1>.xml");
    // a Latin-1 letter arrives as the same character
    EXPECT_EQ(xpath(file.path(), "string(//table[@class='stations']//tr[3]/td[5])"), "Caf\xC3\xA9");
    // the station's sequence, battery, actions and findings
    std::string station = xpath(file.path(), "string(//div[@id='row-1'])");
    for (const char* part :
         {"[168] Channel 9 : Relative pulse counter #0", "\xE2\x89\xA5 12,5 [pulse]",
          "analog extension (port 5)", "end-of-life threshold 11.9 V", "Sends an SMS",
          "Outputs: S3 Force 0, S2 Keep, S1 Keep, S0 Force 1", "threshold \"12,5\" is not a decimal"})
        EXPECT_NE(station.find(part), std::string::npos) << part;

    // nothing runs, nothing is fetched, no PIN appears
    EXPECT_EQ(
        xpath(file.path(), "count(//script|//link|//img|//iframe|//@src|//@href[not(starts-with(., '#'))])"),
        "0");
    for (const char* pin : {"4711", "98765"})
        EXPECT_EQ(html.find(pin), std::string::npos) << pin;
}

// The report and the station list tell their step of each station (the fixture has three)
// and stop at the first step that says so, leaving the text unfinished
TEST(FleetReport, ReportAndStationListStepThroughTheStationsAndStopWhenTold) {
    auto document = load_fixture();
    struct kind {
        const char* label;
        std::function<std::string(const work_step&)> make;
        std::vector<std::pair<long, long>> steps;
    };
    const kind kinds[] = {
        {"report",
         [&](const work_step& step) { return report_html(*document, "setup.xml", step); },
         {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}},
        {"station list",
         [&](const work_step& step) { return station_csv_text(*document, step); },
         {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const kind& k : kinds) {
        const std::string whole = k.make(work_step());
        std::vector<std::pair<long, long>> told;
        EXPECT_EQ(k.make([&](long done, long total) {
            told.emplace_back(done, total);
            return true;
        }),
                  whole)
            << k.label;
        EXPECT_EQ(told, k.steps) << k.label;
        int calls = 0;
        const std::string stopped = k.make([&](long, long) { return ++calls < 2; });
        EXPECT_EQ(calls, 2) << k.label;
        EXPECT_LT(stopped.size(), whole.size()) << k.label;
        EXPECT_EQ(whole.compare(0, stopped.size(), stopped), 0) << k.label;
    }
}

TEST(FleetReport, EscapesEveryText) {
    std::string out;
    append_html(out, "<a href=\"x\">&'", false);
    EXPECT_EQ(out, "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
    out.clear();
    append_html(out, "\x01\xE9", false);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xC3\xA9");
    out.clear();
    // in a UTF-8 document a byte outside a whole sequence is replaced
    append_html(out, "\xC3\xA9\xC3", true);
    EXPECT_EQ(out, "\xC3\xA9\xEF\xBF\xBD");
}

TEST(StationCsv, ReadsBackWithItsQuoting) {
    auto document = load_fixture();
    std::string text = station_csv_text(*document);
    for (const char* pin : {"4711", "98765"})
        EXPECT_EQ(text.find(pin), std::string::npos) << pin;
    std::vector<std::vector<std::string>> records = read_csv(text);
    ASSERT_EQ(records.size(), 4u);
    std::vector<std::string> header(station_csv_columns, station_csv_columns + station_csv_column_count);
    EXPECT_EQ(records[0], header);
    EXPECT_EQ(records[1],
              (std::vector<std::string>{"12", "+41790000012", "Bridge, \"north\"\nbank", "1.5", "20", "60",
                                        "15", "4.9833", "0791111111", "0792222222", "off"}));
    EXPECT_EQ(records[2],
              (std::vector<std::string>{"A<13>", "0613", "Caf\xC3\xA9", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(records[3].size(), size_t(station_csv_column_count));
}

TEST(StationCsv, FieldsAndUnits) {
    struct {
        const char* field;
        const char* written;
    } fields[] = {{"plain", "plain"},
                  {"a,b", "\"a,b\""},
                  {"say \"hi\"", "\"say \"\"hi\"\"\""},
                  {"two\r\nlines", "\"two\r\nlines\""},
                  {"", ""}};
    for (const auto& f : fields) {
        std::string out;
        append_csv_field(out, f.field);
        EXPECT_EQ(out, f.written);
    }
    struct {
        const char* seconds;
        int unit;
        const char* shown;
    } counts[] = {{"86400", 3600, "24"},  {"5400", 3600, "1.5"}, {"60", 3600, "0.0167"}, {"-90", 60, "-1.5"},
                  {"15 min", 60, "0.25"}, {"", 60, "0"},         {nullptr, 60, ""}};
    for (const auto& c : counts)
        EXPECT_EQ(seconds_in_unit(c.seconds, c.unit), c.shown) << c.shown;
}

TEST(StationCsv, FormulaCellsAreMarkedAndReadBack) {
    struct row {
        const char* text;
        const char* written;
    };
    const row table[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+cmd", "'+cmd"},
        {"-", "'-"},
        {"''=1", "'''=1"},
        {"+41790000001", "+41790000001"},
        {"-12", "-12"},
        {"-2+3", "'-2+3"},
        {"+1.5.1", "'+1.5.1"},
        {"\t=1", "'\t=1"},
        {"\r-1", "'\r-1"},
        {"-0.25", "-0.25"},
        {"'plain", "'plain"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(csv_formula_marked(r.text), r.written);
        EXPECT_EQ(csv_formula_unmarked(r.written), r.text);
    }
}

TEST(FleetReport, ShowsWindowsCharactersAndNoCodePointHtmlForbids) {
    for (const char* name : {"report_hostile.xml", "report_hostile_utf8.xml"}) {
        SCOPED_TRACE(name);
        myXMLdocument document(nullptr);
        ASSERT_NE(document.load(data_path(name).c_str()), nullptr) << document.error();
        const std::string before = document.text();
        const std::string html = report_html(document, name);
        for (size_t i = 0; i < html.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(html[i]);
            ASSERT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r') << "control byte at " << i;
            ASSERT_NE(c, 0x7F) << "DEL at " << i;
            // U+0080 to U+009F are C2 80 to C2 9F in UTF-8
            if (c == 0xC2 && i + 1 < html.size()) {
                ASSERT_FALSE(static_cast<unsigned char>(html[i + 1]) < 0xA0) << "C1 control at " << i;
            }
        }
        EXPECT_EQ(html.find("<script>"), std::string::npos);
        EXPECT_EQ(html.find("<iframe"), std::string::npos);
        EXPECT_NE(html.find("Gen\xC3\xA8ve"), std::string::npos);
        if (std::string(name) == "report_hostile.xml") {
            // 0x96, 0x93, 0x94, 0x80 and 0x85 of a Latin-1 document as Windows programs meant
            // them; DEL and 0x81, which Windows leaves without a character, replaced
            EXPECT_NE(html.find("Gen\xC3\xA8ve \xE2\x80\x93 \xE2\x80\x9CPont\xE2\x80\x9D \xE2\x82\xAC"
                                "5 \xE2\x80\xA6\xEF\xBF\xBD\xEF\xBF\xBD"),
                      std::string::npos);
        }
        // the document is not touched: its bytes stay as they were
        EXPECT_EQ(document.text(), before);
    }
}
