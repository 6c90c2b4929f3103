/*
 * Fills the table through which native code reaches managed classes and methods by a fixed index.
 * The static rows say what to look up and how; FillCommonScriptingClasses walks them once, picks
 * the lookup by the row's kind and stores the result at the row's index. Classes and methods share
 * one array of untyped pointers, so the row's kind has to agree with the accessor that readers
 * use, GetClass or GetMethod. A failed lookup leaves null, which readers have to expect.
 */
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <string.h>

#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"

namespace
{
// The kind decides which lookup runs and which of the name fields it reads. Use an optional kind
// for API that a build may lack, and have the users of that slot test for null.
enum LookupKind
{
    kEngineClass,          // in the engine API image, logged when missing
    kOptionalEngineClass,  // the same, silently null (the class may be stripped)
    kCorlibClass,          // in the core library
    kEngineMethod,         // class searched in every image, then the method; logged when missing
    kOptionalEngineMethod, // the same, silently null
    kAssemblyClass,        // class searched in every image
    kRuntimeClass,         // a class the runtime makes itself
};

// One row of the lookup table. The engine kinds ignore nameSpace, the method kinds read name as
// the class and method as its member, and the runtime kind reads none of the three strings.
struct CommonEntry
{
    // The slot to write, one of the Index values; it must stay below kCount, since the fill does
    // not check it.
    int index;
    LookupKind kind;
    const char* nameSpace;
    const char* name;
    // Set for the two method kinds and NULL in the class rows.
    const char* method;
};

// Shortens the index names in the rows below and in the fill loop.
typedef CommonScriptingClasses C;
// Shared by the GameCenter rows, which need a full namespace because their lookup takes one.
const char* const kGameCenter = "VornaEngine.SocialPlatforms.GameCenter";

// The order of rows carries no meaning, because each row names its own slot. Two rows with the
// same index would overwrite each other and the later one would win. Two slots may hold the same
// class: kEvent and kGUIEvent both look up "Event". Index 36 has no row and stays null. A new
// Index value needs a row here too, or its slot stays null without any message.
const CommonEntry kCommonEntries[] = {
    { C::kMonoBehaviour, kEngineClass, NULL, "MonoBehaviour", NULL },
    { C::kComponent, kEngineClass, NULL, "Component", NULL },
    { C::kScriptableObject, kEngineClass, NULL, "ScriptableObject", NULL },
    { C::kVector2, kEngineClass, NULL, "Vector2", NULL },
    { C::kVector3, kEngineClass, NULL, "Vector3", NULL },
    { C::kVector4, kEngineClass, NULL, "Vector4", NULL },
    { C::kRect, kEngineClass, NULL, "Rect", NULL },
    { C::kQuaternion, kEngineClass, NULL, "Quaternion", NULL },
    { C::kMatrix4x4, kEngineClass, NULL, "Matrix4x4", NULL },
    { C::kBounds, kEngineClass, NULL, "Bounds", NULL },
    { C::kResolution, kEngineClass, NULL, "Resolution", NULL },
    { C::kParticle, kEngineClass, NULL, "Particle", NULL },
    { C::kColor, kEngineClass, NULL, "Color", NULL },
    { C::kColor32, kEngineClass, NULL, "Color32", NULL },
    { C::kRaycastHit, kOptionalEngineClass, NULL, "RaycastHit", NULL },
    { C::kAnimationState, kOptionalEngineClass, NULL, "AnimationState", NULL },
    { C::kCollider, kOptionalEngineClass, NULL, "Collider", NULL },
    { C::kCamera, kEngineClass, NULL, "Camera", NULL },
    { C::kRenderTexture, kEngineClass, NULL, "RenderTexture", NULL },
    { C::kLayerMask, kEngineClass, NULL, "LayerMask", NULL },
    { C::kSerializeField, kEngineClass, NULL, "SerializeField", NULL },
    { C::kEnum, kRuntimeClass, NULL, NULL, NULL },
    { C::kIEnumerator, kCorlibClass, "System.Collections", "IEnumerator", NULL },
    { C::kUInt16, kCorlibClass, "System", "UInt16", NULL },
    { C::kUInt32, kCorlibClass, "System", "UInt32", NULL },
    { C::kInt16, kCorlibClass, "System", "Int16", NULL },
    { C::kInt32, kCorlibClass, "System", "Int32", NULL },
    { C::kByte, kCorlibClass, "System", "Byte", NULL },
    { C::kString, kCorlibClass, "System", "String", NULL },
    { C::kSingle, kCorlibClass, "System", "Single", NULL },
    { C::kDouble, kCorlibClass, "System", "Double", NULL },
    { C::kWaitForSeconds, kEngineClass, NULL, "WaitForSeconds", NULL },
    { C::kWaitForFixedUpdate, kEngineClass, NULL, "WaitForFixedUpdate", NULL },
    { C::kWaitForEndOfFrame, kEngineClass, NULL, "WaitForEndOfFrame", NULL },
    { C::kAssetBundleCreateRequest, kEngineClass, NULL, "AssetBundleCreateRequest", NULL },
    { C::kWWW, kOptionalEngineClass, NULL, "WWW", NULL },
    { C::kMesh, kOptionalEngineClass, NULL, "Mesh", NULL },
    { C::kCoroutine, kEngineClass, NULL, "Coroutine", NULL },
    { C::kCollision, kOptionalEngineClass, NULL, "Collision", NULL },
    { C::kContactPoint, kOptionalEngineClass, NULL, "ContactPoint", NULL },
    { C::kControllerColliderHit, kOptionalEngineClass, NULL, "ControllerColliderHit", NULL },
    { C::kEvent, kEngineClass, NULL, "Event", NULL },
    { C::kObject, kEngineClass, NULL, "Object", NULL },
    { C::kHideInInspector, kEngineClass, NULL, "HideInInspector", NULL },
    { C::kSerializePrivateVariables, kEngineClass, NULL, "SerializePrivateVariables", NULL },
    { C::kRPC, kOptionalEngineClass, NULL, "RPC", NULL },
    { C::kHostData, kOptionalEngineClass, NULL, "HostData", NULL },
    { C::kBitStream, kOptionalEngineClass, NULL, "BitStream", NULL },
    { C::kNetworkPlayer, kOptionalEngineClass, NULL, "NetworkPlayer", NULL },
    { C::kNetworkViewID, kOptionalEngineClass, NULL, "NetworkViewID", NULL },
    { C::kNetworkMessageInfo, kOptionalEngineClass, NULL, "NetworkMessageInfo", NULL },
    { C::kGUIStyle, kEngineClass, NULL, "GUIStyle", NULL },
    { C::kAnimationCurve, kEngineClass, NULL, "AnimationCurve", NULL },
    { C::kKeyframe, kEngineClass, NULL, "Keyframe", NULL },
    { C::kBoneWeight, kEngineClass, NULL, "BoneWeight", NULL },
    { C::kInvokeMember, kEngineMethod, NULL, "SetupCoroutine", "InvokeMember" },
    { C::kInvokeStatic, kEngineMethod, NULL, "SetupCoroutine", "InvokeStatic" },
    { C::kGetRequiredComponents, kEngineMethod, NULL, "AttributeHelperEngine", "GetRequiredComponents" },
    { C::kCheckIsEditorScript, kEngineMethod, NULL, "AttributeHelperEngine", "CheckIsEditorScript" },
    { C::kExtractStackTrace, kEngineMethod, NULL, "StackTraceUtility", "ExtractStackTrace" },
    { C::kExtractStringFromExceptionInternal, kEngineMethod, NULL, "StackTraceUtility", "ExtractStringFromExceptionInternal" },
    { C::kPostprocessStacktrace, kEngineMethod, NULL, "StackTraceUtility", "PostprocessStacktrace" },
    { C::kCallLogCallback, kEngineMethod, NULL, "Application", "CallLogCallback" },
    { C::kCullAllTerrains, kOptionalEngineMethod, NULL, "Terrain", "CullAllTerrains" },
    { C::kCullAllTerrainsShadowCaster, kOptionalEngineMethod, NULL, "Terrain", "CullAllTerrainsShadowCaster" },
    { C::kDetailPrototype, kOptionalEngineClass, NULL, "DetailPrototype", NULL },
    { C::kTreePrototype, kOptionalEngineClass, NULL, "TreePrototype", NULL },
    { C::kTreeInstance, kOptionalEngineClass, NULL, "TreeInstance", NULL },
    { C::kSplatPrototype, kOptionalEngineClass, NULL, "SplatPrototype", NULL },
    { C::kAnimationEvent, kEngineClass, NULL, "AnimationEvent", NULL },
    { C::kAssetBundleRequest, kEngineClass, NULL, "AssetBundleRequest", NULL },
    { C::kAsyncOperation, kEngineClass, NULL, "AsyncOperation", NULL },
    { C::kCacheIndex, kEngineClass, NULL, "CacheIndex", NULL },
    { C::kCachedFile, kOptionalEngineClass, NULL, "CachedFile", NULL },
    { C::kIDList, kEngineClass, NULL, "IDList", NULL },
    { C::kGUIEvent, kEngineClass, NULL, "Event", NULL },
    { C::kImageEffectOpaque, kEngineClass, NULL, "ImageEffectOpaque", NULL },
    { C::kImageEffectTransformsToLDR, kEngineClass, NULL, "ImageEffectTransformsToLDR", NULL },
    { C::kSetBeginGUIArguments, kOptionalEngineMethod, NULL, "GUIUtility", "SetBeginGUIArguments" },
    { C::kBeginGUI, kOptionalEngineMethod, NULL, "GUIUtility", "BeginGUI" },
    { C::kEndGUI, kOptionalEngineMethod, NULL, "GUIUtility", "EndGUI" },
    { C::kBeginTabControlSearch, kOptionalEngineMethod, NULL, "GUIUtility", "BeginTabControlSearch" },
    { C::kEndTabControlSearch, kOptionalEngineMethod, NULL, "GUIUtility", "EndTabControlSearch" },
    { C::kInternalGetKeyboardControl, kEngineMethod, NULL, "GUIUtility", "Internal_GetKeyboardControl" },
    { C::kInternalSetKeyboardControl, kEngineMethod, NULL, "GUIUtility", "Internal_SetKeyboardControl" },
    { C::kBeginWindows, kOptionalEngineMethod, NULL, "GUI", "BeginWindows" },
    { C::kEndWindows, kOptionalEngineMethod, NULL, "GUI", "EndWindows" },
    { C::kClearCachedLayouts, kOptionalEngineMethod, NULL, "GUILayoutUtility", "ClearCachedLayouts" },
    { C::kFloatArray, kRuntimeClass, NULL, NULL, NULL },
    { C::kGameCenterPlatform, kAssemblyClass, kGameCenter, "GameCenterPlatform", NULL },
    { C::kGcScoreData, kAssemblyClass, kGameCenter, "GcScoreData", NULL },
    { C::kGcAchievementData, kAssemblyClass, kGameCenter, "GcAchievementData", NULL },
    { C::kGcAchievementDescriptionData, kAssemblyClass, kGameCenter, "GcAchievementDescriptionData", NULL },
    { C::kGcUserProfileData, kAssemblyClass, kGameCenter, "GcUserProfileData", NULL },
};
} // namespace

