/*
 * Calls component methods and plain functions when an event fires, and reads and writes the method
 * calls as JSON. Reading takes two steps: each entry is first parsed into a PendingBinding, then a
 * deferred Resolve looks up the object, component and method and fills the slot reserved for it.
 * AddBinding does the same checks at once for a component already at hand. Both routes store the
 * registry's invoke function beside the argument, so Invoke needs no lookup by name.
 */
#include "engine/ui/EventList.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The table is indexed by the variant's alternative, so its order must stay that of
// MethodArgument's types.
ArgumentKind KindOf(const MethodArgument& argument) {
    static constexpr ArgumentKind KINDS[] = {ArgumentKind::None, ArgumentKind::Int,
                                             ArgumentKind::Bool, ArgumentKind::String,
                                             ArgumentKind::Float};
    return KINDS[argument.index()];
}

// A whole number written for a method that takes a float is that float.
MethodArgument ForMethod(const MethodArgument& argument, ArgumentKind kind) {
    // No other conversion is made: 3 becomes 3.0f for a float method, while a string for an int
    // method stays a string and fails the callers' kind check.
    if (kind == ArgumentKind::Float && std::holds_alternative<int>(argument))
        return static_cast<float>(std::get<int>(argument));
    return argument;
}

const char* KindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Int:
            return "an int argument";
        case ArgumentKind::Bool:
            return "a bool argument";
        case ArgumentKind::String:
            return "a string argument";
        case ArgumentKind::Float:
            return "a float argument";
    }
    return "";
}

bool ReadArgument(MethodArgument& out, const Json& j, FieldReader& r) {
    if (j.is_null()) {
        out = std::monostate{};
    } else if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_string()) {
        // The integer test has to come before the general number test, which integers pass too: 2
        // stays an int, 2.5 becomes a float.
        out = j.get<std::string>();
    } else if (j.is_number_integer()) {
        int value = 0;
        if (!FieldCodec<int>::Read(value, j, r))
            return false;
        out = value;
    } else if (j.is_number()) {
        out = j.get<float>();
    } else {
        r.Fail(std::string("an event argument is a number, a bool or a string, got ") +
               JsonKindName(j));
        return false;
    }
    return true;
}

// An event call as written in the data, held until the objects it names can be looked up.
struct PendingBinding {
    ReferenceSpec target;
    std::string method;
    MethodArgument argument;
};

bool ReadBinding(PendingBinding& out, const Json& j, FieldReader& r) {
    if (!j.is_object()) {
        r.Fail(std::string("expected an event call {\"target\", \"method\"}, got ") +
               JsonKindName(j));
        return false;
    }
    // Unknown keys don't stop the loop, so all of them are reported in one read, but they still
    // make the result false.
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument") {
            auto at = r.At(it.key());
            r.Fail("unknown key \"" + it.key() + "\" in an event call");
            ok = false;
        }
    }
    // Must return here: indexing a const Json with a key it lacks, as done below, is not allowed.
    if (!j.contains("target") || !j.contains("method")) {
        r.Fail("an event call needs a \"target\" and a \"method\"");
        return false;
    }
    {
        auto at = r.At("target");
        if (!ReadReferenceSpec(out.target, j["target"], r))
            return false;
        // The component type is required because Resolve finds the method through it.
        if (out.target.componentType.empty()) {
            r.Fail("an event target needs a \"component\" type");
            return false;
        }
    }
    {
        auto at = r.At("method");
        if (!FieldCodec<std::string>::Read(out.method, j["method"], r))
            return false;
    }
    if (j.contains("argument")) {
        auto at = r.At("argument");
        if (!ReadArgument(out.argument, j["argument"], r))
            return false;
    }
    return ok;
}

