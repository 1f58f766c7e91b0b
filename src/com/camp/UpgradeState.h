#pragma once

#include "com/shell/Screen.h"

/// The camp between two days.
class UpgradeState : public Screen {};
