#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tess {

/// Lets a range-for walk what a vector of owning pointers points to. The vector may grow or shrink during the walk.
template <class T>
class Pointees {
public:
    using Owners = std::vector<std::unique_ptr<T>>;

    struct End {};

    struct Iterator {
        const Owners* owners;
        std::size_t index;

        T& operator*() const { return *(*owners)[index]; }
        void operator++() { ++index; }
        bool operator==(End /*end*/) const { return index >= owners->size(); }
    };

    explicit Pointees(const Owners& owners) : owners_(&owners) {}

    Iterator begin() const { return {owners_, 0}; }
    End end() const { return {}; }

private:
    const Owners* owners_;
};

} // namespace tess
