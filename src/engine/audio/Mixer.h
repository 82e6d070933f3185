#pragma once

#include "engine/core/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tess {

/// A packaged sound. It is decoded when it is first played on a real device.
struct AudioClip {
    std::string path;
    std::string file;

    /// The WAV or Ogg file at a path that has no ending, or null.
    static std::shared_ptr<const AudioClip> load(std::string_view path);
};

/// The World's sound device. It is silent until it is opened, and stays so on a machine that has none.
class Mixer {
public:
    /// One playing of a clip. Zero is none.
    using Voice = unsigned;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void open();
    /// Holds every voice where it is, while the app is paused.
    void setSuspended(bool suspended) const;

    Voice play(const AudioClip& clip, float volume, bool loops);
    bool isPlaying(Voice voice) const;
    void setVolume(Voice voice, float volume) const;
    void setPaused(Voice voice, bool paused) const;
    void stop(Voice voice) const;

    /// Every clip that is started, also in silence.
    Signal<const AudioClip&> started;

private:
    /// The channel on which a voice still sounds, or -1.
    int channelOf(Voice voice) const;
    Mix_Chunk* decoded(const AudioClip& clip);

    bool open_ = false;
    Voice lastVoice_ = 0;
    std::vector<Voice> voiceOfChannel_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded_;
};

} // namespace tess
