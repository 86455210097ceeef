/*
 * Gives each shared enum fixed numbers and, through a specialization of engine::EnumNames, a table
 * that ties each number to its text. The tables are constant data, and GameEnums.cpp checks at
 * compile time that row i holds the value numbered i. A new value therefore goes at the end of its
 * enum, with a row at the end of its table and the expected size raised there.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/data/FieldCodec.h"

// The enumerations shared by the game's subsystems. Their numbers are part of the save data and
// of the authored button bindings (which pass them as integers): never renumber them.

enum class Chapter {
    Alpha = 0,
    Beta = 1,
    Gamma = 2,
    Delta = 3,
    Epsilon = 4,
    Zeta = 5,
    Eta = 6,
    Theta = 7
};
enum class PowerUp { ExtraLife = 0, ExtraMove = 1, Trajectory = 2 };
enum class Page {
    Mainmenu = 0,
    // Scoped to Page, so it does not clash with the Chapter type above.
    Chapter = 1,
    Levels = 2,
    Win = 3,
    Lose = 4,
    Pause = 5,
    Play = 6,
    Settings = 7,
    ShopMain = 8,
    ShopExtraLife = 9,
    ShopExtraMove = 10,
    ShopTrajectory = 11,
    ShopSkin = 12,
    ShopCoin = 13,  // where coins are obtained
};
enum class Popup { Normal = 0 };
// Win and Lose are 3 and 4 here and in Page as well, so a bare integer means something only
// together with the enum it is meant for.
enum class SoundEffect {
    StarOne = 0,
    StarTwo = 1,
    StarThree = 2,
    Win = 3,
    Lose = 4,
    Click = 5,
    Toggle = 6,
    Hit = 7,
    GetCoin = 8,
    GetKey = 9,
    Dead = 10,
    BreakWall = 11,
    Flick = 12,  // a shot leaving the finger
};
enum class BGM { Title = 0, Game = 1 };
enum class Effect {
    CoinExplode = 0,
    KeyGet = 1,
    CarromDead = 2,
    ShockWave = 3,
    TouchEffect = 4,
    Spawn = 5
};

// A specialization must be declared before its first use in a translation unit, so code that looks
// up these names has to include this header first.
template <>
struct engine::EnumNames<Chapter> {
    // A static constexpr member is implicitly inline, so many sources can include the table
    // without a separate definition. The views point at string literals, which live as long as the
    // program.
    static constexpr std::pair<std::string_view, Chapter> values[] = {
        {"Alpha", Chapter::Alpha}, {"Beta", Chapter::Beta},       {"Gamma", Chapter::Gamma},
        {"Delta", Chapter::Delta}, {"Epsilon", Chapter::Epsilon}, {"Zeta", Chapter::Zeta},
        {"Eta", Chapter::Eta},     {"Theta", Chapter::Theta}};
};
template <>
struct engine::EnumNames<PowerUp> {
    static constexpr std::pair<std::string_view, PowerUp> values[] = {
        {"ExtraLife", PowerUp::ExtraLife},
        {"ExtraMove", PowerUp::ExtraMove},
        {"Trajectory", PowerUp::Trajectory}};
};
template <>
struct engine::EnumNames<Page> {
    // Row order matters: with Win and Lose swapped, row 3 would hold value 4 and the check would
    // fail.
    static constexpr std::pair<std::string_view, Page> values[] = {
        {"Mainmenu", Page::Mainmenu},
        {"Chapter", Page::Chapter},
        {"Levels", Page::Levels},
        {"Win", Page::Win},
        {"Lose", Page::Lose},
        {"Pause", Page::Pause},
        {"Play", Page::Play},
        {"Settings", Page::Settings},
        {"ShopMain", Page::ShopMain},
        {"ShopExtraLife", Page::ShopExtraLife},
        {"ShopExtraMove", Page::ShopExtraMove},
        {"ShopTrajectory", Page::ShopTrajectory},
        {"ShopSkin", Page::ShopSkin},
        {"ShopCoin", Page::ShopCoin}};
};
template <>
struct engine::EnumNames<Popup> {
    static constexpr std::pair<std::string_view, Popup> values[] = {{"Normal", Popup::Normal}};
};
template <>
struct engine::EnumNames<SoundEffect> {
    // Rows count from left to right, then down: Win is row 3, Lose row 4, and Flick closes the
    // table as row 12.
    static constexpr std::pair<std::string_view, SoundEffect> values[] = {
        {"StarOne", SoundEffect::StarOne},     {"StarTwo", SoundEffect::StarTwo},
        {"StarThree", SoundEffect::StarThree}, {"Win", SoundEffect::Win},
        {"Lose", SoundEffect::Lose},           {"Click", SoundEffect::Click},
        {"Toggle", SoundEffect::Toggle},       {"Hit", SoundEffect::Hit},
        {"GetCoin", SoundEffect::GetCoin},     {"GetKey", SoundEffect::GetKey},
        {"Dead", SoundEffect::Dead},           {"BreakWall", SoundEffect::BreakWall},
        {"Flick", SoundEffect::Flick}};
};
template <>
struct engine::EnumNames<BGM> {
    static constexpr std::pair<std::string_view, BGM> values[] = {{"Title", BGM::Title},
                                                                  {"Game", BGM::Game}};
};
template <>
struct engine::EnumNames<Effect> {
    static constexpr std::pair<std::string_view, Effect> values[] = {
        {"CoinExplode", Effect::CoinExplode}, {"KeyGet", Effect::KeyGet},
        {"CarromDead", Effect::CarromDead},   {"ShockWave", Effect::ShockWave},
        {"TouchEffect", Effect::TouchEffect}, {"Spawn", Effect::Spawn}};
};
