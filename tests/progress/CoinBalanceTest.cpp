// The coin balance and the power-up stocks never leave 0 .. the largest 32-bit count, however
// much is added.
#include <gtest/gtest.h>

#include <limits>

#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;

constexpr int MOST = std::numeric_limits<int>::max();

// One row: the count before, the amount added (it may be negative), the count expected after, and
// whether exactly one log line is due. A line is due when the true sum falls outside the range: 3
// - 3 gives 0 in silence, 3 - 4 would be -1 and gives 0 with a line.
struct Addition {
    int balance;
    int amount;
    int result;
    bool warned;
};

class CoinBalance : public testing_support::CatalogueFixture,
                    public testing::WithParamInterface<Addition> {};

TEST_P(CoinBalance, StaysInRange) {
    const Addition& a = GetParam();
    LevelManager::totalCoins = a.balance;
    // The checks count every log line, so those left from building the scene must go first.
    engine::Log::Clear();
    LevelManager::AddCoins(a.amount);
    EXPECT_EQ(LevelManager::totalCoins, a.result);
    EXPECT_EQ(engine::Log::Lines().size(), a.warned ? 1u : 0u);
}

TEST_P(CoinBalance, AndSoDoesAPowerUpStock) {
    const Addition& a = GetParam();
    LevelManager::powerUps[PowerUp::Trajectory] = a.balance;
    // A second stock that must still be 7 afterwards, showing that only the named power-up
    // changes.
    LevelManager::powerUps[PowerUp::ExtraLife] = 7;
    engine::Log::Clear();
    LevelManager::AddPowerUps(PowerUp::Trajectory, a.amount);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::Trajectory], a.result);
    EXPECT_EQ(LevelManager::powerUps[PowerUp::ExtraLife], 7);
    EXPECT_EQ(engine::Log::Lines().size(), a.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Additions, CoinBalance,
                         testing::Values(Addition{5, 1, 6, false},
                                         Addition{MOST - 1, 1, MOST, false},
                                         Addition{MOST, 1, MOST, true},
                                         Addition{MOST, MOST, MOST, true},
                                         Addition{3, -3, 0, false}, Addition{3, -4, 0, true},
                                         Addition{0, std::numeric_limits<int>::min(), 0, true}));

}  // namespace
