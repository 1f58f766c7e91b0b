#include "playtest/Monkey.h"

#include <random>

#include "com/shell/Screen.h"

namespace {

class Monkey {
public:
    Monkey(GameDriver& game, std::uint32_t seed) : _game(game), _dice(seed) {}

    /// The pointer's events before one frame.
    void fidget() {
        if (oneIn(8)) {
            const ZelPoint place = oneIn(2) ? somethingShown() : anywhere();
            _game.machine.movePointer(place.x, place.y);
        }
        // Now and then both edges fall between two frames.
        for (int edges = oneIn(50) ? 2 : oneIn(5); edges > 0; --edges) _game.setButton(_isDown = !_isDown);
    }

private:
    int below(std::size_t count) { return static_cast<int>(_dice() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    /// Also a little outside the screen.
    ZelPoint anywhere() { return {below(SCREEN_WIDTH + 80) - 40.0, below(SCREEN_HEIGHT + 80) - 40.0}; }

    ZelPoint somethingShown() {
        const std::vector<SceneItem> scene = _game.scene();
        const SceneItem& item = scene[below(scene.size())];
        // Left to chance, it would pause every battle before the first zombie has arrived.
        return item.key == "Homebtn_mc" && !oneIn(20) ? anywhere() : item.center();
    }

    GameDriver& _game;
    std::mt19937 _dice;
    bool _isDown = false;
};

}  // namespace

std::map<std::string_view, int> playMonkey(GameDriver& game, int frames, std::uint32_t seed) {
    Monkey monkey(game, seed);
    std::map<std::string_view, int> spent;
    for (int i = 0; i < frames; ++i) {
        monkey.fidget();
        game.run();
        ++spent[game.screen()];
        game.takeSounds();
    }
    return spent;
}
