/*
 * Registers the engine's classes by calling one module's registration function after another, and
 * then makes sure a graphics device is set. That device is a null one with a single override, so
 * that code asking for texture combiners gets a handle although nothing is drawn.
 */
#include "Tools/DataTool/RegisterToolClasses.h"

#include "Runtime/Audio/AudioSetup.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Camera/Lighting/LightingClasses.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/Graphics/Procedural/ProceduralClasses.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererClasses.h"
#include "Runtime/Filters/Particles/LegacyParticleClasses.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"
#include "Runtime/Misc/ClassLibraryLists.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/NavMesh/NavMeshClasses.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"

namespace
{
// Takes every fixed-function pass, so shader objects the tool makes compile as on the player.
class ToolGfxDevice : public NullGfxDevice
{
public:
    ToolGfxDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}
    // The address of a static serves as the handle, since it is non-null and stays valid for the
    // whole run. All calls share it, so it says nothing about the stages passed in and owns
    // nothing that would need freeing.
    TextureCombinersHandle CreateTextureCombiners(int, const TextureStage*, const Lumaform::PropertySheet*, bool, bool) override
    {
        static int s_Combiners;
        return TextureCombinersHandle(&s_Combiners);
    }
};
} // namespace

void RegisterToolClasses()
{
    RegisterMeshClasses();
    RegisterTextureClasses();
    RegisterFontClasses();
    RegisterAssetBundleClasses();
    RegisterAnimationClasses();
    RegisterNetworkClasses();
    RegisterTerrainDrawingClasses();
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
    // A device set earlier stays in place, so a caller can choose its own before registering.
    if (!IsGfxDevice())
        SetGfxDevice(new ToolGfxDevice());
}
