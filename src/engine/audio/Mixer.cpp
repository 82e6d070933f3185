/*
 * Plays clips through SDL_mixer and names each playing by a voice number instead of its channel.
 * play notes the voice in voiceOfChannel_, and later calls go through channelOf, so an old voice
 * cannot reach a channel that has since been given to another sound. Without a device play returns
 * 0, and calls on that voice do nothing.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/Assets.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tess {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64. The lower bound matters, as Mix_Volume takes a
    // negative number for a query.
    return static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
    return assets().load<const AudioClip>(path, [path]() -> std::shared_ptr<const AudioClip> {
        // The WAV wins when both exist. When neither does, the null is kept by load without a log
        // line.
        for (const char* ending : {".wav", ".ogg"})
            if (std::string file = std::string(path) + ending; assets().exists(file))
                return std::make_shared<AudioClip>(AudioClip{std::string(path), std::move(file)});
        return nullptr;
    });
}

Mixer::~Mixer() {
    if (!open_)
        return;
    // The channels are halted before their chunks are freed, and the chunks are freed while the
    // device is still open.
    Mix_HaltChannel(-1);
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::open() {
    open_ = open_ || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    // New entries are 0, which is no voice. A second open keeps the device and the voices.
    if (open_)
        voiceOfChannel_.resize(Mix_AllocateChannels(kChannels));
    else
        log::info("There is no sound device, so the game is silent: {}", Mix_GetError());
}

void Mixer::setSuspended(bool suspended) const {
    if (open_)
        suspended ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mixer::Voice Mixer::play(const AudioClip& clip, float volume, bool loops) {
    started(clip);
    Mix_Chunk* chunk = open_ ? decoded(clip) : nullptr;
    // Gives -1 when all channels are busy; the new sound is then dropped and no other is cut off.
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
    // Counted up before use, so the first voice is 1 and 0 stays free for none.
    return voiceOfChannel_[channel] = ++lastVoice_;
}

bool Mixer::isPlaying(Voice voice) const {
    return channelOf(voice) >= 0;
}

void Mixer::setVolume(Voice voice, float volume) const {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void Mixer::setPaused(Voice voice, bool paused) const {
    if (const int channel = channelOf(voice); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::stop(Voice voice) const {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

int Mixer::channelOf(Voice voice) const {
    const auto found = std::ranges::find(voiceOfChannel_, voice);
    const auto channel = static_cast<int>(found - voiceOfChannel_.begin());
    // Unused channels hold 0, so voice 0 must be ruled out. Mix_Playing also counts a paused
    // channel, which lets setPaused find it again to resume.
    return voice != 0 && found != voiceOfChannel_.end() && Mix_Playing(channel) ? channel : -1;
}

Mix_Chunk* Mixer::decoded(const AudioClip& clip) {
    // The entry stays even if decoding fails, so a bad file is tried and logged once and then
    // gives null.
    const auto [entry, isNew] = decoded_.try_emplace(clip.file);
    if (isNew) {
        entry->second = {Mix_LoadWAV(assets().locate(clip.file).c_str()), Mix_FreeChunk};
        if (!entry->second)
            log::problem("{}: {}", clip.file, Mix_GetError());
    }
    return entry->second.get();
}

} // namespace tess
