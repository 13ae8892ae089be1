#pragma once
#include <cstdio>

// What the command layer needs from the windows, the network and the console. The GL
// layer and the network fill these in at start-up; a hook left null does nothing, so the
// same commands run unchanged in unit tests and in the headless flight tool.
struct CCommandHooks {
    // Designer views 0, 1 and 2: the view's `visible` flag; showing a view (visible = 1,
    // its window at full size) or hiding it (visible = 0, its window 1 x 1). Both leave
    // the main window current.
    int (*designerViewVisible)(int view) = nullptr;
    void (*showDesignerView)(int view) = nullptr;
    void (*hideDesignerView)(int view) = nullptr;
    // Sends one chat line to every known player.
    void (*sendChat)(const char* text) = nullptr;
    // Switches the multiplayer session off for the rest of the run.
    void (*disableNetwork)() = nullptr;
    // Console that the chat line and the save prompt are read from; null means stdin.
    FILE* input = nullptr;
};

extern CCommandHooks commandHooks;

// The console the commands read from: the hook's input, or stdin.
FILE* commandInput();

void resetCommandHooks();
