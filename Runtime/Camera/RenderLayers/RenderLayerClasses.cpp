/*
 * Enters the ten overlay classes, from GUI elements to the halo manager, in the class list by
 * giving each class ID its two registration functions.
 */
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"

#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUIText.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterRenderLayerClasses()
{
    // The three arguments of a call must name the same class. The functions share their types
    // across classes, so a mixed-up line would still compile and register the wrong class under an
    // ID. A new overlay class needs its own line here.
    SetClassRegistrationFunction(GUIElement::GetClassIDStatic(), &RegisterClass_GUIElement, &GUIElement::RegisterClassRecord);
    SetClassRegistrationFunction(GUILayer::GetClassIDStatic(), &RegisterClass_GUILayer, &GUILayer::RegisterClassRecord);
    SetClassRegistrationFunction(GUITexture::GetClassIDStatic(), &RegisterClass_GUITexture, &GUITexture::RegisterClassRecord);
    SetClassRegistrationFunction(GUIText::GetClassIDStatic(), &RegisterClass_GUIText, &GUIText::RegisterClassRecord);
    SetClassRegistrationFunction(Flare::GetClassIDStatic(), &RegisterClass_Flare, &Flare::RegisterClassRecord);
    SetClassRegistrationFunction(LensFlare::GetClassIDStatic(), &RegisterClass_LensFlare, &LensFlare::RegisterClassRecord);
    SetClassRegistrationFunction(FlareLayer::GetClassIDStatic(), &RegisterClass_FlareLayer, &FlareLayer::RegisterClassRecord);
    SetClassRegistrationFunction(Halo::GetClassIDStatic(), &RegisterClass_Halo, &Halo::RegisterClassRecord);
    // Its manager methods are empty, but the class stays listed so that old data containing it
    // still has a registered type.
    SetClassRegistrationFunction(HaloLayer::GetClassIDStatic(), &RegisterClass_HaloLayer, &HaloLayer::RegisterClassRecord);
    SetClassRegistrationFunction(HaloManager::GetClassIDStatic(), &RegisterClass_HaloManager, &HaloManager::RegisterClassRecord);
}
