#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Camera/CameraStandIn.h"

// Skeletons of component classes of later subsystems, under their real class IDs and names; the
// camera is the shared stand-in and the script behaviour the real one, without scripts here.
#define SCENEOPS_SKELETON(CLASS, BASE) \
    class CLASS : public BASE \
    { \
        REGISTER_DERIVED_CLASS(CLASS, BASE) \
    public: \
        CLASS(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {} \
    };
#define SCENEOPS_ABSTRACT_SKELETON(CLASS, BASE) \
    class CLASS : public BASE \
    { \
        REGISTER_DERIVED_ABSTRACT_CLASS(CLASS, BASE) \
    public: \
        CLASS(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {} \
    };

SCENEOPS_ABSTRACT_SKELETON(Renderer, Vorna::Component)
SCENEOPS_SKELETON(MeshRenderer, Renderer)
SCENEOPS_SKELETON(Rigidbody, Vorna::Component)
SCENEOPS_ABSTRACT_SKELETON(Joint, Vorna::Component)
SCENEOPS_SKELETON(HingeJoint, Joint)
SCENEOPS_ABSTRACT_SKELETON(Collider, Vorna::Component)
SCENEOPS_SKELETON(BoxCollider, Collider)
SCENEOPS_ABSTRACT_SKELETON(AudioBehaviour, Vorna::Component)
SCENEOPS_SKELETON(AudioSource, AudioBehaviour)
SCENEOPS_SKELETON(AudioListener, AudioBehaviour)
SCENEOPS_SKELETON(AudioLowPassFilter, Vorna::Component)
SCENEOPS_SKELETON(Skybox, Vorna::Component)
SCENEOPS_ABSTRACT_SKELETON(Cloth, Vorna::Component)
SCENEOPS_SKELETON(SkinnedCloth, Cloth)
SCENEOPS_SKELETON(ClothRenderer, Renderer)
SCENEOPS_SKELETON(MeshFilter, Vorna::Component)
SCENEOPS_SKELETON(SphereCollider, Collider)
SCENEOPS_SKELETON(CapsuleCollider, Collider)
SCENEOPS_SKELETON(MeshCollider, Collider)

// Checks, when told it will be destroyed, that every object of watched still exists.
class DestroyProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(DestroyProbe, Vorna::Component, 230)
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
    REGISTER_DERIVED_CLASS_WITH_ID(ReferenceHolder, Vorna::Component, 231)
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
