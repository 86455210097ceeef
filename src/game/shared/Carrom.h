#pragma once

#include "engine/data/FieldTable.h"

namespace controller {

// One entry of a checkpoint's queue: a carrom with its number of flicks.
struct Carrom {
    int moveCount = 0;
    bool isMain = false;  // only a main carrom wins on an end point or activates a checkpoint

    static void Describe(engine::FieldTable<Carrom>& fields) {
        fields.Field("moveCount", &Carrom::moveCount).Field("isMain", &Carrom::isMain);
    }
};

}  // namespace controller
