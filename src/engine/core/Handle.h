#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a scene object or component. It tests false once the object has been
// destroyed, so references may be kept across frames safely. T may be a contract (an interface
// implemented by components); the handle then watches the component that implements it.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    Handle(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    // Clearing needs no complete type, so a handle to a forward-declared class can be cleared.
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    void Reset(T* target) {
        ptr_ = target;
        token_.reset();
        if (target) {
            const Object* object = AsObject(target);
            token_ = object ? object->LivenessToken() : std::weak_ptr<const void>();
            if (!object)
                ptr_ = nullptr;
        }
    }

  private:
    template <class U>
    friend class Handle;

    static const Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
