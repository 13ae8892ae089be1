/*
 * Whole-word lookup in a space-separated extension list.
 */
#include "app/Extensions.h"

#include <cstring>

bool extensionListHas(const char* list, const char* name) {
    if (!list || !name || !*name || std::strchr(name, ' ')) return false;
    size_t length = std::strlen(name);
    // E.g. ABC in "XABC ABC": the hit at 1 has no leading space, so the search resumes past it and
    // matches at 5.
    for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
        bool starts = at == list || at[-1] == ' ';
        bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}
