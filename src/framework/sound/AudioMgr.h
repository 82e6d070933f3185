#pragma once

#include "framework/SingletonOfMono.h"
#include "framework/sound/Sound.h"

#include <memory>
#include <vector>

namespace tess {

struct AudioClip;
class AudioSource;

/// Plays the music and the effects, by their names in Sound. The music has a source of its own; effects overlap,
/// and a source is added whenever all are busy. A missing sound is logged and plays nothing.
class AudioMgr : public SingletonOfMono<AudioMgr> {
public:
    void PlayEffect(std::string_view acName);
    void PlayEffect(std::shared_ptr<const AudioClip> ac, float volume = 1);

    /// Loops a piece from its beginning, in place of the one that is playing.
    void BGMPlay(std::string_view acName);
    void BGMPlay(std::shared_ptr<const AudioClip> ac, float volume = 1);

    void StopBGMPlay();
    void StopEffectPlay();

    /// The player's two switches, which last for this run.
    void setMusicOn(bool on);
    void setEffectsOn(bool on);

private:
    AudioSource& audioBGM();
    AudioSource& freeEffectSource();

    Handle<AudioSource> music;
    std::vector<Handle<AudioSource>> effects;
    bool effectsOn = true;
};

} // namespace tess
