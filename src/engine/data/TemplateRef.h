#pragma once

#include <memory>
#include <string>

namespace engine {

class Template;

// A reference from authored data to another template by name: {"template": "electric_line"}.
// Resolved (and checked to exist) when the data is read.
struct TemplateRef {
    std::string name;
    std::shared_ptr<const Template> target;

    const Template* get() const { return target.get(); }
    explicit operator bool() const { return target != nullptr; }
};

}  // namespace engine
