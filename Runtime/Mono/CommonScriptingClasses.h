/*
 * Declares a table that maps fixed indices to managed classes and methods, with typed accessors
 * over one shared pointer array. A table starts with null entries and becomes useful after
 * FillCommonScriptingClasses has run on it; the accessors then just read a slot, without searching
 * or locking.
 */
#pragma once

#include <stddef.h>

#include "Runtime/Mono/MonoTypes.h"

// The engine-API classes and support methods the bridge uses by index; null where not found.
struct CommonScriptingClasses
{
    // Each value is a position in entries, not a runtime identifier. The values are written out
    // and leave 36 unused, so adding or removing a name does not shift its neighbours.
    enum Index
    {
        kMonoBehaviour = 0,
        kComponent = 1,
        kScriptableObject = 2,
        kVector2 = 3,
        kVector3 = 4,
        kVector4 = 5,
        kRect = 6,
        kQuaternion = 7,
        kMatrix4x4 = 8,
        kBounds = 9,
        kResolution = 10,
        kParticle = 11,
        kColor = 12,
        kColor32 = 13,
        kRaycastHit = 14,
        kAnimationState = 15,
        kCollider = 16,
        kCamera = 17,
        kRenderTexture = 18,
        kLayerMask = 19,
        kSerializeField = 20,
        kEnum = 21,
        kIEnumerator = 22,
        kUInt16 = 23,
        kUInt32 = 24,
        kInt16 = 25,
        kInt32 = 26,
        kByte = 27,
        kString = 28,
        kSingle = 29,
        kDouble = 30,
        kWaitForSeconds = 31,
        kWaitForFixedUpdate = 32,
        kWaitForEndOfFrame = 33,
        kAssetBundleCreateRequest = 34,
        kWWW = 35,
        kMesh = 37,
        kCoroutine = 38,
        kCollision = 39,
        kContactPoint = 40,
        kControllerColliderHit = 41,
        kEvent = 42,
        kObject = 43,
        kHideInInspector = 44,
        kSerializePrivateVariables = 45,
        kRPC = 46,
        kHostData = 47,
        kBitStream = 48,
        kNetworkPlayer = 49,
        kNetworkViewID = 50,
        kNetworkMessageInfo = 51,
        kGUIStyle = 52,
        kAnimationCurve = 53,
        kKeyframe = 54,
        kBoneWeight = 55,
        // From here to kCallLogCallback the slots hold methods, to be read with GetMethod.
        kInvokeMember = 56,
        kInvokeStatic = 57,
        kGetRequiredComponents = 58,
        kCheckIsEditorScript = 59,
        kExtractStackTrace = 60,
        kExtractStringFromExceptionInternal = 61,
        kPostprocessStacktrace = 62,
        kCallLogCallback = 63,
        kCullAllTerrains = 64,
        kCullAllTerrainsShadowCaster = 65,
        kDetailPrototype = 66,
        kTreePrototype = 67,
        kTreeInstance = 68,
        kSplatPrototype = 69,
        kAnimationEvent = 70,
        kAssetBundleRequest = 71,
        kAsyncOperation = 72,
        kCacheIndex = 73,
        kCachedFile = 74,
        kIDList = 75,
        // Holds the same class as kEvent, under a second index.
        kGUIEvent = 76,
        kImageEffectOpaque = 77,
        kImageEffectTransformsToLDR = 78,
        kSetBeginGUIArguments = 79,
        kBeginGUI = 80,
        kEndGUI = 81,
        kBeginTabControlSearch = 82,
        kEndTabControlSearch = 83,
        kInternalGetKeyboardControl = 84,
        kInternalSetKeyboardControl = 85,
        kBeginWindows = 86,
        kEndWindows = 87,
        kClearCachedLayouts = 88,
        kFloatArray = 89,
        kGameCenterPlatform = 90,
        kGcScoreData = 91,
        kGcAchievementData = 92,
        kGcAchievementDescriptionData = 93,
        kGcUserProfileData = 94,
        // One past the last index and the size of the array; raise it when a higher index is
        // added.
        kCount = 95,
    };

    // Untyped because a slot holds either a MonoClass or a MonoMethod; the index alone tells
    // which.
    void* entries[kCount];

    CommonScriptingClasses() { Clear(); }
    void Clear();
    // Neither the range nor the kind of slot is checked: the index must lie in 0 to 94 and name a
    // class, and the result may be null.
    MonoClass* GetClass(int index) const { return static_cast<MonoClass*>(entries[index]); }
    // The same conditions apply, for an index that names a method.
    MonoMethod* GetMethod(int index) const { return static_cast<MonoMethod*>(entries[index]); }
};

// A reference parameter needs no full type, so users of the table do not have to include the
// manager's header.
class MonoManager;

// Looks every entry up in the manager's loaded assemblies, logging the missing required ones.
void FillCommonScriptingClasses(MonoManager& manager, CommonScriptingClasses& table);
