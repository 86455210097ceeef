#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Json.h"
#include "engine/data/TemplateRef.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"

namespace engine {

class GameObject;
class Component;
template <class Owner>
class FieldTable;

// Names of an enumeration's values, for reading them by name. Specialise for each enumeration:
//   template <> struct EnumNames<Chapter> {
//       static constexpr std::pair<std::string_view, Chapter> values[] = {{"Alpha", ...}, ...};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <class E>
std::string_view EnumName(E value) {
    for (const auto& [name, v] : EnumNames<E>::values) {
        if (v == value)
            return name;
    }
    return {};
}

// A nested record read field by field: it describes itself with
//   static void Describe(FieldTable<Record>& fields);
template <class R>
concept DescribedRecord = requires(FieldTable<R>& table) {
    R::Describe(table);
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

// Reads and writes one kind of authored value. Read reports through the reader and returns
// false when the value is unusable; the target is then left as it was.
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(bool& out, const Json& j, FieldReader& r) {
        if (!j.is_boolean())
            return r.Fail(std::string("expected true or false, got ") + JsonKindName(j)), false;
        out = j.get<bool>();
        return true;
    }
    static Json Write(const bool& v) { return v; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(I& out, const Json& j, FieldReader& r) {
        if (j.is_number_integer()) {
            auto v = j.get<long long>();
            if (v < static_cast<long long>(std::numeric_limits<I>::min()) ||
                (v > 0 && static_cast<unsigned long long>(v) >
                              static_cast<unsigned long long>(std::numeric_limits<I>::max()))) {
                r.Fail("integer " + std::to_string(v) + " is out of range");
                return false;
            }
            out = static_cast<I>(v);
            return true;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::floor(d) == d && std::fabs(d) < 2147483648.0) {
                out = static_cast<I>(d);
                return true;
            }
        }
        r.Fail(std::string("expected an integer, got ") + JsonKindName(j));
        return false;
    }
    static Json Write(const I& v) { return v; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Read(F& out, const Json& j, FieldReader& r) {
        if (!j.is_number())
            return r.Fail(std::string("expected a number, got ") + JsonKindName(j)), false;
        const double value = j.get<double>();
        // Beyond the field's range the value would become infinite, which no file can hold
        // again (JSON writes it as null) and no arithmetic survives.
        if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<F>::max()))) {
            return r.Fail("a number too large for this field"), false;
        }
        out = static_cast<F>(value);
        return true;
    }
    static Json Write(const F& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& out, const Json& j, FieldReader& r) {
        if (!j.is_string())
            return r.Fail(std::string("expected a string, got ") + JsonKindName(j)), false;
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return v; }
};

// Numbers in a list of exactly N: [x, y, z].
bool ReadFloats(float* out, std::size_t n, const Json& j, FieldReader& r);

template <>
struct FieldCodec<Vector2> {
    static bool Read(Vector2& out, const Json& j, FieldReader& r) {
        return ReadFloats(&out.x, 2, j, r);
    }
    static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(Vector3& out, const Json& j, FieldReader& r) {
        return ReadFloats(&out.x, 3, j, r);
    }
    static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vector4> {
    static bool Read(Vector4& out, const Json& j, FieldReader& r) {
        return ReadFloats(&out.x, 4, j, r);
    }
    static Json Write(const Vector4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(Quaternion& out, const Json& j, FieldReader& r) {
        Vector3 e;
        if (!ReadFloats(&e.x, 3, j, r))
            return false;
        out = math::Euler(e);
        return true;
    }
    static Json Write(const Quaternion& q) {
        return FieldCodec<Vector3>::Write(math::EulerAngles(q));
    }
};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static bool Read(Color& out, const Json& j, FieldReader& r);
    static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> {
    static bool Read(E& out, const Json& j, FieldReader& r) {
        if (j.is_string()) {
            for (const auto& [name, v] : EnumNames<E>::values) {
                if (name == j.get<std::string>()) {
                    out = v;
                    return true;
                }
            }
        }
        std::string names;
        for (const auto& [name, v] : EnumNames<E>::values) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
        r.Fail("expected one of " + names + ", got " +
               (j.is_string() ? "\"" + j.get<std::string>() + "\"" : std::string(JsonKindName(j))));
        return false;
    }
    static Json Write(const E& v) { return std::string(EnumName(v)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, FieldReader& r) {
        if (!j.is_array())
            return r.Fail(std::string("expected a list, got ") + JsonKindName(j)), false;
        // Sized first: references inside elements are resolved later by address, and moving
        // the list into `out` keeps its elements where they are.
        std::vector<T> items(j.size());
        const std::size_t deferred = r.deferredCount();
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto at = r.At(i);
            ok = FieldCodec<T>::Read(items[i], j[i], r) && ok;
        }
        if (ok)
            out = std::move(items);
        else
            r.DropDeferred(deferred);  // their elements go with `items`
        return ok;
    }
    static Json Write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v)
            out.push_back(FieldCodec<T>::Write(item));
        return out;
    }
};

// References: {"ref": "Body/Heart"} to an object, plus "component": "TypeName" for a component
// (without it, the object's first component of the field's type). null clears the reference.
struct ReferenceSpec {
    std::string path;
    std::string componentType;
};
bool ReadReferenceSpec(ReferenceSpec& out, const Json& j, FieldReader& r);
GameObject* ResolveReferencedObject(const ReferenceSpec& spec, FieldReader& r);
// The components of the object that have the registered type name, in order.
std::vector<Component*> ComponentsOfType(GameObject& object, const std::string& typeName,
                                         FieldReader& r);

template <class T>
struct FieldCodec<Handle<T>> {
    static bool Read(Handle<T>& out, const Json& j, FieldReader& r) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        ReferenceSpec spec;
        if (!ReadReferenceSpec(spec, j, r))
            return false;
        Handle<T>* target = &out;
        r.Defer([target, spec](FieldReader& reader) { Resolve(*target, spec, reader); });
        return true;
    }
    static void Resolve(Handle<T>& out, const ReferenceSpec& spec, FieldReader& r) {
        GameObject* object = ResolveReferencedObject(spec, r);
        if (!object)
            return;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!spec.componentType.empty())
                r.Fail("an object reference takes no \"component\"");
            out.Reset(object);
        } else {
            T* found = nullptr;
            if (spec.componentType.empty()) {
                found = object->template GetComponent<T>();
            } else {
                for (Component* c : ComponentsOfType(*object, spec.componentType, r)) {
                    if ((found = dynamic_cast<T*>(c)))
                        break;
                }
            }
            if (!found) {
                r.Fail("\"" + spec.path + "\" has no " +
                       (spec.componentType.empty() ? std::string("component of the expected type")
                                                   : spec.componentType + " of the expected type"));
                return;
            }
            out.Reset(found);
        }
    }
    static Json Write(const Handle<T>& h);
};

bool ReadTemplateRef(TemplateRef& out, const Json& j, FieldReader& r);

template <>
struct FieldCodec<TemplateRef> {
    static bool Read(TemplateRef& out, const Json& j, FieldReader& r) {
        return ReadTemplateRef(out, j, r);
    }
    static Json Write(const TemplateRef& t) {
        return t.name.empty() ? Json(nullptr) : Json{{"template", t.name}};
    }
};

template <class R>
struct FieldCodec<R, std::enable_if_t<DescribedRecord<R>>> {
    static bool Read(R& out, const Json& j, FieldReader& r);
    static Json Write(const R& v);
};

}  // namespace engine
