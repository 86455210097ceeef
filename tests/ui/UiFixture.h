#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneFixture.h"

namespace ui_test {

// A component whose methods authored event lists can call; it notes every call it receives.
struct Receiver : engine::Component {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
    void SetFlag(bool b) { calls.push_back(std::string("SetFlag ") + (b ? "true" : "false")); }
    void SetLabel(const std::string& s) { calls.push_back("SetLabel " + s); }
    void SetHeight(float h) { calls.push_back("SetHeight " + std::to_string(h)); }
};

// A scene with the input and interface systems over a 1080 x 1920 screen (one canvas unit per
// pixel), scripted touches, and the Receiver type registered.
class UiFixture : public testing_support::SceneFixture {
  protected:
    UiFixture() {
        static const bool registered = [] {
            engine::ComponentRegistry::Instance()
                .Register<Receiver>("TestReceiver")
                .Method("Ping", &Receiver::Ping)
                .Method("SetCount", &Receiver::SetCount)
                .Method("SetFlag", &Receiver::SetFlag)
                .Method("SetLabel", &Receiver::SetLabel)
                .Method("SetHeight", &Receiver::SetHeight);
            return true;
        }();
        (void)registered;
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        auto source = std::make_unique<engine::ScriptedInputSource>();
        touches = source.get();
        scene().AddSystem<engine::InputSystem>(std::move(source));
        ui = &scene().AddSystem<engine::UiSystem>(scene());
    }
    ~UiFixture() override {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }

    // Builds the JSON, failing the test on any error.
    void BuildOk(const std::string& json) {
        auto result = Build(json);
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    }
    template <class T>
    T& Get(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    engine::DrawList2D Draw() {
        engine::DrawList2D list;
        ui->FillOverlay(list);
        return list;
    }

    engine::ScriptedInputSource* touches = nullptr;
    engine::UiSystem* ui = nullptr;
};

}  // namespace ui_test
