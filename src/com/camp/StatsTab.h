#pragma once

#include "com/camp/Quartermaster.h"
#include "zelkor/ZelEntity.h"

/// The window in which upgrade points buy the six hero stats.
class StatsTab : public ZelEntity {
public:
    explicit StatsTab(Quartermaster& quartermaster);
};
