/*
 * Checks the helpers that locate, move, copy and compare nodes of a parsed tree. Each test parses
 * a short text through inline_xml and then looks at positions, pointers or the printed form, where
 * equal text before and after shows that nothing was lost or reordered. An element taken out of
 * its tree has no parent, and the tests either link it back or free it with xml_delete_detached.
 */
#include "lib/lib_xml_tree.h"

#include "lib/lib_xml.h"
#include "tests/support/inline_xml.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Its child nodes are comment 0, A 1, B 2, comment 3 and C 4; the line breaks between them form no
// nodes.
const char* const three =
    "<LIST><!-- first -->\n<A n=\"1\"><X/></A>\n<B n=\"2\" />\n<!-- between --><C n=\"3\" /></LIST>";

} // namespace

TEST(LibXmlTree, PositionsCountEveryKindOfNode) {
    inline_xml xml;
    TiXmlElement* list = xml.parse(three);
    TiXmlElement* a = xml_child(list, "A");
    TiXmlElement* c = xml_child(list, "C");
    EXPECT_EQ(xml_node_position(list, a), 1);
    EXPECT_EQ(xml_node_position(list, c), 4);
    // C exists but is not a child of A, which gives -1 just as a missing node would.
    EXPECT_EQ(xml_node_position(a, c), -1);
    EXPECT_EQ(xml_node_at(list, 4), xml_node_at(list, 4));
    EXPECT_EQ(xml_node_element(xml_node_at(list, 4)), c);
    EXPECT_EQ(xml_node_at(list, 5), nullptr);
    EXPECT_EQ(xml_node_at(list, -1), nullptr);
    EXPECT_EQ(xml_parent_element(c), list);
    // Above the root element stands the document, which is a node but not an element.
    EXPECT_EQ(xml_parent_element(list), nullptr);
}

TEST(LibXmlTree, UnlinkAndLinkMoveTheSameSubtree) {
    inline_xml xml;
    TiXmlElement* list = xml.parse(three);
    std::string before = lf_text(list);
    TiXmlElement* a = xml_child(list, "A");
    TiXmlElement* x = xml_child(a, "X");

    // Fetched before the unlinking, because afterwards A has no siblings to ask. It is B, the node
    // A must be put back in front of.
    TiXmlNode* following = xml_next_node(a);
    ASSERT_EQ(xml_unlink_element(list, a), a);
    EXPECT_EQ(xml_parent_element(a), nullptr);
    // With A gone, B moves up from 2 to 1, behind the first comment.
    EXPECT_EQ(xml_node_position(list, xml_child(list, "B")), 1);
    EXPECT_EQ(xml_unlink_element(list, a), nullptr); // no longer a child

    ASSERT_TRUE(xml_link_element(list, following, a));
    EXPECT_EQ(lf_text(list), before);
    EXPECT_EQ(xml_child(xml_child(list, "A"), "X"), x); // the same nodes, not copies

    // the last child, then the only child, taken out and put back at the end and the start
    TiXmlElement* c = xml_unlink_element(list, xml_child(list, "C"));
    // A null following node means the end of the list, which is where C stood.
    ASSERT_TRUE(xml_link_element(list, nullptr, c));
    EXPECT_EQ(lf_text(list), before);
    // X is the only child of A, so this empties the child list and the link below has to start it
    // again.
    xml_unlink_element(a, x);
    EXPECT_EQ(xml_first_node(a), nullptr);
    ASSERT_TRUE(xml_link_element(a, nullptr, x));
    EXPECT_EQ(lf_text(list), before);
}

TEST(LibXmlTree, LinkRefusesWhatWouldBreakTheTree) {
    inline_xml xml;
    TiXmlElement* list = xml.parse(three);
    TiXmlElement* a = xml_child(list, "A");
    TiXmlElement* b = xml_child(list, "B");
    std::string before = lf_text(list);
    EXPECT_FALSE(xml_link_element(list, nullptr, b)); // still linked
    // Without a parent the new element stays detached and belongs to the test. The refused link
    // does not take it over, so it is deleted below.
    TiXmlElement* d = xml_add_element(nullptr, "D");
    EXPECT_FALSE(xml_link_element(a, b, d)); // b is not a child of a
    EXPECT_EQ(lf_text(list), before);
    xml_delete_detached(d);

    TiXmlElement* detached = xml_unlink_element(list, a);
    // X lies inside the detached A, so linking A under it would close a loop of parents.
    EXPECT_FALSE(xml_link_element(xml_child(detached, "X"), nullptr, detached)); // below itself
    xml_delete_detached(detached);
}

