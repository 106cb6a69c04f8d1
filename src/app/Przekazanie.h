#pragma once

#include "ui/Ekran.h"

// Hands over from the current screen to `cel`: creates the next screen in its initial
// layout, runs its load handler, shows it centred, then closes and destroys the current
// one with its controls and timers. When the next screen cannot be built (its question
// file cannot be read) the user is told why and the current screen stays; returns false.
bool Przekaz(Cel cel, QWidget *biezacy);

// Launch: opens the test screen. False when it cannot be built; the message was shown.
bool Start_programu();
