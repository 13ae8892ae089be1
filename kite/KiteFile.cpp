#include "kite/KiteFile.h"

#include <cmath>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "kite/Kite.h"

namespace {

// The reader keeps one set of values for the whole file: a record that leaves values
// out takes whatever the previous records left in them.
struct ReaderValues {
    float x = 0, y = 0, z = 0, mass = 0;
    float tex[2] = {0, 0};  // t, s: the fifth and sixth numbers of a .node record
    int i1 = 0, i2 = 0, i3 = 0;
};

class KiteReader {
public:
    explicit KiteReader(CKite& kite) : kite_(kite) {}

    // Returns false when memory for a record could not be obtained; reading stops there
    // and the records read so far stay.
    bool readLine(const char* text, int lineNumber) {
        line_ = lineNumber;
        outOfMemory_ = false;
        ReaderValues& v = values_;
        if (std::sscanf(text, ".node %f %f %f %f %f %f\n", &v.x, &v.y, &v.z, &v.mass, &v.tex[0],
                        &v.tex[1]) > 0) {
            addNode();
        } else if (std::sscanf(text, ".polygon %d %d %d\n", &v.i1, &v.i2, &v.i3) > 0) {
            addPolygon();
        } else if (std::sscanf(text, ".line %d %d \n", &v.i1, &v.i2) > 0) {
            addLine();
        } else if (std::sscanf(text, ".pulley %f %f %f %f %d %d %d \n", &v.x, &v.y, &v.z, &v.mass,
                               &v.i1, &v.i2, &v.i3) > 0) {
            addPulley();
        } else if (std::sscanf(text, ".strongline %d %d %d\n", &v.i1, &v.i2, &v.i3) > 0) {
            addStrongLine();
        }
        return !outOfMemory_;
    }

private:
    // Appends a new record to its table; a failed allocation stops the reading.
    template <typename T> void append(T* record, T* (&table)[kMaxRecords], int32_t& count) {
        if (!record) {
            std::printf("kite file line %d: out of memory, reading stopped\n", line_);
            outOfMemory_ = true;
            return;
        }
        table[count++] = record;
    }

    bool finite(std::initializer_list<float> reals, const char* kind) {
        for (float r : reals)
            if (!std::isfinite(r)) {
                std::printf("kite file line %d: %s record with a value that is not a number, skipped\n",
                            line_, kind);
                return false;
            }
        return true;
    }

    // A file mass is scaled when stored; one so large that the scaled mass overflows would
    // be saved as "inf", which no reader takes back, and every later slot would shift.
    bool massFits(float fileMass, const char* kind) {
        if (std::isfinite(massFromFile(fileMass))) return true;
        std::printf("kite file line %d: %s record with a mass too large, skipped\n", line_, kind);
        return false;
    }

    bool hasRoom(int count, const char* kind) {
        if (count < kMaxRecords) return true;
        std::printf("kite file line %d: more than %d %s records, record skipped\n", line_,
                    kMaxRecords, kind);
        return false;
    }

    // Node looked up by index; records may only name nodes already read.
    bool lookUp(std::initializer_list<int> indices, CKiteNode** out, const char* kind) {
        for (int index : indices) {
            if (index < 0 || index >= kite_.nodeCount) {
                std::printf("kite file line %d: %s names node %d, which has not been read; record skipped\n",
                            line_, kind, index);
                return false;
            }
            *out++ = kite_.nodes[index];
        }
        return true;
    }

    void addNode() {
        const ReaderValues& v = values_;
        if (!hasRoom(kite_.nodeCount, ".node")) return;
        if (!finite({v.x, v.y, v.z, v.mass, v.tex[0], v.tex[1]}, ".node") || !massFits(v.mass, ".node"))
            return;
        append(new (std::nothrow) CKiteNode(Vec3{v.x, v.y, v.z}, v.tex, v.mass), kite_.nodes,
               kite_.nodeCount);
    }

    void addPolygon() {
        const ReaderValues& v = values_;
        CKiteNode* n[3];
        if (!hasRoom(kite_.polygonCount, ".polygon") || !lookUp({v.i1, v.i2, v.i3}, n, ".polygon"))
            return;
        append(new (std::nothrow) CKitePolygon(n[0], n[1], n[2], v.i1, v.i2, v.i3), kite_.polygons,
               kite_.polygonCount);
    }

    void addLine() {
        const ReaderValues& v = values_;
        CKiteNode* n[2];
        if (!hasRoom(kite_.lineCount, ".line") || !lookUp({v.i1, v.i2}, n, ".line")) return;
        append(new (std::nothrow) CKiteLine(n[0], n[1], v.i1, v.i2), kite_.lines, kite_.lineCount);
    }

    void addPulley() {
        const ReaderValues& v = values_;
        CKiteNode* n[3];
        if (!hasRoom(kite_.pulleyCount, ".pulley") || !finite({v.x, v.y, v.z, v.mass}, ".pulley") ||
            !massFits(v.mass, ".pulley") || !lookUp({v.i1, v.i2, v.i3}, n, ".pulley"))
            return;
        append(new (std::nothrow)
                   CKitePulley(Vec3{v.x, v.y, v.z}, n[0], n[1], n[2], v.i1, v.i2, v.i3, v.mass),
               kite_.pulleys, kite_.pulleyCount);
    }

