#pragma once

#include <iosfwd>

#include "playtest/GameDriver.h"

/// Reads one command a line until the input ends, and answers each with one flushed line of JSON.
void runScript(GameDriver& game, std::istream& commands, std::ostream& answers);
