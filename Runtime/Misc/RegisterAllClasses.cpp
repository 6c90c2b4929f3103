#include "Runtime/Misc/RegisterAllClasses.h"

#include <stddef.h>

#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/NotificationManager.h"
#include "Runtime/Misc/PreloadData.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
using Vorna::Component;
using Vorna::GameObject;

enum { kClassCount = 221 };

struct ListedClass
{
    int classID;
    const char* name;
    // Base and abstract flag of a class registered without factory.
    int baseClassID;
    bool isAbstract;
    // Null for a class not built yet.
    ClassRegistrationFunction* registerClass;
    ClassRecordFunction* registerRecord;
    ClassCallback* initializeWithoutFactory;
};

void RegisterRecordWithoutFactory(int classID);

template<int ClassID>
void InitializeWithoutFactory()
{
    RegisterRecordWithoutFactory(ClassID);
}

#define BUILT_CLASS(ID, CLASS) { ID, #CLASS, -1, false, &RegisterClass_##CLASS, &CLASS::RegisterClassRecord, NULL }
#define LISTED_CLASS(ID, NAME, BASE) { ID, NAME, BASE, false, NULL, NULL, &InitializeWithoutFactory<ID> }
#define LISTED_ABSTRACT_CLASS(ID, NAME, BASE) { ID, NAME, BASE, true, NULL, NULL, &InitializeWithoutFactory<ID> }

