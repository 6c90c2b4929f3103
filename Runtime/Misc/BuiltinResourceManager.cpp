/*
 * Finds the engine's own assets by file name and class and loads them through the persistent
 * manager when asked. InitializeResources turns the fixed rows into a sorted table with an
 * instance ID for each, and has to run before a look-up can succeed. GetResource searches that
 * table and resolves the ID to an object. CheckRequiredResources bypasses the table and tries a
 * short list of rows directly, to explain a failure in words. The hooks at the end give the engine
 * set-up and the primitives access to the single manager.
 */
#include "Runtime/Misc/BuiltinResourceManager.h"

#include <algorithm>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Utilities/LogAssert.h"

// A const at namespace scope would be private to this source, but the extern declaration in the
// included header gives it external linkage. Instance IDs are requested under this path.
const char* const kDefaultResourcesPath = "library/vorna default resources";

namespace
{
// Holds only a number and pointers to literals, so the row tables are constant data. Class names
// become class IDs when InitializeResources or CheckRequiredResources runs.
struct BuiltinRow
{
    SInt32 fileID;
    const char* name;
    const char* className;
};

// The order of rows does not matter, because the table made from them is sorted. A name may occur
// once per class: Arial.ttf stands for a material, a font and a texture under three file IDs. Each
// file ID has to match the object's ID inside the resource file.
const BuiltinRow kBuiltinRows[] = {
    { 6, "Normal-VertexLit.shader", "Shader" },
    { 1, "Normal-DiffuseFast.shader", "Shader" },
    { 7, "Normal-Diffuse.shader", "Shader" },
    { 2, "Normal-Bumped.shader", "Shader" },
    { 3, "Normal-Glossy.shader", "Shader" },
    { 4, "Normal-BumpSpec.shader", "Shader" },
    { 5, "Normal-DiffuseDetail.shader", "Shader" },
    { 14, "Illumin-VertexLit.shader", "Shader" },
    { 10, "Illumin-Diffuse.shader", "Shader" },
    { 11, "Illumin-Bumped.shader", "Shader" },
    { 12, "Illumin-Glossy.shader", "Shader" },
    { 13, "Illumin-BumpSpec.shader", "Shader" },
    { 24, "Reflect-VertexLit.shader", "Shader" },
    { 25, "Reflect-BumpNolight.shader", "Shader" },
    { 20, "Reflect-Diffuse.shader", "Shader" },
    { 21, "Reflect-Bumped.shader", "Shader" },
    { 26, "Reflect-BumpVertexLit.shader", "Shader" },
    { 22, "Reflect-Glossy.shader", "Shader" },
    { 23, "Reflect-BumpSpec.shader", "Shader" },
    { 34, "Alpha-VertexLit.shader", "Shader" },
    { 30, "Alpha-Diffuse.shader", "Shader" },
    { 31, "Alpha-Bumped.shader", "Shader" },
    { 32, "Alpha-Glossy.shader", "Shader" },
    { 33, "Alpha-BumpSpec.shader", "Shader" },
    { 50, "AlphaTest-VertexLit.shader", "Shader" },
    { 51, "AlphaTest-Diffuse.shader", "Shader" },
    { 52, "AlphaTest-Bumped.shader", "Shader" },
    { 53, "AlphaTest-Glossy.shader", "Shader" },
    { 54, "AlphaTest-BumpSpec.shader", "Shader" },
    { 8, "Normal-Parallax.shader", "Shader" },
    { 9, "Normal-ParallaxSpec.shader", "Shader" },
    { 15, "Illumin-Parallax.shader", "Shader" },
    { 16, "Illumin-ParallaxSpec.shader", "Shader" },
    { 27, "Reflect-Parallax.shader", "Shader" },
    { 28, "Reflect-ParallaxSpec.shader", "Shader" },
    { 35, "Alpha-Parallax.shader", "Shader" },
    { 36, "Alpha-ParallaxSpec.shader", "Shader" },
    { 60, "Shadow-ScreenBlur.shader", "Shader" },
    { 61, "Camera-DepthTexture.shader", "Shader" },
    { 62, "Camera-DepthNormalTexture.shader", "Shader" },
    { 63, "Internal-PrePassLighting.shader", "Shader" },
    { 64, "Internal-PrePassCollectShadows.shader", "Shader" },
    { 65, "Internal-CombineDepthNormals.shader", "Shader" },
    { 66, "Internal-BlitCopy.shader", "Shader" },
    { 67, "Shadow-ScreenBlurRotated.shader", "Shader" },
    { 100, "Decal.shader", "Shader" },
    { 101, "Flare.shader", "Shader" },
    { 102, "Internal-Flare.shader", "Shader" },
    { 103, "skybox cubed.shader", "Shader" },
    { 104, "skybox.shader", "Shader" },
    { 105, "Internal-Halo.shader", "Shader" },
    { 200, "Particle Add.shader", "Shader" },
    { 201, "Particle AddMultiply.shader", "Shader" },
    { 202, "Particle AddSmooth.shader", "Shader" },
    { 203, "Particle Alpha Blend.shader", "Shader" },
    { 205, "Particle Multiply.shader", "Shader" },
    { 206, "Particle MultiplyDouble.shader", "Shader" },
    { 207, "Particle Premultiply Blend.shader", "Shader" },
    { 208, "Particle VertexLit Blended.shader", "Shader" },
    { 10001, "Soft.psd", "Texture2D" },
    { 9000, "Internal-GUITextureClip.shader", "Shader" },
    { 9001, "Internal-GUITextureClipText.shader", "Shader" },
    { 9002, "Internal-GUITexture.shader", "Shader" },
    { 9003, "Internal-GUITextureBlit.shader", "Shader" },
    { 9004, "Internal-GUITextureUnclipped.shader", "Shader" },
    { 9005, "Internal-GUITextureOpaque.shader", "Shader" },
    { 9006, "Internal-GUIColor.shader", "Shader" },
    { 9007, "Internal-GUIColorOpaque.shader", "Shader" },
    { 10100, "Arial.ttf", "Material" },
    { 10102, "Arial.ttf", "Font" },
    { 10103, "Arial.ttf", "Texture2D" },
    { 10101, "Font.shader", "Shader" },
    { 10202, "Cube.fbx", "Mesh" },
    { 10206, "New-Cylinder.fbx", "Mesh" },
    { 10207, "New-Sphere.fbx", "Mesh" },
    { 10208, "New-Capsule.fbx", "Mesh" },
    { 10209, "New-Plane.fbx", "Mesh" },
    { 10200, "Sphere.fbx", "Mesh" },
    { 10203, "Cylinder.fbx", "Mesh" },
    { 10204, "Plane.fbx", "Mesh" },
    { 10205, "Capsule.fbx", "Mesh" },
    { 10300, "Default-Particle.psd", "Texture2D" },
    { 10301, "Default-Particle.mat", "Material" },
    { 10302, "Default-Diffuse.mat", "Material" },
    { 11000, "GameSkin/GameSkin.guiskin", "MonoBehaviour" },
    { 11001, "GameSkin/box.png", "Texture2D" },
    { 11002, "GameSkin/button active.png", "Texture2D" },
    { 11003, "GameSkin/button hover.png", "Texture2D" },
    { 11004, "GameSkin/button on hover.png", "Texture2D" },
    { 11005, "GameSkin/button on.png", "Texture2D" },
    { 11006, "GameSkin/button.png", "Texture2D" },
    { 11007, "GameSkin/horizontal scrollbar thumb.png", "Texture2D" },
    { 11008, "GameSkin/horizontal scrollbar.png", "Texture2D" },
    { 11009, "GameSkin/horizontalslider.png", "Texture2D" },
    { 11010, "GameSkin/slider thumb active.png", "Texture2D" },
    { 11011, "GameSkin/slider thumb.png", "Texture2D" },
    { 11012, "GameSkin/slidert humb hover.png", "Texture2D" },
    { 11013, "GameSkin/toggle active.png", "Texture2D" },
    { 11014, "GameSkin/toggle hover.png", "Texture2D" },
    { 11015, "GameSkin/toggle on hover.png", "Texture2D" },
    { 11016, "GameSkin/toggle on.png", "Texture2D" },
    { 11017, "GameSkin/toggle on active.png", "Texture2D" },
    { 11018, "GameSkin/toggle.png", "Texture2D" },
    { 11019, "GameSkin/vertical scrollbar thumb.png", "Texture2D" },
    { 11020, "GameSkin/vertical scrollbar.png", "Texture2D" },
    { 11021, "GameSkin/verticalslider.png", "Texture2D" },
    { 11022, "GameSkin/window on.png", "Texture2D" },
    { 11023, "GameSkin/window.png", "Texture2D" },
    { 11024, "GameSkin/textfield.png", "Texture2D" },
    { 11025, "GameSkin/textfield on.png", "Texture2D" },
    { 11026, "GameSkin/textfield hover.png", "Texture2D" },
    { 11999, "UserAuthorizationDialog", "MonoScript" },
    { 12000, "Terrain", "MonoScript" },
    { 12001, "GUISkin", "MonoScript" },
};

// What GUI and text drawing use every frame.
const BuiltinRow kRequiredRows[] = {
    { 11000, "GameSkin/GameSkin.guiskin", "MonoBehaviour" },
    { 10102, "Arial.ttf", "Font" },
    { 10100, "Arial.ttf", "Material" },
    { 10101, "Font.shader", "Shader" },
    { 9000, "Internal-GUITextureClip.shader", "Shader" },
    { 9001, "Internal-GUITextureClipText.shader", "Shader" },
    { 9002, "Internal-GUITexture.shader", "Shader" },
    { 9003, "Internal-GUITextureBlit.shader", "Shader" },
};

// Null until GetBuiltinResourceManager is first called.
BuiltinResourceManager* s_BuiltinResourceManager = nullptr;

// Orders by name in byte order, where upper case comes before lower case, then by class ID, so the
// three Arial.ttf entries lie side by side. The sort and the binary search must both use this
// order, or entries that exist would be missed.
bool ResourceLess(const BuiltinResourceManager::Resource& a, const BuiltinResourceManager::Resource& b)
{
    int order = strcmp(a.name.c_str(), b.name.c_str());
    if (order != 0)
        return order < 0;
    return a.classID < b.classID;
}

// Adapts GetResource to a hook that passes a C string. A std::string must not be built from a null
// pointer, so null is replaced first.
Object* BuiltinResourceOfName(int classID, const char* name)
{
    return GetBuiltinResourceManager().GetResource(classID, name != nullptr ? name : "");
}

// A plain function for the set-up hook, which takes no object; it picks the manager itself.
void InitializeBuiltinResources()
{
    GetBuiltinResourceManager().InitializeResources();
}
} // namespace

