// The loader's default callbacks: each prints what it receives, so that a plain loader
// dumps a file and a derived model silences exactly the data it keeps.
#include "model3ds/C3dsFileLoader.h"

// Prints one vertex's three coordinates on a single line; every callback in this file returns
// true.
bool C3dsFileLoader::OnVertex(float x, float y, float z) {
    say("X: ", x, " Y: ", y, " Z:", z);
    return true;
}

// Prints the three vertex indices, then the flags on a second line; the trailing int is unnamed
// and never printed.
bool C3dsFileLoader::OnFace(uint16_t i, uint16_t j, uint16_t k, uint16_t flags, int) {
    say("A: ", i, " B: ", j, " C:", k);
    say(" Flags: ", flags);
    return true;
}

bool C3dsFileLoader::OnCamera(float x, float y, float z, float targetX, float targetY,
                              float targetZ, float bank, float lens) {
    // Position, target, bank and lens each get their own line, in that order.
    say("Position: X:", x, "Y: ", y, "Z: ", z);
    say("Target: X:", targetX, "Y: ", targetY, "Z: ", targetZ);
    say("Bank: ", bank);
    say("Lens: ", lens);
    return true;
}

bool C3dsFileLoader::OnFaceMaterial(const char* name, int faceIndex) {
    // A null name prints as an empty string, so the face number still follows on its own line.
    say("Name: ", name ? name : "");
    say("Face Number: ", faceIndex);
    return true;
}

bool C3dsFileLoader::OnMapCoord(float u, float v) {
    // Prints one u, v pair on a single line.
    say("U: ", u, " V: ", v);
    return true;
}

bool C3dsFileLoader::OnTransform(const float matrix[9], const float translation[3]) {
    say("Transformation Matrix:");
    // Each loop pass prints three consecutive entries as one row: matrix[0..2], then matrix[3..5],
    // then matrix[6..8].
    for (int row = 0; row < 3; ++row)
        say(matrix[3 * row], " ", matrix[3 * row + 1], " ", matrix[3 * row + 2], " ");
    say("Translation Matrix:");
    say(translation[0], " ", translation[1], " ", translation[2], " ");
    return true;
}

bool C3dsFileLoader::OnLight(float x, float y, float z) {
    // Only the light's position reaches this callback and is printed.
    say("X: ", x, " Y: ", y, " Z: ", z);
    return true;
}

bool C3dsFileLoader::OnSpotLight(float x, float y, float z, float hotspot, float falloff) {
    // Position goes on one line, then hotspot and falloff on a line each.
    say("X: ", x, " Y: ", y, " Z: <", z);
    say("HotSpot: ", hotspot);
    say("FallOff: ", falloff);
    return true;
}

bool C3dsFileLoader::OnMaterialName(const char* name) {
    say("Material Name: ", name);
    return true;
}

bool C3dsFileLoader::OnMapFile(const char* fileName) {
    say("Texture FileName: ", fileName);
    return true;
}

bool C3dsFileLoader::OnFrameRange(int start, int end) {
    // Both frame bounds are printed on one line.
    say("Start: ", start, " End: ", end);
    return true;
}

bool C3dsFileLoader::OnTrackObject(const char* name, uint16_t first, uint16_t second,
                                   uint16_t third) {
    // The object name comes first, then its three key values, each on its own line.
    say("Track Object Name: ", name);
    say("First Key: ", first);
    say("Second Key: ", second);
    say("Third Key: ", third);
    return true;
}

bool C3dsFileLoader::OnTrackPosition(uint16_t frame, uint32_t flags, float x, float y, float z) {
    say("Frame Number: ", frame);
    // The flags are printed as the full 32-bit value.
    say("Flags: ", flags);
    say("Position - X: ", x, " Y: ", y, " Z: ", z);
    return true;
}

bool C3dsFileLoader::OnTrackRotation(uint16_t frame, uint32_t flags, float, float x, float y,
                                     float z) {
    say("Frame Number: ", frame);
    say("Flags: ", flags);
    say("Rotation - X: ", x, " Y: ", y, " Z: ", z);
    return true;
}

bool C3dsFileLoader::OnTrackScale(uint16_t frame, uint32_t flags, float x, float y, float z) {
    // Prints the frame, the flags and the three scale factors, the factors sharing one line.
    say("Frame Number: ", frame);
    say("Flags: ", flags);
    say("Scaling - X: ", x, " Y: ", y, " Z: ", z);
    return true;
}

bool C3dsFileLoader::OnObjectNumber(int value) {
    say("Object Number: ", value);
    return true;
}

bool C3dsFileLoader::OnObjectName(const char* name) {
    say("Object Name: ", name);
    return true;
}

// The only callback that prints nothing; it just returns true.
bool C3dsFileLoader::OnObject() { return true; }

bool C3dsFileLoader::OnMasterScale(float unit) {
    // Prints the size of one unit.
    say("One Unit is: ", unit);
    return true;
}

bool C3dsFileLoader::OnViewportLayout(const C3dsViewportLayout& layout) {
    // Each of the seven layout fields gets its own labelled line.
    say("Style: ", layout.style);
    say("Active: ", layout.active);
    say("Unknow1: ", layout.unknown1);
    say("Swap: ", layout.swap);
    say("Unknow2: ", layout.unknown2);
    say("Swap Prior: ", layout.swapPrior);
    say("Swap View: ", layout.swapView);
    return true;
}

bool C3dsFileLoader::OnViewportSize(uint16_t x, uint16_t y, uint16_t width, uint16_t height) {
    // The four viewport values are printed one per line.
    say("Position X: ", x);
    say("Position Y: ", y);
    say("Width: ", width);
    say("Height: ", height);
    return true;
}

bool C3dsFileLoader::OnViewData(const C3dsViewData& view) {
    say("Flags: ", view.flags);
    say("Axis Lockout: ", view.axisLockout);
    say("Window Position - X: ", view.windowX, " Y: ", view.windowY);
    say("Window Size - Width: ", view.windowWidth, " Height: ", view.windowHeight);
    say("Window View: ", view.windowView);
    say("Zoom factor: ", view.zoom);
    say("World Origin - X: ", view.worldOriginX, " Y: ", view.worldOriginY, " Z: ",
        view.worldOriginZ);
    say("Horizontal Angle: ", view.horizontalAngle);
    say("Vertical Angle: ", view.verticalAngle);
    // As in OnFaceMaterial, a null camera name prints as an empty string.
    say("Camera Name: ", view.cameraName ? view.cameraName : "");
    return true;
}

bool C3dsFileLoader::OnViewCamera(float x, float y, float z, float width, float horizontalAngle,
                                  float verticalAngle, float bankAngle) {
    // Prints the point on one line, then the width and the three angles on a line each.
    say("Point - X: ", x, " Y: ", y, " Z: ", z);
    say("Width: ", width);
    say("Horizontal view Angle from OXY Plane: ", horizontalAngle);
    say("Vertical view Angle from OYZ Plane: ", verticalAngle);
    say("BankAngle of View Rotation: ", bankAngle);
    return true;
}

bool C3dsFileLoader::OnDefaultCamera(const char* name) {
    say("Default Camera Name: ", name);
    return true;
}

bool C3dsFileLoader::OnEndOfFile() {
    // Prints a single end marker line.
    say("EndOfFile");
    return true;
}
