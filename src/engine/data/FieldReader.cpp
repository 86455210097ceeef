/*
 * Turns reference paths into objects and runs the fixups queued while a template is read. Defer
 * stores a fixup with the file, path and scope in force at that moment; RunDeferred puts them back
 * around the call, so errors and lookups behave as they would have at the point of deferral.
 */
#include "engine/data/FieldReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* ReferenceScope::Resolve(const std::string& path) const {
    std::string_view rest = path;
    // A root takes precedence: a path not found under it gives null, without trying the scene's
    // roots.
    if (root) {
        if (rest.empty() || rest == ".")
            return root;
        Transform* found = root->transform().Find(rest);
        return found ? &found->gameObject() : nullptr;
    }
    if (!sceneRoots)
        return nullptr;
    std::size_t slash = rest.find('/');
    std::string_view first = rest.substr(0, slash);
    // For "Board/Cell/Icon", the root's name must be "Board" and Find gets "Cell/Icon". Roots may
    // share a name, so a miss under one moves on to the next.
    for (GameObject* candidate : *sceneRoots) {
        if (candidate->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return candidate;
        if (Transform* found = candidate->transform().Find(rest.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

void FieldReader::Defer(std::function<void(FieldReader&)> fixup) {
    deferred_.push_back({file_, path_, scope, std::move(fixup)});
}

void FieldReader::RunDeferred() {
    std::vector<Deferred> work;
    // A fixup that defers another appends to the emptied deferred_, not to the vector being looped
    // over; the new one waits for the next RunDeferred.
    work.swap(deferred_);
    for (Deferred& d : work) {
        std::string file = d.file, path = d.path;
        SwapSource(file, path);
        ReferenceScope saved = scope;
        scope = d.scope;
        d.fixup(*this);
        scope = saved;
        SwapSource(file, path);
    }
}

const char* JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

}  // namespace engine
