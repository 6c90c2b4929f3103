/*
 * Checks the class registry that RegisterAllClasses fills against an independent list of IDs and
 * names. The suite installs real registration functions for two IDs, runs the registration once
 * and keeps what was logged, so the first test can report start-up messages. The tests share that
 * one process-wide registry, so a test that alters the installed functions has to put them back.
 * The last one registers everything a second time and expects the registry to stay as it was.
 */
#include "Runtime/Misc/RegisterAllClasses.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The player's class list as (class ID, registered name).
const char kPlayerClassList[] =
    "1 GameObject, 2 Component, 3 LevelGameManager, 4 Transform, 5 TimeManager, 6 GlobalGameManager, 8 Behaviour, "
    "9 GameManager, 11 AudioManager, 12 ParticleAnimator, 13 InputManager, 15 EllipsoidParticleEmitter, 17 Pipeline, "
    "18 EditorExtension, 20 Camera, 21 Material, 43 Mesh, 23 MeshRenderer, 33 MeshFilter, 25 Renderer, "
    "26 ParticleRenderer, 27 Texture, 28 Texture2D, 29 Scene, 41 OcclusionPortal, 45 Skybox, 47 QualitySettings, "
    "48 Shader, 49 TextAsset, 52 NotificationManager, 54 Rigidbody, 55 PhysicsManager, 56 Collider, 57 Joint, "
    "59 HingeJoint, 64 MeshCollider, 65 BoxCollider, 75 ConstantForce, 134 PhysicMaterial, 135 SphereCollider, "
    "136 CapsuleCollider, 138 FixedJoint, 140 RaycastCollider, 143 CharacterController, 144 CharacterJoint, "
    "145 SpringJoint, 146 WheelCollider, 153 ConfigurableJoint, 71 AnimationManager, 111 Animation, "
    "74 AnimationClip, 76 WorldParticleCollider, 78 TagManager, 81 AudioListener, 82 AudioSource, 83 AudioClip, "
    "180 AudioBehaviour, 84 RenderTexture, 87 MeshParticleEmitter, 88 ParticleEmitter, 89 Cubemap, 92 GUILayer, "
    "94 ScriptMapper, 96 TrailRenderer, 98 DelayedCallManager, 102 TextMesh, 108 Light, 109 CGProgram, "
    "197 LightProbes, 147 ResourceManager, 115 MonoScript, 116 MonoManager, 114 MonoBehaviour, 117 Texture3D, "
    "119 Projector, 120 LineRenderer, 121 Flare, 122 Halo, 123 LensFlare, 124 FlareLayer, 125 HaloLayer, "
    "126 NavMeshLayers, 127 HaloManager, 150 PreloadData, 157 LightmapSettings, 104 RenderSettings, "
    "154 TerrainCollider, 156 TerrainData, 193 Tree, 182 WindZone, 130 NamedObject, 132 GUIText, 131 GUITexture, "
    "128 Font, 133 GUIElement, 137 SkinnedMeshRenderer, 141 BuildSettings, 142 AssetBundle, 148 NetworkView, "
    "149 NetworkManager, 155 MasterServerInterface, 158 WebCamTexture, 183 Cloth, 160 InteractiveCloth, "
    "161 ClothRenderer, 163 SkinnedCloth, 164 AudioReverbFilter, 165 AudioHighPassFilter, 166 AudioChorusFilter, "
    "167 AudioReverbZone, 168 AudioEchoFilter, 169 AudioLowPassFilter, 170 AudioDistortionFilter, 181 AudioFilter, "
    "192 OcclusionArea, 198 ParticleSystem, 199 ParticleSystemRenderer, 30 RenderManager, 129 PlayerSettings, "
    "194 NavMesh, 195 NavMeshAgent, 196 NavMeshSettings, 191 OffMeshLink, 184 SubstanceArchive, "
    "185 ProceduralMaterial, 186 ProceduralTexture, 205 LODGroup, 220 LightProbeGroup";