TEST(LibXmlTree, CloneCopiesCommentsAndTextToo) {
    inline_xml xml;
    TiXmlElement* list = xml.parse(three);
    TiXmlElement* copy = xml_clone_element(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(xml_parent_element(copy), nullptr);
    EXPECT_EQ(lf_text(copy), lf_text(list));
    // Equal text alone would also fit a copy that shared its children with the original, so the
    // pointers must differ.
    EXPECT_NE(xml_child(copy, "A"), xml_child(list, "A"));
    xml_delete_detached(copy);
    EXPECT_EQ(xml_clone_element(nullptr), nullptr);
}

// The position is an index among the attributes, and one past the end appends: with three
// attributes present, 9 ends up at 3, as the min below expects.
TEST(LibXmlTree, AttributeGoesBackToItsPlace) {
    struct {
        int position;
        const char* expected;
    } cases[] = {
        {0, "<E n=\"v\" a=\"1\" b=\"2\" c=\"3\" />\n"},
        {1, "<E a=\"1\" n=\"v\" b=\"2\" c=\"3\" />\n"},
        {3, "<E a=\"1\" b=\"2\" c=\"3\" n=\"v\" />\n"},
        {9, "<E a=\"1\" b=\"2\" c=\"3\" n=\"v\" />\n"},
    };
    for (const auto& one : cases) {
        inline_xml xml;
        TiXmlElement* e = xml.parse("<E a=\"1\" b=\"2\" c=\"3\" />");
        xml_set_attr_at(e, "n", "v", one.position);
        EXPECT_EQ(lf_text(e), one.expected) << one.position;
        EXPECT_EQ(xml_attr_position(e, "n"), std::min(one.position, 3));
    }
    inline_xml xml;
    TiXmlElement* e = xml.parse("<E a=\"1\" b=\"2\" />");
    // The position 1 has no effect here, since the attribute exists and keeps its place at 0.
    xml_set_attr_at(e, "a", "9", 1); // present: changed where it stands
    EXPECT_EQ(lf_text(e), "<E a=\"9\" b=\"2\" />\n");
    xml_remove_attr(e, "a");
    EXPECT_EQ(xml_attr_position(e, "a"), -1);
    // Removing the first attribute moves b from 1 to 0.
    EXPECT_EQ(xml_attr_position(e, "b"), 0);
}

// Each differing row changes one thing against the base, so a failure names the kind of difference
// that was missed. Text and CDATA with the same characters count as different.
TEST(LibXmlTree, SameTreeOnlyWhenEveryNodeMatches) {
    const char* const base = "<S a=\"1\" b=\"2\"><!-- c --><C v=\"x\">text</C></S>";
    struct {
        const char* other;
        bool same;
    } const cases[] = {
        {base, true},
        {"<S b=\"2\" a=\"1\"><!-- c --><C v=\"x\">text</C></S>", false}, // attribute order
        {"<S a=\"1\" b=\"3\"><!-- c --><C v=\"x\">text</C></S>", false}, // a value
        {"<S a=\"1\"><!-- c --><C v=\"x\">text</C></S>", false},         // one attribute less
        {"<S a=\"1\" b=\"2\"><!-- d --><C v=\"x\">text</C></S>", false}, // a comment
        {"<S a=\"1\" b=\"2\"><!-- c --><C v=\"x\"><![CDATA[text]]></C></S>", false},
        {"<S a=\"1\" b=\"2\"><!-- c --><C v=\"x\">text</C><D /></S>", false}, // a child more
        {"<T a=\"1\" b=\"2\"><!-- c --><C v=\"x\">text</C></T>", false},      // the tag
    };
    inline_xml xml;
    TiXmlElement* first = xml.parse(base);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        inline_xml other;
        TiXmlElement* second = other.parse(c.other);
        EXPECT_EQ(xml_same_tree(first, second), c.same);
        // Asked both ways round, because a walk led by the smaller tree could overlook the extra
        // child or attribute of the other.
        EXPECT_EQ(xml_same_tree(second, first), c.same);
        // the same tree prints the same
        if (c.same) {
            EXPECT_EQ(lf_text(first), lf_text(second));
        }
    }
    EXPECT_FALSE(xml_same_tree(first, nullptr));
}
