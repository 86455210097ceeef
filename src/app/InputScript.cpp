/*
 * Plays a JSON input script, or a recording, as one input frame per call. Loading turns the file
 * into a list of steps, each with a length in frames, and refuses the whole script on any fault.
 * Playing walks that list with a cursor, the current step and the frame within it, which Poll
 * advances and NextDt only reads. So a frame's time step has to be asked for before that frame is
 * polled.
 */
#include "app/InputScript.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

using engine::InputFrame;
using engine::TouchEvent;
using engine::TouchEventType;
using engine::Vector2;

// The mouse goes to the same point as the touch, so code that reads either one sees the same
// place.
InputFrame TouchFrame(TouchEventType type, Vector2 position) {
    InputFrame frame;
    frame.touches.push_back({0, type, position});
    frame.mousePosition = position;
    return frame;
}

bool ReadPoint(const engine::Json& j, Vector2& out, engine::FieldReader& r) {
    return engine::FieldCodec<Vector2>::Read(out, j, r);
}

}  // namespace

std::unique_ptr<InputScript> InputScript::Load(const std::string& path, engine::Scene& scene,
                                               std::vector<engine::DataError>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back({path, "", "cannot be read"});
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<engine::Json> json = engine::ParseJson(path, text.str(), errors);
    if (!json)
        return nullptr;
    return FromJson(*json, path, scene, errors);
}

std::unique_ptr<InputScript> InputScript::FromJson(const engine::Json& json,
                                                   const std::string& file, engine::Scene& scene,
                                                   std::vector<engine::DataError>& errors) {
    std::unique_ptr<InputScript> script(new InputScript(scene));
    engine::FieldReader r(file, nullptr);
    // A recording becomes a single step holding its frames. This form is tried first, so "steps"
    // beside "frames" is not looked at.
    if (json.is_object() && json.contains("frames")) {
        Step step(Step::Kind::Recorded);
        step.recorded = engine::InputRecording::FromJson(json, file, errors);
        // `errors` must come in empty: an entry already there would refuse a good recording too.
        if (!errors.empty())
            return nullptr;
        // Counted before the call, since the step may be moved from before the other arguments are
        // evaluated.
        const auto frames = static_cast<std::int64_t>(step.recorded.size());
        script->Add(std::move(step), frames, r);
        errors = r.errors();
        return r.ok() ? std::move(script) : nullptr;
    }
    if (!json.is_object() || !json.contains("steps") || !json["steps"].is_array()) {
        r.Fail("an input script is {\"steps\": [...]} (or a recording, {\"frames\": [...]})");
        errors = r.errors();
        return nullptr;
    }
    const engine::Json& steps = json["steps"];
    auto stepsAt = r.At("steps");
    // Past the limit one fault is enough: a script of millions of steps would give one each.
    for (std::size_t i = 0; i < steps.size() && !script->full_; ++i) {
        auto at = r.At(i);
        const engine::Json& entry = steps[i];
        // With exactly one key, the first entry is the step's kind and its value.
        if (!entry.is_object() || entry.size() != 1) {
            r.Fail("a step is an object with one of wait, drag, tap, press, key, touches");
            continue;
        }
        const std::string kind = entry.begin().key();
        const engine::Json& value = entry.begin().value();
        auto kindAt = r.At(kind);
        if (kind == "wait") {
            int frames = 0;
            if (!engine::FieldCodec<int>::Read(frames, value, r))
                continue;
            // A wait of 0 passes here and is dropped by Add.
            if (frames < 0) {
                r.Fail("a wait cannot be negative");
                continue;
            }
            script->Add(Step(Step::Kind::Wait), frames, r);
        } else if (kind == "drag") {
            Step step(Step::Kind::Drag);
            int frames = 1;
            if (!value.is_object() || !value.contains("from") || !value.contains("to")) {
                r.Fail("a drag needs \"from\" and \"to\"");
                continue;
            }
            bool ok = true;
            // Every key is read even after one has failed (Read comes before `&& ok`), so one load
            // reports all of a drag's faults. Unknown keys are refused, or a misspelt "frames"
            // would quietly mean 1.
            for (auto it = value.begin(); it != value.end(); ++it) {
                auto keyAt = r.At(it.key());
                if (it.key() == "from") {
                    ok = ReadPoint(it.value(), step.from, r) && ok;
                } else if (it.key() == "to") {
                    ok = ReadPoint(it.value(), step.to, r) && ok;
                } else if (it.key() == "frames") {
                    ok = engine::FieldCodec<int>::Read(frames, it.value(), r) && ok;
                    if (ok && frames < 1) {
                        r.Fail("a drag takes at least one frame");
                        ok = false;
                    }
                } else {
                    r.Fail("unknown key \"" + it.key() + "\"");
                    ok = false;
                }
            }
            // Widened before adding 2: 2147483647 frames become 2147483649 for Add to refuse,
            // where an int would overflow.
            if (ok)  // the finger goes down, moves `frames` times, and lifts
                script->Add(std::move(step), std::int64_t{frames} + 2, r);
        } else if (kind == "tap") {
            Step step(Step::Kind::Tap);
            if (ReadPoint(value, step.from, r))
                script->Add(std::move(step), 2, r);
        } else if (kind == "press") {
            Step step(Step::Kind::Press);
            if (engine::FieldCodec<std::string>::Read(step.path, value, r))
                script->Add(std::move(step), 2, r);
        } else if (kind == "key") {
            Step step(Step::Kind::Key);
            if (engine::FieldCodec<engine::KeyCode>::Read(step.key, value, r))
                script->Add(std::move(step), 2, r);
        } else if (kind == "touches") {
            // The bare list is wrapped to look like a recording. Its faults go to a list of their
            // own and then through `r`, because `errors` is overwritten with the reader's faults
            // at the end.
            Step step(Step::Kind::Recorded);
            std::vector<engine::DataError> recorded;
            step.recorded =
                engine::InputRecording::FromJson(engine::Json{{"frames", value}}, file, recorded);
            for (auto& e : recorded)
                r.Fail(e.message);
            const auto frames = static_cast<std::int64_t>(step.recorded.size());
            script->Add(std::move(step), frames, r);
        } else {
            r.Fail("unknown step \"" + kind + "\"");
        }
    }
    if (!r.ok()) {
        errors = r.errors();
        return nullptr;
    }
    return script;
}

