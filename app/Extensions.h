#pragma once

// True when name is a whole word of the space-separated extension list: it must begin
// the list or follow a space, and be followed by a space or the end. An empty name or
// one that contains a space is never supported.
bool extensionListHas(const char* list, const char* name);
