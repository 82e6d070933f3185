#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

/// The switches for music and sounds, which last for this run, and the choice of language, which is saved.
class SettingPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

private:
    static void MusicSwitch(bool musicOn);
    static void SoundSwitch(bool soundOn);
    static void chooseLanguage(int languageId);
    void onCloseClick();
    void onTestClick();
    void onTreasureBoxClick();
};

} // namespace tess
