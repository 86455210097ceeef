#pragma once

#include <string>

namespace engine {

// A shared library bound on first use rather than when the program starts, so that what the
// first frame does not need is not mapped before it (SDL_mixer and SDL_ttf pull in decoders, a
// synthesiser, font shaping and their own libraries: most of what the loader would map). Where
// libraries cannot be loaded at run time (the web build), the functions are bound at link time
// instead.
class LateLibrary {
  public:
    // `file`: the library's soname.
    explicit LateLibrary(const char* file);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Points `slot` at the function `name`; false (and the problem kept) when it is missing.
    template <class Function>
    bool Bind(Function*& slot, const char* name) {
        slot = reinterpret_cast<Function*>(Symbol(name));
        return slot != nullptr;
    }
    // Empty while every library and function asked for was found.
    const std::string& problem() const { return problem_; }

  private:
    void* Symbol(const char* name);

    // Never unloaded: its threads and callbacks may outlive whoever asked for it.
    void* handle_ = nullptr;
    std::string file_;
    std::string problem_;
};

}  // namespace engine
