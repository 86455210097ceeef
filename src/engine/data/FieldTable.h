#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

namespace engine {

// One authored field of a component or record: how to read it from JSON and write it back.
struct FieldInfo {
    std::string name;
    std::function<bool(void* owner, const Json& value, FieldReader& reader)> read;
    std::function<Json(const void* owner)> write;
};

// The authored fields of a type, by name.
class FieldList {
  public:
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* Find(std::string_view name) const;
    // Reads every key of `object` into `owner`; a key that names no field is an error. Keys in
    // `skip` belong to the caller.
    bool ReadObject(void* owner, const Json& object, FieldReader& reader,
                    std::initializer_list<std::string_view> skip = {}) const;
    Json WriteObject(const void* owner) const;

  protected:
    std::vector<FieldInfo> fields_;
};

template <class Owner>
class FieldTable : public FieldList {
  public:
    // A public member read and written in place (a member of a base class too).
    template <class V, class Base>
    FieldTable& Field(std::string name, V Base::*member) {
        static_assert(std::is_base_of_v<Base, Owner>, "the member must belong to the type");
        fields_.push_back({std::move(name),
                           [member](void* o, const Json& j, FieldReader& r) {
                               Base& owner = *static_cast<Owner*>(o);
                               return FieldCodec<V>::Read(owner.*member, j, r);
                           },
                           [member](const void* o) {
                               const Base& owner = *static_cast<const Owner*>(o);
                               return FieldCodec<V>::Write(owner.*member);
                           }});
        return *this;
    }

    // A value behind a getter and a setter (the setter is called once the value is read), by
    // value or by const reference.
    template <class Get, class Set>
    FieldTable& Property(std::string name, Get get, Set set) {
        using V = std::decay_t<std::invoke_result_t<Get, const Owner&>>;
        static_assert(!IsHandle<V>::value, "references must be plain fields");
        fields_.push_back({std::move(name),
                           [get, set](void* o, const Json& j, FieldReader& r) {
                               auto& owner = *static_cast<Owner*>(o);
                               V value = std::invoke(get, owner);
                               if (!FieldCodec<V>::Read(value, j, r))
                                   return false;
                               std::invoke(set, owner, value);
                               return true;
                           },
                           [get](const void* o) {
                               return FieldCodec<V>::Write(
                                   std::invoke(get, *static_cast<const Owner*>(o)));
                           }});
        return *this;
    }
};

template <class R>
const FieldList& RecordFields() {
    static const FieldTable<R> table = [] {
        FieldTable<R> t;
        R::Describe(t);
        return t;
    }();
    return table;
}

template <class R>
bool FieldCodec<R, std::enable_if_t<DescribedRecord<R>>>::Read(R& out, const Json& j,
                                                               FieldReader& r) {
    if (!j.is_object()) {
        r.Fail(std::string("expected an object, got ") + JsonKindName(j));
        return false;
    }
    return RecordFields<R>().ReadObject(&out, j, r);
}

template <class R>
Json FieldCodec<R, std::enable_if_t<DescribedRecord<R>>>::Write(const R& v) {
    return RecordFields<R>().WriteObject(&v);
}

template <class T>
Json FieldCodec<Handle<T>>::Write(const Handle<T>& h) {
    T* target = h.get();
    if (!target)
        return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return Json{{"ref", target->name()}};
    } else {
        auto* component = dynamic_cast<const Component*>(target);
        return component ? Json{{"ref", component->gameObject().name()}} : Json(nullptr);
    }
}

}  // namespace engine
