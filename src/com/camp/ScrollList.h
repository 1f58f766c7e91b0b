#pragma once

#include "com/shell/Screen.h"
#include "zelkor/ZelActor.h"

/// Rows that slide up behind a mask, which stays where it is on the screen.
class ScrollList : public ZelEntity {
public:
    /// The clip serves as both backing and mask; `travel` is the most that the rows move, in pixels.
    ScrollList(std::string_view bandKey, int travel);

    /// From 0 at the top to 100 at the end.
    void scrollTo(int percent);
    /// Whether the rows show at that point of the screen.
    bool bandContains(double screenX, double screenY) const { return _band.intersects(screenX, screenY); }

private:
    int _travel;
    std::shared_ptr<ZelActor> _backing;
    ZelRect _band;
};

/// A button in a list. The mask cuts only what is drawn, so this cuts what can be pressed to match.
class ListButton : public GameButton {
public:
    ListButton(const ScrollList& list, std::string_view cacheKey, double atX)
        : GameButton(cacheKey, atX, 0), _list(list) {}

    bool hitTest(double worldX, double worldY, bool pixelTest = false) const override {
        return _list.bandContains(worldX, worldY) && GameButton::hitTest(worldX, worldY, pixelTest);
    }

private:
    const ScrollList& _list;
};
