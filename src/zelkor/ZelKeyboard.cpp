/*
 * Turns the stage's key events into held flags, one-frame press and release edges, and calls to
 * registered functions. An event finds its slot in `_map` by key code and changes state and flag
 * at once; questions by name go through `_keys` to the same slot. `update` has to run once per
 * frame, since it ages the edges away.
 */
#include "zelkor/ZelKeyboard.h"

namespace {

struct NamedKey {
    const char* name;
    int code;
    bool ZelKeyFlags::*held;
};

// One token gives both the text and the flag, so the two cannot drift apart.
#define KEY(name, code) \
    { #name, code, &ZelKeyFlags::name }
constexpr NamedKey NAMED_KEYS[] = {
    KEY(A, 65),
    KEY(B, 66),
    KEY(C, 67),
    KEY(D, 68),
    KEY(E, 69),
    KEY(F, 70),
    KEY(G, 71),
    KEY(H, 72),
    KEY(I, 73),
    KEY(J, 74),
    KEY(K, 75),
    KEY(L, 76),
    KEY(M, 77),
    KEY(N, 78),
    KEY(O, 79),
    KEY(P, 80),
    KEY(Q, 81),
    KEY(R, 82),
    KEY(S, 83),
    KEY(T, 84),
    KEY(U, 85),
    KEY(V, 86),
    KEY(W, 87),
    KEY(X, 88),
    KEY(Y, 89),
    KEY(Z, 90),
    KEY(ZERO, 48),
    KEY(ONE, 49),
    KEY(TWO, 50),
    KEY(THREE, 51),
    KEY(FOUR, 52),
    KEY(FIVE, 53),
    KEY(SIX, 54),
    KEY(SEVEN, 55),
    KEY(EIGHT, 56),
    KEY(NINE, 57),
    KEY(NUMPAD_0, 96),
    KEY(NUMPAD_1, 97),
    KEY(NUMPAD_2, 98),
    KEY(NUMPAD_3, 99),
    KEY(NUMPAD_4, 100),
    KEY(NUMPAD_5, 101),
    KEY(NUMPAD_6, 102),
    KEY(NUMPAD_7, 103),
    KEY(NUMPAD_8, 104),
    KEY(NUMPAD_9, 105),
    KEY(NUMPAD_MULTIPLY, 106),
    KEY(NUMPAD_ADD, 107),
    KEY(NUMPAD_ENTER, 108),
    KEY(NUMPAD_SUBTRACT, 109),
    KEY(NUMPAD_DECIMAL, 110),
    KEY(NUMPAD_DIVIDE, 111),
    KEY(F1, 112),
    KEY(F2, 113),
    KEY(F3, 114),
    KEY(F4, 115),
    KEY(F5, 116),
    KEY(F6, 117),
    KEY(F7, 118),
    KEY(F8, 119),
    KEY(F9, 120),
    KEY(F10, 121),
    KEY(F11, 122),
    KEY(F12, 123),
    KEY(COLON, 186),
    KEY(EQUALS, 187),
    KEY(UNDERSCORE, 189),
    KEY(QUESTION_MARK, 191),
    KEY(TILDE, 192),
    KEY(OPEN_BRACKET, 219),
    KEY(BACKWARD_SLASH, 220),
    KEY(CLOSED_BRACKET, 221),
    KEY(QUOTES, 222),
    KEY(LESS_THAN, 188),
    KEY(GREATER_THAN, 190),
    KEY(BACKSPACE, 8),
    KEY(TAB, 9),
    KEY(CLEAR, 12),
    KEY(ENTER, 13),
    KEY(SHIFT, 16),
    KEY(CONTROL, 17),
    KEY(ALT, 18),
    KEY(CAPS_LOCK, 20),
    KEY(ESC, 27),
    KEY(SPACEBAR, 32),
    KEY(PAGE_UP, 33),
    KEY(PAGE_DOWN, 34),
    KEY(END, 35),
    KEY(HOME, 36),
    KEY(LEFT, 37),
    KEY(UP, 38),
    KEY(RIGHT, 39),
    KEY(DOWN, 40),
    KEY(INSERT, 45),
    KEY(DELETE, 46),
    KEY(HELP, 47),
    KEY(NUM_LOCK, 144),
};
#undef KEY

}  // namespace

ZelKeyboard::ZelKeyboard() {
    // Every code up to 90 is first named by its character, without a flag; the table then replaces
    // slots and must come second. Code 48 is first "0" and then "ZERO", but `_keys` still leads
    // both names to that slot.
    for (char code = 0; code <= 'Z'; ++code) addKey({code}, code, nullptr);
    for (const NamedKey& key : NAMED_KEYS) addKey(key.name, key.code, key.held);
}

void ZelKeyboard::init(platform::Stage& stage) {
    _pressing = stage.keyDown.subscribe([this](const platform::KeyEvent& event) { onKeyDown(event); });
    _releasing = stage.keyUp.subscribe([this](const platform::KeyEvent& event) { onKeyUp(event); });
}

void ZelKeyboard::update() {
    // A key pressed before this call shows as pressed for this frame; the next call makes it held.
    for (Key& key : _map) key.state.age();
}

void ZelKeyboard::reset() {
    // Assigns only the base part, the flags; registered functions stay.
    static_cast<ZelKeyFlags&>(*this) = {};
    for (Key& key : _map) key.state = {};
}

bool ZelKeyboard::isDown(std::string_view name) const {
    const Key* key = keyNamed(name);
    // The name must be the slot's own: "0" leads to the slot named "ZERO", so it gives false here,
    // though `isPressed` accepts it.
    return key && key->held && key->name == name && this->*key->held;
}

bool ZelKeyboard::isPressed(std::string_view name) const {
    const Key* key = keyNamed(name);
    return key && key->state.isPressed();
}

bool ZelKeyboard::isReleased(std::string_view name) const {
    const Key* key = keyNamed(name);
    return key && key->state.isReleased();
}

bool ZelKeyboard::isPressedAny() const {
    return std::ranges::any_of(_map, [](const Key& key) { return key.state.isPressed(); });
}

void ZelKeyboard::unregisterFunction(const ZelListener& function) {
    if (const auto name = _functions.getKey(function)) _functions.remove(*name);
}

void ZelKeyboard::onKeyDown(const platform::KeyEvent& event) {
    Key* key = keyWithCode(event.keyCode);
    if (!key) return;
    key->state.press();
    if (key->held) this->*key->held = true;
    // State and flag are set first, so the function already sees the key as held. It is looked up
    // by the slot's name, "ZERO" and not "0".
    if (const ZelListener function = _functions.get(key->name)) function();
}

void ZelKeyboard::onKeyUp(const platform::KeyEvent& event) {
    Key* key = keyWithCode(event.keyCode);
    if (!key) return;
    key->state.release();
    if (key->held) this->*key->held = false;
}

void ZelKeyboard::addKey(const std::string& name, int code, bool ZelKeyFlags::*held) {
    _keys.set(name, code);
    _map[code] = {name, held};
}

ZelKeyboard::Key* ZelKeyboard::keyWithCode(int code) {
    // The window reports a key that it cannot map as 0.
    return code > 0 && code < std::ssize(_map) && !_map[code].name.empty() ? &_map[code] : nullptr;
}

const ZelKeyboard::Key* ZelKeyboard::keyNamed(std::string_view name) const {
    const auto code = _keys.get(name);
    // Codes come only from `addKey`, called in the constructor with values from 0 to 222, so they
    // fit the 256 slots.
    return code ? &_map[*code] : nullptr;
}
