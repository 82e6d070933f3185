#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace tess {

[[noreturn]] void throwEmptyHandle(const std::type_info& type);

/// A reference that owns nothing and becomes empty when its object is destroyed. It is what to keep across frames.
/// Going through an empty handle throws, which ends the running callback with a line in the log.
/// T need only be declared where a handle is stored, tested or compared.
template <class T>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? object->objectId() : ObjectId()) {}
    Handle(T& object) : id_(object.objectId()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : id_(other.id()) {}

    /// The object, or null when there is none.
    T* get() const { return static_cast<T*>(Object::withId(id_)); }

    T& operator*() const {
        T* object = get();
        if (!object)
            throwEmptyHandle(typeid(T));
        return *object;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return Object::withId(id_) != nullptr; }
    ObjectId id() const { return id_; }

    /// All empty handles are equal, whatever they once pointed to.
    friend bool operator==(const Handle& a, const Handle& b) { return Object::withId(a.id_) == Object::withId(b.id_); }

private:
    ObjectId id_;
};

} // namespace tess
