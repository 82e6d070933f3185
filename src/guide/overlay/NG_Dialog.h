#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tess {

class Text;
class Tween;

/// The guide fish's speech box. It types its lines one after another, a second apart, and reports the end by itself;
/// a tap only hurries it. The last line stays until the box is closed.
class NG_Dialog : public Component {
public:
    using Action = std::function<void()>;

    void Init();

    /// `once` runs whenever a line is whole, and `over` at the end. Without lines nothing happens.
    void showDialogTxt(const std::vector<std::string>& lines, Action once, Action over, bool immdiately);
    /// Finishes the line that is being typed, or else goes on to the next.
    void nextDialogClick(bool immdiately);
    /// Moves the box to an anchor: 0 top, 1 middle, 2 bottom, 3 left, 4 right. Any other leaves it.
    void LoadDialogStyle(int type) const;
    /// The sign that the step waits for a tap.
    void showTapPrompt(bool shown) const;
    void closeDialogue();

private:
    void beginNextLine(bool immdiately);
    Routine typeLine();
    void showWholeLine();
    Routine reportEnd();
    void popUp();

    Handle<Node> tr_DialogMessage;
    Handle<Text> txt_DialogMessage;
    std::deque<std::string> curDialogQueue;
    std::string curDialogStr;
    bool isImmdiately = false;
    bool isTyping = false;
    Action curOnceCallBack;
    Action curOverCallBack;
    TaskId curDelayShowDialogCor{};
    TaskId delayDialogOverCor{};
    Handle<Tween> animSequence;
};

} // namespace tess
