/*
 * Connects the controls of the settings panel to the managers that hold the settings. InitView
 * binds the controls, and OpenView fills in the user id on each opening. The switch and language
 * handlers are static and keep nothing in the panel: they pass the new value to a manager and then
 * report it. The test and treasure box buttons hand over to other parts of the game and close the
 * panel.
 */
#include "screens/main/settings/SettingPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {

TESS_COMPONENT(SettingPanel);

void SettingPanel::InitView(const ViewData& /*data*/) {
    auto& language = child<Dropdown>("bg/Dropdown");
    language.onValueChanged.connect(*this, chooseLanguage);
    // The dropdown's value is the language id itself, here and in chooseLanguage, so the order of
    // its options has to follow the ids.
    language.setValue(LanguageMgr::getInst().languageId);

    bindToggle("bg/Music", MusicSwitch);
    bindToggle("bg/Sound", SoundSwitch);
    bindButton("bg/Btn_Close", &SettingPanel::onCloseClick);
    bindSilentButton("bg/Btn_Test", &SettingPanel::onTestClick);
    bindSilentButton("Btn_TreasureBox", &SettingPanel::onTreasureBoxClick);
    CheckInit();
}

void SettingPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    playAtion(child("bg"));
    child<Text>("bg/IdText").setText("UserID：" + AllDataMgr::getInst().UserId);
}

void SettingPanel::MusicSwitch(bool musicOn) {
    AudioMgr::getInst().setMusicOn(musicOn);
    D_DataPointCtrl::getInst().sendMessage(musicOn ? DataPointMgr::Main_Music_On : DataPointMgr::Main_Music_Off);
    playClickSound();
}

void SettingPanel::SoundSwitch(bool soundOn) {
    AudioMgr::getInst().setEffectsOn(soundOn);
    D_DataPointCtrl::getInst().sendMessage(soundOn ? DataPointMgr::Main_Sound_On : DataPointMgr::Main_Sound_Off);
    // Played after the switch, so the new setting already holds when the click is asked for.
    playClickSound();
}

void SettingPanel::chooseLanguage(int languageId) {
    LanguageMgr::getInst().setLanguageId(languageId);
    // There are two reports only: each id other than English counts as the "cn" one.
    D_DataPointCtrl::getInst().sendMessage(languageId == LanguageMgr::kEnglish ? DataPointMgr::Main_Language_en
                                                                               : DataPointMgr::Main_Language_cn);
}

void SettingPanel::onCloseClick() {
    onCloseView();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Main_Setting_Close);
}

void SettingPanel::onTestClick() {
    announce(EventConst::onMainScenePanelTestClick, true);
    onCloseView();
}

void SettingPanel::onTreasureBoxClick() {
    // The treasure box popout is asked for before this panel closes.
    FishTankMgr::getInst().TreasureBoxController().openTreasureBoxPopout();
    onCloseView();
}

} // namespace tess
