#pragma once

// The camera classes (Camera, RenderManager, Skybox, RenderSettings) for the class list.
void RegisterCameraClasses();
// The cameras in the frame, and what shaders and script behaviours ask of the cameras.
void InstallCameraHooks();
// The render manager's window rectangle, which the cameras follow; the shell hands it to the
// screen manager.
void SetRenderWindowRect(float x, float y, float width, float height);
