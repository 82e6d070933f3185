/*
 * Makes one job for each score: it reads the score after its instruments, synthesises it and
 * writes it as a 16-bit stereo WAV. Clipping is checked between the last two steps, because the
 * encoder relies on samples within full scale.
 */
#include "bake/sounds/SoundJobs.h"

#include "bake/shell/BakeError.h"
#include "bake/shell/SourceFiles.h"
#include "bake/sounds/Synthesiser.h"

#include <cmath>

namespace tess {
namespace {

std::filesystem::path instrumentsBeside(const std::filesystem::path& score) {
    return score.parent_path() / "instruments.txt";
}

// Lowest byte first, as WAV wants it, whatever the machine's own order: 0x0102 becomes 02 01.
template <class Integer>
void append(std::string& bytes, Integer value) {
    for (size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string encodeWav(const Waveform& waveform) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kFrameBytes = kChannels * kBits / 8;
    constexpr uint32_t kFormatBytes = 16;
    // What the RIFF size counts besides the samples: 4 for "WAVE", 8 + 16 for the format chunk and
    // 8 for the head of the data chunk.
    constexpr uint32_t kHeaderBytes = 36;
    const auto dataBytes = static_cast<uint32_t>(waveform.size() * kFrameBytes);

    std::string bytes = "RIFF";
    append(bytes, kHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    append(bytes, kFormatBytes);
    append(bytes, kPcm);
    append(bytes, kChannels);
    append<uint32_t>(bytes, kSampleRate);
    append<uint32_t>(bytes, kSampleRate * kFrameBytes);
    append(bytes, kFrameBytes);
    append(bytes, kBits);
    bytes += "data";
    append(bytes, dataBytes);
    // Samples must lie within -1 and 1; beyond that the cast to 16 bits would wrap round into loud
    // clicks.
    for (const glm::vec2& frame : waveform)
        for (const float sample : {frame.x, frame.y})
            append(bytes, static_cast<uint16_t>(std::lround(sample * INT16_MAX)));
    return bytes;
}

} // namespace

Score loadScore(const std::filesystem::path& file) {
    Score score;
    // Instruments come first, since a voice can only name one that is already known.
    for (const std::filesystem::path& source : {instrumentsBeside(file), file})
        score.read(source, readSource(source));
    return score;
}

std::vector<BakeJob> soundJobs(const std::filesystem::path& content) {
    std::vector<BakeJob> jobs;
    for (const std::filesystem::path& file : sourcesIn(content / "sounds", ".score")) {
        // Subfolders do not show in the name, so scores in different ones need different names.
        const std::string name = file.stem().string();
        // The instruments are an input as well, so changing them bakes each score beside them
        // again. The lambda holds copies because it runs after this function has returned.
        jobs.push_back({name, {file, instrumentsBeside(file)}, [file, name](BakeOutput& out) {
                            const Waveform waveform = synthesise(loadScore(file));
                            if (peakOf(waveform) > 0)
                                throw BakeError(file, 1, "it clips: lower its loudness");
                            out.write("Sounds/" + name + ".wav", encodeWav(waveform));
                        }});
    }
    return jobs;
}

} // namespace tess
