#pragma once

// The work of other subsystems that one frame of the player loop calls, in the order the loop
// calls it. The loop decides the order and the conditions; each subsystem fills its own members.
// A null member is an empty step (isDeviceValid then answers true, the screen size is 0 x 0): a
// subsystem that is not there still has its place in the frame, it just does nothing there.
struct PlayerLoopHooks
{
    // Screen manager: size in pixels, cursor-inside flag, pending resolution changes.
    int (*getScreenWidth)();
    int (*getScreenHeight)();
    void (*setCursorInsideWindow)(bool inside);
    void (*updatePendingResolution)();

    // Graphics device.
    void (*presentFrame)();
    void (*resetDeviceFrameStats)();
    void (*beginFrame)();
    void (*endFrame)();
    bool (*isDeviceValid)();
    void (*handleInvalidState)();

    // Web streams and the preload manager.
    void (*updateWebStreams)();
    void (*updatePreloading)();

    // Culling scene, temporary render textures, text mesh cache.
    void (*notifySceneInvisible)();
    void (*garbageCollectRenderBuffers)();
    void (*garbageCollectTextMeshes)();

    // Audio manager: per fixed step and per frame.
    void (*audioFixedUpdate)();
    void (*audioUpdate)();

    // Animation manager (slot 8): in each fixed step and once after Update.
    void (*animationUpdate)();

    // GUI event manager.
    void (*processQueuedGUIEvents)();
    void (*repaintGUI)();

    // Navigation.
    void (*navMeshUpdate)();

    // Particle systems and legacy particle emitters.
    void (*updateParticleSystems)();
    void (*updateParticleEmitters)();

    // Renderers whose transform changed, CPU skinning (argument true for the per-frame pass),
    // video textures.
    void (*processChangedTransforms)();
    void (*updateSkinnedMeshes)(bool regularPass);
    void (*updateVideoTextures)();

    // Messages queued by native plugins; one queued Game Center result.
    void (*dispatchPluginMessages)();
    void (*deliverQueuedGameCenterResult)();

    // Render manager and culling scene.
    void (*renderCameras)();
    void (*renderSceneCameras)();
    void (*sceneEndFrame)();
};

PlayerLoopHooks& GetPlayerLoopHooks();
// Every member back to null, the empty step.
void ResetPlayerLoopHooks();
