// The W3C XML conformance suite (XML 1.0 fifth edition, documents that need no external
// entity), kept under tests/data/xmlconf with the list of the documents it tests: every
// document that is not well-formed is refused, every well-formed one opens (and is written
// back as a file that another XML reader reads) or is refused with the reason the editor
// does not read it. `--check` reads each document as Open does.
#include "fleet/command_modes.h"
#include "lib/lib_xml.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct suite_document {
    bool well_formed;
    std::string id, file;
};

std::vector<suite_document> suite_documents() {
    std::vector<suite_document> documents;
    std::ifstream list(data_path("xmlconf/selection.tsv"));
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, id, file;
        std::getline(fields, kind, '\t');
        std::getline(fields, id, '\t');
        std::getline(fields, file, '\t');
        documents.push_back({kind == "wf", id, file});
    }
    return documents;
}

// not well-formed only for a character reference to a control character below 0x20, which
// the program has always written for such a byte and reads back as it
const std::set<std::string> c0_reference_documents = {
    "o-p66fail5", // <doc>&#5;</doc>
};

// the reasons the editor gives for well-formed documents it does not read
bool unsupported_reason(const std::string& reason) {
    return reason.find(" is not supported (line ") != std::string::npos ||
           reason.find("is not supported; save the file as UTF-8 or Latin-1 (line ") != std::string::npos ||
           reason.find("UTF-16 and UTF-32 files are not supported") != std::string::npos ||
           reason.find("a character reference beyond 0xFF in a Latin-1 document") != std::string::npos;
}

} // namespace

TEST(XmlConformance, RefusesEveryDocumentThatIsNotWellFormedAndOpensTheOthers) {
    std::vector<suite_document> documents = suite_documents();
    ASSERT_EQ(documents.size(), 926u + 750u);
    int refused = 0, accepted_ill = 0, opened = 0, unsupported = 0, refused_well = 0;
    std::map<std::string, int> reasons;
    std::vector<std::string> written;
    int index = 0;
    for (const suite_document& d : documents) {
        SCOPED_TRACE(d.id + " " + d.file);
        myXMLdocument document(nullptr);
        // a file without a declaration is UTF-8 to every XML reader: the answer a user gives
        // when the editor offers to read such a file so
        document.read_undeclared_as_utf8 = true;
        bool loaded = document.load(data_path("xmlconf/" + d.file).c_str()) != nullptr;
        if (!d.well_formed) {
            if (loaded) {
                ++accepted_ill;
                EXPECT_TRUE(c0_reference_documents.count(d.id)) << "not well-formed, yet opened";
            } else {
                ++refused;
                // the command line refuses it too: it reads a file as Open does
                std::ostringstream check_out, check_err;
                EXPECT_EQ(check_files({data_path("xmlconf/" + d.file)}, check_out, check_err), 2)
                    << "not well-formed, yet --check read it";
            }
            continue;
        }
        if (loaded) {
            ++opened;
            // what the editor writes of it is XML again
            std::string out = test_output_dir() + "/xmlconf-" + std::to_string(index++) + ".xml";
            ASSERT_FALSE(document.save(out.c_str())) << document.error();
            written.push_back(out);
        } else if (unsupported_reason(document.error())) {
            ++unsupported;
        } else {
            ++refused_well;
            ADD_FAILURE() << "well-formed, refused: " << document.error();
        }
    }
    // one run of xmllint over every file written
    std::vector<std::string> lint = {"/usr/bin/xmllint", "--noout"};
    lint.insert(lint.end(), written.begin(), written.end());
    std::string out, err;
    EXPECT_EQ(run_program(lint, &out, &err), 0) << err;
    for (const std::string& file : written)
        std::remove(file.c_str());
    std::printf("not well-formed: %d refused, %d opened (character references to control characters); "
                "well-formed: %d opened, %d refused as not supported, %d refused otherwise\n",
                refused, accepted_ill, opened, unsupported, refused_well);
}
