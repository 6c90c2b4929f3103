#pragma once

// Puts the audio classes into the class list and installs their components' hooks; before RegisterAllClasses.
void RegisterAudioClasses();
// The player loop's audio steps (fixed step, frame, pause) and the components' hooks; the classes
// come from the class list.
void InstallAudioHooks();
