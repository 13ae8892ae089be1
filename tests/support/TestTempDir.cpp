// Every file a test writes through testing::TempDir() lands in one directory of this test
// process, removed when the process ends, so repeated runs leave nothing behind in /tmp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/TempFiles.h"

namespace {

class ProcessTempDir : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<CTempDir>();
        setenv("TEST_TMPDIR", (dir_->path() + "/").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TEST_TMPDIR");
        dir_.reset();
    }

private:
    std::unique_ptr<CTempDir> dir_;
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new ProcessTempDir);

}  // namespace
