#pragma once

namespace engine {

class Scene;

// A service that takes part in the frame: input reads platform events at the start of the
// frame, physics steps the world in each fixed step, the renderer draws. Owned by the scene.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void BeginFrame(Scene& /*scene*/) {}
    // One physics step of exactly dt seconds and the events it produced.
    virtual void FixedStep(Scene& /*scene*/, float /*dt*/) {}
    virtual void Draw(Scene& /*scene*/) {}
    // After deferred destruction, before the next frame.
    virtual void EndFrame(Scene& /*scene*/) {}
    // Every object is about to go (scene change or teardown).
    virtual void Clear(Scene& /*scene*/) {}
};

}  // namespace engine
