#pragma once

// Gives the class list the audio manager and the audio clip; before RegisterAllClasses.
void RegisterAudioClasses();
// The player loop's audio steps (fixed step, frame, pause) and the components' hooks; the classes
// come from the class list.
void InstallAudioHooks();
