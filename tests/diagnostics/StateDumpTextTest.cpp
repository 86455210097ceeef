// Whatever bytes a store or a file brings, the state dump is written: text that is not UTF-8
// arrives escaped as "\xNN", as the log's own lines from the store are.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/diagnostics/GameStateDump.h"
#include "game/screens/CarromSkins.h"
#include "support/SceneFixture.h"

namespace {

class StateDumpTextTest : public testing_support::SceneFixture {};

TEST_F(StateDumpTextTest, BytesThatAreNotTextAreEscaped) {
    CarromSkins::Add(
        "Ti\xff"
        "de");
    CarromSkins::Choose(
        "Ti\xff"
        "de");
    engine::Log::Error("levels/level_\xc3(.json: /: not a level");
    const engine::Json dump = game::GameStateDump(scene());

    std::string text;
    ASSERT_NO_THROW(text = dump.dump(2));
    EXPECT_EQ(dump["skins"]["owned"][1],
              "Ti\\xff"
              "de");
    EXPECT_EQ(dump["skins"]["chosen"],
              "Ti\\xff"
              "de");
    EXPECT_EQ(dump["log"].back()["text"], "levels/level_\\xc3(.json: /: not a level");
}

TEST_F(StateDumpTextTest, WellFormedTextStaysAsItIs) {
    CarromSkins::Add(
        "\xc3\x89"
        "t\xc3\xa9");  // "Été"
    const engine::Json dump = game::GameStateDump(scene());
    EXPECT_EQ(dump["skins"]["owned"][1],
              "\xc3\x89"
              "t\xc3\xa9");
}

}  // namespace
