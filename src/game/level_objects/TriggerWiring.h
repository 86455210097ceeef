#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace interaction {

// A multicast event: parameterless callbacks invoked in the order they were added; one added
// twice is called twice.
class KeyEvent {
  public:
    void AddListener(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void RemoveAllListeners() { callbacks_.clear(); }
    void Invoke() const {
        // A copy: a callback may rewire the event it is called from (a button's Lock).
        auto callbacks = callbacks_;
        for (const auto& callback : callbacks)
            callback();
    }
    std::size_t size() const { return callbacks_.size(); }

  private:
    std::vector<std::function<void()>> callbacks_;
};

// What a key or a trigger button is wired to: the authored objects and components,
// and the three events filled from them when the switch starts. A base of both.
class TriggerWiring {
  public:
    std::vector<engine::Handle<engine::GameObject>> triggerObjects;
    std::vector<engine::Handle<engine::Component>> triggerableAction;
    KeyEvent unlockEvent;
    KeyEvent lockEvent;
    KeyEvent toggleEvent;

    // Fills the events from the wiring lists: every enabled transformation of each object in
    // `triggerObjects`, then each entry of `triggerableAction` that is an enabled
    // transformation; `withToggle` also wires their Toggle. Problems are logged and skipped.
    void Wire(bool withToggle);
    void ClearEvents();

  protected:
    ~TriggerWiring() = default;

  public:
    // The name used in the warnings: the object's name and the component's kind.
    static std::string DisplayName(const engine::GameObject& object);
    static std::string DisplayName(const engine::Component& component);
};

}  // namespace interaction
