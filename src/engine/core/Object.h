#pragma once

#include <cstdint>
#include <vector>

namespace tess {

/// Names one object for good: no other object is ever given the same id. The default names none.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Something that a Handle can point to: nodes, components, tweens. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return id_; }

    /// False once the object has been destroyed. Its memory stays valid until the frame ends.
    bool exists() const { return withId(id_) != nullptr; }

    static Object* withId(ObjectId id) {
        return id.slot < slots_.size() && slots_[id.slot].generation == id.generation ? slots_[id.slot].object
                                                                                      : nullptr;
    }

protected:
    /// Empties every handle to this object.
    void retire();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    // Not part of the World, so that a handle that outlives its game is empty and not dangling.
    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> freeSlots_;

    ObjectId id_;
};

} // namespace tess
