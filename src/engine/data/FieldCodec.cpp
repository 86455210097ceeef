/*
 * Reads number lists, colours, references and templates from JSON, reporting faults through the
 * FieldReader. Object references take two stages: ReadReferenceSpec only checks the form and keeps
 * the path and type name, and the handle codec defers the lookup, which then uses
 * ResolveReferencedObject and ComponentsOfType. Templates are loaded from the library at once.
 */
#include "engine/data/FieldCodec.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"

namespace engine {

bool ReadFloats(float* out, std::size_t n, const Json& j, FieldReader& r) {
    if (!j.is_array() || j.size() != n) {
        r.Fail("expected a list of " + std::to_string(n) + " numbers, got " +
               (j.is_array() ? "a list of " + std::to_string(j.size())
                             : std::string(JsonKindName(j))));
        return false;
    }
    // Collected here first, so that a bad third number leaves `out` as it was. The buffer limits n
    // to 4.
    float read[4] = {};
    for (std::size_t i = 0; i < n; ++i) {
        auto at = r.At(i);
        if (!FieldCodec<float>::Read(read[i], j[i], r))
            return false;
    }
    std::copy(read, read + n, out);
    return true;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool FieldCodec<Color>::Read(Color& out, const Json& j, FieldReader& r) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The lengths include the '#': 7 for three channels, 9 for four.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque.
            float channels[4] = {0, 0, 0, 1};
            bool ok = true;
            // i steps over pairs of digits while c counts channels: "#FF8000" gives 255/255 = 1,
            // 128/255 = about 0.5 and 0.
            for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
                int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                // Once false, ok stays false; the channel computed from a bad digit's -1 is then
                // never used.
                ok = ok && hi >= 0 && lo >= 0;
                channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {channels[0], channels[1], channels[2], channels[3]};
                return true;
            }
        }
        r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        return false;
    }
    if (j.is_array() && j.size() == 3) {
        float c[3];
        if (!ReadFloats(c, 3, j, r))
            return false;
        out = {c[0], c[1], c[2], 1.0f};
        return true;
    }
    float c[4];
    // Checked before ReadFloats so that the message names both accepted forms instead of a list of
    // 4.
    if (!j.is_array() || j.size() != 4) {
        r.Fail(std::string("expected a colour [r, g, b] or [r, g, b, a], got ") + JsonKindName(j));
        return false;
    }
    if (!ReadFloats(c, 4, j, r))
        return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool ReadReferenceSpec(ReferenceSpec& out, const Json& j, FieldReader& r) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        r.Fail(std::string("expected a reference {\"ref\": \"path\"}, got ") + JsonKindName(j));
        return false;
    }
    // Other keys are refused, so a misspelt "component" is reported instead of silently falling
    // back to the field's own type.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "ref" && it.key() != "component") {
            r.Fail("unknown key \"" + it.key() + "\" in a reference");
            return false;
        }
    }
    out.path = j["ref"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) {
            r.Fail("\"component\" must name a component type");
            return false;
        }
        out.componentType = j["component"].get<std::string>();
    }
    return true;
}

// On null the failure has already been reported, so the caller only needs to stop.
GameObject* ResolveReferencedObject(const ReferenceSpec& spec, FieldReader& r) {
    GameObject* object = r.scope.Resolve(spec.path);
    if (!object)
        r.Fail("reference \"" + spec.path + "\" names no object");
    return object;
}

// An empty result means either an unknown type name, reported here, or an object without such a
// component, which is left to the caller to report. The match is exact: a base type's name doesn't
// find derived components.
std::vector<Component*> ComponentsOfType(GameObject& object, const std::string& typeName,
                                         FieldReader& r) {
    std::vector<Component*> out;
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        r.Fail("unknown component type \"" + typeName + "\"");
        return out;
    }
    for (const auto& c : object.components()) {
        if (type->isInstance(*c))
            out.push_back(c.get());
    }
    return out;
}

bool ReadTemplateRef(TemplateRef& out, const Json& j, FieldReader& r) {
    // Null is a valid value that clears the reference.
    if (j.is_null()) {
        out = {};
        return true;
    }
    // The size test rules out extra keys beside "template".
    if (!j.is_object() || j.size() != 1 || !j.contains("template") || !j["template"].is_string()) {
        r.Fail(std::string("expected a template reference {\"template\": \"name\"}, got ") +
               JsonKindName(j));
        return false;
    }
    std::string name = j["template"].get<std::string>();
    if (!r.library()) {
        r.Fail("no template library to find \"" + name + "\" in");
        return false;
    }
    std::vector<DataError> errors;
    auto target = r.library()->Load(name, errors);
    if (!target) {
        // One failed load can report several errors. Those filed under the requested name pass on
        // their message alone; the others keep their own file and path, which would otherwise be
        // lost.
        for (auto& e : errors)
            r.Fail(e.file == name ? e.message : e.ToString());
        return false;
    }
    // Set only after a successful load, so a failure leaves the previous reference in place.
    out.name = name;
    out.target = target;
    return true;
}

}  // namespace engine
