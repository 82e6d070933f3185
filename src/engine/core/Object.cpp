/*
 * Files each object in a shared table of slots, which ids index, and lets a retired slot be used
 * again.
 */
#include "engine/core/Object.h"

namespace tess {

std::vector<Object::Slot> Object::slots_;
std::vector<std::uint32_t> Object::freeSlots_;

Object::Object() {
    if (freeSlots_.empty()) {
        id_.slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        id_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[id_.slot].object = this;
    id_.generation = slots_[id_.slot].generation;
}

Object::~Object() {
    retire();
}

void Object::retire() {
    if (!exists())
        return;
    // Once the generation goes from 1 to 2, ids that hold 1 match nothing.
    slots_[id_.slot] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.slot);
}

} // namespace tess