BuiltinResourceManager::BuiltinResourceManager()
    : m_Ready(false)
{
}

void BuiltinResourceManager::InitializeResources()
{
    // Has to be set before the rows are added, since AddResource asks for instance IDs under this
    // path.
    m_ResourcePath = kDefaultResourcesPath;
    m_Ready = true;
    // Without this a second call would append every row again.
    m_Resources.clear();
    for (const BuiltinRow& row : kBuiltinRows)
        AddResource(row.name, Object::StringToClassID(row.className), row.fileID);
    // Done once after all rows are in. AddResource only appends, so an entry added later by itself
    // would leave the table out of order for GetResource.
    std::sort(m_Resources.begin(), m_Resources.end(), ResourceLess);
}

void BuiltinResourceManager::AddResource(const std::string& name, int classID, SInt32 fileID)
{
    PersistentManager* persistent = GetPersistentManagerPtr();
    // Without a persistent manager the entry is still added, but with instance ID 0, and it keeps
    // that ID until the table is built again.
    Resource resource = { name, classID, fileID, persistent != nullptr ? persistent->InstanceIDForPathAndPathID(m_ResourcePath, fileID) : 0 };
    m_Resources.push_back(resource);
}

// Before the table is built, most names give null without a log entry. The two names excepted
// below go on to the search, where a miss is logged like any other.
Object* BuiltinResourceManager::GetResource(int classID, const std::string& name)
{
    // Halo and GUI drawing may ask before graphics start-up has built the table.
    if (!m_Ready && name != "Internal-Halo.shader" && name != "Internal-GUITexture.shader")
        return nullptr;
    // The two zeros fill the file ID and instance ID, which ResourceLess does not look at.
    Resource key = { name, classID, 0, 0 };
    std::vector<Resource>::const_iterator found = std::lower_bound(m_Resources.begin(), m_Resources.end(), key, ResourceLess);
    Object* object = nullptr;
    // The search gives the first entry not below the key, which may be a different resource:
    // Cube2.fbx would stop at Cylinder.fbx. Name and class are both compared before the instance
    // ID is used.
    if (found != m_Resources.end() && found->name == name && found->classID == classID)
        object = PPtr<Object>(found->instanceID).Resolve();
    // The class is checked on the loaded object too, because the file and not the table decides
    // what it really is; a caller can then cast the result to the class it asked for. A missing
    // entry, a failed load and a wrong class all end in the same message.
    if (object == nullptr || !object->DerivesFromClassID(classID))
    {
        ErrorString("The resource " + name + " could not be loaded from the resource file!");
        return nullptr;
    }
    return object;
}

