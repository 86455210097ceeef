#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/shared/IState.h"
#include "game/shared/ITransformation.h"

namespace transformation {

// The level's list of transformations, in the order they started: the game loader steps them.
using TransformationList = std::vector<engine::Handle<ITransformation>>;

// The registry's entry for one transformation, for the whole level: a snapshot at the start
// and at every checkpoint, put back on every retry. Never removed.
template <TransformationValue T>
class TransformationState : public controller::IState {
  public:
    // Joins the transformation to `level` (the game loader's list; none when a level runs
    // without one), so that it is stepped from now on.
    TransformationState(ITransformation& transformation, TransformationList* level)
        : transformation(&transformation) {
        if (level)
            level->push_back(this->transformation);
    }

    void Register() override { Take(); }
    void Revert() override {
        ITransformation* target = transformation.get();
        if (target && transformationData)
            target->SetData<T>(*transformationData);
    }
    void StatUpdate() override { Take(); }
    void StatFinal() override {}
    bool IsRemovable() override { return false; }

    engine::Handle<ITransformation> transformation;
    std::optional<TransformationData<T>> transformationData;

  private:
    void Take() {
        if (ITransformation* target = transformation.get())
            transformationData = target->GetData<T>();
    }
};

}  // namespace transformation
