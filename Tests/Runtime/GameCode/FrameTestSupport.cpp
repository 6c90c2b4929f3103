/*
 * Gives frame tests a shared event log, behaviours that write to it, and helpers that build and
 * tear down game objects. Each pass of a RecordingBehaviour first logs its label and pass name and
 * then runs an optional callback, so a test can compare the order of passes as plain strings.
 * InitializeFrameTestEngine has to run before the helpers, because they create objects by class ID
 * from the registered classes.
 */
#include "Tests/Runtime/GameCode/FrameTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

std::vector<std::string>& EventLog()
{
    // Built on first use and kept for the whole process, so entries survive from test to test
    // until someone clears them.
    static std::vector<std::string> s_Log;
    return s_Log;
}

void Record(const std::string& event)
{
    EventLog().push_back(event);
}

RecordingBehaviour::RecordingBehaviour(MemLabelId label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_UpdateNode(this), m_FixedUpdateNode(this), m_LateUpdateNode(this), m_SecondUpdateNode(this)
{
}

IMPLEMENT_CLASS(RecordingBehaviour)

void RecordingBehaviour::Update()
{
    // Logged before the callback runs, so whatever the callback records comes after this entry.
    Record(label + ".Update");
    if (onUpdate)
        onUpdate(*this);
}

void RecordingBehaviour::FixedUpdate()
{
    Record(label + ".FixedUpdate");
    if (onFixedUpdate)
        onFixedUpdate(*this);
}

void RecordingBehaviour::LateUpdate()
{
    Record(label + ".LateUpdate");
    if (onLateUpdate)
        onLateUpdate(*this);
}

void RecordingBehaviour::AddToManager()
{
    addCount++;
    // Sampled before any list is joined, so a test can see what IsAddedToManager reports while the
    // hook is still running.
    flagDuringAdd = IsAddedToManager();
    // The bits are independent: a mask of 5 joins the update and late update lists. Each list has
    // its own node, so one behaviour can sit in several at once.
    if (managers & kJoinUpdate)
        GetBehaviourManager().AddBehaviour(m_UpdateNode, key);
    if (managers & kJoinFixedUpdate)
        GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, key);
    if (managers & kJoinLateUpdate)
        GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, key);
    if (managers & kJoinSecondUpdate)
        GetUpdateManager().AddBehaviour(m_SecondUpdateNode, key);
}

void RecordingBehaviour::RemoveFromManager()
{
    removeCount++;
    flagDuringRemove = IsAddedToManager();
    // All four nodes are unlinked whatever the mask says, so changing `managers` after the add
    // leaves none behind.
    m_UpdateNode.remove_from_list();
    m_FixedUpdateNode.remove_from_list();
    m_LateUpdateNode.remove_from_list();
    m_SecondUpdateNode.remove_from_list();
}

namespace
{
// Carries the caller's function into RegisterFrameClasses, which takes no arguments.
void (*s_RegisterMore)() = nullptr;

void RegisterFrameClasses()
{
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_Behaviour();
    RegisterClass_RecordingBehaviour();
    RegisterClass_TimeManager();
    RegisterClass_InputManager();
    RegisterClass_DelayedCallManager();
    if (s_RegisterMore)
        s_RegisterMore();
}
} // namespace

void InitializeFrameTestEngine(void (*registerMore)())
{
    static bool s_Done = false;
    if (s_Done)
        return;
    // Only the first call in the process has an effect, so a `registerMore` passed later is
    // ignored.
    s_Done = true;
    // Must be stored before the registry is initialised, since RegisterFrameClasses reads it.
    s_RegisterMore = registerMore;
    InitializeTestClassRegistry(&RegisterFrameClasses);
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
}

Vorna::GameObject* NewGameObject(const char* name)
{
    Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(
        Object::CreateObjectByClassID(Vorna::GameObject::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    gameObject->SetName(name);
    return gameObject;
}

RecordingBehaviour* AddRecordingBehaviour(Vorna::GameObject* gameObject, const std::string& label, int managers, int key)
{
    RecordingBehaviour* behaviour = static_cast<RecordingBehaviour*>(
        Object::CreateObjectByClassID(RecordingBehaviour::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Filled in before attaching, so the label, mask and key are in place once AddToManager can
    // run.
    behaviour->label = label;
    behaviour->managers = managers;
    behaviour->key = key;
    gameObject->AddComponentInternal(behaviour);
    return behaviour;
}

void DestroyGameObject(Vorna::GameObject* gameObject)
{
    gameObject->Deactivate(Vorna::kWillDestroyGameObjectDeactivate);
    std::vector<Object*> components;
    // The pointers are gathered first because the next loop empties the object's own list, always
    // taking index 0 as the list shrinks.
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
        components.push_back(gameObject->GetComponentAtIndex(i));
    while (gameObject->GetComponentCount() > 0)
        gameObject->RemoveComponentAtIndex(0);
    for (Object* component : components)
        DestroySingleObject(component);
    DestroySingleObject(gameObject);
}
