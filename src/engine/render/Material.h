#pragma once

#include <string_view>
#include <utility>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldTable.h"
#include "engine/math/Color.h"

namespace engine {

// A mark painted on the faces of a mesh that turn up (+y in the object's own space), across the
// object's own x (right) and z (up the picture) from -0.5 to 0.5, with smoothed edges: the
// shape of a board piece told without a model of its own.
enum class Emblem {
    None,
    Stars,   // emblemCount five-pointed stars (1 to 3), large
    Flag,    // a flag on its pole
    Spiral,  // two turns of a spiral
    Frame,   // a square outline inside the edge
    Rim      // a band just inside a disc's edge
};

template <>
struct EnumNames<Emblem> {
    static constexpr std::pair<std::string_view, Emblem> values[] = {
        {"None", Emblem::None},     {"Stars", Emblem::Stars}, {"Flag", Emblem::Flag},
        {"Spiral", Emblem::Spiral}, {"Frame", Emblem::Frame}, {"Rim", Emblem::Rim}};
};

// How a mesh is coloured: one flat colour, lit by the scene's light, and optionally an emblem in
// a second colour. Transparent materials are blended over what is behind them (by the colour's
// alpha) and drawn back to front.
struct Material {
    Color color = Color::White();
    bool transparent = false;
    Emblem emblem = Emblem::None;
    int emblemCount = 1;
    Color emblemColor = Color::Black();

    static void Describe(FieldTable<Material>& fields);
};

}  // namespace engine
