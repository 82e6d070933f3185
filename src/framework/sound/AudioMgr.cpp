/*
 * Plays clips through audio sources that are added to the manager's own node when first needed.
 * Names are resolved by ResourcesMgr, and the overloads that take a clip ignore null, so a missing
 * sound leaves the current music playing.
 */
#include "framework/sound/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "framework/resources/ResourcesMgr.h"

namespace tess {
namespace {

void play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    source.stop();
    source.setClip(std::move(clip));
    source.setLoop(loop);
    source.setVolume(volume);
    source.play();
}

} // namespace

TESS_COMPONENT(AudioMgr);

void AudioMgr::PlayEffect(std::string_view acName) {
    PlayEffect(ResourcesMgr::getAudio(acName));
}

void AudioMgr::PlayEffect(std::shared_ptr<const AudioClip> ac, float volume) {
    // Tested before freeEffectSource, so a muted effect adds no source.
    if (ac && effectsOn)
        play(freeEffectSource(), std::move(ac), volume, false);
}

void AudioMgr::BGMPlay(std::string_view acName) {
    BGMPlay(ResourcesMgr::getAudio(acName));
}

void AudioMgr::BGMPlay(std::shared_ptr<const AudioClip> ac, float volume) {
    if (ac)
        play(audioBGM(), std::move(ac), volume, true);
}

void AudioMgr::StopBGMPlay() {
    audioBGM().stop();
}

void AudioMgr::StopEffectPlay() {
    for (const Handle<AudioSource>& source : effects)
        source->stop();
}

// Starting a piece does not touch the mute flag, so one begun while music is off stays silent
// until it is on.
void AudioMgr::setMusicOn(bool on) {
    audioBGM().setMute(!on);
}

void AudioMgr::setEffectsOn(bool on) {
    effectsOn = on;
    if (!on)
        StopEffectPlay();
}

AudioSource& AudioMgr::audioBGM() {
    if (!music)
        music = node().add<AudioSource>();
    return *music;
}

AudioSource& AudioMgr::freeEffectSource() {
    // Reuses the first idle source; with three all playing, a fourth is added and kept.
    for (const Handle<AudioSource>& source : effects)
        if (!source->isPlaying())
            return *source;
    return *effects.emplace_back(node().add<AudioSource>());
}

} // namespace tess
