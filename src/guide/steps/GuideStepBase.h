#pragma once

#include "config/Record.h"
#include "config/rows/GuideInfo.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace tess {

class NoviceGuidePanel;
class TargetHook;
struct GuideScript;

/// The `guideType` of a row.
enum class GuideMode {
    Dialogue = 0,
    Press = 1,
    DialogueThenPress = 2,
    DialogueWithoutBlocker = 3,
    DialogueOverAreas = 4,
    DialogueAtTarget = 5,
    DialogueThenGesture = 6,
};

/// The lines of a row in the current language, or else its own. On a desktop its script may say something else.
std::vector<std::string> DialogMsgList(const GuideInfo& row, const GuideScript& script);

/// An open step of the tutorial. It plays its script on the overlay, in the mode of its row, and then completes.
///
/// It cannot lock the game. With nothing to say, or in a mode that does not exist, it completes at once; if its target
/// stays away or cannot be pressed, it gives up, and the rest of its lesson with it. Either way the input comes back.
class GuideStepBase : public Component {
public:
    void Init(Shared<GuideInfo> info, NoviceGuidePanel& panel);
    /// Records the step, closes the overlay and opens the successor. Only the first call counts.
    void GuideComplete();
    void DestroySelf();

    void update() override;

private:
    enum class Outcome { Done, Skipped, Abandoned };

    Routine present();
    Routine presentPress(bool withDialogue);
    Routine presentAreas();
    Routine presentTarget();
    Routine presentGesture();

    /// These two leave their result empty if they have waited in vain.
    Routine findTarget(Handle<Node>& target);
    Routine findAreas(std::vector<Handle<Node>>& areas);
    /// Ends with the dialogue, or with the tap after it.
    Routine speak(bool untilTap);
    void pointAt(Node& target, bool isPressable);
    void end(Outcome outcome);

    GuideMode mode() const { return static_cast<GuideMode>(curGuideInfo->guideType); }
    bool canBePresented() const;
    bool takesInputAway() const;
    bool isOutOfPatience() const;

    Shared<GuideInfo> curGuideInfo;
    const GuideScript* script = nullptr;
    Handle<NoviceGuidePanel> noviceGuidePanel;
    Handle<TargetHook> hook;
    bool isDialogueOver = false;
    bool isComplete = false;
    /// Seconds since a tap last advanced the dialogue.
    float delayClickTimer = 0;
    /// When the step began, or its target could last be pressed.
    double lastHopeTime = 0;
};

namespace GuideStepFactory {

/// Adds the step of a row to a node. Null, with a line in the log, for an id without a script.
GuideStepBase* getGuideStepBase(const GuideInfo& row, Node& host);

} // namespace GuideStepFactory
} // namespace tess
