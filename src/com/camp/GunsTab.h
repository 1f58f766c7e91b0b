#pragma once

#include "com/camp/ListTab.h"
#include "com/camp/Quartermaster.h"

/// The window in which guns are bought, upgraded and taken in hand.
class GunsTab : public ListTab {
public:
    explicit GunsTab(Quartermaster& quartermaster);
};
