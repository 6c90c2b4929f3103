#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"

class Camera;
namespace Vorna { class Material; }

// A camera's own skybox material, in place of the level's.
class Skybox : public Behaviour
{
    REGISTER_DERIVED_CLASS(Skybox, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Skybox)

public:
    Skybox(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    void AddToManager() override {}
    void RemoveFromManager() override {}

    Vorna::Material* GetMaterial() const;
    void SetMaterial(Vorna::Material* material);

    // Draws the material around the camera with a far plane at infinity.
    static void RenderSkybox(Vorna::Material* material, const Camera& camera);

private:
    PPtr<Vorna::Material> m_CustomSkybox;
};

int RegisterClass_Skybox();
