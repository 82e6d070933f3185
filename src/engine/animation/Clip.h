#pragma once

#include "engine/animation/Ease.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace tess {

struct Markup;

/// Keyframe tracks over the nodes below an Animation, and calls to make on the way. Instances share their clips.
/// docs/templates.md says how one is written.
struct Clip {
    struct Key {
        float time = 0;
        /// Of the way from the key before to this one.
        Ease ease = Ease::Linear;
        /// The value as it is written, and as numbers if it can be blended.
        std::string text;
        Vec4 channels;
    };

    struct Track {
        std::string path;
        std::string property;
        /// By time; never empty.
        std::vector<Key> keys;
        /// Passes through the keys on a curve without corners, and ignores their eases.
        bool smooth = false;

        /// The last key at or before a time, or the first.
        std::size_t keyAt(float time) const;
        Vec4 sample(float time) const;
    };

    struct Event {
        float time = 0;
        std::string call;
        std::string argument;
    };

    std::string name;
    float length = 0;
    float speed = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// Throws AssetError.
    static Clip read(const Markup& element);
};

} // namespace tess
