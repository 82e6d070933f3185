/*
 * Plays a queue of lines through one text widget, typing each in a routine or showing it whole at
 * once. showDialogTxt fills the queue and starts the first line; typeLine then moves on by calling
 * nextDialogClick, the same method that a tap goes through. Once the queue is empty and the line
 * is whole, reportEnd runs the end callback after a brief delay. Init has to come first, since it
 * fetches the nodes that the other methods use.
 */
#include "guide/overlay/NG_Dialog.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "framework/language/LanguageMgr.h"

#include <array>

namespace tess {
namespace {

constexpr double kSecondsPerChineseCharacter = 0.02;
constexpr double kSecondsPerLetter = 0.01;
constexpr float kPauseBetweenLines = 1;
constexpr float kEndNoticeDelay = 0.02F;
constexpr float kPopUpScale = 0.3F;
constexpr float kPopUpSeconds = 0.5F;
constexpr std::array<std::string_view, 5> kAnchors{"Pos/Top", "Pos/Middle", "Pos/Down", "Pos/Left", "Pos/Right"};

/// The rest is there but invisible, so that no word jumps to the next row while it is typed.
std::string partlyTyped(std::string_view line, std::size_t characters) {
    const std::string_view typed = utf8::prefix(line, characters);
    // The prefix is counted in characters but the rest is cut off by bytes, so a character of
    // several bytes stays in one piece. Two characters of "Hello" give "He", followed by an
    // invisible "llo".
    return fmt::format("{}<color=#00000000>{}</color>", typed, line.substr(typed.size()));
}

} // namespace

TESS_COMPONENT(NG_Dialog);

void NG_Dialog::Init() {
    tr_DialogMessage = node().child("DialogText");
    txt_DialogMessage = tr_DialogMessage->child<Text>("Text");
    closeDialogue();
}

void NG_Dialog::showDialogTxt(const std::vector<std::string>& lines, Action once, Action over, bool immdiately) {
    if (lines.empty())
        return;
    node().setActive(true);
    curDialogQueue.assign(lines.begin(), lines.end());
    curOnceCallBack = std::move(once);
    curOverCallBack = std::move(over);
    isImmdiately = immdiately;
    cancel(curDelayShowDialogCor);
    beginNextLine(immdiately);
    popUp();
}

void NG_Dialog::nextDialogClick(bool immdiately) {
    if (!node().activeInHierarchy())
        return;
    if (isTyping) {
        cancel(curDelayShowDialogCor);
        showWholeLine();
    } else if (!curDialogQueue.empty()) {
        return beginNextLine(immdiately);
    }
    // The pending check keeps repeated taps on the last line from starting a second notice. A tap
    // after the notice starts another, which finds the callback already taken, so it runs at most
    // once for each showDialogTxt.
    if (curDialogQueue.empty() && !isPending(delayDialogOverCor))
        delayDialogOverCor = startRoutine(reportEnd());
}

void NG_Dialog::beginNextLine(bool immdiately) {
    curDialogStr = std::move(curDialogQueue.front());
    curDialogQueue.pop_front();
    if (immdiately)
        showWholeLine();
    else
        curDelayShowDialogCor = startRoutine(typeLine());
}

Routine NG_Dialog::typeLine() {
    const bool isChinese = LanguageMgr::getInst().languageId == LanguageMgr::kChinese;
    const double pace = isChinese ? kSecondsPerChineseCharacter : kSecondsPerLetter;
    const double began = Time::now();
    isTyping = true;
    // The count comes from the time that has passed, not from the frames. At 0.01 seconds a
    // letter, 0.055 seconds give 1 + 5 = 6 letters, so a slow frame types several at once. An
    // empty line skips the loop.
    for (std::size_t typed = 1; typed <= utf8::length(curDialogStr);) {
        txt_DialogMessage->setText(partlyTyped(curDialogStr, typed));
        co_await nextFrame();
        typed = 1 + static_cast<std::size_t>((Time::now() - began) / pace);
    }
    showWholeLine();
    // After the last line there is no pause, and the call below goes straight on to the end
    // notice.
    co_await seconds(curDialogQueue.empty() ? 0 : kPauseBetweenLines);
    nextDialogClick(isImmdiately);
}

void NG_Dialog::showWholeLine() {
    isTyping = false;
    txt_DialogMessage->setText(curDialogStr);
    if (curOnceCallBack)
        curOnceCallBack();
}

Routine NG_Dialog::reportEnd() {
    co_await seconds(kEndNoticeDelay);
    curOnceCallBack = nullptr;
    // The callback is taken out before it runs, so that it can open the next dialogue without
    // having the new callbacks wiped afterwards.
    if (const Action over = std::exchange(curOverCallBack, nullptr))
        over();
}

void NG_Dialog::popUp() {
    // A pop-up that is still running is stopped first, or two tweens would set the same scale.
    tweens::kill(animSequence);
    tr_DialogMessage->setLocalScale(Vec3(kPopUpScale));
    animSequence = tweens::scaleTo(*tr_DialogMessage, 1, kPopUpSeconds).ease(Ease::OutBack).unscaled();
}

void NG_Dialog::LoadDialogStyle(int type) const {
    if (type < 0 || type >= static_cast<int>(kAnchors.size()))
        return;
    // By its anchors, so that it keeps its place when the window is resized.
    const auto& place = node().child<RectTransform>(kAnchors.at(type));
    auto& box = tr_DialogMessage->require<RectTransform>();
    box.setAnchors(place.anchorMin(), place.anchorMax());
    box.setAnchoredPosition(place.anchoredPosition());
}

void NG_Dialog::showTapPrompt(bool shown) const {
    tr_DialogMessage->child("Btn_Next").setActive(shown);
}

void NG_Dialog::closeDialogue() {
    tweens::kill(animSequence);
    showTapPrompt(false);
    isTyping = false;
    // Both callbacks are dropped without being run. The queue may keep old lines, which the next
    // showDialogTxt replaces.
    curOnceCallBack = curOverCallBack = nullptr;
    node().setActive(false);
}

} // namespace tess