void CommonScriptingClasses::Clear()
{
    // Zero bytes read as null pointers here; sizeof covers the whole array because entries is a
    // member array and not a pointer.
    memset(entries, 0, sizeof(entries));
}

// Rebuilds the table from nothing, so it can run again on a table that was filled before. The
// manager must have its assemblies loaded by then, since a class that is not found yet is stored
// as null and is not looked up again later.
void FillCommonScriptingClasses(MonoManager& manager, CommonScriptingClasses& table)
{
    // The loop overwrites each slot that has a row, also with null; the clear matters for a slot
    // without one, such as 36.
    table.Clear();
    for (size_t i = 0; i < sizeof(kCommonEntries) / sizeof(kCommonEntries[0]); i++)
    {
        const CommonEntry& entry = kCommonEntries[i];
        // Starts as null for each row, so a result cannot carry over from the row before.
        void* found = NULL;
        switch (entry.kind)
        {
        case kEngineClass:
        case kOptionalEngineClass:
            // Both kinds use the same call; the second argument is true for the optional kind and
            // keeps a missing class silent. For "RaycastHit" it is true, for "Camera" false.
            found = manager.GetEngineClass(entry.name, entry.kind == kOptionalEngineClass);
            break;
        case kCorlibClass:
            found = GetCorlibClass(entry.nameSpace, entry.name);
            break;
        case kEngineMethod:
            // The required and the optional method kind differ in the function called, not in a
            // flag: this one logs a missing method, FindEngineMethod does not.
            found = manager.GetEngineMethod(entry.name, entry.method);
            break;
        case kOptionalEngineMethod:
            found = manager.FindEngineMethod(entry.name, entry.method);
            break;
        case kAssemblyClass:
            // The argument order is name, then namespace, the reverse of GetCorlibClass above.
            found = manager.FindClassInAssemblies(entry.name, entry.nameSpace);
            break;
        case kRuntimeClass:
            // Tells the two runtime rows apart by index. The else branch takes any row but kEnum,
            // so a third runtime class needs its own test here or it would receive the float array
            // class.
            if (entry.index == C::kEnum)
                found = mono_get_enum_class();
            else
                found = mono_array_class_get(mono_get_single_class(), 1);
            break;
        }
        // Class and method pointers both become void* here; the accessors of the table cast them
        // back.
        table.entries[entry.index] = found;
    }
}
