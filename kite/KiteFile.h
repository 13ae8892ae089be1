#pragma once
#include <cstdio>
#include <string>

class CKite;

// The kite every CKite() reads, relative to the working directory.
constexpr const char* kDefaultKitePath = "objects/kite.k";

// Reads the records of a .k file into the kite's tables. A missing file prints
// "could not open <path>" and leaves the tables empty.
void readKiteFile(CKite& kite, const char* path);

// Writes the kite's designed shape to path. The file is written next to the target
// under a temporary name and renamed over it only when complete, so a failed save
// never destroys the file it would replace. Returns false (after printing
// "Instellingen konden niet opgeslagen worden") when the file cannot be written.
bool writeKiteFile(const CKite& kite, const char* path);

// Console stand-in for the save dialog: offers the filters "Kite files(*.k)" and
// "All Files(*.*)", reads one line from `in`, and appends the default extension "k"
// to a name typed without one. An empty answer or the end of input prints
// "failed to browse file" and gives an empty path.
std::string promptKitePath(FILE* in);

// The save command: asks for a path on `in`, then writes the kite there.
bool saveKiteInteractive(const CKite& kite, FILE* in);
