/*
 * Console commands: reading and sending a chat line, and the interactive save of the local kite.
 */
#include "app/ConsoleCommands.h"

#include <cstring>

#include "app/CommandHooks.h"
#include "app/Globals.h"
#include "kite/KiteFile.h"

bool readChatLine(FILE* in, char (&line)[kChatLineLength + 1]) {
    line[0] = '\0';
    if (!in || !std::fgets(line, sizeof line, in)) {
        line[0] = '\0';
        return false;
    }
    size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
    } else if (length == static_cast<size_t>(kChatLineLength)) {
        // Exactly 507 characters and no line feed means the line went on, so the rest is read
        // away; e.g. 507 characters then a feed leaves just the feed to drain.
        int c;
        while ((c = std::fgetc(in)) != EOF && c != '\n') {}
    }
    return true;
}

void chatCommand() {
    std::printf("chat: ");
    // The prompt has no line feed, so it is flushed before the read blocks.
    std::fflush(stdout);
    char line[kChatLineLength + 1];
    if (!readChatLine(commandInput(), line)) {
        // No console to read from (input closed): nothing was said, so nothing is sent.
        std::printf("\n");
        return;
    }
    std::printf("%s\n", line);
    if (commandHooks.sendChat) commandHooks.sendChat(line);
}

void saveKiteCommand() {
    clearHeldKeys();
    if (localKite) saveKiteInteractive(*localKite, commandInput());
}