// Splits the list into pairs. Extraction stops at white space, so a name arrives with its comma
// attached, as in "GameObject,", and the comma is removed; the final entry has none. The loop ends
// when no further number can be read.
std::vector<std::pair<int, std::string> > PlayerClassList()
{
    std::vector<std::pair<int, std::string> > classes;
    std::istringstream in(kPlayerClassList);
    int classID;
    std::string name;
    while (in >> classID >> name)
    {
        if (name.back() == ',')
            name.pop_back();
        classes.push_back(std::make_pair(classID, name));
    }
    return classes;
}

// A small concrete class for ID 121. It gives the tests something that can really be created, to
// prove that an installed registration takes effect.
class Flare : public NamedObject
{
    REGISTER_DERIVED_CLASS(Flare, NamedObject)
public:
    Flare(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
};

IMPLEMENT_CLASS(Flare)

int CountRegisteredClasses(int* highest)
{
    // Scans IDs upwards, so the last hit is the highest. *highest is written only when a class is
    // found; callers start it at -1 to make an empty registry recognisable.
    int count = 0;
    for (int classID = 0; classID < 4096; classID++)
    {
        if (Object::ClassIDToRTTI(classID) != NULL)
        {
            count++;
            *highest = classID;
        }
    }
    return count;
}

class RegisterAllClassesTests : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // gtest can call this again in the same process, for example when tests are repeated.
        // Registering again would log a duplicate message per class, so the work is done once.
        static bool s_Done = false;
        if (s_Done)
            return;
        s_Done = true;
        // Records during registration only. Its entries are copied out below because the recorder
        // ends with this function, while the tests read them later.
        LogRecorder log;
        // Both functions must be installed before RegisterAllClasses, which uses them in place of
        // the defaults. InitializeAllClasses comes last, when the classes are known.
        EXPECT_TRUE(SetClassRegistrationFunction(25, &RegisterClass_Renderer, &Renderer::RegisterClassRecord));
        EXPECT_TRUE(SetClassRegistrationFunction(121, &RegisterClass_Flare, &Flare::RegisterClassRecord));
        RegisterAllClasses();
        Object::InitializeAllClasses();
        StartUpLog() = log.Entries();
    }
    static std::vector<LogRecorder::Entry>& StartUpLog()
    {
        static std::vector<LogRecorder::Entry> s_Log;
        return s_Log;
    }
};

TEST_F(RegisterAllClassesTests, RegistryKnowsTheListAndObject)
{
    // Reports one failure per start-up message, with its text, instead of a bare count.
    for (const LogRecorder::Entry& entry : StartUpLog())
        ADD_FAILURE() << "start-up logged: " << entry.message;

    int highest = -1;
    // The 128 listed classes plus Object, which has ID 0 and is not in the list.
    EXPECT_EQ(129, CountRegisteredClasses(&highest));
    EXPECT_EQ(220, highest);
    std::vector<SInt32> all;
    // The result includes the base class itself, so it matches the full count of 129.
    Object::FindAllDerivedClasses(0, all, false);
    EXPECT_EQ(129u, all.size());
    EXPECT_EQ("Object", Object::ClassIDToString(0));

    std::vector<std::pair<int, std::string> > listed = PlayerClassList();
    ASSERT_EQ(128u, listed.size());
    for (const auto& c : listed)
    {
        // Looks up both directions, since a name could resolve to the right ID while the ID
        // reports another name. A class also counts as derived from itself and, in the end, from
        // Object.
        EXPECT_EQ(c.second, Object::ClassIDToString(c.first)) << c.first;
        EXPECT_EQ(c.first, Object::StringToClassID(c.second)) << c.second;
        EXPECT_TRUE(Object::IsDerivedFromClassID(c.first, c.first)) << c.second;
        EXPECT_TRUE(Object::IsDerivedFromClassID(c.first, 0)) << c.second;
    }
}

TEST_F(RegisterAllClassesTests, RegisteredNamesCarryNoNamespace)
{
    EXPECT_EQ(21, Object::StringToClassID("Material"));
    EXPECT_EQ(29, Object::StringToClassID("Scene"));
    // Unknown names give -1 and unknown IDs give an empty string. ID 7 is a gap inside the range
    // and 221 lies just past the highest ID, so both kinds of missing ID are covered.
    EXPECT_EQ(-1, Object::StringToClassID("Vorna::Scene"));
    EXPECT_EQ(-1, Object::StringToClassID(""));
    EXPECT_EQ("", Object::ClassIDToString(7));
    EXPECT_EQ("", Object::ClassIDToString(221));
}

