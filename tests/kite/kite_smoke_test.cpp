/*
 * Checks that constructing a kite from a path that does not exist gives no nodes and no fixed
 * roles.
 */
#include <gtest/gtest.h>

#include "kite/Kite.h"

TEST(KiteSmoke, MissingFileLeavesEmptyKite) {
    CKite kite("/nonexistent/kite.k");
    EXPECT_EQ(kite.nodeCount, 0);
    EXPECT_FALSE(kite.hasFixedRoles());
}