// In registration order.
const ListedClass kListedClasses[] = {
    BUILT_CLASS(1, GameObject),
    BUILT_CLASS(2, Component),
    BUILT_CLASS(3, LevelGameManager),
    BUILT_CLASS(4, Transform),
    BUILT_CLASS(5, TimeManager),
    BUILT_CLASS(6, GlobalGameManager),
    BUILT_CLASS(8, Behaviour),
    BUILT_CLASS(9, GameManager),
    LISTED_CLASS(11, "AudioManager", 6),
    LISTED_CLASS(12, "ParticleAnimator", 2),
    BUILT_CLASS(13, InputManager),
    LISTED_CLASS(15, "EllipsoidParticleEmitter", 88),
    LISTED_CLASS(17, "Pipeline", 2),
    BUILT_CLASS(18, EditorExtension),
    LISTED_CLASS(20, "Camera", 8),
    LISTED_CLASS(21, "Material", 130),
    LISTED_CLASS(43, "Mesh", 130),
    LISTED_CLASS(23, "MeshRenderer", 25),
    LISTED_CLASS(33, "MeshFilter", 2),
    LISTED_ABSTRACT_CLASS(25, "Renderer", 2),
    LISTED_CLASS(26, "ParticleRenderer", 25),
    LISTED_ABSTRACT_CLASS(27, "Texture", 130),
    LISTED_CLASS(28, "Texture2D", 27),
    LISTED_CLASS(29, "Scene", 3),
    LISTED_CLASS(41, "OcclusionPortal", 2),
    LISTED_CLASS(45, "Skybox", 8),
    BUILT_CLASS(47, QualitySettings),
    LISTED_CLASS(48, "Shader", 49),
    BUILT_CLASS(49, TextAsset),
    BUILT_CLASS(52, NotificationManager),
    LISTED_CLASS(54, "Rigidbody", 2),
    LISTED_CLASS(55, "PhysicsManager", 6),
    LISTED_ABSTRACT_CLASS(56, "Collider", 2),
    LISTED_ABSTRACT_CLASS(57, "Joint", 2),
    LISTED_CLASS(59, "HingeJoint", 57),
    LISTED_CLASS(64, "MeshCollider", 56),
    LISTED_CLASS(65, "BoxCollider", 56),
    LISTED_CLASS(75, "ConstantForce", 8),
    LISTED_CLASS(134, "PhysicMaterial", 130),
    LISTED_CLASS(135, "SphereCollider", 56),
    LISTED_CLASS(136, "CapsuleCollider", 56),
    LISTED_CLASS(138, "FixedJoint", 57),
    LISTED_CLASS(140, "RaycastCollider", 56),
    LISTED_CLASS(143, "CharacterController", 56),
    LISTED_CLASS(144, "CharacterJoint", 57),
    LISTED_CLASS(145, "SpringJoint", 57),
    LISTED_CLASS(146, "WheelCollider", 56),
    LISTED_CLASS(153, "ConfigurableJoint", 57),
    LISTED_CLASS(71, "AnimationManager", 6),
    LISTED_CLASS(111, "Animation", 8),
    LISTED_CLASS(74, "AnimationClip", 130),
    LISTED_CLASS(76, "WorldParticleCollider", 2),
    BUILT_CLASS(78, TagManager),
    LISTED_CLASS(81, "AudioListener", 180),
    LISTED_CLASS(82, "AudioSource", 180),
    LISTED_CLASS(83, "AudioClip", 130),
    LISTED_ABSTRACT_CLASS(180, "AudioBehaviour", 8),
    LISTED_CLASS(84, "RenderTexture", 27),
    LISTED_CLASS(87, "MeshParticleEmitter", 88),
    LISTED_ABSTRACT_CLASS(88, "ParticleEmitter", 2),
    LISTED_CLASS(89, "Cubemap", 28),
    LISTED_CLASS(92, "GUILayer", 8),
    LISTED_CLASS(94, "ScriptMapper", 6),
    LISTED_CLASS(96, "TrailRenderer", 25),
    BUILT_CLASS(98, DelayedCallManager),
    LISTED_CLASS(102, "TextMesh", 2),
    LISTED_CLASS(108, "Light", 8),
    LISTED_CLASS(109, "CGProgram", 49),
    LISTED_CLASS(197, "LightProbes", 130),
    BUILT_CLASS(147, ResourceManager),
    BUILT_CLASS(115, MonoScript),
    BUILT_CLASS(116, MonoManager),
    BUILT_CLASS(114, MonoBehaviour),
    LISTED_CLASS(117, "Texture3D", 28),
    LISTED_CLASS(119, "Projector", 8),
    LISTED_CLASS(120, "LineRenderer", 25),
    LISTED_CLASS(121, "Flare", 130),
    LISTED_CLASS(122, "Halo", 8),
    LISTED_CLASS(123, "LensFlare", 8),
    LISTED_CLASS(124, "FlareLayer", 8),
    LISTED_CLASS(125, "HaloLayer", 8),
    LISTED_CLASS(126, "NavMeshLayers", 6),
    LISTED_CLASS(127, "HaloManager", 3),
    BUILT_CLASS(150, PreloadData),
    LISTED_CLASS(157, "LightmapSettings", 3),
    LISTED_CLASS(104, "RenderSettings", 3),
    LISTED_CLASS(154, "TerrainCollider", 56),
    LISTED_CLASS(156, "TerrainData", 130),
    LISTED_CLASS(193, "Tree", 2),
    LISTED_CLASS(182, "WindZone", 8),
    BUILT_CLASS(130, NamedObject),
    LISTED_CLASS(132, "GUIText", 133),
    LISTED_CLASS(131, "GUITexture", 133),
    LISTED_CLASS(128, "Font", 130),
    LISTED_ABSTRACT_CLASS(133, "GUIElement", 8),
    LISTED_CLASS(137, "SkinnedMeshRenderer", 25),
    BUILT_CLASS(141, BuildSettings),
    LISTED_CLASS(142, "AssetBundle", 130),
    LISTED_CLASS(148, "NetworkView", 8),
    LISTED_CLASS(149, "NetworkManager", 6),
    LISTED_CLASS(155, "MasterServerInterface", 6),
    LISTED_CLASS(158, "WebCamTexture", 27),
    LISTED_ABSTRACT_CLASS(183, "Cloth", 8),
    LISTED_CLASS(160, "InteractiveCloth", 183),
    LISTED_CLASS(161, "ClothRenderer", 25),
    LISTED_CLASS(163, "SkinnedCloth", 183),
    LISTED_CLASS(164, "AudioReverbFilter", 181),
    LISTED_CLASS(165, "AudioHighPassFilter", 181),
    LISTED_CLASS(166, "AudioChorusFilter", 181),
    LISTED_CLASS(167, "AudioReverbZone", 8),
    LISTED_CLASS(168, "AudioEchoFilter", 181),
    LISTED_CLASS(169, "AudioLowPassFilter", 181),
    LISTED_CLASS(170, "AudioDistortionFilter", 181),
    LISTED_ABSTRACT_CLASS(181, "AudioFilter", 8),
    LISTED_CLASS(192, "OcclusionArea", 2),
    LISTED_CLASS(198, "ParticleSystem", 2),
    LISTED_CLASS(199, "ParticleSystemRenderer", 25),
    LISTED_CLASS(30, "RenderManager", 6),
    BUILT_CLASS(129, PlayerSettings),
    LISTED_CLASS(194, "NavMesh", 130),
    LISTED_CLASS(195, "NavMeshAgent", 8),
    LISTED_CLASS(196, "NavMeshSettings", 3),
    LISTED_CLASS(191, "OffMeshLink", 2),
    LISTED_CLASS(184, "SubstanceArchive", 130),
    LISTED_CLASS(185, "ProceduralMaterial", 21),
    LISTED_CLASS(186, "ProceduralTexture", 27),
    LISTED_CLASS(205, "LODGroup", 2),
    LISTED_CLASS(220, "LightProbeGroup", 2),
};