// Takes only the path from InitializeResources and asks for the instance IDs afresh, so it does
// not depend on the table's contents. It stops at the first row that fails, and an empty result
// also covers the cases in which there is nothing to check.
std::string BuiltinResourceManager::CheckRequiredResources()
{
    PersistentManager* persistent = GetPersistentManagerPtr();
    if (persistent == nullptr)
        return std::string();
    // The resolved path serves the file test and the messages; the persistent manager is still
    // asked under the unresolved one.
    const std::string path = persistent->ResolvePath(m_ResourcePath);
    // Filled by lstat, but only its return value matters. Just ENOENT counts as absent; another
    // error, such as a denied permission, goes on to the load attempts so that it gets reported.
    // Since lstat does not follow links, a link to a missing file counts as present.
    struct stat info;
    // A bundle without the file draws no GUI; only a file that is there is checked.
    if (lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return std::string();
    for (const BuiltinRow& row : kRequiredRows)
    {
        const int classID = Object::StringToClassID(row.className);
        Object* object = PPtr<Object>(persistent->InstanceIDForPathAndPathID(m_ResourcePath, row.fileID)).Resolve();
        if (object != nullptr && object->DerivesFromClassID(classID))
            continue;
        // If the file could not be opened at all, every row would fail, so that reason is
        // preferred to naming the row that happened to come first.
        const std::string reason = persistent->GetOpenFailure(m_ResourcePath);
        if (!reason.empty())
            return path + ": the built-in resource file does not load: " + reason;
        // Class and file ID are included because a name alone can be ambiguous: Arial.ttf is
        // required as a font, 10102, and as a material, 10100.
        return path + ": the built-in resource file lacks " + row.name + " (" + row.className + " at file ID " + std::to_string(row.fileID) + ")";
    }
    return std::string();
}

// Creates the manager on first use, not yet ready and with an empty table, so code that runs
// before graphics start-up can already call it.
BuiltinResourceManager& GetBuiltinResourceManager()
{
    if (s_BuiltinResourceManager == nullptr)
        s_BuiltinResourceManager = new BuiltinResourceManager();
    return *s_BuiltinResourceManager;
}

void InstallBuiltinResourceHooks()
{
    // This table is held by reference and changed in place, so it needs no call to store it.
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.initializeBuiltinResources = &InitializeBuiltinResources;
    setup.getBuiltinResource = &BuiltinResourceOfName;
    setup.unloadUnusedAssets = &UnloadUnusedAssets;
    // This one is a copy: the current hooks are read, one member is replaced, and the set call
    // below puts them back. Without that call the change would be lost.
    PrimitiveResourceHooks primitives = GetPrimitiveResourceHooks();
    primitives.getBuiltinResource = &GetBuiltinResource;
    SetPrimitiveResourceHooks(primitives);
}

Object* GetBuiltinResource(int classID, const std::string& name)
{
    return GetBuiltinResourceManager().GetResource(classID, name);
}
