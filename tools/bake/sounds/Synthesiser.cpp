/*
 * Renders a score into stereo frames. Each note is built in mono from decaying sines and filtered
 * noise, shaped at both ends, then panned and added to the whole. After that the order is fixed:
 * reverb first, so that its tail can wrap around a loop, then the gain, which must measure the
 * finished sound, and last the trimming, whose threshold refers to the final level.
 */
#include "bake/sounds/Synthesiser.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace tess {
namespace {

constexpr float kRate = kSampleRate;
// Partials from here up are left out. It lies well below half the sample rate, above which a sine
// would fold back to a false pitch.
constexpr float kHighestHertz = 12000;
// An amplitude with full scale at 1, about -66 dB.
constexpr float kInaudible = 0.0005f;
constexpr float kFadeOutSeconds = 0.02f;

size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// The factor by which a level shrinks each frame, so that decay * kRate frames bring it to 1/e.
float fallPerFrame(float decay) {
    return std::exp(-1 / (decay * kRate));
}

// Stops early once the level has sunk to a quarter of kInaudible, which spares the rest of a long
// note.
void addPartial(std::vector<float>& samples, const Note& note, const Instrument::Partial& partial) {
    const float speed = glm::two_pi<float>() * note.hertz * partial.ratio / kRate;
    const float fall = fallPerFrame(partial.decay);
    const float settle = fallPerFrame(note.instrument.glideDecay);
    // How far the speed is off, as a share of it: a glide of 12 semitones starts at 1, twice the
    // speed, and one of -12 at -0.5, half of it.
    float bend = std::exp2(note.instrument.glideSemitones / 12) - 1;
    float level = partial.level;
    float phase = 0;
    for (size_t i = 0; i < samples.size() && level > kInaudible / 4; ++i) {
        samples[i] += level * std::sin(phase);
        phase += speed * (1 + bend);
        // Keeps the phase small, where a float still resolves it finely.
        if (phase > glm::pi<float>())
            phase -= glm::two_pi<float>();
        bend = std::abs(bend) > 1e-6f ? bend * settle : 0;
        level *= fall;
    }
}

/// White noise through two band passes in a row, which follow the note's glide.
void addNoise(std::vector<float>& samples, const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = note.instrument;
    glm::vec2 low{0}, band{0};
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float bend = std::exp2(instrument.glideSemitones / 12 * std::exp(-time / instrument.glideDecay));
        // The cap keeps the filter stable; it is reached at about 5600 Hz, and the noise does not
        // follow higher pitches.
        const float tuning = std::min(glm::two_pi<float>() * note.hertz * bend / kRate, 0.8f);
        const float white = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        low += tuning * band;
        // The x parts are the first filter, fed with white noise, and the y parts the second, fed
        // with the first one's band from the frame before. The width scales input and damping
        // alike, so a narrow band keeps its level at the centre.
        band += tuning * (instrument.noiseWidth * (glm::vec2(white, band.x) - band) - low);
        samples[i] += band.y * instrument.noiseLevel * std::exp(-time / instrument.noiseDecay);
    }
}

// The release is added after the note's length, so the note closes after its end and not within
// it. All notes draw from one random generator, so reordering them changes their noise.
void play(Waveform& waveform, const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = note.instrument;
    std::vector<float> samples(framesIn(note.length + instrument.release));
    for (const Instrument::Partial& partial : instrument.partials)
        if (note.hertz * partial.ratio < kHighestHertz)
            addPartial(samples, note, partial);
    if (instrument.noiseLevel > 0)
        addNoise(samples, note, random);

    const size_t first = framesIn(note.start);
    waveform.resize(std::max(waveform.size(), first + samples.size()));
    // Equal power across the stereo field: a pan of -1 gives the gains 1 and 0, a pan of 0 gives
    // 0.707 on both sides.
    const float angle = (note.pan + 1) * glm::quarter_pi<float>();
    const glm::vec2 gain = note.gain * glm::vec2(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Both ends rise from 0, so that a note neither starts nor stops with a click.
        const float opening = glm::smoothstep(0.f, instrument.attack * kRate, static_cast<float>(i));
        const float closing = glm::smoothstep(0.f, instrument.release * kRate, static_cast<float>(samples.size() - i));
        waveform[first + i] += gain * (samples[i] * opening * closing * closing);
    }
}

