#include "Tools/DataTool/RegisterToolClasses.h"

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Audio/AudioSetup.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Camera/LightingClasses.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/RendererRegistration.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMesh.h"
#include "Runtime/Filters/Misc/MiscRendererClasses.h"
#include "Runtime/Graphics/ProceduralClasses.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/ParticleSystem/ParticleRendererClasses.h"
#include "Runtime/Filters/Particles/LegacyParticleClasses.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/NavMesh/NavMeshClasses.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Shaders/ShaderAssets.h"
#include "Runtime/Terrain/Tree.h"
#include "Runtime/Terrain/WindZone.h"

namespace
{
// Takes every fixed-function pass, so shader objects the tool makes compile as on the player.
class ToolGfxDevice : public NullGfxDevice
{
public:
    ToolGfxDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}
    TextureCombinersHandle CreateTextureCombiners(int, const TextureStage*, const Lumaform::PropertySheet*, bool, bool) override
    {
        static int s_Combiners;
        return TextureCombinersHandle(&s_Combiners);
    }
};
} // namespace

void RegisterToolClasses()
{
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord);
    SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord);
    SetClassRegistrationFunction(Cubemap::GetClassIDStatic(), &RegisterClass_Cubemap, &Cubemap::RegisterClassRecord);
    SetClassRegistrationFunction(Texture3D::GetClassIDStatic(), &RegisterClass_Texture3D, &Texture3D::RegisterClassRecord);
    SetClassRegistrationFunction(Font::GetClassIDStatic(), &RegisterClass_Font, &Font::RegisterClassRecord);
    SetClassRegistrationFunction(TextMesh::GetClassIDStatic(), &RegisterClass_TextMesh, &TextMesh::RegisterClassRecord);
    SetClassRegistrationFunction(AssetBundle::GetClassIDStatic(), &RegisterClass_AssetBundle, &AssetBundle::RegisterClassRecord);
    SetClassRegistrationFunction(AnimationClip::GetClassIDStatic(), &RegisterClass_AnimationClip, &AnimationClip::RegisterClassRecord);
    SetClassRegistrationFunction(Animation::GetClassIDStatic(), &RegisterClass_Animation, &Animation::RegisterClassRecord);
    SetClassRegistrationFunction(AnimationManager::GetClassIDStatic(), &RegisterClass_AnimationManager, &AnimationManager::RegisterClassRecord);
    SetClassRegistrationFunction(NetworkView::GetClassIDStatic(), &RegisterClass_NetworkView, &NetworkView::RegisterClassRecord);
    SetClassRegistrationFunction(WindZone::GetClassIDStatic(), &RegisterClass_WindZone, &WindZone::RegisterClassRecord);
    SetClassRegistrationFunction(Tree::GetClassIDStatic(), &RegisterClass_Tree, &Tree::RegisterClassRecord);
    SetClassRegistrationFunction(NetworkManager::GetClassIDStatic(), &RegisterClass_NetworkManager, &NetworkManager::RegisterClassRecord);
    RegisterAudioClasses();
    RegisterShaderAssetClasses();
    RegisterLightingClasses();
    RegisterNavMeshClasses();
    RegisterTerrainClasses();
    RegisterPhysicsClasses();
    RegisterRendererClasses();
    RegisterCameraClasses();
    RegisterRenderLayerClasses();
    RegisterParticleSystemClasses();
    RegisterParticleRendererClasses();
    RegisterLegacyParticleClasses();
    RegisterMiscRendererClasses();
    RegisterProceduralClasses();
    RegisterAllClasses();
    if (!IsGfxDevice())
        SetGfxDevice(new ToolGfxDevice());
}
