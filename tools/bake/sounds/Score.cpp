/*
 * Turns the text of a score into instruments and notes, one line at a time, the first word of a
 * line choosing how the rest is read. State carries over from line to line: timbre words go to the
 * instrument named last, and steps go to the voice opened last, each moving its start time on. A
 * note takes a copy of its instrument, so an instrument must be complete before a voice uses it.
 * Mistakes are thrown with the file and the current line.
 */
#include "bake/sounds/Score.h"

#include "bake/shell/BakeError.h"

#include <cmath>
#include <sstream>

namespace tess {
namespace {

constexpr float kConcertPitch = 440;
// The A of octave 4, counted from the C of octave 0: 9 + 12 * 4 = 57.
constexpr int kConcertSemitone = 57;

// Lives for one file. The line count, the current instrument and the voice start afresh with the
// next file, while the score keeps growing.
class ScoreReader {
public:
    ScoreReader(Score& score, std::filesystem::path file) : score_(score), file_(std::move(file)) {}

    void readLine(const std::string& line) {
        ++line_;
        // Everything after ";" is dropped. The new stream also clears the failed state that the
        // last line left behind.
        words_ = std::istringstream(line.substr(0, line.find(';')));
        std::string word;
        if (!(words_ >> word))
            return;
        if (word == "|")
            readSteps();
        else if (word == "voice")
            readVoice();
        else if (word == "instrument")
            instrument_ = &score_.instruments[next<std::string>()];
        else if (word == "loudness")
            score_.loudness = next<float>();
        else if (word == "reverb")
            readPair(score_.reverbLevel, score_.reverbSeconds);
        else if (word == "loop")
            score_.loopSeconds = positive();
        else
            readTimbre(word);
        // Voices and steps read to the end of their line, so this catches surplus words after the
        // other kinds.
        if (words_ >> word)
            fail("\"" + word + "\" is one word too many");
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw BakeError(file_, line_, what); }

    template <class T>
    T next() {
        T value{};
        // A word that is no number fails here just like a missing one.
        if (!(words_ >> value))
            fail("a value is missing");
        return value;
    }

    // Used for times, ratios and widths; a decay of 0 would later be divided by.
    double positive() {
        const auto value = next<double>();
        if (value <= 0)
            fail("this value must be above 0");
        return value;
    }

    void readPair(float& amount, float& seconds) {
        amount = next<float>();
        seconds = static_cast<float>(positive());
    }

    void readTimbre(const std::string& word) {
        if (!instrument_)
            fail("\"" + word + "\" means nothing here");
        if (word == "partial") {
            // Partials add up, while the other timbre words overwrite. "partial 2 0.5 1.2" adds a
            // sine at twice the pitch, at level 0.5, falling to 1/e in 1.2 seconds.
            Instrument::Partial& partial = instrument_->partials.emplace_back();
            partial.ratio = static_cast<float>(positive());
            readPair(partial.level, partial.decay);
        } else if (word == "noise") {
            instrument_->noiseWidth = static_cast<float>(positive());
            readPair(instrument_->noiseLevel, instrument_->noiseDecay);
        } else if (word == "glide") {
            readPair(instrument_->glideSemitones, instrument_->glideDecay);
        } else if (word == "attack" || word == "release") {
            (word == "attack" ? instrument_->attack : instrument_->release) = static_cast<float>(positive());
        } else {
            fail("an instrument has no \"" + word + "\"");
        }
    }

    void readVoice() {
        const auto found = score_.instruments.find(next<std::string>());
        if (found == score_.instruments.end())
            fail("there is no such instrument");
        // The instrument is copied as it stands, so lines that change it later do not reach this
        // voice.
        voice_ = {.instrument = found->second, .length = 1};
        // Makes the list of held notes empty, so a "-" at the start of this voice cannot lengthen
        // the last one's notes.
        sounding_ = score_.notes.size();
        hasVoice_ = true;
        for (std::string key; words_ >> key;) {
            if (key == "step")
                voice_.length = positive();
            else if (key == "at")
                voice_.start = std::max(0.0, next<double>());
            else if (key == "gain")
                voice_.gain = next<float>();
            else if (key == "pan")
                voice_.pan = next<float>();
            else
                fail("a voice has no \"" + key + "\"");
        }
    }

    // The start time runs on over several lines. With a step of 0.5, "| C4 - . E4+G4" gives C4 at
    // 0 lasting 1 second, a rest from 1.0, and E4 and G4 together at 1.5. The bars only help the
    // eye.
    void readSteps() {
        if (!hasVoice_)
            fail("notes need a voice");
        for (std::string step; words_ >> step;) {
            if (step == "|")
                continue;
            if (step == "-") {
                for (size_t i = sounding_; i < score_.notes.size(); ++i)
                    score_.notes[i].length += voice_.length;
            } else {
                // After a rest no note lies from here on, so a "-" that follows just prolongs the
                // silence.
                sounding_ = score_.notes.size();
                std::istringstream chord(step == "." ? "" : step);
                for (std::string name; std::getline(chord, name, '+');)
                    score_.notes.emplace_back(voice_).hertz = hertzOf(name);
            }
            voice_.start += voice_.length;
        }
    }

    float hertzOf(const std::string& name) const {
        // The place in this string is the semitone within the octave. A doubled letter leaves room
        // for its sharp, and the search finds the first: C is 0, D is 2, A is 9.
        const size_t letter = name.empty() ? std::string::npos : std::string_view("CCDDEFFGGAAB").find(name[0]);
        const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        // The letter is tested first, since an empty name has no last character to look at.
        if (letter == std::string::npos || name.size() != (altered ? 3 : 2) || name.back() < '0' || name.back() > '8')
            fail("\"" + name + "\" is no note");
        const int accidental = name[1] == '#' ? 1 : -static_cast<int>(altered);
        const int semitone = static_cast<int>(letter) + accidental + 12 * (name.back() - '0');
        // "Bb3" is 11 - 1 + 36 = 46, which is 11 semitones below concert pitch, about 233 Hz.
        return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertSemitone) / 12);
    }

    Score& score_;
    std::filesystem::path file_;
    int line_ = 0;
    std::istringstream words_;
    Instrument* instrument_ = nullptr;
    Note voice_; ///< The next note of the voice being read, but for its pitch.
    bool hasVoice_ = false;
    size_t sounding_ = 0; ///< The notes from here on are the ones that "-" holds.
};

} // namespace

void Score::read(const std::filesystem::path& file, std::string_view text) {
    ScoreReader reader(*this, file);
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
        reader.readLine(line);
}

} // namespace tess
