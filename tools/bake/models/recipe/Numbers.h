#pragma once

#include <glm/glm.hpp>

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace tess {

/// The one kind of value in a recipe: a short list of numbers. One is a number, three are a point or a colour, and
/// several colours in a row are a ramp. Reading past the end starts over, so a single number serves as any vector.
class Numbers {
public:
    static constexpr int kCapacity = 30;

    Numbers() = default;
    Numbers(std::initializer_list<float> numbers) {
        for (const float number : numbers)
            push(number);
    }
    explicit Numbers(glm::vec3 v) : Numbers{v.x, v.y, v.z} {}

    int size() const { return size_; }
    float operator[](int index) const { return numbers_[index < size_ ? index : index % size_]; }
    float back() const { return numbers_[size_ - 1]; }
    glm::vec2 vec2() const { return {(*this)[0], (*this)[1]}; }
    glm::vec3 vec3(int first = 0) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }

    void push(float number) {
        if (size_ == kCapacity)
            throw std::length_error("too many numbers in one value");
        numbers_[size_++] = number;
    }

    Numbers slice(int first, int count) const {
        Numbers part;
        for (int i = 0; i < count; ++i)
            part.push((*this)[first + i]);
        return part;
    }

    /// Read as a ramp of colours, the colour at a position from 0 to 1.
    glm::vec3 colourAt(float position) const {
        const float place = glm::clamp(position, 0.f, 1.f) * static_cast<float>(std::max(size_ / 3 - 1, 0));
        const int stop = static_cast<int>(place);
        return glm::mix(vec3(stop * 3), vec3(stop * 3 + 3), glm::fract(place));
    }

private:
    std::array<float, kCapacity> numbers_{};
    int size_ = 0;
};

} // namespace tess
