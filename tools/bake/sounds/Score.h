#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// How a note sounds: sine partials and a band of noise around its pitch, each dying away at its own pace.
/// Times are seconds; a decay is the time in which a level falls to 1/e.
struct Instrument {
    struct Partial {
        float ratio = 1;
        float level = 1;
        float decay = 1;
    };
    std::vector<Partial> partials;
    float noiseLevel = 0;
    float noiseWidth = 1; ///< As a share of the pitch.
    float noiseDecay = 1;
    float attack = 0.004f;
    float release = 0.2f;
    float glideSemitones = 0; ///< A note starts this far from its pitch.
    float glideDecay = 1;
};

struct Note {
    Instrument instrument;
    float hertz = 0;
    double start = 0;
    double length = 0;
    float gain = 1;
    float pan = 0; ///< -1 is left, 1 is right.
};

/// A sound written as notes (see docs/content.md).
struct Score {
    /// Adds what a file says; instruments read earlier stay known. A mistake throws a BakeError.
    void read(const std::filesystem::path& file, std::string_view text);

    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    float loudness = -20;    ///< Decibels below full scale, as `loudnessOf` measures them.
    float reverbLevel = 0;   ///< Beside the dry sound at 1.
    float reverbSeconds = 1; ///< Until it has fallen by 60 dB.
    double loopSeconds = 0;  ///< What rings on past this time is heard at the start. 0 for no loop.
};

} // namespace tess
