/*
 * Walks the bytes from front to back, measuring one UTF-8 character at a time, and either copies
 * it whole or writes its first byte as a hex escape. Backslashes in the input pass through
 * unchanged, so the result cannot be reliably turned back into bytes.
 */
#include "engine/platform/PrintableText.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the well-formed UTF-8 character at the start of `s`, or 0 when there is none
// (overlong forms, surrogates and code points past U+10FFFF are not well-formed).
std::size_t CharacterLength(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    // Read without a size check, so the view must not be empty.
    std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // Range of the second byte, narrowed for some leads: E0 80 fails because low is A0 (overlong),
    // ED A0 because high is 9F (surrogate).
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = CharacterLength(bytes);
        auto first = static_cast<std::uint8_t>(bytes[0]);
        if (length == 0 || first < 0x20 || first == 0x7F) {
            text += "\\x";
            text += HEX[first >> 4];
            text += HEX[first & 0xF];
            // Skips one byte only, so the rest of a broken sequence is examined afresh: E2 82 41
            // gives "\xe2\x82A".
            length = 1;
        } else {
            text.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace engine
