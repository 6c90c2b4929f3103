#pragma once

// Copies the current target into the grab texture of a grab pass and publishes it in the global
// sheet under its name (-1: "_GrabTexture"); a named texture is grabbed once per camera.
void ApplyGrabPass(int grabTextureName);

// When a camera has finished rendering: every grab texture goes back to the temporary pool.
void ReleaseGrabTextures();
// After the temporary pool was emptied: the grab textures are dropped without returning them.
void ForgetGrabTextures();

// The index of "_GrabTexture"; the shader system sets it when it starts.
void InitDefaultGrabTextureName();
int GetDefaultGrabTextureName();
