#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"

#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUIText.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterRenderLayerClasses()
{
    SetClassRegistrationFunction(GUIElement::GetClassIDStatic(), &RegisterClass_GUIElement, &GUIElement::RegisterClassRecord);
    SetClassRegistrationFunction(GUILayer::GetClassIDStatic(), &RegisterClass_GUILayer, &GUILayer::RegisterClassRecord);
    SetClassRegistrationFunction(GUITexture::GetClassIDStatic(), &RegisterClass_GUITexture, &GUITexture::RegisterClassRecord);
    SetClassRegistrationFunction(GUIText::GetClassIDStatic(), &RegisterClass_GUIText, &GUIText::RegisterClassRecord);
}