TEST_F(RegisterAllClassesTests, ClassesDeriveFromTheirBases)
{
    struct Case
    {
        int derived;
        int base;
        bool derives;
    };
    // The rows cover direct and indirect bases as well as pairs that must not match. Texture2D
    // (28) reaches EditorExtension (18) through Texture and NamedObject, while 27 from 28 is false
    // because derivation runs one way.
    const Case cases[] = {
        { 23, 25, true },   // MeshRenderer: Renderer, registered later than it
        { 23, 2, true },
        { 23, 8, false },
        { 65, 56, true },   // BoxCollider: Collider
        { 143, 56, true },  // CharacterController: Collider
        { 56, 8, false },
        { 28, 27, true },   // Texture2D: Texture: NamedObject
        { 28, 130, true },
        { 28, 18, true },
        { 117, 28, true },  // Texture3D: Texture2D
        { 89, 28, true },   // Cubemap: Texture2D
        { 27, 28, false },
        { 114, 8, true },   // MonoBehaviour: Behaviour
        { 114, 2, true },
        { 82, 180, true },  // AudioSource: AudioBehaviour: Behaviour
        { 82, 8, true },
        { 169, 181, true }, // AudioLowPassFilter: AudioFilter
        { 167, 181, false },
        { 48, 49, true },   // Shader: TextAsset
        { 109, 49, true },  // CGProgram: TextAsset
        { 115, 49, true },  // MonoScript: TextAsset
        { 29, 3, true },    // Scene: LevelGameManager: GameManager
        { 29, 9, true },
        { 29, 6, false },
        { 30, 6, true },    // RenderManager: GlobalGameManager
        { 185, 21, true },  // ProceduralMaterial: Material
        { 160, 183, true }, // InteractiveCloth: Cloth
        { 161, 25, true },  // ClothRenderer: Renderer
        { 132, 133, true }, // GUIText: GUIElement: Behaviour
        { 132, 8, true },
        { 15, 88, true },   // EllipsoidParticleEmitter: ParticleEmitter
        { 158, 27, true },  // WebCamTexture: Texture
        { 1, 2, false },
        { 2, 18, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.derives, Object::IsDerivedFromClassID(c.derived, c.base)) << c.derived << " from " << c.base;
    // The superclass query returns the direct base, whereas the checks above accept any ancestor.
    EXPECT_EQ(ClassID(Renderer), Object::GetSuperClassID(ClassID(MeshRenderer)));
    EXPECT_EQ(ClassID(NamedObject), Object::GetSuperClassID(ClassID(Texture)));
}

TEST_F(RegisterAllClassesTests, AbstractClassesAreLeftOutOfConcreteQueries)
{
    // Abstract classes still have a registry entry; the flag is what keeps them out of concrete
    // queries.
    for (int classID : { 3, 6, 8, 9, 25, 27, 56, 57, 88, 130, 133, 180, 181, 183 })
    {
        ASSERT_NE(nullptr, Object::ClassIDToRTTI(classID)) << classID;
        EXPECT_TRUE(Object::ClassIDToRTTI(classID)->isAbstract) << classID;
    }
    std::vector<SInt32> colliders;
    // With true, abstract classes are skipped, so Collider (56) is missing from its own result.
    // The joint query below passes false and therefore includes Joint (57). Vectors are compared
    // in order, so the IDs must also come back ascending.
    Object::FindAllDerivedClasses(ClassID(Collider), colliders, true);
    EXPECT_EQ((std::vector<SInt32>{ 64, 65, 135, 136, 140, 143, 146, 154 }), colliders);
    std::vector<SInt32> joints;
    Object::FindAllDerivedClasses(ClassID(Joint), joints, false);
    EXPECT_EQ((std::vector<SInt32>{ 57, 59, 138, 144, 145, 153 }), joints);
}

TEST_F(RegisterAllClassesTests, ClassesNotBuiltYetCannotBeCreated)
{
    // These classes are registered and not abstract, but have no factory. Creation must return
    // null for them instead of calling through the null pointer.
    for (int classID : { 20, 21, 43, 28, 54 })
    {
        Object::RTTI* rtti = Object::ClassIDToRTTI(classID);
        ASSERT_NE(nullptr, rtti) << classID;
        EXPECT_EQ(nullptr, rtti->factory) << classID;
        EXPECT_FALSE(rtti->isAbstract) << classID;
        EXPECT_EQ(nullptr, Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister)) << classID;
    }
    // The contrast: a class with a real registration does have a factory.
    EXPECT_NE(nullptr, Object::ClassIDToRTTI(ClassID(GameObject))->factory);
}

