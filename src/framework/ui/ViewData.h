#pragma once

#include <any>
#include <utility>

namespace tess {

/// What a view is opened or closed with: one value of any type, or nothing. The view must ask for exactly that type.
class ViewData {
public:
    ViewData() = default;

    template <class T>
    ViewData(T data) : value(std::move(data)) {}

    /// Null when it holds nothing, or something else.
    template <class T>
    const T* find() const {
        return std::any_cast<T>(&value);
    }

    /// Throws unless it holds a T.
    template <class T>
    const T& get() const {
        return std::any_cast<const T&>(value);
    }

    template <class T>
    T valueOr(T fallback = {}) const {
        const T* held = find<T>();
        return held ? *held : fallback;
    }

private:
    std::any value;
};

} // namespace tess
