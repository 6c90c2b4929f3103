#pragma once

// The screen overlays for the class list: GUI elements and layer, flares and flare layer, halos.
void RegisterRenderLayerClasses();
