/*
 * Connects the layers and initialises the managers when the component starts, and then asks for
 * the game scene. The hooks are set before the data manager's Init, so calls to the upper layers
 * work from there on. The save is loaded after the data, view, language and reward managers are
 * initialised, and before the guide and the login, which come up with the player's data in place.
 */
#include "app/StartUp.h"

#include "app/GameOptions.h"
#include "app/MainSceneInit.h"
#include "devtools/TestHooks.h"
#include "economy/AllDataMgr.h"
#include "economy/rewards/AllRewardMgr.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/GameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "guide/D_FingerDataCtrl.h"
#include "guide/NoviceGuideMgr.h"
#include "platform/Log.h"
#include "services/analytics/Tools.h"
#include "services/login/NetworkMgr.h"

namespace tess {
namespace {

/// Every call that runs from a lower layer to an upper one is connected here.
void plugLayers(GameHooks& hooks) {
    hooks.mainSceneInit = MainSceneInit;
    // The lambdas fetch their singleton at each call, so they answer with its state at that moment
    // and not with the state at start-up.
    hooks.addSecondEarning = [] { AllDataMgr::getInst().AddSecondEarning(); };
    hooks.clickScreenFingerCount = [] { return AllDataMgr::getInst().curClickScreenFingerCount; };
    hooks.isLoginSucc = [] { return NetworkMgr::getInst().isLoginSucc; };
    hooks.testUpdateCheck = [] { TestHooks::getInst().TestUpdateCheck(); };
    TestHooks::getInst().Init();
    D_DataPointCtrl::getInst().sender = Tools::NormalGameRecord;
    plug<ITutorial>(NoviceGuideMgr::getInst());
    plug<IHintFingers>(D_FingerDataCtrl::getInst());
}

void loadSave() {
    AllDataMgr::getInst().loadSave();
    log::info(">>>>>>>>>>>>>>>loginNum: {}", AllDataMgr::getInst().loginNum);
}

} // namespace

TESS_COMPONENT(StartUp);

void StartUp::start() {
    GameMgr& game = GameMgr::getInst();
    // The option is a negative one, hence the inversion. It is set before the managers are
    // initialised, so none of them meets an older value.
    game.isGuide = !world().service<GameOptions>().noGuide;

    // Returning here leaves the hooks unset, the save unread and the game scene unrequested.
    if (!ResourcesMgr::getInst().Init())
        return;
    ArchiveMgr::getInst().Init();
    plugLayers(game.hooks);
    AllDataMgr::getInst().Init();
    UIViewMgr::Init();
    LanguageMgr::getInst().Init();
    AllRewardMgr::getInst().Init();
    loadSave();
    NoviceGuideMgr::getInst().Init();
    // The address has to be in place before the login starts.
    ServerAddresses::getInst().HttpIP = world().service<GameOptions>().server;
    NetworkMgr::getInst().StartLogin();

    game.loadGameScene();
    // Taken after the save is loaded, so it records the income that the player comes in with.
    game.cachePreSecondEarning = AllDataMgr::getInst().CurUserSecondEarning();
}

} // namespace tess
