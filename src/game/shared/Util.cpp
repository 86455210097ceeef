/*
 * Stateless helpers for plane geometry, walking a transform tree, waiting in coroutines and
 * packing integers into strings.
 */
#include "game/shared/Util.h"

#include <cmath>

#include "engine/core/Time.h"

namespace player {

engine::Vector3 Util::XYtoXZ(const engine::Vector3& v) {
    return {v.x, 0.0f, v.y};
}

float Util::GetAngle(const engine::Vector3& p1, const engine::Vector3& p2, bool threeD) {
    // The x difference goes first into atan2, which puts 0 degrees on the forward axis: from the
    // origin to (1, 0, 0) gives 90.
    float d = threeD ? p2.z - p1.z : p2.y - p1.y;
    return std::atan2(p2.x - p1.x, d) * 180.0f / engine::math::PI;
}

namespace {

void CollectLeaves(engine::Transform& parent, std::vector<engine::Transform*>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        if (child.childCount() == 0) {
            out.push_back(&child);
        } else {
            CollectLeaves(child, out);
        }
    }
}

}  // namespace

std::vector<engine::Transform*> Util::GetDeepestChildren(engine::Transform& root) {
    std::vector<engine::Transform*> leaves;
    CollectLeaves(root, leaves);
    return leaves;
}

engine::Routine Util::WaitForDeltaTime(float time, bool unscaled) {
    float accumulated = 0.0f;
    while (accumulated < time) {
        // The current frame's step counts before the first wait, so steps of 0.1 end a wait of
        // 0.25 after three frames.
        accumulated += unscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

std::string Util::LongToStringByte(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    std::string out;
    for (int i = 0; i < 8; ++i) {
        // 258 becomes the codes 2 and 1 followed by six zeros.
        out.push_back(static_cast<char>(bits & 0xFF));
        bits >>= 8;
    }
    return out;
}

std::int64_t Util::StringByteToLong(const std::string& str) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        // Where char is signed, codes above 127 would turn negative and disturb the higher bytes
        // of the sum.
        std::uint64_t byte = static_cast<unsigned char>(str[i]);
        // The remainder keeps the shift below 64, since a shift by 64 or more is undefined.
        bits += byte << ((8 * i) % 64);
    }
    return static_cast<std::int64_t>(bits);
}

}  // namespace player
