#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kite/Kite.h"

// Every test of the command layer starts and ends with the shared state as at start-up:
// no local kite, wind 48, simSpeed 8, hooked in, nothing held, no hooks.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the small test kite the local kite, with the start-up control-line set-up.
    CKite& useSmallKite(float riderHeight = 13.4f);

    std::unique_ptr<CKite> kite;
};

// Held-key list as a string, e.g. "tr" (for readable failures).
std::string heldKeyString();
