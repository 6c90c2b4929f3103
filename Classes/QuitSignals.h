#pragma once

// SIGINT and SIGTERM ask the player to quit: the first one is noted, and the frame loop quits
// through the normal quit path between frames; a second one ends the process at once.
void InstallQuitSignalHandlers();
// The quit signal received, or 0.
int QuitSignalReceived();
