#pragma once

// The memory labels 0-72 by number; each also has a temporary twin at 74 + number.
#define VORNA_MEMORY_LABELS(X) \
    X(Default) X(Permanent) X(NewDelete) X(MallocFree) X(PVS) X(DynamicGeometry) X(VertexData) \
    X(ImmediateGeometry) X(Geometry) X(BatchedGeometry) X(Particles) X(Texture) X(TextureCache) \
    X(Animation) X(Audio) X(AudioData) X(AudioProcessing) X(Font) X(Physics) X(Serialization) X(IO) \
    X(IO2) X(ThreadStack) X(TextAsset) X(GarbageCollector) X(GLib) X(GLibImage) X(Mono) X(MonoCode) \
    X(BaseObject) X(Resource) X(Renderer) X(Transform) X(File) X(TempOverflow) X(Network) X(WebCam) \
    X(Profiler) X(MemoryProfiler) X(MemoryProfilerString) X(Skinning) X(Terrain) X(Shadow) X(STL) \
    X(DynamicArray) X(UTF16String) X(Utility) X(PoolAlloc) X(Navigation) X(AssetServerCache) \
    X(TypeTree) X(ScriptManager) X(EditorGui) X(EditorUtility) X(VersionControl) X(UndoBuffer) \
    X(AssetDatabase) X(WiiDefault1) X(WiiDefault2) X(WiiRVLAux1) X(WiiRVLAux2) X(WiiRenderTexture) \
    X(WiiStrapReminder) X(WiiHBM) X(WiiMovie) X(WiiInput) X(WiiNand) X(WiiVI) X(WiiSkinning) \
    X(WiiPThreads) X(PS3VideoMemory) X(PS3RingBuffers) X(PS3RSXBuffers)