#undef BUILT_CLASS
#undef LISTED_CLASS
#undef LISTED_ABSTRACT_CLASS

static_assert(sizeof(kListedClasses) / sizeof(kListedClasses[0]) == 128, "the player registers 128 classes");

// Zero-initialised, so higher libraries may fill them from their static initialisers.
ClassRegistrationFunction* s_InstalledRegistration[kClassCount];
ClassRecordFunction* s_InstalledRecord[kClassCount];

const ListedClass* FindListedClass(int classID)
{
    for (const ListedClass& listed : kListedClasses)
    {
        if (listed.classID == classID)
            return &listed;
    }
    return NULL;
}

void RegisterRecordOf(int classID)
{
    if (Object::ClassIDToRTTI(classID) != NULL)
        return;
    if (classID == Object::GetClassIDStatic())
    {
        Object::RegisterClassRecord();
        return;
    }
    const ListedClass* listed = FindListedClass(classID);
    if (listed == NULL)
        return;
    if (s_InstalledRecord[classID] != NULL)
        s_InstalledRecord[classID]();
    else if (listed->registerRecord != NULL)
        listed->registerRecord();
    else
        RegisterRecordWithoutFactory(classID);
}

// The class has no objects yet: size 0 and no factory.
void RegisterRecordWithoutFactory(int classID)
{
    const ListedClass* listed = FindListedClass(classID);
    if (listed == NULL || Object::ClassIDToRTTI(classID) != NULL)
        return;
    RegisterRecordOf(listed->baseClassID);
    Object::RegisterClass(listed->classID, listed->baseClassID, listed->name, 0, NULL, listed->isAbstract);
}
} // namespace

void RegisterAllClasses()
{
    RegisterMaximumClassID(kClassCount);
    for (const ListedClass& listed : kListedClasses)
    {
        if (s_InstalledRegistration[listed.classID] != NULL)
            s_InstalledRegistration[listed.classID]();
        else if (listed.registerClass != NULL)
            listed.registerClass();
        else
            RegisterClassCallbacks(listed.classID, listed.initializeWithoutFactory, NULL, NULL);
    }
}

bool SetClassRegistrationFunction(int classID, ClassRegistrationFunction* registerClass, ClassRecordFunction* registerRecord)
{
    if (FindListedClass(classID) == NULL)
    {
        ErrorString(Format("Class ID %d is not in the class registration list", classID));
        return false;
    }
    if ((registerClass == NULL) != (registerRecord == NULL))
    {
        ErrorString(Format("Class ID %d needs both a registration and a record function", classID));
        return false;
    }
    s_InstalledRegistration[classID] = registerClass;
    s_InstalledRecord[classID] = registerRecord;
    return true;
}
