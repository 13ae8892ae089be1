#pragma once
#include <string>

// A fresh directory below /tmp for one test, removed with everything in it when the
// object goes out of scope.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& path() const { return path_; }
    // Path of a file inside the directory.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Whole-file helpers; binary, so bytes come back exactly as written.
void writeTextFile(const std::string& path, const std::string& content);
std::string readWholeFile(const std::string& path);
bool fileExists(const std::string& path);
