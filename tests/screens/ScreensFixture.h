#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace screens_test {

// An event list entry that notes `what` on the probe at "Probe".
inline std::string NoteCall(const std::string& what) {
    return R"({"target": {"ref": "Probe", "component": "ScreenProbe"}, "method": "Note", )"
           R"("argument": ")" +
           what + R"("})";
}

// Notes every event it is sent, with the real time at which it came.
struct Probe : engine::Component {
    std::vector<std::pair<std::string, double>> notes;
    void Note(const std::string& what) { notes.emplace_back(what, engine::Time::unscaledTime); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, time] : notes)
            out.push_back(name);
        return out;
    }
};

// A scene for the interface's own components, stepped at 60 frames a second, with a probe at
// "Probe" that page and element events can note their arrival on.
class ScreensFixture : public testing_support::SceneFixture {
  protected:
    static constexpr float DT = 1.0f / 60.0f;

    ScreensFixture() {
        static const bool registered = [] {
            engine::ComponentRegistry::Instance()
                .Register<Probe>("ScreenProbe")
                .Method("Note", &Probe::Note);
            return true;
        }();
        (void)registered;
    }
    ~ScreensFixture() override { engine::Time::timeScale = 1.0f; }

    // Builds the JSON, failing the test on any error.
    void BuildOk(const std::string& json) {
        auto result = Build(json);
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    Probe& probe() { return Get<Probe>("UI/Probe"); }
    // Seconds from `a`'s note to `b`'s (the first of each).
    double Between(const std::string& a, const std::string& b) { return At(b) - At(a); }
    double At(const std::string& what) {
        for (const auto& [name, time] : probe().notes) {
            if (name == what)
                return time;
        }
        ADD_FAILURE() << "no note " << what;
        return 0;
    }
};

}  // namespace screens_test
