/*
 * Lets the data layer create components, reach their fields and call their methods by name,
 * without knowing the C++ type. Register<T>() fills a ComponentType with functions that hide T,
 * stores it in the registry and returns a builder. The builder's Field, Property and Method calls
 * write straight into the stored entry, and each returns the builder so that they can be chained.
 * Lookups then hand out const pointers to the same entries.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldTable.h"

namespace engine {

// The argument an authored event list passes to a method.
enum class ArgumentKind { None, Int, Bool, String, Float };
using MethodArgument = std::variant<std::monostate, int, bool, std::string, float>;

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // Casts the component to the registered type without a check, so the caller must pass an
    // instance of that type, for example one that isInstance accepts.
    std::function<void(Component&, const MethodArgument&)> invoke;
};

// Everything the data layer knows of one component type.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> add;
    std::function<bool(const Component&)> isInstance;
    std::unique_ptr<FieldList> fields;
    std::vector<MethodInfo> methods;

    // The method of that name taking that argument; without a kind, the first of that name.
    const MethodInfo* FindMethod(std::string_view method,
                                 std::optional<ArgumentKind> argument = std::nullopt) const;
};

// Describes a component type as it is registered: its fields and its callable methods.
template <class T>
class ComponentTypeBuilder {
  public:
    ComponentTypeBuilder(ComponentType& type, FieldTable<T>& fields)
        : type_(type), fields_(fields) {}

    template <class... A>
    ComponentTypeBuilder& Field(A&&... args) {
        fields_.Field(std::forward<A>(args)...);
        return *this;
    }
    template <class... A>
    ComponentTypeBuilder& Property(A&&... args) {
        fields_.Property(std::forward<A>(args)...);
        return *this;
    }

    ComponentTypeBuilder& Method(std::string name, void (T::*method)()) {
        // The lambda holds only the member pointer; the target object comes with each call, and
        // the argument is ignored.
        type_.methods.push_back(
            {std::move(name), ArgumentKind::None,
             [method](Component& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    // The overload chosen by the method's parameter type sets the argument kind, so the two can't
    // disagree.
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(int)) {
        return Add(std::move(name), ArgumentKind::Int, method);
    }
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(bool)) {
        return Add(std::move(name), ArgumentKind::Bool, method);
    }
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(std::string)) {
        return Add(std::move(name), ArgumentKind::String, method);
    }
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(float)) {
        return Add(std::move(name), ArgumentKind::Float, method);
    }
    // Shares the String kind with the by-value overload, so callers needn't know which form the
    // method takes.
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(const std::string&)) {
        return Add(std::move(name), ArgumentKind::String, method);
    }

  private:
    // Arg is the type stored in the variant. std::get doesn't convert: a method taking float that
    // is handed an int throws std::bad_variant_access.
    template <class Arg, class M>
    ComponentTypeBuilder& AddTyped(std::string name, ArgumentKind kind, M method) {
        type_.methods.push_back(
            {std::move(name), kind, [method](Component& c, const MethodArgument& arg) {
                 (static_cast<T&>(c).*method)(std::get<Arg>(arg));
             }});
        return *this;
    }
    ComponentTypeBuilder& Add(std::string name, ArgumentKind kind, void (T::*m)(int)) {
        return AddTyped<int>(std::move(name), kind, m);
    }
    ComponentTypeBuilder& Add(std::string name, ArgumentKind kind, void (T::*m)(bool)) {
        return AddTyped<bool>(std::move(name), kind, m);
    }
    ComponentTypeBuilder& Add(std::string name, ArgumentKind kind, void (T::*m)(float)) {
        return AddTyped<float>(std::move(name), kind, m);
    }
    ComponentTypeBuilder& Add(std::string name, ArgumentKind kind, void (T::*m)(std::string)) {
        return AddTyped<std::string>(std::move(name), kind, m);
    }
    // Arg is plain std::string here because the variant holds values, not references; the method
    // binds to the string inside the argument for the length of the call.
    ComponentTypeBuilder& Add(std::string name, ArgumentKind kind,
                              void (T::*m)(const std::string&)) {
        return AddTyped<std::string>(std::move(name), kind, m);
    }

    // Both refer into an entry owned by the registry. Entries sit behind unique_ptr, so these stay
    // valid when later registrations make the vector grow.
    ComponentType& type_;
    FieldTable<T>& fields_;
};

// Component types by name. Each layer registers its types once at start-up (see
// RegisterEngineComponents); a name registered twice keeps the first and logs an error.
class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();

    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = typeid(T);
        type->add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        // An exact match: for a component of a class derived from T this is false.
        type->isInstance = [](const Component& c) { return typeid(c) == typeid(T); };
        type->fields = std::make_unique<FieldTable<T>>();
        // On a duplicate name this is the new, rejected entry and not the first one. The first may
        // have been registered for another class, and the cast below relies on fields being the
        // FieldTable<T> made just above.
        ComponentType& ref = Add(std::move(type));
        return ComponentTypeBuilder<T>(ref, static_cast<FieldTable<T>&>(*ref.fields));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* TypeOf(const Component& component) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

  private:
    ComponentType& Add(std::unique_ptr<ComponentType> type);
    std::vector<std::unique_ptr<ComponentType>> types_;
    // Duplicates, held only so that their builders have something to write to; Find, TypeOf and
    // types() don't show them.
    std::vector<std::unique_ptr<ComponentType>> rejected_;
};

}  // namespace engine
