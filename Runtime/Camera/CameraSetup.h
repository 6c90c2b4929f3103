#pragma once

// The camera classes (Camera, RenderManager, Skybox, RenderSettings) for the class list.
void RegisterCameraClasses();
// The cameras in the frame, the window rectangle from the screen, and what shaders and script
// behaviours ask of the cameras.
void InstallCameraHooks();
