#pragma once

// The calls a test assembly makes on a player started with --test-hooks, bound at the script
// runtime's start beside the engine's own: VornaTestHooks.SetRealClockStep (the real clock moves
// by a fixed step per frame), PostTouch (one finger's change in the key window, points, y down),
// PostKey (a key pressed or released in the window; the mouse buttons are keys), PostMouse (the
// mouse pointer moved without a touch, points, y down), PostText (text typed on the on-screen
// keyboard), GUIPixelsDrawn (the pixels the GUI and overlay quads have covered so far),
// OpenedURLCount (the addresses Application.OpenURL was asked to open) and RecordTexts / TakeDrawnTexts (the texts the GUI styles draw, with their boxes and colours). Before
// the runtime starts.
void InstallTestHooks();
