#pragma once
#include <cstdio>

#include "app/Commands.h"

// Commands that talk to the user on the console. They block the loop while the user
// types; at the end of input they act as an empty answer and return at once.

// Reads one chat line from in into line: at most kChatLineLength characters, the line
// feed removed; the rest of a longer line is dropped so it cannot turn into the next
// chat line. Returns false at the end of input when nothing was read.
bool readChatLine(FILE* in, char (&line)[kChatLineLength + 1]);

// Enter: prompts "chat: ", reads the line and hands it to the network.
void chatCommand();

// 'p': empties the held keys, then asks for a path and writes the local kite there.
void saveKiteCommand();
