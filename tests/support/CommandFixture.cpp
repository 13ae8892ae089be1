/*
 * Gives command tests a fresh flight session before and after each test, plus a small test kite
 * that the fixture owns and also sets as the global local kite.
 */
#include "support/CommandFixture.h"

#include "FlightRunner.h"
#include "app/Application.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "support/SmallKite.h"

void CommandTest::SetUp() { resetFlightSession(); }

void CommandTest::TearDown() {
    resetFlightSession();
    kite.reset();
}

CKite& CommandTest::useSmallKite(float riderHeight) {
    kite = std::make_unique<CKite>(writeSmallKiteFile("command_kite.k", riderHeight).c_str());
    EXPECT_TRUE(kite->hasFixedRoles());
    kite->setupControlLines(kHookedTrim, true);
    localKite = kite.get();
    return *kite;
}

std::string heldKeyString() {
    std::string s;
    // Stops at the first zero entry or after kHeldKeyCount entries, whichever comes first.
    for (int i = 0; i < kHeldKeyCount && heldKeys[i]; ++i) s += static_cast<char>(heldKeys[i]);
    return s;
}