TEST_F(RegisterAllClassesTests, InstalledRegistrationReplacesTheDefault)
{
    Object::RTTI* renderer = Object::ClassIDToRTTI(ClassID(Renderer));
    ASSERT_NE(nullptr, renderer);
    // The size can only match if the installed record function supplied it. Renderer has a factory
    // here although the test of abstract classes expects its abstract flag to be set, so the two
    // are independent.
    EXPECT_EQ((int)sizeof(Renderer), renderer->size);
    EXPECT_NE(nullptr, renderer->factory);

    Object* flare = Object::CreateObjectByClassID(ClassID(Flare), 0, kMemBaseObject, CreateAndRegister);
    ASSERT_NE(nullptr, flare);
    EXPECT_EQ("Flare", flare->GetClassName());
    EXPECT_TRUE(flare->DerivesFromClassID(ClassID(NamedObject)));
    // The test owns the created object and has to destroy it.
    DestroySingleObject(flare);
}

TEST_F(RegisterAllClassesTests, OnlyListedClassesTakeARegistrationFunction)
{
    LogRecorder log;
    // Covers a negative ID, Object itself, a gap in the list, the first ID past the end and a far
    // larger one. Object is refused because it is not in the list, even though it is registered.
    for (int classID : { -1, 0, 7, 221, 1000 })
        EXPECT_FALSE(SetClassRegistrationFunction(classID, &RegisterClass_Flare, &Flare::RegisterClassRecord)) << classID;
    // The two functions form a pair: one without the other is refused and logged, whichever is
    // missing. Passing NULL for both is accepted.
    EXPECT_FALSE(SetClassRegistrationFunction(121, &RegisterClass_Flare, NULL));
    EXPECT_FALSE(SetClassRegistrationFunction(121, NULL, &Flare::RegisterClassRecord));
    EXPECT_EQ(1u, log.Count("Class ID 221 is not in the class registration list"));
    EXPECT_EQ(2u, log.Count("Class ID 121 needs both a registration and a record function"));
    EXPECT_TRUE(SetClassRegistrationFunction(121, NULL, NULL));
    // Puts the Flare functions back after the NULL pair above. The setting lasts beyond this test,
    // and a later RegisterAllClasses call would otherwise run without them.
    EXPECT_TRUE(SetClassRegistrationFunction(121, &RegisterClass_Flare, &Flare::RegisterClassRecord));
}

TEST_F(RegisterAllClassesTests, RegisteringTwiceIsReportedAndChangesNothing)
{
    LogRecorder log;
    RegisterAllClasses();
    Object::InitializeAllClasses();
    // One message per listed class. Matching is by a common part of the text, and the next line
    // picks out the message for a single ID, 220, which must appear once.
    EXPECT_EQ(128u, log.Count("is already registered. ClassID's have to be unique"));
    EXPECT_EQ(1u, log.Count("ClassID: 220 is already registered. ClassID's have to be unique"));
    EXPECT_EQ(0u, log.Count("Predefined maximum classID is too low"));

    int highest = -1;
    EXPECT_EQ(129, CountRegisteredClasses(&highest));
    // Derivation is checked again because InitializeAllClasses has also run a second time. Both a
    // direct base and the highest ID must still give the right answer.
    EXPECT_TRUE(Object::IsDerivedFromClassID(ClassID(MeshRenderer), ClassID(Renderer)));
    EXPECT_TRUE(Object::IsDerivedFromClassID(220, ClassID(Component)));
}
} // namespace
