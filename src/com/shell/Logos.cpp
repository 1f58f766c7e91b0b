/*
 * Hangs the logos directly on the framework's root and lists every clip that make() builds, so
 * that fade() and takeDown() reach them all. The portal's logo is two clips, a link and an inert
 * one, of which update() keeps just the wanted one hanging.
 */
#include "com/shell/Logos.h"

#include "com/shell/Main.h"
#include "com/shell/art.h"
#include "com/shell/links.h"
#include "lib/sounds.h"
#include "zelkor/ZelG.h"
#include "zelkor/Zelkor.h"

void Logos::hangPortalLogo(ZelPoint place) {
    _vectorzqBtn = make("Vectorzq_btn", place, [] { openPortalPage("g_menulogo"); });
    _vectorzqoffBtn = make("Vectorzqoff_btn", place);
    update();
}

void Logos::hangAccountLogo(ZelPoint place) {
    ZelG::zelkor()->addChild(make("VectorVantu_btn", place, openStorePage));
}

void Logos::update() {
    // Null before hangPortalLogo() and after takeDown(), when there is nothing to exchange.
    if (!_vectorzqBtn) return;
    const bool isLink = Main::getInstance()->canzqClick;
    const auto& wanted = isLink ? _vectorzqBtn : _vectorzqoffBtn;
    const auto& unwanted = isLink ? _vectorzqoffBtn : _vectorzqBtn;
    if (!wanted->parent()) ZelG::zelkor()->addChild(wanted);
    unwanted->removeFromParent();
}

void Logos::fade(double amount) {
    // Fades the portal clip that is not hanging too, so an exchange during the fade shows no jump.
    for (const auto& clip : _clips) clip->alpha -= amount;
}

void Logos::takeDown() {
    for (const auto& clip : _clips) clip->removeFromParent();
    _clicks.clear();
    _clips.clear();
    _vectorzqBtn = _vectorzqoffBtn = nullptr;
}

std::shared_ptr<platform::Clip> Logos::make(std::string_view name, ZelPoint place, void (*open)()) {
    auto clip = _clips.emplace_back(gameArt().make(name));
    clip->name = name;
    clip->x = place.x;
    clip->y = place.y;
    if (open) {
        _clicks.push_back(clip->click.subscribe([open](const platform::PointerEvent&) {
            open();
            sounds::PlaySnd("click");
        }));
    }
    return clip;
}
