#include "Runtime/BaseClasses/ComponentRequirement.h"

#include <algorithm>
#include <map>

#include "Runtime/BaseClasses/BaseObject.h"

namespace
{
struct RequirementRule
{
    SInt32 classID;
    SInt32 requiredID;
};

// Kept as class IDs so that rules naming classes of subsystems not registered yet are not lost.
const RequirementRule kRequirementRules[] = {
    { 25, 4 },    // Renderer -> Transform
    { 33, 4 },    // MeshFilter
    { 12, 4 },    // ParticleAnimator
    { 15, 4 },    // EllipsoidParticleEmitter
    { 76, 4 },    // WorldParticleCollider
    { 198, 4 },   // ParticleSystem
    { 199, 4 },   // ParticleSystemRenderer
    { 20, 4 },    // Camera
    { 108, 4 },   // Light
    { 54, 4 },    // Rigidbody
    { 133, 4 },   // GUIElement
    { 82, 4 },    // AudioSource
    { 81, 4 },    // AudioListener
    { 167, 4 },   // AudioReverbZone
    { 169, 180 }, // AudioLowPassFilter -> AudioBehaviour
    { 168, 180 }, // AudioEchoFilter
    { 170, 180 }, // AudioDistortionFilter
    { 164, 180 }, // AudioReverbFilter
    { 165, 180 }, // AudioHighPassFilter
    { 166, 180 }, // AudioChorusFilter
    { 102, 4 },   // TextMesh
    { 56, 4 },    // Collider
    { 57, 54 },   // Joint -> Rigidbody
    { 75, 54 },   // ConstantForce
    { 124, 20 },  // FlareLayer -> Camera
    { 92, 20 },   // GUILayer
    { 122, 4 },   // Halo
    { 183, 4 },   // Cloth
    { 161, 160 }, // ClothRenderer -> InteractiveCloth
    { 163, 137 }, // SkinnedCloth -> SkinnedMeshRenderer
};

// HingeJoint, FixedJoint, CharacterJoint, ConfigurableJoint, AudioSource, Skybox, MonoBehaviour,
// NetworkView: exact class IDs only.
const SInt32 kMultipleAllowed[] = { 59, 138, 144, 153, 82, 45, 114, 148 };

std::map<SInt32, ComponentRequirementList>* s_Requirements = nullptr;

std::map<SInt32, ComponentRequirementList>& Requirements()
{
    if (s_Requirements == nullptr)
        s_Requirements = new std::map<SInt32, ComponentRequirementList>();
    return *s_Requirements;
}

void InsertSorted(ComponentRequirementList& list, SInt32 classID)
{
    ComponentRequirementList::iterator it = std::lower_bound(list.begin(), list.end(), classID);
    if (it == list.end() || *it != classID)
        list.insert(it, classID);
}
} // namespace

void InitComponentRequirements()
{
    Requirements().clear();
}

const ComponentRequirementList& GetRequiredComponents(int classID)
{
    // Derived through the registry on every query: a class registered after the first query
    // still receives the rules of its bases.
    ComponentRequirementList& list = Requirements()[classID];
    list.clear();
    for (const RequirementRule& rule : kRequirementRules)
    {
        if (rule.classID == classID || Object::IsDerivedFromClassID(classID, rule.classID))
            InsertSorted(list, rule.requiredID);
    }
    return list;
}

bool DoesComponentAllowMultipleInclusion(int classID)
{
    return std::find(std::begin(kMultipleAllowed), std::end(kMultipleAllowed), classID) != std::end(kMultipleAllowed);
}

bool RequiresComponent(const ComponentRequirementList& list, int classID)
{
    return std::binary_search(list.begin(), list.end(), (SInt32)classID);
}
