/*
 * Opens the library once at construction, then looks up functions by name, turning failures into
 * text and null pointers.
 */
#include "engine/platform/detail/LateLibrary.h"

#include <SDL.h>

namespace engine {

LateLibrary::LateLibrary(const char* file) : handle_(SDL_LoadObject(file)), file_(file) {
    if (!handle_)
        problem_ = "cannot load " + file_ + ": " + SDL_GetError();
}

void* LateLibrary::Symbol(const char* name) {
    if (!handle_)
        return nullptr;
    void* symbol = SDL_LoadFunction(handle_, name);
    // Only the first missing name is kept; later ones still return null.
    if (!symbol && problem_.empty())
        problem_ = file_ + " lacks " + name;
    return symbol;
}

}  // namespace engine
