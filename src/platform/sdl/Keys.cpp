/*
 * Turns an SDL key press into a key event with a numeric key code, a character and the modifier
 * flags. The code comes from a table of key runs. The character is decoded from the typed text if
 * there is any, and otherwise worked out from the key symbol and the modifiers. No state is kept
 * between presses.
 */
#include "platform/sdl/Keys.h"

#include <bit>

namespace platform {
namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    SDL_Keycode first;
    // The code of `first`; later keys of the run count up from it.
    int keyCode;
    int count = 1;
};

// clang-format off
constexpr KeyRun KEY_RUNS[] = {
    {SDLK_a, 65, 26},         {SDLK_0, 48, 10},        {SDLK_F1, 112, 12},      {SDLK_F13, 124, 3},
    {SDLK_KP_0, 96},          {SDLK_KP_1, 97, 9},      {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_ENTER, 108},     {SDLK_KP_MINUS, 109},    {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_CLEAR, 12},        {SDLK_RETURN, 13},
    {SDLK_LSHIFT, 16},        {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},          {SDLK_RALT, 18},         {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},           {SDLK_HOME, 36},         {SDLK_LEFT, 37},         {SDLK_UP, 38},
    {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},         {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_HELP, 47},          {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},       {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},       {SDLK_AC_BACK, KeyEvent::BACK},
};
// clang-format on

constexpr std::string_view UNSHIFTED = "`1234567890-=[]\\;',./";
// Pairs with `UNSHIFTED` by index, so both must keep the same length and order.
constexpr std::string_view SHIFTED = "~!@#$%^&*()_+{}|:\"<>?";

int virtualKeyCode(SDL_Keycode key) {
    for (const KeyRun& run : KEY_RUNS) {
        // `SDLK_c` lies 2 past `SDLK_a`, which gives 65 + 2 = 67. The first test keeps the
        // difference from being negative.
        if (key >= run.first && key - run.first < run.count) return run.keyCode + (key - run.first);
    }
    return 0;
}

char32_t americanCharacter(const SDL_Keysym& key) {
    if (key.sym == SDLK_KP_ENTER) return '\r';
    // SDL gives arrows, function keys and keypad keys values far above Delete, and they have no
    // character here. Keypad Enter is one of them, so it has to be tested before.
    if (key.sym > SDLK_DELETE) return 0;

    const bool shift = key.mod & KMOD_SHIFT;
    const bool capsLock = key.mod & KMOD_CAPS;
    // Shift and Caps Lock cancel each other out, for letters only.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return shift != capsLock ? SDL_toupper(key.sym) : key.sym;
    const std::size_t place = UNSHIFTED.find(static_cast<char>(key.sym));
    // Shift with 1 finds index 1 and gives an exclamation mark. Keys in neither string, such as
    // Space or Tab, stand for themselves.
    return shift && place != UNSHIFTED.npos ? SHIFTED[place] : key.sym;
}

// Needs non-empty text and ignores all after the first character. The leading one bits of the
// first byte give the sequence length: for C3 A9 that is 2, the lead leaves 3, and 3 << 6 | 0x29
// makes E9. An ASCII byte has none and is taken as it is.
char32_t firstCharacter(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (const char next : utf8.substr(1, length > 0 ? length - 1 : 0))
        character = character << 6 | (next & 0x3F);
    return character;
}

}  // namespace

KeyEvent toKeyEvent(const SDL_Keysym& key, std::string_view typed) {
    return {.keyCode = virtualKeyCode(key.sym),
            .charCode = typed.empty() ? americanCharacter(key) : firstCharacter(typed),
            .ctrl = (key.mod & KMOD_CTRL) != 0,
            .alt = (key.mod & KMOD_ALT) != 0,
            .shift = (key.mod & KMOD_SHIFT) != 0};
}

}  // namespace platform
