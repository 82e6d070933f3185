/*
 * Plays clips on a node by moving a time along and writing the bound tracks at that time. `play`
 * selects a clip, binds its tracks and enlists the animation with `ClipSystem`, which calls
 * `advance` in the `Clips` phase; that in turn shows the pose and sends the clip's events. Both
 * can run callbacks that stop or switch the clip, so `stop` raises `run_`, and work in progress
 * quits once the number it noted no longer matches.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/TrackBinding.h"
#include "engine/assets/Markup.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

#include <cmath>

namespace tess {

TESS_COMPONENT(Animation);

/// Advances the animations that are playing, and visits no other.
class ClipSystem : public System {
public:
    void add(Animation& animation) {
        // `listed_` keeps an animation from being entered twice, which would advance it twice per
        // run.
        if (!std::exchange(animation.listed_, true))
            playing_.emplace_back(animation);
    }

    void run(Phase phase) override {
        if (phase != Phase::Clips)
            return;
        std::erase_if(playing_, [](Handle<Animation> animation) {
            // Clearing the flag along with the entry lets a later `play` enlist the animation
            // again.
            if (animation)
                animation->listed_ = animation->playing_;
            return !animation || !animation->playing_;
        });
        // Advancing may play another animation and so append to the list. An index survives the
        // reallocation, and the count taken beforehand leaves newcomers for the next run. Disabled
        // animations stay listed but stand still.
        for (std::size_t i = 0, count = playing_.size(); i < count; ++i)
            if (Animation* animation = playing_[i].get(); animation && animation->isActiveAndEnabled())
                guarded("a clip", [animation] { animation->advance(); });
    }

private:
    std::vector<Handle<Animation>> playing_;
};

Animation::Animation() = default;

Animation::~Animation() = default;

void Animation::describe(Attributes& attributes) {
    attributes.add("play", &Animation::playWhenEnabled_);
    attributes.add("speed", &Animation::speed_);
    attributes.add("unscaled", &Animation::unscaled_);
    attributes.copied(&Animation::clips_);
    attributes.element<Animation>("Clip", [](Animation& animation, const Markup& element) {
        const Clip& clip = *animation.clips_.emplace_back(std::make_shared<Clip>(Clip::read(element)));
        // Binding once here reports a wrong path when the template is loaded, with its line.
        for (const Clip::Track& track : clip.tracks)
            TrackBinding(track, animation.node());
    });
}

void Animation::play(std::string_view clip) {
    // An unknown name fails in `select` before anything is stopped, so the current clip plays on.
    if (isPlaying(clip) || !select(clip))
        return;
    // Has to follow `select`, whose call to `stop` clears this flag.
    playing_ = true;
    atStart_ = true;
    time_ = 0;
    world().service<ClipSystem>().add(*this);
    show();
}

void Animation::play() {
    play(playWhenEnabled_.empty() && !clips_.empty() ? clips_.front()->name : playWhenEnabled_);
}

void Animation::stop() {
    playing_ = false;
    ++run_;
}

void Animation::sample(std::string_view clip, float time) {
    // Selecting also stops a playing clip, so the sampled pose holds, and no events are sent.
    if (!select(clip))
        return;
    time_ = time;
    show();
}

bool Animation::isPlaying(std::string_view clip) const {
    return playing_ && current_->name == clip;
}

bool Animation::hasClip(std::string_view clip) const {
    return findClip(clip) != nullptr;
}

float Animation::length(std::string_view clip) const {
    const Clip* found = findClip(clip);
    return found ? found->length : 0;
}

void Animation::onEnable() {
    if (!playWhenEnabled_.empty() && !playing_)
        play(playWhenEnabled_);
}

const Clip* Animation::findClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name == name)
            return clip.get();
    return nullptr;
}

bool Animation::select(std::string_view name) {
    const Clip* clip = findClip(name);
    if (!clip) {
        log::problem("{} has no clip {}", node().path(), name);
        return false;
    }
    stop();
    current_ = clip;
    bindings_.clear();
    for (const Clip::Track& track : clip->tracks)
        guarded(clip->name, [&] { bindings_.emplace_back(track, node()); });
    return true;
}

void Animation::advance() {
    // A callback from an animation advanced earlier in the same run may have stopped this one.
    if (!playing_)
        return;
    const Clip& clip = *current_;
    const unsigned run = run_;
    // Events fire strictly after the lower bound, so the first step starts from -1 to include
    // those at time 0.
    const float before = std::exchange(atStart_, false) ? -1 : time_;
    const float reached = time_ + (unscaled_ ? Time::unscaledDelta() : Time::delta()) * speed_ * clip.speed;
    const bool wraps = reached >= clip.length && clip.loops && clip.length > 0;

    // With a looping clip of length 2, going from 1.9 by 0.3 reaches 2.2 and wraps to 0.2. Events
    // after 1.9 fire first, then those from 0 to 0.2.
    time_ = wraps ? std::fmod(reached, clip.length) : std::min(reached, clip.length);
    // Settled before any callback runs, so that a `play` or `stop` made there is not overwritten.
    playing_ = wraps || reached < clip.length;
    show();
    if (run == run_)
        callEvents(before, reached);
    if (run == run_ && wraps)
        callEvents(-1, time_);
}

void Animation::show() {
    // Activating a node runs its callbacks, which may stop this clip or play another.
    const unsigned run = run_;
    for (std::size_t i = 0; i < bindings_.size() && run == run_; ++i)
        bindings_[i].show(time_);
}

void Animation::callEvents(float after, float upTo) {
    const unsigned run = run_;
    // The check of `run_` for each event drops the rest once a receiver stops or switches the
    // clip.
    for (const Clip::Event& event : current_->events)
        if (event.time > after && event.time <= upTo && run == run_ && !node().sendMessage(event.call, event.argument))
            log::problem("Nothing on {} answers the clip event {}", node().path(), event.call);
}

} // namespace tess
