#pragma once

#include <optional>
#include <span>

#include "VNI2.h"
#include "com/progress/ProgressRecord.h"
#include "lib/Cookie.h"

/// The game's root, which is also the player's record. Once on the display it starts the music and the
/// framework with the main menu. The animation cache must be full by then. When the program ends, it saves a
/// record that has been loaded.
class Main : public platform::DisplayContainer, public ProgressRecord {
public:
    enum SaveType { NO_SAVE, LOCAL_SAVE };
    static constexpr const char* STORE_NAME = "gravenfalllocal1";
    static constexpr const char* SAVE_KEY = "_saves";

    /// Null until it is on the display.
    static Main* getInstance() { return _instance; }

    Main(bool isBranded, std::shared_ptr<VNI2> portalLink);
    ~Main() override;

    // These belong to the run and are never saved.
    std::optional<Cookie> localSaves;
    bool musicBol = true;
    bool soundBol = true;
    std::shared_ptr<VNI2> vni;
    bool canzqClick;  ///< Whether the portal's logo is a link and the menu offers more games.
    SaveType typeSave = NO_SAVE;
    std::string curDomain;

    /// Sets `curDomain` from where the game was loaded, and tells whether it is one of the names.
    bool isUrl(std::span<const std::string> names);

    void saveGame();
    /// A store that holds no save is set aside, and a new player's takes its place. A save with values that
    /// have to be replaced is first kept as it stands.
    void loadGame();
    /// Saves once the menu's Start has loaded the record; before that, writes nothing.
    void saveLoaded();

    /// The player's two switches.
    void toggleMusic();
    void toggleSound();

protected:
    void onAddedToStage() override;

private:
    void init();
    void startGame();
    /// The program is ending: saves what the running screen would keep on leaving.
    void saveBeforeExit();

    static inline Main* _instance = nullptr;
    platform::Subscription _exit;
};
