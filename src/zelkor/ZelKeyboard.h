#pragma once

#include <array>

#include "platform/display/Stage.h"
#include "zelkor/ZelInputState.h"
#include "zelkor/ZelStorage.h"
#include "zelkor/signals/ZelListener.h"

/// Which keys are held. F13 to F15 have no key code and stay false.
struct ZelKeyFlags {
    bool A{}, B{}, C{}, D{}, E{}, F{}, G{}, H{}, I{}, J{}, K{}, L{}, M{}, N{}, O{}, P{}, Q{}, R{}, S{}, T{},
        U{}, V{}, W{}, X{}, Y{}, Z{};
    bool ZERO{}, ONE{}, TWO{}, THREE{}, FOUR{}, FIVE{}, SIX{}, SEVEN{}, EIGHT{}, NINE{};
    bool NUMPAD_0{}, NUMPAD_1{}, NUMPAD_2{}, NUMPAD_3{}, NUMPAD_4{}, NUMPAD_5{}, NUMPAD_6{}, NUMPAD_7{},
        NUMPAD_8{}, NUMPAD_9{}, NUMPAD_MULTIPLY{}, NUMPAD_ADD{}, NUMPAD_ENTER{}, NUMPAD_SUBTRACT{},
        NUMPAD_DECIMAL{}, NUMPAD_DIVIDE{};
    bool F1{}, F2{}, F3{}, F4{}, F5{}, F6{}, F7{}, F8{}, F9{}, F10{}, F11{}, F12{}, F13{}, F14{}, F15{};
    bool COLON{}, EQUALS{}, UNDERSCORE{}, QUESTION_MARK{}, TILDE{}, OPEN_BRACKET{}, BACKWARD_SLASH{},
        CLOSED_BRACKET{}, QUOTES{}, LESS_THAN{}, GREATER_THAN{};
    bool BACKSPACE{}, TAB{}, CLEAR{}, ENTER{}, SHIFT{}, CONTROL{}, ALT{}, CAPS_LOCK{}, ESC{}, SPACEBAR{},
        PAGE_UP{}, PAGE_DOWN{}, END{}, HOME{}, LEFT{}, UP{}, RIGHT{}, DOWN{}, INSERT{}, DELETE{}, HELP{},
        NUM_LOCK{};
};

/// The keys as of this frame. A key's name is that of its flag, or for the codes up to 90 their character.
class ZelKeyboard : public ZelKeyFlags {
public:
    ZelKeyboard();

    void init(platform::Stage& stage);
    void update();
    void reset();

    /// False for a name without a flag.
    bool isDown(std::string_view name) const;
    bool isPressed(std::string_view name) const;
    bool isReleased(std::string_view name) const;
    /// Whether any key went down since the last frame.
    bool isPressedAny() const;

    /// It runs on each key-down event of that key, repeats included, in place of an earlier one.
    void registerFunction(std::string_view name, ZelListener function) {
        _functions.set(name, std::move(function));
    }
    void unregisterFunction(std::string_view name) { _functions.remove(name); }
    void unregisterFunction(const ZelListener& function);

    /// Key codes without a key, 0 included, are ignored.
    void onKeyDown(const platform::KeyEvent& event);
    void onKeyUp(const platform::KeyEvent& event);

private:
    struct Key {
        std::string name;  ///< Empty for a code without a key.
        bool ZelKeyFlags::*held = nullptr;
        ZelInputState state{};
    };

    void addKey(const std::string& name, int code, bool ZelKeyFlags::*held);
    Key* keyWithCode(int code);
    const Key* keyNamed(std::string_view name) const;

    std::array<Key, 256> _map;
    ZelStorage<std::optional<int>> _keys;
    ZelStorage<ZelListener> _functions;
    platform::Subscription _pressing, _releasing;
};
