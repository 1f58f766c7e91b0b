#pragma once

#include "com/camp/Quartermaster.h"
#include "com/shell/Curtain.h"
#include "com/shell/Logos.h"
#include "com/shell/Screen.h"

/// The camp between two days: the frame around four tabs. It saves the record when it is entered and when it
/// is left, and all its controls stay live under the curtain, the pop-ups and the comic.
class UpgradeState : public Screen {
public:
    UpgradeState();

    void create() override;
    void update() override;
    /// The pop-ups, over the opening curtain and the comic, and under the closing curtain.
    ZelEntity& overlays() override { return *_overlays; }

private:
    struct Tab {
        std::shared_ptr<ZelButton> closedLook;  ///< Covers the open look.
        std::shared_ptr<ZelEntity> window;
    };

    void addGraphics();
    void addCounters();
    void addTabs();
    void openTab(const Tab& wanted);
    void updateNewQuestTip();
    /// Answers true in the frame in which it saves and switches to the next screen.
    bool updateCurtain();

    void startbtnClick(ZelButton&);
    void menubtnClick(ZelButton&);
    void beginLeaving();

    Quartermaster _quartermaster;
    std::array<Tab, 4> _tabs;
    std::shared_ptr<ZelActor> _newquesttip;
    std::shared_ptr<ZelEntity> _overlays;
    std::shared_ptr<Curtain> _changeLevel;
    Logos _logos;
    bool _isMenuBack = false;
};
