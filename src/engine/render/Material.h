#pragma once

#include "engine/data/FieldTable.h"
#include "engine/math/Color.h"

namespace engine {

// How a mesh is coloured: one flat colour, lit by the scene's light. Transparent materials are
// blended over what is behind them (by the colour's alpha) and drawn back to front.
struct Material {
    Color color = Color::White();
    bool transparent = false;

    static void Describe(FieldTable<Material>& fields);
};

}  // namespace engine
