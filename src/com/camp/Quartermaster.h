#pragma once

#include "com/progress/Shop.h"
#include "zelkor/signals/ZelSignal.h"

/// Carries out what the player asks for in the camp, with its sounds, banners and pop-ups. He alone changes
/// the record there; all that shows the record only reads it, again at each change.
class Quartermaster {
public:
    explicit Quartermaster(ProgressRecord& record) : _record(record) {}

    ZelSignal eventShortOfPoints, eventShortOfCoins;
    /// Comes when a quest has been done or claimed here.
    ZelSignal eventQuestNews;

    const ProgressRecord& record() const { return _record; }
    /// Calls the view's `refresh` now and after each change. The view must last as long as the camp.
    template <class View>
    void keepInformed(View* view) {
        _eventChange.add(view, &View::refresh);
        view->refresh();
    }

    /// Answers whether the player could pay.
    bool sell(Ware ware);
    void selectGun(int gun);
    void selectHat(int hat);
    /// Pays the reward and hands out the gifts that are due; answers false if there was nothing to claim.
    bool claim(int quest);

private:
    void checkCollection(Ware newest);
    void updateProgress();

    ProgressRecord& _record;
    ZelSignal _eventChange;
};
