#pragma once

#include "com/camp/ListTab.h"
#include "com/camp/Quartermaster.h"

/// The window in which hats are bought and put on.
class HatsTab : public ListTab {
public:
    explicit HatsTab(Quartermaster& quartermaster);
};