    void addStrongLine() {
        const ReaderValues& v = values_;
        CKiteNode* n[2];
        if (!hasRoom(kite_.strongLineCount, ".strongline") ||
            !lookUp({v.i1, v.i2}, n, ".strongline"))
            return;
        append(new (std::nothrow) CKiteStrongLine(n[0], n[1], v.i1, v.i2, v.i3),
               kite_.strongLines, kite_.strongLineCount);
    }

    CKite& kite_;
    ReaderValues values_;
    int line_ = 0;
    bool outOfMemory_ = false;
};

}  // namespace

void readKiteFile(CKite& kite, const char* path) {
    FILE* f = std::fopen(path, "r");
    if (!f) {
        std::printf("could not open %s\n", path);
        return;
    }
    KiteReader reader(kite);
    char buffer[1024];
    int lineNumber = 0;
    bool atLineStart = true;
    while (std::fgets(buffer, sizeof buffer, f)) {
        // A line longer than the buffer arrives in pieces; each piece counts as a line,
        // but the file's line number only advances at a real line end.
        if (atLineStart) ++lineNumber;
        atLineStart = std::strchr(buffer, '\n') != nullptr;
        if (!reader.readLine(buffer, lineNumber)) break;
    }
    // A path that opens but cannot be read (a folder, a failing disk) is as good as missing.
    if (std::ferror(f)) std::printf("could not open %s\n", path);
    std::fclose(f);
}

namespace {
void writeRecords(const CKite& kite, FILE* f) {
    kite.forEachNode([f](const CKiteNode& n, int slot) {
        std::fprintf(f, ".node %.4f %.4f %.4f %.4f %f %f /%d\n", n.initialPosition.x,
                     n.initialPosition.y, n.initialPosition.z, massToFile(n.mass), n.texT, n.texS,
                     slot);
    });
    kite.forEachPolygon([f](const CKitePolygon& p, int) {
        std::fprintf(f, ".polygon %d %d %d\n", p.indices[0], p.indices[1], p.indices[2]);
    });
    kite.forEachLine([f](const CKiteLine& l, int) {
        std::fprintf(f, ".line %d %d\n", l.indexA, l.indexB);
    });
    kite.forEachStrongLine([f](const CKiteStrongLine& s, int) {
        std::fprintf(f, ".strongline %d %d %d\n", s.indexA, s.indexB, s.tag);
    });
    kite.forEachPulley([f](const CKitePulley& p, int) {
        std::fprintf(f, ".pulley %.3f %.3f %.3f %.3f %d %d %d\n", p.initialPosition.x,
                     p.initialPosition.y, p.initialPosition.z, massToFile(p.mass), p.indices[0],
                     p.indices[1], p.indices[2]);
    });
}

bool failSave() {
    std::printf("Instellingen konden niet opgeslagen worden\n");
    return false;
}

// Permissions a newly created file gets under the process's file-creation mask, so a
// saved kite is as readable as any other file the user makes.
mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Opens a fresh, uniquely named file next to path for writing; the name is returned in
// temporary. Null when the folder cannot take a new file.
FILE* openTemporaryBeside(const char* path, std::string& temporary) {
    temporary = std::string(path) + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) return nullptr;
    fchmod(fd, newFileMode());
    FILE* f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        std::remove(temporary.c_str());
    }
    return f;
}
}  // namespace

bool writeKiteFile(const CKite& kite, const char* path) {
    if (!path || !*path) return failSave();
    std::string temporary;
    FILE* f = openTemporaryBeside(path, temporary);
    if (!f) return failSave();
    writeRecords(kite, f);
    bool written = !std::ferror(f);
    written = (std::fflush(f) == 0) && written;
    written = (fsync(fileno(f)) == 0) && written;
    written = (std::fclose(f) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return failSave();
    }
    return true;
}

namespace {
// The name field of the save dialog holds up to this many characters.
constexpr size_t kMaxPathLength = 260;

// One answer line without its line end; false at the end of input. An over-long name
// is not usable: its whole line is dropped and the answer is empty.
bool readAnswer(FILE* in, std::string& answer) {
    answer.clear();
    if (!in) return false;
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') {
        if (answer.size() <= kMaxPathLength) answer.push_back(static_cast<char>(c));
    }
    if (c == EOF && answer.empty()) return false;
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (answer.size() > kMaxPathLength) answer.clear();
    return true;
}

// A name has an extension when its last part (after the last slash) holds a dot
// after its first character.
bool hasExtension(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) && dot > 0;
}
}  // namespace

std::string promptKitePath(FILE* in) {
    std::printf("save kite as [Kite files(*.k) | All Files(*.*)], \".k\" is added to a name without extension: ");
    std::fflush(stdout);
    std::string path;
    if (!readAnswer(in, path)) std::printf("\n");
    if (path.empty()) {
        std::printf("failed to browse file\n");
        return path;
    }
    if (!hasExtension(path)) path += ".k";
    return path;
}

bool saveKiteInteractive(const CKite& kite, FILE* in) {
    std::string path = promptKitePath(in);
    return writeKiteFile(kite, path.c_str());
}
