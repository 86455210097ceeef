// A library bound on first use: what is there is bound and callable, and what is missing (the
// library or one function) is said by name rather than left to crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/detail/LateLibrary.h"

namespace {

TEST(LateLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
    engine::LateLibrary math("libm.so.6");
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(math.Bind(cosine, "cos"));
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(math.problem().empty());
    EXPECT_FALSE(math.Bind(cosine, "flickboard_no_such_function"));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(math.problem().find("flickboard_no_such_function"), std::string::npos);

    engine::LateLibrary missing("libflickboard-no-such-library.so.0");
    EXPECT_FALSE(missing.Bind(cosine, "cos"));
    EXPECT_NE(missing.problem().find("libflickboard-no-such-library.so.0"), std::string::npos);
}

}  // namespace
