#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "game/shared/GameEnums.h"

namespace controller {

// Each chapter's look: its backdrop and the colours of walls, floor planes, checkpoints and
// end points. A level is built in neutral colours and recoloured when it is set up.
class PalletSystem : public engine::Component {
  public:
    static constexpr int PLANE_LAYER = 10;

    struct ChapterPallet {
        // Hue in degrees (0..360), saturation and value in percent (0..100).
        struct HSV {
            float h = 0, s = 0, v = 0;
            float H() const { return h; }
            float S() const { return s; }
            float V() const { return v; }
            static void Describe(engine::FieldTable<HSV>& fields);
        };

        Chapter name = Chapter::Alpha;
        engine::Handle<engine::GameObject> background;
        HSV wall, plane, startingPoint;
        bool changeEndPointColor = false;
        HSV endPointOne, endPointTwo, endPointThree;

        static void Describe(engine::FieldTable<ChapterPallet>& fields);
    };

    std::vector<ChapterPallet> chapterPallets;
    // The chapter whose look is shown; nothing before the first level or when it had no palette.
    std::optional<Chapter> shownChapter;

    // Shows the chapter's backdrop (hiding the others) and recolours the given objects. With no
    // palette for the chapter, the level keeps its neutral look and a warning is logged (once per
    // chapter).
    void ChangePallet(const std::vector<engine::Transform*>& childs, Chapter chapterName);

  private:
    std::set<Chapter> warned_;  // chapters already reported as having no palette
};

}  // namespace controller
