// A solution is reported written only when the whole of it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Solver.h"
#include "platform/TempFolder.h"

namespace {

TEST(SolutionFile, IsWrittenWholeOrReportedNotWritten) {
    const engine::Json script = {{"level", "Alpha/1"}, {"steps", engine::Json::array()}};
    TempFolder folder;
    const std::string path = (folder / "1.json").string();
    ASSERT_TRUE(app::WriteSolution(path, script));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(engine::Json::parse(text.str()), script);
    // A full disk takes nothing; the fault only shows as the file is closed.
    EXPECT_FALSE(app::WriteSolution("/dev/full", script));
}

}  // namespace
