#pragma once

// GLUT display and reshape callbacks of the main window.
void displayFrame();
void reshapeMain(int width, int height);
