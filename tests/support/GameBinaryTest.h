#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// Tests of the real executable, found through FLICKBOARD_TEST_BIN (ctest sets it to the build
// folder); run any other way, they are skipped.
class GameBinaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* bin = std::getenv("FLICKBOARD_TEST_BIN");
        if (!bin)
            GTEST_SKIP() << "FLICKBOARD_TEST_BIN is not set (run through ctest)";
        binary_ = std::string(bin) + "/src/app/flickboard";
    }

    std::string binary_;
};

}  // namespace testing_support
