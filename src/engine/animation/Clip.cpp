/*
 * Reads a clip from markup and blends its tracks for a given time. Reading goes down from the clip
 * to its tracks to their keys, and a key keeps its text as well as up to four channels parsed from
 * it. Sampling finds the key at or before the time and moves towards the next one, by that next
 * key's ease or along a cubic curve. It relies on what reading has checked: a track has at least
 * one key, and the times never go down.
 */
#include "engine/animation/Clip.h"

#include "engine/assets/Markup.h"

#include <algorithm>
#include <cctype>

namespace tess {
namespace {

/// A colour, or up to four numbers of which a single one stands for all. Words and paths are not blended.
Vec4 channelsOf(std::string_view text) {
    if (const std::optional<Color> color = Color::fromHtml(text))
        return color->toVec4();
    // The cast is needed because isalpha is undefined for the negative values that a signed char
    // can hold.
    if (std::isalpha(static_cast<unsigned char>(text.front())))
        return {};

    const std::vector<std::string_view> numbers = splitList(text, " ");
    if (numbers.size() > 4)
        throwBadValue(text, "at most four numbers");
    // A single number fills all four channels, so "2" gives 2 2 2 2, while "1 2" leaves the rest
    // at zero and gives 1 2 0 0.
    Vec4 channels(numbers.size() == 1 ? parsed<float>(text) : 0);
    for (int i = 0; i < std::ssize(numbers); ++i)
        channels[i] = parsed<float>(numbers[i]);
    return channels;
}

Clip::Key readKey(std::string_view text, Ease usualEase) {
    const std::vector<std::string_view> halves = splitList(text, ":");
    if (halves.size() != 2)
        throwBadValue(text, "a key such as \"0.5 out-quad: 1 2\"");
    const std::vector<std::string_view> timing = splitList(halves[0], " ");
    return {parsed<float>(timing[0]), timing.size() > 1 ? parsed<Ease>(timing[1]) : usualEase, std::string(halves[1]),
            channelsOf(halves[1])};
}

// The ease of a key is looked up from the inside out: its own, then the track's, then the clip's,
// and linear if none is written.
Clip::Track readTrack(const Markup& element, Ease clipEase) {
    Clip::Track track{element.get<std::string>("path", ""), element.get("property"), {}, element.get("smooth", false)};
    const std::string keys = element.get("keys");
    const Ease ease = element.get("ease", clipEase);
    element.blame("keys", [&] {
        for (const std::string_view key : splitList(keys, ";"))
            track.keys.push_back(readKey(key, ease));
    });
    // Equal times pass this test. Of two keys at one time, sampling moves towards the first and
    // holds the second from that time on, which makes a jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
        element.fail("a track needs keys, in the order of their times");
    return track;
}

/// The slope of a smooth track at a key. A track that ends where it began is a ring.
Vec4 slopeAt(const std::vector<Clip::Key>& keys, std::size_t index) {
    const std::size_t last = keys.size() - 1;
    // Both ends of a ring get the same slope, taken across the seam, so that a loop has no corner
    // there. Keys at 0, 1, 2 and 4 with the values 0, 3, 1 and 0 give (3 - 1) / (1 + 2), about
    // 0.67.
    if ((index == 0 || index == last) && keys.front().channels == keys.back().channels) {
        const float span = keys[1].time - keys[0].time + keys[last].time - keys[last - 1].time;
        return span > 0 ? (keys[1].channels - keys[last - 1].channels) / span : Vec4();
    }
    const Clip::Key& before = keys[index == 0 ? 0 : index - 1];
    const Clip::Key& after = keys[std::min(index + 1, last)];
    // The divisor is above zero when sample calls this, since the span being sampled lies between
    // these two keys and is not empty.
    return (after.channels - before.channels) / (after.time - before.time);
}

} // namespace

std::size_t Clip::Track::keyAt(float time) const {
    // The search starts at the second key, so the result is never below zero. With keys at 0.5, 1
    // and 2, a time of 0.2 gives 0, a time of 1 gives 1 and a time of 9 gives 2.
    return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time) - keys.begin() - 1;
}

Vec4 Clip::Track::sample(float time) const {
    const std::size_t index = keyAt(time);
    const Key& from = keys[index];
    // The first and the last value hold outside the keys. Past this line the time lies strictly
    // between two keys, so the span cannot be zero.
    if (index + 1 == keys.size() || time <= from.time)
        return from.channels;

    const Key& to = keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (!smooth)
        return glm::mix(from.channels, to.channels, eased(to.ease, t));
    // A cubic through both keys with the given slopes, which are per second and therefore scaled
    // by the span. From 0 to 10 in 2 seconds with slopes 4 and 0, the middle is 5 + (4 * 0.5) *
    // (0.25 * 2) = 6.
    return glm::mix(from.channels, to.channels, t * t * (3 - 2 * t)) +
           (slopeAt(keys, index) * (1 - t) - slopeAt(keys, index + 1) * t) * (t * (1 - t) * span);
}

Clip Clip::read(const Markup& element) {
    Clip clip{.name = element.get("name"), .speed = element.get("speed", 1.0F), .loops = element.get("loop", false)};
    for (const Markup& child : element.children) {
        if (child.tag == "Track") {
            clip.tracks.push_back(readTrack(child, element.get("ease", Ease::Linear)));
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        } else if (child.tag == "Event") {
            clip.events.push_back(
                {child.get<float>("time"), child.get("call"), child.get<std::string>("argument", "")});
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            child.fail("a clip holds only <Track> and <Event>");
        }
    }
    // The length found so far is that of the last key or event; a written one replaces it, also
    // when it is shorter.
    clip.length = element.get("length", clip.length);
    // The stable sort keeps events of the same time in the order in which they are written.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return clip;
}

} // namespace tess
