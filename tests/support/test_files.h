#pragma once
// Helpers for tests that write files: a temporary file under the build tree that is
// removed when the helper goes, and an independent check of written XML by xmllint.

#include <map>
#include <string>
#include <vector>

// a file path under the build tree's test-output folder, removed by the destructor
class temp_file {
public:
    explicit temp_file(const std::string& name);
    ~temp_file();
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;
    const std::string& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }

private:
    std::string path_;
};

// the whole file as bytes; "" when it cannot be read
std::string read_file(const std::string& path);
// writes bytes to a file; false when it failed
bool write_file(const std::string& path, const std::string& bytes);
// runs a program with its arguments (no shell, arguments[0] its path) and gathers what it
// writes to standard output and error; its exit status, or -1 when it could not run
int run_program(const std::vector<std::string>& arguments, std::string* out, std::string* err);
// a fixture file of tests/data
std::string data_path(const std::string& name);
// the folder of this build tree where tests write their files
std::string test_output_dir();
// the editor program of this build tree; empty when the tree builds no window program
std::string editor_path();
// whether this tree's code under test is built with the address sanitizer
bool under_address_sanitizer();

// the attributes of every element of a file as xmllint reads them, in document order:
// one entry per element, "path/of/TAG" with its attributes name -> value in name order
// (xmllint's canonical form sorts them), decoded into the given encoding's bytes:
// "ISO-8859-1" for Latin-1 documents, "UTF-8" otherwise. Runs /usr/bin/xmllint without a
// shell. Fails the current test when xmllint rejects the file.
struct xmllint_element {
    std::string path;
    std::vector<std::pair<std::string, std::string>> attributes;
};
std::vector<xmllint_element> xmllint_elements(const std::string& path,
                                              const std::string& encoding = "ISO-8859-1");
