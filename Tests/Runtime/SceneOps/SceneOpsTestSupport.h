#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Camera/CameraStandIn.h"

// Skeletons of component classes of later subsystems, under their real class IDs and names; the
// camera is the shared stand-in and the script behaviour the real one, without scripts here.
#define SCENEOPS_SKELETON(CLASS, BASE, ID) \
    class CLASS : public BASE \
    { \
        REGISTER_DERIVED_CLASS(CLASS, BASE, ID) \
    public: \
        CLASS(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {} \
    };
#define SCENEOPS_ABSTRACT_SKELETON(CLASS, BASE, ID) \
    class CLASS : public BASE \
    { \
        REGISTER_DERIVED_ABSTRACT_CLASS(CLASS, BASE, ID) \
    public: \
        CLASS(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {} \
    };

SCENEOPS_ABSTRACT_SKELETON(Renderer, Vorna::Component, 25)
SCENEOPS_SKELETON(MeshRenderer, Renderer, 23)
SCENEOPS_SKELETON(Rigidbody, Vorna::Component, 54)
SCENEOPS_ABSTRACT_SKELETON(Joint, Vorna::Component, 57)
SCENEOPS_SKELETON(HingeJoint, Joint, 59)
SCENEOPS_ABSTRACT_SKELETON(Collider, Vorna::Component, 56)
SCENEOPS_SKELETON(BoxCollider, Collider, 65)
SCENEOPS_ABSTRACT_SKELETON(AudioBehaviour, Vorna::Component, 180)
SCENEOPS_SKELETON(AudioSource, AudioBehaviour, 82)
SCENEOPS_SKELETON(AudioListener, AudioBehaviour, 81)
SCENEOPS_SKELETON(AudioLowPassFilter, Vorna::Component, 169)
SCENEOPS_SKELETON(Skybox, Vorna::Component, 45)
SCENEOPS_ABSTRACT_SKELETON(Cloth, Vorna::Component, 183)
SCENEOPS_SKELETON(SkinnedCloth, Cloth, 163)
SCENEOPS_SKELETON(ClothRenderer, Renderer, 161)
SCENEOPS_SKELETON(MeshFilter, Vorna::Component, 33)
SCENEOPS_SKELETON(SphereCollider, Collider, 135)
SCENEOPS_SKELETON(CapsuleCollider, Collider, 136)
SCENEOPS_SKELETON(MeshCollider, Collider, 64)

// Checks, when told it will be destroyed, that every object of watched still exists.
class DestroyProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(DestroyProbe, Vorna::Component, 230)
public:
    DestroyProbe(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    void Deactivate(int operation) override;
    void OnWillDestroy() override;
    static std::vector<SInt32> watched;
    // (game object instance ID, "Deactivate" or "WillDestroy", all watched objects alive)
    struct Event
    {
        SInt32 gameObject;
        std::string what;
        bool allAlive;
    };
    static std::vector<Event> events;
};

// Holds one reference and one number: what copying must remap or keep.
class ReferenceHolder : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(ReferenceHolder, Vorna::Component, 231)
    DECLARE_OBJECT_SERIALIZE(ReferenceHolder)
public:
    ReferenceHolder(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    void AwakeAfterLoad(int awakeMode) override { lastAwakeMode = awakeMode; }
    PPtr<Object> target;
    SInt32 number = 0;
    int lastAwakeMode = -1;
};

void InitializeSceneOpsTestEngine();
// The class IDs of the component list, in order.
std::vector<int> ComponentClassIDs(Vorna::GameObject* gameObject);
