/*
 * Gives game object tests an engine that is set up once, helpers that build and destroy game
 * objects, and components that record what happens to them. Messages and lifecycle calls end in
 * Record or OnGeneral, which append to one shared event list in the order of the calls, and
 * EventsNamed picks one kind out of it. InitializeGameObjectTestEngine has to run before objects
 * are created, since it registers their classes and message handlers.
 */
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

using Vorna::GameObject;

// Lives as long as the process, and nothing here empties it, so a test that counts events clears
// it first.
std::vector<ComponentEvent>& ComponentEvents()
{
    static std::vector<ComponentEvent> s_Events;
    return s_Events;
}

// Returns pairs of receiver instance ID and value, in the order in which the events were recorded.
std::vector<std::pair<SInt32, intptr_t> > EventsNamed(const std::string& what)
{
    std::vector<std::pair<SInt32, intptr_t> > result;
    for (const ComponentEvent& event : ComponentEvents())
    {
        if (event.what == what)
            result.push_back(std::make_pair(event.instanceID, event.value));
    }
    return result;
}

namespace
{
void Record(Object* receiver, const char* what, intptr_t value)
{
    // The instance ID is stored and not the pointer, so an event such as WillDestroy can still be
    // read after its receiver is gone.
    ComponentEvents().push_back(ComponentEvent{ receiver->GetInstanceID(), what, value });
}

void OnLayersChanged(Object* receiver, int, MessageData&) { Record(receiver, "LayersChanged", 0); }
void OnLayersChangedOverride(Object* receiver, int, MessageData&) { Record(receiver, "LayersChangedOverride", 0); }
void OnDidAddComponent(Object* receiver, int, MessageData& data) { Record(receiver, "DidAddComponent", data.GetObject()->GetInstanceID()); }
void OnTransformChanged(Object* receiver, int, MessageData& data) { Record(receiver, "TransformChanged", data.GetInt()); }
void OnApplicationPause(Object* receiver, int, MessageData& data) { Record(receiver, "ApplicationPause", data.GetBool()); }
void OnAnyTransformChanged(Object* receiver, int, MessageData& data) { Record(receiver, "AnyTransformChanged", data.GetInt()); }
// The cast drops the fraction, so a force of 2.5 is recorded as 2.
void OnAnyJointBreak(Object* receiver, int, MessageData& data) { Record(receiver, "AnyJointBreak", (intptr_t)data.GetFloat()); }
void OnMismatched(Object* receiver, int, MessageData&) { Record(receiver, "Mismatched", 0); }

void OnGeneral(Object* receiver, int messageID, MessageData&)
{
    // The event name carries the message name, as in General: followed by that name, and the value
    // is the numeric message ID.
    ComponentEvents().push_back(ComponentEvent{ receiver->GetInstanceID(), std::string("General:") + GetMessageHandler().MessageIDToName(messageID), messageID });
}

// Accepts a message only if its name is in the handles list of the receiver, so a test chooses per
// object what gets through. The cast holds because this function is registered only for
// GeneralHandlerComponent.
bool CanHandleGeneral(Object* receiver, int messageID, MessageData&)
{
    const std::vector<std::string>& handles = static_cast<GeneralHandlerComponent*>(receiver)->handles;
    return std::find(handles.begin(), handles.end(), GetMessageHandler().MessageIDToName(messageID)) != handles.end();
}

std::vector<LogRecorder::Entry> s_StartupLog;

// Adds a parent before its children. A game object without a Transform counts as a subtree of one.
void CollectSubtree(GameObject* gameObject, std::vector<GameObject*>& out)
{
    out.push_back(gameObject);
    Transform* transform = TransformOf(gameObject);
    for (int i = 0; transform != nullptr && i < transform->GetChildrenCount(); i++)
        CollectSubtree(transform->GetChild(i)->GetGameObject(), out);
}
} // namespace

void TestComponent::SupportedMessagesChanged(int mask) { Record(this, "SupportedMessagesChanged", mask); }
void TestComponent::OnWillDestroy() { Record(this, "WillDestroy", 0); }
void TestComponent::Deactivate(int operation) { Record(this, "Deactivate", operation); }
void TestComponent::AwakeAfterLoad(int awakeMode) { Record(this, "Awake", awakeMode); }

void TestComponent::PostInitializeClass()
{
    // The last argument gives the parameter type of the message: 0 for none, a parameter constant,
    // or a class ID when an object is passed.
    RegisterMessageCallback(GetClassIDStatic(), kLayersChanged, OnLayersChanged, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidAddComponent, OnDidAddComponent, Vorna::Component::GetClassIDStatic());
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnTransformChanged, kMessageParameterInt);
    RegisterMessageCallback(GetClassIDStatic(), kApplicationPause, OnApplicationPause, kMessageParameterBool);
}

void OverridingTestComponent::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kLayersChanged, OnLayersChangedOverride, 0);
}

void MismatchedComponent::PostInitializeClass()
{
    // Asks for a float where TestComponent takes an int for the same message.
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnMismatched, kMessageParameterFloat);
}

void AnyParameterComponent::PostInitializeClass()
{
    // Registers with type 0 although the callbacks read an int and a float from the message data.
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnAnyTransformChanged, 0);
    RegisterMessageCallback(GetClassIDStatic(), kJointBreak, OnAnyJointBreak, 0);
}

void GeneralHandlerComponent::PostInitializeClass()
{
    GameObject::RegisterAllMessagesHandler(GetClassIDStatic(), OnGeneral, CanHandleGeneral);
}

