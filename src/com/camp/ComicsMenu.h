#pragma once

#include "com/progress/Numbered.h"
#include "zelkor/ZelActor.h"

/// The ending: six panels come in one by one over the camp, which stays live beneath them. From the last
/// panel on, a press takes the comic away.
class ComicsMenu : public ZelActor {
public:
    static constexpr int PANEL_COUNT = 6;

    ComicsMenu();

    void update() override;

private:
    void tellOn();

    std::shared_ptr<ZelActor> _back, _skipLabel;
    Numbered<std::shared_ptr<ZelActor>, PANEL_COUNT> _comics;
    int _panel = 1;        ///< The one that is coming in or being held.
    int _comicsCount = 0;  ///< Frames that it has been held.
};
