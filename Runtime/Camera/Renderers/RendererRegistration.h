#pragma once

// Puts the renderer, mesh filter, mesh renderer, pipeline and culling scene classes into the
// class list; call before RegisterAllClasses.
void RegisterRendererClasses();
// Fills the player loop's, the engine set-up's, the primitives', the batching and the quality
// settings' hooks that the renderers and the culling scene own.
void InstallRendererHooks();
