#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Everything a frame is drawn from, as plain words (floats by their bits), so that two frames
// that would come out the same compare equal: the renderer leaves the last picture on screen
// rather than drawing it again.
class FrameSignature {
  public:
    void Clear() { words_.clear(); }
    void Add(std::uint64_t value) {
        words_.push_back(static_cast<std::uint32_t>(value));
        words_.push_back(static_cast<std::uint32_t>(value >> 32));
    }
    void Add(const void* pointer) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    void Add(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        words_.push_back(bits);
    }
    void Add(const Vector2& v) { Add(v.x), Add(v.y); }
    void Add(const Vector3& v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Matrix4& m) {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row)
                Add(m[column][row]);
        }
    }

    bool operator==(const FrameSignature& other) const { return words_ == other.words_; }

  private:
    std::vector<std::uint32_t> words_;
};

}  // namespace engine
