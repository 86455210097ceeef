/*
 * Drains SDL's event queue once per Poll and turns it into one InputFrame. Mouse events pass
 * through the desktop emulation, which appends to the same touch list as real fingers, so both
 * keep their order of arrival. Positions are scaled by the current Screen size, which a resize
 * updates in the middle of the loop. State that outlives a frame is the pointer, the finger ids
 * and the emulation's own mode.
 */
#include "engine/input/detail/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// The three ranges rely on KeyCode listing its letters, digits and function keys consecutively, as
// SDL does: SDLK_c is SDLK_a + 2 and so becomes KeyCode::A + 2. Keys without a mapping give None,
// which Poll drops.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back button or gesture
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// The window's size in its own (event) coordinates, for scaling to drawable pixels.
Vector2 WindowSize() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Without a current GL window the Screen size stands in, so FromWindow scales by 1.
    if (!window)
        return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // At least 1, because FromWindow divides by both values.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

}  // namespace

SdlInputSource::SdlInputSource() {
    // SDL counts subsystem starts, so the destructor may only quit what was started here.
    started_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!started_)
        Log::Error(std::string("cannot start SDL events: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Vector2 SdlInputSource::FromWindow(int x, int y) const {
    Vector2 window = WindowSize();
    // Scales window units to pixels and flips y. With a 540x960 window and a 1080x1920 Screen,
    // (270, 240) becomes (540, 1440).
    return {static_cast<float>(x) * static_cast<float>(Screen::width) / window.x,
            (window.y - static_cast<float>(y)) * static_cast<float>(Screen::height) / window.y};
}

// Returns the small id of an SDL finger, or -1 for one whose press was not seen. Only a press
// assigns an id: with 0 and 1 held, lifting 0 gives the next finger 0 again.
int SdlInputSource::FingerIndex(std::int64_t sdlFinger, bool down) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end())
        return it->second;
    if (!down)
        return -1;
    // The lowest free id, as fingers are numbered on phones. (The mouse's emulated fingers use
    // 0 and 1 too; a mouse and a touch screen are not used at once.)
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_[sdlFinger] = id;
    return id;
}

InputFrame SdlInputSource::Poll() {
    InputFrame frame;
    if (!started_)
        return frame;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                frame.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                frame.focused = false;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                frame.focused = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    frame.focused = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    frame.focused = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = e.window.data1, h = e.window.data2;
                    if (SDL_Window* window = SDL_GetWindowFromID(e.window.windowID)) {
                        // The event's size is in window units; the drawable size replaces it
                        // unless the window is already gone.
                        SDL_GL_GetDrawableSize(window, &w, &h);  // pixels on high-density screens
                    }
                    frame.resized = ScreenSize{w, h};
                    Screen::width = w;  // later positions in this frame use the new size
                    Screen::height = h;
                }
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is skipped, so holding a key reports a single press.
                if (!e.key.repeat) {
                    if (KeyCode key = KeyOf(e.key.keysym.sym); key != KeyCode::None) {
                        frame.keysDown.push_back(key);
                    }
                }
                break;
            case SDL_KEYUP:
                if (KeyCode key = KeyOf(e.key.keysym.sym); key != KeyCode::None) {
                    frame.keysUp.push_back(key);
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also sends touches as mouse events; the finger events already cover those.
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                pointer_ = FromWindow(e.motion.x, e.motion.y);
                mouse_.Motion(pointer_, frame.touches);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                pointer_ = FromWindow(e.button.x, e.button.y);
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (e.button.button == SDL_BUTTON_LEFT)
                    mouse_.LeftButton(down, pointer_, frame.touches);
                if (e.button.button == SDL_BUTTON_RIGHT)
                    mouse_.RightButton(down, pointer_, frame.touches);
                break;
            }
            case SDL_MOUSEWHEEL:
                // Notches only add up here; EndFrame turns them into finger events.
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    mouse_.Wheel(static_cast<float>(e.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                bool down = e.type == SDL_FINGERDOWN;
                int id = FingerIndex(e.tfinger.fingerId, down);
                if (id < 0)
                    break;
                // SDL gives finger positions as 0..1 fractions from the top-left: y 0.25 on a
                // height of 960 becomes 720.
                Vector2 p{e.tfinger.x * static_cast<float>(Screen::width),
                          (1.0f - e.tfinger.y) * static_cast<float>(Screen::height)};
                auto type = down                     ? TouchEventType::Down
                            : e.type == SDL_FINGERUP ? TouchEventType::Up
                                                     : TouchEventType::Move;
                frame.touches.push_back({id, type, p});
                // Frees the id only after the Up is queued. A new finger may take it in this same
                // frame; TouchTracker then holds its Down back until the next.
                if (type == TouchEventType::Up)
                    fingers_.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
    // Runs even when no event arrived, since the wheel pinch counts resting frames.
    mouse_.EndFrame(pointer_, frame.touches);
    // Left unset while the pointer rests, so readers must keep the last position.
    if (pointer_ != lastPointer_)
        frame.mousePosition = lastPointer_ = pointer_;
    return frame;
}

}  // namespace engine
