#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// The work of subsystems above the engine set-up that start-up, level integration and clean-up
// call. Each owner fills its members; a null member is a step that does nothing.
struct EngineSetupHooks
{
    // Created at engine start, destroyed at clean-up. The platform's screen manager is put in
    // place by createScreenManager (Runtime/Screen).
    void (*createScreenManager)();
    void (*createRenderBufferManager)();
    void (*destroyRenderBufferManager)();
    void (*releaseCachedRenderBuffers)();
    void (*createGUIEventManager)();
    void (*destroyGUIEventManager)();
    void (*createGUIClipState)();
    void (*destroyGUIClipState)();

    // Graphics start-up and clean-up.
    void (*initializeShaderSystem)();
    void (*cleanupShaderSystem)();
    void (*clearGrabPassTexture)();
    void (*initializeBuiltinResources)();
    void (*ensureDefaultShader)();
    void (*createDefaultTransform)();
    void (*destroyDefaultTransform)();
    void (*finishRendering)();
    void (*invalidateDeviceState)();
    // The screen becomes the active render target; every render texture releases its surfaces.
    void (*releaseRenderTextureSurfaces)();

    // Level integration.
    void (*flushCuller)();
    void (*flushTextMeshes)();
    void (*resetInput)();
    void (*unloadUnusedAssets)(bool includeScriptReferences);
    // Particle systems, then legacy particle emitters, by the time step.
    void (*advanceParticles)(float deltaTime);
    void (*processChangedTransforms)();

    // Lightmaps of an additive load: the number a LightmapSettings holds, appending the loaded
    // one's to the current one's, a renderer's lightmap index byte.
    int (*getLightmapCount)(Object* lightmapSettings);
    void (*appendLightmaps)(Object* current, Object* loaded);
    int (*getRendererLightmapIndex)(Object* renderer);
    void (*setRendererLightmapIndex)(Object* renderer, int index);
    // A built-in resource by class and name; null when there is none.
    Object* (*getBuiltinResource)(int classID, const char* name);

    // The player's level switch, pause and quit.
    void (*pauseVideoTextures)();
    void (*stopVideoTextures)();
    void (*setAudioPause)(bool paused);
    void (*reseedRandomGenerators)();
    void (*cleanupPlatformInput)();
    void (*waitForScreenshotThread)();
};

EngineSetupHooks& GetEngineSetupHooks();
// Every member back to null.
void ResetEngineSetupHooks();

// Start-up: classes, messages, manager table, tags and layers, the screen manager. Always true.
bool InitializeEngine();
// The graphics-dependent start-up; does its work once. Always true.
bool InitializeEngineGraphics();

// Texts returned as errors are empty on success.
std::string PreloadGlobalManagers(const std::string& path);
std::string PlayerLoadGlobalManagers(const std::string& path);
std::string ResolveGlobalManagers();
// Whether a file the player was asked to load since its persistent manager was made could not be
// loaded, or only in part (each one is an error in the log).
bool HasLoadFailure();
// "vorna-player: PATH: REASON" on standard error, for a start-up failure over a data file.
void PrintDataFileProblem(const std::string& path, const std::string& reason);
Object* CreateDefaultManager(int classID);

void ResolveLevelManagers(const std::vector<SInt32>& levelManagers);
// Live game objects that are neither persistent nor DontSave, in registry order.
void CollectSceneGameObjects(std::vector<SInt32>& out);
// The instance ID of each slot's level manager, in slot order.
void CollectLevelGameManagers(std::vector<SInt32>& out);

void IntegrateLevelObjects(const std::string& levelPath);
void IntegrateLoadedLevel(const std::string& levelPath, const std::vector<SInt32>& levelManagers);
void IntegrateFirstLevel(const std::vector<SInt32>& levelManagers);
void IntegrateAdditiveLevel(const std::string& levelPath, const std::vector<SInt32>& loadedObjects);
void MergeAdditiveLightmaps(const std::vector<SInt32>& loadedObjects);
void ShiftLightmapIndices(const std::vector<SInt32>& loadedObjects);

// Empties the scene before a replacing level load; DontSave objects stay.
void DestroyWorld();
void CleanupAllObjects();
void CleanupEngine();