// Keeps the total within MAX_FRAMES. The check runs on 64 bits, before the length is narrowed to
// int, and a refused step sets `full_`, which ends FromJson's loop.
void InputScript::Add(Step step, std::int64_t frames, engine::FieldReader& r) {
    if (frameCount_ + frames > MAX_FRAMES) {
        r.Fail("takes the script past " + std::to_string(MAX_FRAMES) +
               " frames, the longest a script may last");
        full_ = true;
        return;
    }
    // Poll compares the count after raising it, so a step of 0 frames would never end, and NextDt
    // would index an empty recording.
    if (frames == 0)
        return;
    step.frames = static_cast<int>(frames);
    frameCount_ += step.frames;
    // Adds 0 for all but recorded steps, whose frames are stored; the others are made as they are
    // polled.
    heldFrames_ += step.recorded.size();
    steps_.push_back(std::move(step));
}

// For a tap, the first call gives Down and leaves `frame_` at 1; the second gives Up, reaches 2
// and moves to the next step. Past the last step, frames are empty.
engine::InputFrame InputScript::Poll() {
    if (step_ == steps_.size())
        return {};
    const Step& step = steps_[step_];
    InputFrame frame = FrameOf(step, frame_);
    if (++frame_ == step.frames) {
        ++step_;
        frame_ = 0;
    }
    return frame;
}

// Only recorded steps carry their own time step; otherwise the choice is left to the caller.
std::optional<float> InputScript::NextDt() const {
    if (step_ == steps_.size() || steps_[step_].kind != Step::Kind::Recorded)
        return std::nullopt;
    return steps_[step_].recorded[static_cast<std::size_t>(frame_)].dt;
}

engine::InputFrame InputScript::FrameOf(const Step& step, int k) {
    const bool first = k == 0, last = k == step.frames - 1;
    switch (step.kind) {
        case Step::Kind::Wait:
            return {};
        case Step::Kind::Drag: {
            if (first)
                return TouchFrame(TouchEventType::Down, step.from);
            if (last)
                return TouchFrame(TouchEventType::Up, step.to);
            // At least 1, as FromJson refuses a drag of fewer frames. With "frames": 4 the step
            // lasts 6, and k = 1 to 4 gives t = 0.25, 0.5, 0.75 and 1, so the finger is already at
            // `to` when it lifts.
            const int moves = step.frames - 2;
            const float t = static_cast<float>(k) / static_cast<float>(moves);
            return TouchFrame(TouchEventType::Move, step.from + (step.to - step.from) * t);
        }
        case Step::Kind::Tap:
            return TouchFrame(first ? TouchEventType::Down : TouchEventType::Up, step.from);
        case Step::Kind::Press:
            return Resolve(step.path, first);
        case Step::Kind::Key: {
            InputFrame frame;
            (first ? frame.keysDown : frame.keysUp).push_back(step.key);
            return frame;
        }
        case Step::Kind::Recorded:
            return step.recorded[static_cast<std::size_t>(k)];
    }
    return {};
}

// The first frame finds the element and keeps its point; the second lifts at that same point, even
// if the element has moved or gone since. A miss counts once and gives two empty frames, so later
// steps keep their timing.
engine::InputFrame InputScript::Resolve(const std::string& path, bool down) {
    // The button is looked up when its turn comes, where the interface placed it last frame.
    if (down) {
        // Headless without touches, nothing has laid the interface out yet this run.
        if (auto* ui = scene_.GetSystem<engine::UiSystem>())
            ui->Collect();
        engine::GameObject* object = scene_.Find(path);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        pressFound_ = rect != nullptr;
        if (!rect) {
            ++missedPresses_;
            engine::Log::Error("input script: no interface element \"" + path + "\" to press");
            return {};
        }
        auto corners = rect->GetWorldCorners();
        // The middle, from two opposite corners: (10, 20) and (30, 60) give (20, 40).
        pressPoint_ = (corners[0] + corners[2]) * 0.5f;
    }
    if (!pressFound_)
        return {};
    return TouchFrame(down ? TouchEventType::Down : TouchEventType::Up, pressPoint_);
}

}  // namespace app
