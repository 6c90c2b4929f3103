#pragma once

// The engine's real clock: the test hooks' stepped clock when they set one.
double EngineRealClock();

// Movie sound goes to the game's audio system.
void InstallMoviePlayback();

// The frame of a full-screen movie in place of the game's while the movie plays: moves the movie
// on by the real clock (headless with no stepped clock by 1/30 s), draws the picture its own
// timestamps put at that time over the whole screen, mixes its sound and presents. False when no
// movie plays or it has just ended.
bool PlayMovieFrame();
