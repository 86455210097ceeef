/*
 * Checks the name tables at compile time and adds nothing that runs: a table out of step with its
 * enum's numbers stops the build.
 */
#include "game/shared/GameEnums.h"

// The name tables must cover every value, in number order: the save data and authored bindings
// rely on both.
namespace {

// N is deduced from the array. Entry 3 must hold the value numbered 3, so a swapped, repeated or
// skipped row returns false.
template <class E, std::size_t N>
constexpr bool Covers(const std::pair<std::string_view, E> (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(values[i].second) != i)
            return false;
    }
    return true;
}

// Covers alone accepts a table cut short at its end, so the size is compared too; raise it with
// each added chapter.
static_assert(Covers(engine::EnumNames<Chapter>::values) &&
              std::size(engine::EnumNames<Chapter>::values) == 8);
static_assert(Covers(engine::EnumNames<PowerUp>::values) &&
              std::size(engine::EnumNames<PowerUp>::values) == 3);
static_assert(Covers(engine::EnumNames<Page>::values) &&
              std::size(engine::EnumNames<Page>::values) == 14);
static_assert(Covers(engine::EnumNames<Popup>::values));
static_assert(Covers(engine::EnumNames<SoundEffect>::values) &&
              std::size(engine::EnumNames<SoundEffect>::values) == 13);
static_assert(Covers(engine::EnumNames<BGM>::values) &&
              std::size(engine::EnumNames<BGM>::values) == 2);
static_assert(Covers(engine::EnumNames<Effect>::values) &&
              std::size(engine::EnumNames<Effect>::values) == 6);

}  // namespace
