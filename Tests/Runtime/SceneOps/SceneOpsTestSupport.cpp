#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

IMPLEMENT_CLASS(Renderer)
IMPLEMENT_CLASS(MeshRenderer)
IMPLEMENT_CLASS(Rigidbody)
IMPLEMENT_CLASS(Joint)
IMPLEMENT_CLASS(HingeJoint)
IMPLEMENT_CLASS(Collider)
IMPLEMENT_CLASS(BoxCollider)
IMPLEMENT_CLASS(AudioBehaviour)
IMPLEMENT_CLASS(AudioSource)
IMPLEMENT_CLASS(AudioListener)
IMPLEMENT_CLASS(AudioLowPassFilter)
IMPLEMENT_CLASS(Skybox)
IMPLEMENT_CLASS(Cloth)
IMPLEMENT_CLASS(SkinnedCloth)
IMPLEMENT_CLASS(ClothRenderer)
IMPLEMENT_CLASS(MeshFilter)
IMPLEMENT_CLASS(SphereCollider)
IMPLEMENT_CLASS(CapsuleCollider)
IMPLEMENT_CLASS(MeshCollider)
IMPLEMENT_CLASS(DestroyProbe)
IMPLEMENT_CLASS(ReferenceHolder)

template<class TransferFunction>
void ReferenceHolder::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(target, "target");
    transfer.Transfer(number, "number");
}
IMPLEMENT_OBJECT_SERIALIZE(ReferenceHolder)

std::vector<SInt32> DestroyProbe::watched;
std::vector<DestroyProbe::Event> DestroyProbe::events;

namespace
{
void RecordProbe(DestroyProbe& probe, const char* what)
{
    bool allAlive = true;
    for (SInt32 id : DestroyProbe::watched)
        allAlive = allAlive && InstanceIDToObject(id) != nullptr;
    DestroyProbe::events.push_back(DestroyProbe::Event{ probe.GetGameObjectInstanceID(), what, allAlive });
}
} // namespace

void DestroyProbe::Deactivate(int) { RecordProbe(*this, "Deactivate"); }
void DestroyProbe::OnWillDestroy() { RecordProbe(*this, "WillDestroy"); }

namespace
{
void RegisterSkeletons()
{
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
    RegisterClass_Rigidbody();
    RegisterClass_Joint();
    RegisterClass_HingeJoint();
    RegisterClass_Collider();
    RegisterClass_BoxCollider();
    RegisterClass_AudioBehaviour();
    RegisterClass_AudioSource();
    RegisterClass_AudioListener();
    RegisterClass_AudioLowPassFilter();
    RegisterClass_Skybox();
    RegisterClass_Cloth();
    RegisterClass_SkinnedCloth();
    RegisterClass_ClothRenderer();
    RegisterClass_Behaviour();
    RegisterClass_Camera();
    RegisterClass_MeshFilter();
    RegisterClass_SphereCollider();
    RegisterClass_CapsuleCollider();
    RegisterClass_MeshCollider();
    RegisterClass_MonoBehaviour();
    RegisterClass_DestroyProbe();
    RegisterClass_ReferenceHolder();
    RegisterClass_TimeManager();
    RegisterClass_DelayedCallManager();
}
} // namespace

void InitializeSceneOpsTestEngine()
{
    InitializeGameObjectTestEngine(&RegisterSkeletons);
}

std::vector<int> ComponentClassIDs(Vorna::GameObject* gameObject)
{
    std::vector<int> ids;
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
        ids.push_back(gameObject->GetComponentClassIDAtIndex(i));
    return ids;
}
