#pragma once

// The three screens reach one another only through these. Each replaces the running state at once.

void showMenu();
void showCamp();
/// Days count from 1.
void showBattle(int day);