IMPLEMENT_CLASS_HAS_POSTINIT(TestComponent)
IMPLEMENT_CLASS(DerivedTestComponent)
IMPLEMENT_CLASS_HAS_POSTINIT(OverridingTestComponent)
IMPLEMENT_CLASS_HAS_POSTINIT(MismatchedComponent)
IMPLEMENT_CLASS_HAS_POSTINIT(AnyParameterComponent)
IMPLEMENT_CLASS_HAS_POSTINIT(GeneralHandlerComponent)

void InitializeGameObjectTestEngine(void (*registerMore)())
{
    // Only the first call does any work. A registerMore passed to a later call is ignored, so
    // extra classes have to come with the first one.
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;

    // Recording starts before the first registration, so StartupLog also covers complaints made
    // while classes and message callbacks are registered.
    LogRecorder log;
    InitializeTestClassRegistry();
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_Transform();
    RegisterClass_TagManager();
    RegisterClass_TestComponent();
    RegisterClass_DerivedTestComponent();
    RegisterClass_OverridingTestComponent();
    RegisterClass_MismatchedComponent();
    RegisterClass_AnyParameterComponent();
    RegisterClass_GeneralHandlerComponent();
    if (registerMore)
        registerMore();
    // The order matters from here on. Classes must be registered before they are initialised, and
    // message identifiers must exist before CallPostInitializeClasses, whose callbacks register
    // for those messages. The handlers are built last, from what was registered.
    Object::InitializeAllClasses();
    GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    RegisterDefaultTagsAndLayers();
    Object::CallPostInitializeClasses();
    GameObject::InitializeMessageHandlers();
    // Copied out because the recorder ends with this function.
    s_StartupLog = log.Entries();
}

const std::vector<LogRecorder::Entry>& StartupLog()
{
    return s_StartupLog;
}

GameObject* NewGameObject(const char* name, std::initializer_list<int> classIDs, bool activate)
{
    GameObject* gameObject = static_cast<GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
    gameObject->Reset();
    gameObject->SetName(name);
    // Components are added in the order of the list, so { 4, 212 } puts the Transform at index 0.
    // Activation waits until all of them are in place.
    for (int classID : classIDs)
    {
        Vorna::Component* component = static_cast<Vorna::Component*>(Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister));
        component->Reset();
        gameObject->AddComponentInternal(component);
    }
    if (activate)
        gameObject->Activate();
    return gameObject;
}

Transform* TransformOf(GameObject* gameObject)
{
    // Gives null for a game object without a Transform, which the callers that walk or destroy a
    // hierarchy check for.
    return gameObject->QueryComponentExactType<Transform>();
}

GameObject* NewChild(GameObject* parent, const char* name, std::initializer_list<int> classIDs)
{
    GameObject* child = NewGameObject(name, classIDs);
    // Both sides need a Transform, so classIDs has to include 4.
    TransformOf(child)->SetParent(TransformOf(parent));
    return child;
}

void DestroyGameObjectHierarchy(GameObject* root)
{
    // The subtree is collected first, because the walk goes through Transforms that are destroyed
    // further down. All its game objects are then told of the destruction before the first one
    // goes.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* gameObject : subtree)
        gameObject->WillDestroyGameObject();
    // A parent outside the subtree survives and must not keep a destroyed Transform among its
    // children.
    if (Transform* transform = TransformOf(root))
        transform->RemoveFromParentChildren();
    for (GameObject* gameObject : subtree)
    {
        while (gameObject->GetComponentCount() > 0)
        {
            // Each component leaves the list before it is destroyed, so the game object does not
            // point to a dead one. Taking index 0 each time works because the rest move up.
            Vorna::Component* component = gameObject->GetComponentAtIndex(0);
            gameObject->RemoveComponentAtIndex(0);
            DestroySingleObject(component);
        }
        DestroySingleObject(gameObject);
    }
}

CreatedGameObjects::~CreatedGameObjects()
{
    // Instance IDs are kept because an object may already be gone. If root and child were both
    // added, destroying root takes the child along, and the ID of the child then finds no object
    // and is skipped.
    for (SInt32 id : m_InstanceIDs)
    {
        if (GameObject* gameObject = CastByClassID<GameObject>(InstanceIDToObject(id)))
            DestroyGameObjectHierarchy(gameObject);
    }
}

GameObject* CreatedGameObjects::Add(GameObject* gameObject)
{
    m_InstanceIDs.push_back(gameObject->GetInstanceID());
    return gameObject;
}

dynamic_array<UInt8> DamagedBytes(std::mt19937& random, const dynamic_array<UInt8>& good, int round, size_t maxRandom)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    // Odd rounds damage a copy of the good bytes, and even rounds make up random ones. The same
    // generator state and arguments give the same bytes, so a failing round can be repeated.
    if (round % 2)
    {
        bytes = good;
        // The check for empty data also prevents a remainder by zero in the index.
        for (int flips = 0; flips < 4 && !bytes.empty(); flips++)
            bytes[random() % bytes.size()] = (UInt8)random();
        // The added 1 allows the full length as well: 10 bytes are cut to anything from 0 to 10.
        bytes.resize_initialized(random() % (bytes.size() + 1));
    }
    else
    {
        size_t size = random() % (maxRandom + 1);
        // About one byte in four takes any value, and the others stay between 0 and 7, so small
        // numbers dominate.
        for (size_t i = 0; i < size; i++)
            bytes.push_back((UInt8)(random() % 4 == 0 ? random() : random() % 8));
    }
    return bytes;
}
