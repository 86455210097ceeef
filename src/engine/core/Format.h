#pragma once

#include <spdlog/fmt/fmt.h>

#include <string>

namespace engine {

// Text formatting with {} placeholders, e.g. Format("level {} of {}", index, count).
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

}  // namespace engine
