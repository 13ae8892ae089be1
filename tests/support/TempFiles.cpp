/*
 * Helpers for test files: a directory made with mkdtemp and removed along with everything in it on
 * destruction, plus whole-file write, read and existence checks.
 */
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

CTempDir::CTempDir() {
    char pattern[] = "/tmp/breezora_test_XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot create a temporary directory");
    // mkdtemp replaces the XXXXXX in pattern itself, so the buffer now holds the path it created.
    path_ = pattern;
}

CTempDir::~CTempDir() {
    // The error_code overloads keep failures from throwing out of the destructor.
    std::error_code ignored;
    // Tests may have taken write permission away; give it back so everything goes.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeTextFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }
