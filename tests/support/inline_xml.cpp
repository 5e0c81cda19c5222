/*
 * Keeps each parsed document in the holder, even a failed one, and compares output without CRLF.
 */
#include "tests/support/inline_xml.h"

#include <gtest/gtest.h>

TiXmlElement* inline_xml::parse(const std::string& xml) {
    documents_.push_back(std::make_unique<myXMLdocument>(nullptr));
    TiXmlElement* root = documents_.back()->load_text(xml.data(), xml.size(), "inline.xml");
    // A non-fatal check, so the test runs on and the caller receives the null.
    EXPECT_NE(root, nullptr) << documents_.back()->error() << "\n" << xml;
    return root;
}

std::string lf_lines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips only a pair's CR; a lone CR stays: "a\r\nb\rc" gives "a\nb\rc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::string lf_text(TiXmlElement* element) {
    return lf_lines(xml_element_text(element));
}
