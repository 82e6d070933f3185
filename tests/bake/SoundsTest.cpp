/*
 * Tests the reading of scores and the sound that is synthesised from them. The first tests read
 * short texts through scoreOf(), and the others load the game's own scores and measure the waves
 * for loudness, length and clicks. Effects have to end in silence, while the music has to run on
 * into its own beginning.
 */
#include "bake/shell/SourceFiles.h"
#include "bake/sounds/SoundJobs.h"
#include "bake/sounds/Synthesiser.h"
#include "support/SourceFolders.h"

#include <glm/glm.hpp>
#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

const std::filesystem::path kSounds = contentPath("sounds");

Score scoreOf(const std::string& text) {
    Score score;
    // Read under a name of its own, so that lines in "tune" are counted from the start of the
    // given text.
    score.read("instruments", "instrument sine\npartial 1 1 100");
    score.read("tune", text);
    return score;
}

/// How sharply the wave bends at a frame, going round its end. A click is a sharp bend.
float bendAt(const Waveform& wave, size_t frame) {
    const auto at = [&](size_t i) { return wave[i % wave.size()]; };
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero at
    // frame 0.
    return glm::length(at(frame + wave.size() - 1) - 2.f * at(frame) + at(frame + 1));
}

TEST(Sounds, StepsHoldRestAndStack) {
    // Steps fall at 1, 1.5, 2 and so on. A4 is held for a second step, the rest takes the one at
    // 2, and the chord starts at 2.5 and is held by the dash on the next line.
    const Score score = scoreOf("voice sine at 1 step 0.5\n| A4 - . | C#5+Bb3 ; a chord\n| -");
    ASSERT_EQ(score.notes.size(), 3u);
    const std::array<std::array<double, 3>, 3> expected{{{440, 1, 1}, {554.37, 2.5, 1}, {233.08, 2.5, 1}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(score.notes[i].hertz, expected[i][0], 0.01);
        EXPECT_EQ(score.notes[i].start, expected[i][1]);
        EXPECT_EQ(score.notes[i].length, expected[i][2]);
    }
}

TEST(Sounds, MistakesNameTheirLine) {
    for (const char* text : {"voice sine\n| H4", "voice sine\n| C", "\nvoice tuba", "\n| C4", "\nvoice sine step 0",
                             "\nloudness", "\nloop 1 2", "\npartial 1 1 1"})
        EXPECT_THAT([&] { scoreOf(text); }, ThrowsMessage<std::runtime_error>(StartsWith("tune:2:"))) << text;
}

TEST(Sounds, EffectsAreSoftEvenAndEndInSilence) {
    int effects = 0;
    for (const std::filesystem::path& file : sourcesIn(kSounds, ".score")) {
        const Score score = loadScore(file);
        if (score.loopSeconds > 0)
            continue;
        SCOPED_TRACE(file);
        ++effects;
        const Waveform wave = synthesise(score);
        // A level of -6 dB is about half of full scale.
        EXPECT_LT(peakOf(wave), -6) << "two at once must not clip";
        EXPECT_NEAR(loudnessOf(wave), -22.5, 5);
        EXPECT_LT(wave.size(), 3u * kSampleRate);
        EXPECT_LT(glm::length(wave.front()) + glm::length(wave.back()), 0.001);
    }
    // Keeps the loop from passing because it found no files. The number changes with the set of
    // effects.
    EXPECT_EQ(effects, 14);
}

TEST(Sounds, MusicLoopsWithoutAClickOrAGap) {
    const Waveform wave = synthesise(loadScore(kSounds / "bgm.score"));
    EXPECT_GE(wave.size(), 60u * kSampleRate);
    EXPECT_LT(peakOf(wave), -9);

    constexpr size_t kNear = kSampleRate / 10;
    float usualBend = 0;
    // The last frame is left out, because its bend already reaches round to the first.
    for (size_t frame = wave.size() - kNear; frame < wave.size() - 1; ++frame)
        usualBend = std::max(usualBend, bendAt(wave, frame));
    EXPECT_LT(std::max(bendAt(wave, wave.size() - 1), bendAt(wave, 0)), usualBend * 1.5f);
    EXPECT_GT(loudnessOf({wave.end() - kNear, wave.end()}), loudnessOf(wave) - 12);
}

} // namespace
} // namespace tess
