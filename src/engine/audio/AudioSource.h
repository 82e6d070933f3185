#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace tess {

/// Plays one clip at a time, the same in both ears. Disabling it stops the sound.
class AudioSource : public Component {
public:
    static void describe(Attributes& attributes);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// These two count from the next play.
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    /// From the start, or from where it was paused. Without a clip nothing happens.
    void play();
    void pause();
    void stop();
    /// In silence a clip that does not loop is over at once.
    bool isPlaying() const;

    void onDisable() override { stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    float audibleVolume() const { return mute_ ? 0 : volume_; }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    State state_ = State::Stopped;
    const AudioClip* startedClip_ = nullptr;
    Mixer::Voice voice_ = 0;
};

} // namespace tess
