/*
 * Answers which other components a class needs on its game object, and whether a game object may
 * hold several of that class. A query matches the rule table against the class and its bases and
 * leaves the result in a map, as one sorted list without duplicates per class ID. Callers hand
 * such a list to RequiresComponent, whose binary search depends on that order. Even a query writes
 * to the shared map.
 */
#include "Runtime/BaseClasses/ComponentRequirement.h"

#include <algorithm>
#include <map>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"

namespace
{
struct RequirementRule
{
    SInt32 classID;
    SInt32 requiredID;
};

// Kept as class IDs so that rules naming classes of subsystems not registered yet are not lost.
// A rule holds for the class and every class derived from it.
const RequirementRule kRequirementRules[] = {
    { ClassID(Renderer), ClassID(Transform) },
    { ClassID(MeshFilter), ClassID(Transform) },
    { ClassID(ParticleAnimator), ClassID(Transform) },
    { ClassID(EllipsoidParticleEmitter), ClassID(Transform) },
    { ClassID(WorldParticleCollider), ClassID(Transform) },
    { ClassID(ParticleSystem), ClassID(Transform) },
    { ClassID(ParticleSystemRenderer), ClassID(Transform) },
    { ClassID(Camera), ClassID(Transform) },
    { ClassID(Light), ClassID(Transform) },
    { ClassID(Rigidbody), ClassID(Transform) },
    { ClassID(GUIElement), ClassID(Transform) },
    { ClassID(AudioSource), ClassID(Transform) },
    { ClassID(AudioListener), ClassID(Transform) },
    { ClassID(AudioReverbZone), ClassID(Transform) },
    { ClassID(AudioLowPassFilter), ClassID(AudioBehaviour) },
    { ClassID(AudioEchoFilter), ClassID(AudioBehaviour) },
    { ClassID(AudioDistortionFilter), ClassID(AudioBehaviour) },
    { ClassID(AudioReverbFilter), ClassID(AudioBehaviour) },
    { ClassID(AudioHighPassFilter), ClassID(AudioBehaviour) },
    { ClassID(AudioChorusFilter), ClassID(AudioBehaviour) },
    { ClassID(TextMesh), ClassID(Transform) },
    { ClassID(Collider), ClassID(Transform) },
    { ClassID(Joint), ClassID(Rigidbody) },
    { ClassID(ConstantForce), ClassID(Rigidbody) },
    { ClassID(FlareLayer), ClassID(Camera) },
    { ClassID(GUILayer), ClassID(Camera) },
    { ClassID(Halo), ClassID(Transform) },
    { ClassID(Cloth), ClassID(Transform) },
    { ClassID(ClothRenderer), ClassID(InteractiveCloth) },
    { ClassID(SkinnedCloth), ClassID(SkinnedMeshRenderer) },
};

// Exact class IDs only.
const SInt32 kMultipleAllowed[] = { ClassID(HingeJoint), ClassID(FixedJoint), ClassID(CharacterJoint), ClassID(ConfigurableJoint),
                                    ClassID(AudioSource), ClassID(Skybox), ClassID(MonoBehaviour), ClassID(NetworkView) };

std::map<SInt32, ComponentRequirementList>* s_Requirements = nullptr;

std::map<SInt32, ComponentRequirementList>& Requirements()
{
    // Created at the first call, so the map is there even when another static initializer is the
    // first to ask.
    if (s_Requirements == nullptr)
        s_Requirements = new std::map<SInt32, ComponentRequirementList>();
    return *s_Requirements;
}

void InsertSorted(ComponentRequirementList& list, SInt32 classID)
{
    // The lower bound is both the place to insert and the one place an equal ID could be. With {4,
    // 54}, 20 goes in before 54, while a second 4 finds itself and adds nothing; several rules may
    // name the same required class.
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
    // The list is rebuilt in place, so a reference returned earlier for the same class shows the
    // new content. Lists of other classes do not move when the map grows, but
    // InitComponentRequirements ends all references.
    list.clear();
    for (const RequirementRule& rule : kRequirementRules)
    {
        // The equality test matches a rule to its own class without the registry; the second
        // brings in the rules of the bases. If no rule matches, the list stays empty.
        if (rule.classID == classID || Object::IsDerivedFromClassID(classID, rule.classID))
            InsertSorted(list, rule.requiredID);
    }
    return list;
}

bool DoesComponentAllowMultipleInclusion(int classID)
{
    // An ID that is not listed gives false, and so does a class merely derived from a listed one.
    return std::find(std::begin(kMultipleAllowed), std::end(kMultipleAllowed), classID) != std::end(kMultipleAllowed);
}

bool RequiresComponent(const ComponentRequirementList& list, int classID)
{
    // The list must be in ascending order, as InsertSorted leaves it. Only the exact ID counts,
    // not a class derived from a listed one.
    return std::binary_search(list.begin(), list.end(), (SInt32)classID);
}
