#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/shared/ITransformation.h"
#include "game/shared/TransformationState.h"

namespace transformation {

// The timetable every platform runs, over the value its kind drives: a start delay spent once,
// then per step a travel of `time` seconds and a hold of `delay` seconds, the overshoot carried
// into the next step; after the last step it wraps to step 0 and halts unless `loop`. It
// advances only in Work(), one fixed step at a time, so a run is the same on every device.
template <TransformationValue T>
class SteppedTransformation : public engine::Component, public TransformationOf<T> {
  public:
    float startDelay = 0;
    bool requireKey = false;
    bool loop = true;
    bool locked = false;
    T starting{};
    T destination{};
    int currentSequence = 0;
    float currentTime = 0;

    // The set-up of the kind, then the registry entry: from here on the level steps it.
    void Start() override {
        if (StepCount() == 0) {
            // Nothing to run; halted, it stays as authored rather than reading a missing step.
            engine::Log::Error(gameObject().name() + " has no steps to run");
            locked = true;
            return;
        }
        if (!SetUp()) {
            locked = true;
            return;
        }
        ready_ = true;
        destination = StepEnd(starting, 0);
        locked = requireKey;
        controller::GameLoader* loader = controller::GameManager::gameLoader.get();
        controller::GameStateManager::StatRegister(std::make_shared<TransformationState<T>>(
            *this, loader ? &loader->transformations : nullptr));
    }

    bool IsEnabled() override { return enabled(); }
    bool IsWork() override { return !locked; }
    void Toggle() override { locked = !locked; }
    void Unlock() override { locked = false; }

    void Work() override {
        if (!ready_)
            return;
        currentTime += engine::Time::fixedDeltaTime;
        if (startDelay > 0) {
            if (currentTime < startDelay)
                return;
            currentTime -= startDelay;
            startDelay = 0;  // spent: a reset does not bring it back
        }
        const int count = StepCount();
        const float time = StepTime(currentSequence);
        if (currentTime < time) {
            Show(engine::math::Clamp01(currentTime / time));
            return;
        }
        Show(1);
        Arrive(currentSequence);
        if (currentTime < time + StepDelay(currentSequence))
            return;
        currentTime -= time + StepDelay(currentSequence);
        ++currentSequence;
        locked = currentSequence == count ? !loop : false;
        currentSequence %= count;
        // The value just reached (the old destination) begins the next step.
        starting = destination;
        destination = StepEnd(starting, currentSequence);
    }

    // Back to the start of the level: step 0, no time into it, running unless a key is needed
    // again. The start delay, once spent, stays spent.
    void Lock() override {
        if (!ready_)
            return;
        currentSequence = 0;
        currentTime = 0;
        ResetToOriginal();
        destination = StepEnd(starting, 0);
        locked = requireKey;
    }

    // The kind's name, as registered ("Moving", ...).
    virtual const char* Kind() const = 0;

  protected:
    virtual int StepCount() const = 0;
    virtual float StepTime(int step) const = 0;
    virtual float StepDelay(int step) const = 0;
    // Finds what the kind drives and takes its first value into `starting`; false when the
    // object lacks a part it needs (the error is logged).
    virtual bool SetUp() = 0;
    // Shows the value `fraction` of the way from `starting` to `destination`; 1 is exactly
    // `destination`.
    virtual void Show(float fraction) = 0;
    // The end value of `step` when it begins at `from`.
    virtual T StepEnd(const T& from, int step) const = 0;
    // The travel of `step` is complete (the hold may still run).
    virtual void Arrive(int /*step*/) {}
    // Shows the value the object started the level with and takes it into `starting`.
    virtual void ResetToOriginal() = 0;

    // While the start delay runs, the snapshot's time is negative: how long it still waits.
    // A checkpoint reached during the delay then brings the wait back on a retry, instead of
    // putting the platform as far into its first step as the delay was long.
    TransformationData<T> Snapshot() override {
        const float time = startDelay > 0 ? currentTime - startDelay : currentTime;
        return TransformationData<T>(starting, destination, time, currentSequence);
    }
    void Restore(const TransformationData<T>& data) override {
        starting = data.starting;
        destination = data.destination;
        if (data.currentTime < 0) {
            startDelay = -data.currentTime;
            currentTime = 0;
        } else {
            startDelay = 0;  // it had been spent when the snapshot was taken
            currentTime = data.currentTime;
        }
        currentSequence = data.currentSequence;
        if (ready_)
            Place();
    }

    // Shows the value Work() would have at the restored time: still at `starting` while an
    // unspent start delay runs, at `destination` once the travel time is reached.
    void Place() {
        const int count = StepCount();
        if (currentSequence < 0 || currentSequence >= count)
            currentSequence = ((currentSequence % count) + count) % count;
        const float time = StepTime(currentSequence);
        if (startDelay > 0 && currentTime < startDelay)
            Show(0);
        else if (currentTime >= time)
            Show(1);
        else
            Show(engine::math::Clamp01(currentTime / time));
    }

    bool ready() const { return ready_; }

  private:
    bool ready_ = false;  // set up: the steps and parts are there
};

}  // namespace transformation
