#pragma once

// GUIElement, GUILayer, GUITexture and GUIText for the class list.
void RegisterRenderLayerClasses();
