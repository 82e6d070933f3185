#pragma once

#include "framework/SingletonOfMono.h"
#include "framework/seams/Tutorial.h"

#include <vector>

namespace tess {

class GuideStepBase;
class NoviceGuidePanel;

/// The tutorial: it opens one step at a time, and answers the gate that features wait behind.
///
/// From the moment it accepts a step the overlay takes every press, so that nothing can change the screen on which the
/// step counts. A chain that broke off, because the game was quit or a popout stood in the way, goes on as soon as the
/// main screen is clear.
class NoviceGuideMgr : public SingletonOfMono<NoviceGuideMgr>, public ITutorial {
public:
    /// Once, when the save has been loaded.
    void Init();

    bool IsCompleteGuide(int id) const override;
    void OpenGuide(int GuideID, float delayTime) override;
    /// Ends the open step, complete or not, and takes the overlay away.
    void CloseGuide();

    /// Whether a step is open, or about to be.
    bool IsGuideState() const { return isGuideState; }
    /// 0 while there is none.
    int openStepId() const;
    /// What the open step's finger points at. Null while it is hidden.
    Node* fingerTarget() const;

    /// The overlay goes with the scene, and the open step with it. It is opened again in the next scene.
    void onOverlayReleased();

private:
    void begin(int id, Routine opening);
    void endStep();
    Routine openAfter(int id, float delayTime);
    Routine bringBack(int id);
    void startStep(int id);
    Routine watchOverChains();
    int takeDueStep();
    bool isMainScreenFree() const;

    bool isGuideState = false;
    int acceptedId = 0;
    TaskId opening{};
    Handle<NoviceGuidePanel> noviceGuidePanel;
    Handle<GuideStepBase> curGuideStep;
    /// Steps of the feature chains that nothing else will ask for.
    std::vector<int> owedSteps;
    /// How long the main screen has been alone.
    float clearSeconds = 0;
};

} // namespace tess
