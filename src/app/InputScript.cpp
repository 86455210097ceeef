#include "app/InputScript.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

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
    if (json.is_object() && json.contains("frames")) {
        for (InputFrame& f : engine::InputRecording::FromJson(json, file, errors)) {
            script->entries_.emplace_back(std::move(f));
        }
        return errors.empty() ? std::move(script) : nullptr;
    }
    engine::FieldReader r(file, nullptr);
    if (!json.is_object() || !json.contains("steps") || !json["steps"].is_array()) {
        r.Fail("an input script is {\"steps\": [...]} (or a recording, {\"frames\": [...]})");
        errors = r.errors();
        return nullptr;
    }
    const engine::Json& steps = json["steps"];
    auto stepsAt = r.At("steps");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto at = r.At(i);
        const engine::Json& step = steps[i];
        if (!step.is_object() || step.size() != 1) {
            r.Fail("a step is an object with one of wait, drag, tap, press, key, touches");
            continue;
        }
        const std::string kind = step.begin().key();
        const engine::Json& value = step.begin().value();
        auto kindAt = r.At(kind);
        if (kind == "wait") {
            int frames = 0;
            if (!engine::FieldCodec<int>::Read(frames, value, r))
                continue;
            if (frames < 0) {
                r.Fail("a wait cannot be negative");
                continue;
            }
            for (int k = 0; k < frames; ++k)
                script->entries_.emplace_back(InputFrame{});
        } else if (kind == "drag") {
            Vector2 from, to;
            int frames = 1;
            if (!value.is_object() || !value.contains("from") || !value.contains("to")) {
                r.Fail("a drag needs \"from\" and \"to\"");
                continue;
            }
            bool ok = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                auto keyAt = r.At(it.key());
                if (it.key() == "from") {
                    ok = ReadPoint(it.value(), from, r) && ok;
                } else if (it.key() == "to") {
                    ok = ReadPoint(it.value(), to, r) && ok;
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
            if (!ok)
                continue;
            script->entries_.emplace_back(TouchFrame(TouchEventType::Down, from));
            for (int k = 1; k <= frames; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(frames);
                script->entries_.emplace_back(
                    TouchFrame(TouchEventType::Move, from + (to - from) * t));
            }
            script->entries_.emplace_back(TouchFrame(TouchEventType::Up, to));
        } else if (kind == "tap") {
            Vector2 at;
            if (!ReadPoint(value, at, r))
                continue;
            script->entries_.emplace_back(TouchFrame(TouchEventType::Down, at));
            script->entries_.emplace_back(TouchFrame(TouchEventType::Up, at));
        } else if (kind == "press") {
            std::string path;
            if (!engine::FieldCodec<std::string>::Read(path, value, r))
                continue;
            script->entries_.emplace_back(Press{path, true});
            script->entries_.emplace_back(Press{path, false});
        } else if (kind == "key") {
            engine::KeyCode key{};
            if (!engine::FieldCodec<engine::KeyCode>::Read(key, value, r))
                continue;
            InputFrame down, up;
            down.keysDown.push_back(key);
            up.keysUp.push_back(key);
            script->entries_.emplace_back(down);
            script->entries_.emplace_back(up);
        } else if (kind == "touches") {
            std::vector<engine::DataError> recorded;
            auto frames =
                engine::InputRecording::FromJson(engine::Json{{"frames", value}}, file, recorded);
            for (auto& e : recorded)
                r.Fail(e.message);
            for (InputFrame& f : frames)
                script->entries_.emplace_back(std::move(f));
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

engine::InputFrame InputScript::Poll() {
    if (entries_.empty())
        return {};
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    if (auto* press = std::get_if<Press>(&entry))
        return Resolve(*press);
    return std::get<InputFrame>(entry);
}

std::optional<float> InputScript::NextDt() const {
    if (entries_.empty())
        return std::nullopt;
    const auto* frame = std::get_if<InputFrame>(&entries_.front());
    return frame ? frame->dt : std::nullopt;
}

engine::InputFrame InputScript::Resolve(const Press& press) {
    // The button is looked up when its turn comes, where the interface placed it last frame.
    if (press.down) {
        // Headless without touches, nothing has laid the interface out yet this run.
        if (auto* ui = scene_.GetSystem<engine::UiSystem>())
            ui->Collect();
        engine::GameObject* object = scene_.Find(press.path);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        pressFound_ = rect != nullptr;
        if (!rect) {
            engine::Log::Error("input script: no interface element \"" + press.path +
                               "\" to press");
            return {};
        }
        auto corners = rect->GetWorldCorners();
        pressPoint_ = (corners[0] + corners[2]) * 0.5f;
    }
    if (!pressFound_)
        return {};
    return TouchFrame(press.down ? TouchEventType::Down : TouchEventType::Up, pressPoint_);
}

}  // namespace app
