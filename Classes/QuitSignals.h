#pragma once

// SIGINT and SIGTERM ask the player to quit: the first one is noted, and the frame loop quits
// through the normal quit path between frames; a second one ends the process at once.
void InstallQuitSignalHandlers();
// Closing the window asks the same: the frame loop quits through the normal quit path.
void NoteQuitRequest();
// The quit signal received (-1 for a closed window), or 0.
int QuitSignalReceived();
