#pragma once

// Needs a current GL context: true when name is a whole word of GL_EXTENSIONS.
bool extensionSupported(const char* name);

// Sets advancedRenderTargets and shaderSupport from the driver, or both false in the
// basic build whatever the driver offers.
void setCapabilityFlags(bool basicBuild);
