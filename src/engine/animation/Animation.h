#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

struct Clip;
class TrackBinding;

/// Plays one of its named clips at a time on the nodes below it, in game time.
/// A clip's events go to onMessage of the components on this node. Deactivation stops the clip where it stands.
/// Asking for a clip that is not there is a problem, and changes nothing.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    static void describe(Attributes& attributes);

    /// Shows the first pose at once, and plays on from there. A clip that is already playing goes on undisturbed.
    void play(std::string_view clip);
    /// The same with the clip of the `play` attribute, or else the first.
    void play();
    void stop();
    /// Shows the pose of a clip at a time, without playing it or calling its events.
    void sample(std::string_view clip, float time);

    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view clip) const;
    bool hasClip(std::string_view clip) const;
    /// In seconds at speed 1.
    float length(std::string_view clip) const;

    /// Where the playing clip stands.
    float time() const { return time_; }
    void setTime(float time) { time_ = time; }

    /// For every clip, on top of the clip's own speed. Not below zero.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    friend class ClipSystem;

    const Clip* findClip(std::string_view name) const;
    bool select(std::string_view name);
    void advance();
    void show();
    void callEvents(float after, float upTo);

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::string playWhenEnabled_;
    float speed_ = 1;
    bool unscaled_ = false;

    const Clip* current_ = nullptr;
    std::vector<TrackBinding> bindings_;
    float time_ = 0;
    /// Counts the starts and stops, so that a step can tell that one of its own callbacks made one.
    unsigned run_ = 0;
    bool playing_ = false;
    bool atStart_ = false;
    bool listed_ = false;
};

} // namespace tess
