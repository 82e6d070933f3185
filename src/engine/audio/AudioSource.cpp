/*
 * Drives one voice in the World's Mixer and remembers whether it was last started, paused or
 * stopped. The voice may end by itself, so isPlaying also asks the Mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace tess {
namespace {

Mixer& mixer() {
    return world().service<Mixer>();
}

} // namespace

TESS_COMPONENT(AudioSource);

void AudioSource::describe(Attributes& attributes) {
    attributes.add("volume", &AudioSource::volume_);
    attributes.add("loop", &AudioSource::loop_);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    mixer().setVolume(voice_, audibleVolume());
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    mixer().setVolume(voice_, audibleVolume());
}

void AudioSource::play() {
    if (!clip_)
        return;
    // A clip set during the pause does not match the started one, so it plays from its beginning,
    // after stop has ended the old voice.
    if (state_ == State::Paused && startedClip_ == clip_.get()) {
        mixer().setPaused(voice_, false);
    } else {
        stop();
        startedClip_ = clip_.get();
        voice_ = mixer().play(*clip_, audibleVolume(), loop_);
    }
    state_ = State::Playing;
}

void AudioSource::pause() {
    // A clip that has run out is not paused, so the next play starts it afresh.
    if (!isPlaying())
        return;
    mixer().setPaused(voice_, true);
    state_ = State::Paused;
}

void AudioSource::stop() {
    mixer().stop(voice_);
    state_ = State::Stopped;
}

bool AudioSource::isPlaying() const {
    // A loop counts as playing even when it got no voice, as without a sound device.
    return state_ == State::Playing && (loop_ || mixer().isPlaying(voice_));
}

} // namespace tess