/// Damped echoes side by side, then smeared by all-pass filters. `stretch` sets the two channels apart.
std::vector<float> reverberate(const Waveform& dry, float seconds, size_t stretch) {
    constexpr float kBrightness = 0.55f;
    constexpr float kSmear = 0.6f;
    std::vector<float> wet(dry.size());
    // The unequal lengths keep the echoes of the eight lines from falling together.
    for (const size_t length : {1213, 1361, 1493, 1657, 1811, 1979, 2153, 2341}) {
        std::vector<float> line(length + stretch);
        // A factor of 0.001 is 60 dB, spread over the rounds the line makes in `seconds`. At 1
        // second, the line of 1213 frames keeps about 0.827 each round.
        const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / kRate / seconds);
        // Evens out the energy that a line gathers, which grows with its feedback.
        const float share = std::sqrt((1 - feedback * feedback) / 32);
        float damped = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Holds what was written one line length ago, so it must be read before it is
            // overwritten below.
            float& slot = line[i % line.size()];
            damped = glm::mix(damped, slot, kBrightness);
            wet[i] += damped * share;
            slot = dry[i].x + dry[i].y + damped * feedback;
        }
    }
    for (const size_t length : {613, 431, 277}) {
        std::vector<float> line(length + stretch);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            // Feeding the delay forward and back by the same amount leaves the strength of each
            // frequency alone and only spreads it in time.
            const float fed = wet[i] + slot * kSmear;
            wet[i] = slot - fed * kSmear;
            slot = fed;
        }
    }
    return wet;
}

void addReverb(Waveform& waveform, const Score& score) {
    constexpr size_t kRightStretch = 29;
    // The echoes need frames to ring out in; 1.5 times the 60 dB time lets them fall by 90 dB.
    waveform.resize(waveform.size() + framesIn(score.reverbSeconds * 1.5));
    const std::vector<float> left = reverberate(waveform, score.reverbSeconds, 0);
    const std::vector<float> right = reverberate(waveform, score.reverbSeconds, kRightStretch);
    for (size_t i = 0; i < waveform.size(); ++i)
        waveform[i] += score.reverbLevel * glm::vec2(left[i], right[i]);
}

// With a length of 100, frame 250 is added to frame 50. A waveform shorter than the loop is filled
// up with silence.
void wrapAround(Waveform& waveform, size_t length) {
    for (size_t i = length; i < waveform.size(); ++i)
        waveform[i % length] += waveform[i];
    waveform.resize(length);
}

void trimSilence(Waveform& waveform) {
    while (!waveform.empty() && glm::length(waveform.back()) < kInaudible)
        waveform.pop_back();
    // The cut end may still be just above the threshold, so the last 882 frames, or all of a
    // shorter sound, run down to exactly 0.
    const size_t fade = std::min(waveform.size(), framesIn(kFadeOutSeconds));
    for (size_t i = 0; i < fade; ++i)
        waveform[waveform.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

Waveform synthesise(const Score& score) {
    Waveform waveform;
    std::minstd_rand random; // NOLINT(cert-msc32-c,cert-msc51-cpp): every bake must give the same noise
    for (const Note& note : score.notes)
        play(waveform, note, random);
    if (score.reverbLevel > 0)
        addReverb(waveform, score);
    if (score.loopSeconds > 0)
        wrapAround(waveform, framesIn(score.loopSeconds));

    // Decibels to a factor: a wanted -20 against a measured -14 gives 10^(-6/20), about 0.5.
    const float gain = std::pow(10.f, (score.loudness - loudnessOf(waveform)) / 20);
    for (glm::vec2& frame : waveform)
        frame *= gain;
    if (score.loopSeconds == 0)
        trimSilence(waveform);
    return waveform;
}

// A running sum over 4410 frames: each new frame is added and the one leaving the window taken
// off. A shorter sound is still divided by the full window and so counts as quieter.
float loudnessOf(const Waveform& waveform) {
    constexpr size_t kWindow = kSampleRate / 10;
    double energy = 0;
    // Keeps the logarithm finite for silence.
    double most = 1e-12;
    for (size_t i = 0; i < waveform.size(); ++i) {
        energy += glm::dot(waveform[i], waveform[i]);
        if (i >= kWindow)
            energy -= glm::dot(waveform[i - kWindow], waveform[i - kWindow]);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / (2 * kWindow)));
}

// Silence gives minus infinity, which passes as not clipping.
float peakOf(const Waveform& waveform) {
    float peak = 0;
    for (const glm::vec2& frame : waveform)
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return 20 * std::log10(peak);
}

} // namespace tess
