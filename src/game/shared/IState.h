#pragma once

namespace controller {

// A revertible change of the level, registered when it happens. The registry runs passes over
// the open records; each record decides what a pass means for it.
class IState {
  public:
    virtual ~IState() = default;
    virtual void Register() = 0;     // apply the change now, or take the first snapshot
    virtual void Revert() = 0;       // the level is put back to the current checkpoint
    virtual void StatUpdate() = 0;   // a new checkpoint is reached: commit
    virtual void StatFinal() = 0;    // the level is won: turn the change into progress
    virtual bool IsRemovable() = 0;  // asked after every revert and update pass
};

}  // namespace controller