// Finds the target and its method; reports what is missing.
void Resolve(EventList::Binding& binding, const PendingBinding& spec, FieldReader& r) {
    std::string where = "event target \"" + spec.target.path + "\" (" + spec.target.componentType +
                        "), method \"" + spec.method + "\": ";
    GameObject* object = r.scope.Resolve(spec.target.path);
    if (!object) {
        r.Fail(where + "no object at that path");
        return;
    }
    const ComponentType* type = ComponentRegistry::Instance().Find(spec.target.componentType);
    if (!type) {
        r.Fail(where + "unknown component type");
        return;
    }
    std::vector<Component*> found = ComponentsOfType(*object, spec.target.componentType, r);
    if (found.empty()) {
        r.Fail(where + "the object has no " + spec.target.componentType);
        return;
    }
    // The lookup gets the kind as written, before any conversion; the check after ForMethod then
    // decides. For a float method, an argument of 3 is an int here and matches once converted.
    const MethodInfo* method = type->FindMethod(spec.method, KindOf(spec.argument));
    if (!method) {
        r.Fail(where + spec.target.componentType + " has no such method for events");
        return;
    }
    MethodArgument argument = ForMethod(spec.argument, method->argument);
    if (method->argument != KindOf(argument)) {
        r.Fail(where + "it takes " + KindName(method->argument) + ", the call gives " +
               KindName(KindOf(spec.argument)));
        return;
    }
    // When the object has several components of this type, the first is called. On the early
    // returns above, the binding stays as it was passed in.
    binding = {found.front(), type->name, method->name, argument, method->invoke};
}

}  // namespace

void EventList::Invoke() const {
    // Copies: a call may change this list (or destroy its owner).
    std::vector<Binding> bindings = bindings_;
    std::vector<std::function<void()>> listeners = listeners_;
    for (const Binding& b : bindings) {
        // The target is asked for just before its call, so a binding whose target is null by then
        // is skipped and the rest still run.
        if (Component* target = b.target.get())
            b.invoke(*target, b.argument);
    }
    // Listeners run after all the bindings, in the order they are stored.
    for (const auto& listener : listeners)
        listener();
}

// Returns false and leaves the list unchanged when the component's type is not registered, the
// method is not found or the argument's kind does not fit.
bool EventList::AddBinding(Component& target, const std::string& method, MethodArgument argument) {
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(target);
    const MethodInfo* info = type ? type->FindMethod(method, KindOf(argument)) : nullptr;
    if (info)
        argument = ForMethod(argument, info->argument);
    if (!info || info->argument != KindOf(argument))
        return false;
    bindings_.push_back({&target, type->name, info->name, std::move(argument), info->invoke});
    return true;
}

bool FieldCodec<EventList>::Read(EventList& out, const Json& j, FieldReader& r) {
    if (!j.is_array()) {
        r.Fail(std::string("expected a list of event calls, got ") + JsonKindName(j));
        return false;
    }
    std::vector<PendingBinding> specs(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto at = r.At(i);
        // ReadBinding stands left of && so that later entries are still read, and their errors
        // reported, after one has failed.
        ok = ReadBinding(specs[i], j[i], r) && ok;
    }
    // Up to here `out` is untouched, so a list with a bad entry keeps its former bindings.
    if (!ok)
        return false;
    // All slots exist before any is resolved, so each Resolve writes to its own index and the
    // calls keep the order of the data.
    out.bindings_.assign(specs.size(), {});
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto at = r.At(i);
        // Keeps the address of `out`: the list must not move, be destroyed or lose slots before
        // the deferred calls have run. The spec is copied because `specs` ends with this function.
        r.Defer([list = &out, i, spec = specs[i]](FieldReader& reader) {
            Resolve(list->bindings_[i], spec, reader);
        });
    }
    return true;
}

// Covers the bindings alone; listeners are code and have no JSON form. A binding without a live
// target gets an empty "ref".
Json FieldCodec<EventList>::Write(const EventList& list) {
    Json out = Json::array();
    for (const EventList::Binding& b : list.bindings()) {
        Component* target = b.target.get();
        Json call = {
            {"target",
             {{"ref", target ? target->gameObject().name() : ""}, {"component", b.typeName}}},
            {"method", b.method}};
        // A call without an argument gets no "argument" key, which ReadBinding takes as no
        // argument again.
        std::visit(
            [&](const auto& value) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                    call["argument"] = value;
                }
            },
            b.argument);
        out.push_back(call);
    }
    return out;
}

}  // namespace engine
