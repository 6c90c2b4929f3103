#pragma once

// Plays the vibrate system sound: recorded (counted) and logged, as the desktop cannot vibrate.
void Vibrate();
int GetVibrateCount();
