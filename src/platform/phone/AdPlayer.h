#pragma once

#include <functional>
#include <utility>

namespace tess {

/// The one video that the stand-in ad services play: a few seconds that the viewer may skip. It only keeps the time;
/// the game draws a card for as long as it is playing.
class AdPlayer {
public:
    static constexpr float kLength = 5;

    enum class Outcome { Watched, Skipped, Failed };
    using OnEnd = std::function<void(Outcome)>;

    /// Fails at once while another is playing.
    void play(OnEnd onEnd) {
        if (isPlaying())
            return onEnd(Outcome::Failed);
        onEnd_ = std::move(onEnd);
        secondsLeft_ = kLength;
    }

    bool isPlaying() const { return onEnd_ != nullptr; }
    float secondsLeft() const { return secondsLeft_; }

    void skip() { end(Outcome::Skipped); }

    void advance(float seconds) {
        if (isPlaying() && (secondsLeft_ -= seconds) <= 0)
            end(Outcome::Watched);
    }

private:
    void end(Outcome outcome) {
        if (const OnEnd onEnd = std::exchange(onEnd_, nullptr))
            onEnd(outcome);
    }

    OnEnd onEnd_;
    float secondsLeft_ = 0;
};

} // namespace tess
