#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Utilities/LinkedList.h"

struct MessageIdentifier;
struct MessageData;
typedef void (*MessagePtr)(Object* receiver, int messageID, MessageData& data);
typedef bool (*CanHandleMessagePtr)(Object* receiver, int messageID, MessageData& data);

namespace Vorna
{
class GameObject;

// Arguments of Component::Deactivate and GameObject::Deactivate.
enum DeactivateOperation
{
    kNormalDeactivate = 0,
    kDeprecatedDeactivateToggleForLevelLoad = 1,
    kWillDestroySingleComponentDeactivate = 2,
    kWillDestroyGameObjectDeactivate = 3,
};

// Base of every component class; knows its game object.
class Component : public EditorExtension
{
    REGISTER_DERIVED_CLASS(Component, EditorExtension)
    DECLARE_OBJECT_SERIALIZE(Component)

public:
    Component(MemLabelId label, ObjectCreationMode mode);
    // Posts "OnDestroyedComponent" about itself to the notification manager.
    ~Component() override;

    virtual int GetSupportedMessages() { return 0; }
    virtual void SupportedMessagesChanged(int mask) {}
    virtual void OnWillDestroy() {}
    virtual void Deactivate(int operation) {}

    void AwakeAfterLoad(int awakeMode) override {}
    void CheckConsistency() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    void ClearAfterCopy() override;

    inline GameObject* GetGameObject();
    inline const GameObject* GetGameObject() const;
    SInt32 GetGameObjectInstanceID() const { return m_GameObject.GetInstanceID(); }
    // The link only; the game object's component list is not touched.
    void SetGameObjectInternal(GameObject* gameObject) { m_GameObject = gameObject; }
    bool IsActive() const;

    // To every component of this component's game object that handles it, this one included.
    void SendMessageToGameObject(const MessageIdentifier& message, MessageData& data);

private:
    mutable CachedPPtr<GameObject> m_GameObject;
};

// A named container with a layer, a tag and an active flag that owns an ordered component list.
class GameObject : public EditorExtension
{
    REGISTER_DERIVED_CLASS(GameObject, EditorExtension)
    DECLARE_OBJECT_SERIALIZE(GameObject)

public:
    // One entry of the component list: the component's class ID, recorded when the entry is made.
    struct ComponentPair
    {
        SInt32 classID;
        CachedPPtr<Component> component;

        ComponentPair() : classID(0) {}
        ComponentPair(SInt32 id, Component* c) : classID(id), component(c) {}

        static const char* GetTypeString() { return "pair"; }
        static constexpr bool MightContainPPtr() { return true; }
        template<class TransferFunction> void Transfer(TransferFunction& transfer);
    };
    typedef std::vector<ComponentPair, stl_allocator<ComponentPair> > Container;
    typedef ListNode<GameObject> ActiveNode;

    GameObject(MemLabelId label, ObjectCreationMode mode);
    ~GameObject() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    void ClearAfterCopy() override;
    void SetHideFlags(int flags) override;

    // Component list.
    int GetComponentCount() const { return (int)m_Component.size(); }
    Component* GetComponentAtIndex(int index);
    int GetComponentClassIDAtIndex(int index) const { return m_Component[index].classID; }
    int GetComponentIndex(Component* component);
    Component* QueryComponentExactType(int classID);
    Component* GetComponentExactType(int classID) { return QueryComponentExactType(classID); }
    Component* QueryComponentImplementation(int classID);
    Component* QueryComponent(int classID) { return QueryComponentImplementation(classID); }
    template<class T> T* QueryComponent() { return static_cast<T*>(QueryComponentImplementation(T::GetClassIDStatic())); }
    template<class T> T* QueryComponentExactType() { return static_cast<T*>(QueryComponentExactType(T::GetClassIDStatic())); }
    int CountDerivedComponents(int classID);
    // Requirements, conflicts and multiplicity are the caller's to check.
    void AddComponentInternal(Component* component);
    // Destroying the component is the caller's.
    void RemoveComponentAtIndex(int index);
    Container& GetComponentContainerInternal() { return m_Component; }

    // Activation.
    bool IsActive() const { return m_IsActive; }
    // The flag only: no activation, no list changes (a fresh copy before it is awake).
    void SetActiveFlagInternal(bool active) { m_IsActive = active; }
    void Activate();
    void Deactivate(int operation = kNormalDeactivate);
    void SetActiveRecursively(bool state);
    void WillDestroyGameObject();
    bool IsDestroying() const { return m_IsDestroying; }

    void SetLayer(UInt32 layer);
    UInt32 GetLayer() const { return m_Layer; }
    UInt32 GetLayerMask() const { return 1u << m_Layer; }
    void SetTag(UInt16 tag);
    UInt16 GetTag() const { return m_Tag; }

    // A game object is never static in this player.
    bool IsStatic() const { return false; }
    bool IsStaticBatchable() const { return false; }
    void SetIsStatic(bool) {}

    // Supported messages: -1 while not computed.
    int GetSupportedMessages() const { return m_SupportedMessages; }
    int UpdateSupportedMessages();
    void SetSupportedMessagesDirty();

    // Messages to the components that handle them.
    void SendMessageToComponents(const MessageIdentifier& message, MessageData& data);
    void SendMessage(const MessageIdentifier& message, intptr_t data, int parameterType);
    bool WillHandleMessage(const MessageIdentifier& message);

    // Start-up: number the messages (after the classes are initialised), then, once the
    // post-initialize callbacks have registered theirs, build the tables.
    static void InitializeMessageIdentifiers();
    static void InitializeMessageHandlers();
    static void RegisterAllMessagesHandler(int classID, MessagePtr generalCallback, CanHandleMessagePtr canHandle);

    ActiveNode& GetActiveNode() { return m_ActiveGONode; }

private:
    void RelinkActiveNode();
    // The component and active-list half of Activate and Deactivate; m_IsActive is already set.
    void ActivateComponents();
    void DeactivateComponents(int operation);

    Container m_Component;
    UInt32 m_Layer;
    UInt16 m_Tag;
    bool m_IsActive;
    bool m_IsDestroying;
    int m_SupportedMessages;
    VornaStr m_Name;
    ActiveNode m_ActiveGONode;
};

typedef List<GameObject::ActiveNode> GameObjectList;

// Active game objects with a tag other than 0, then those with tag 0; created on first use.
GameObjectList& GetActiveTaggedGameObjects();
GameObjectList& GetActiveUntaggedGameObjects();

// How the game-object layer reaches a game object's children; the transform hierarchy fills it.
struct GameObjectHierarchyHooks
{
    int (*GetChildCount)(GameObject& gameObject);
    GameObject* (*GetChild)(GameObject& gameObject, int index);
};
// Null: game objects have no children.
void SetGameObjectHierarchyHooks(const GameObjectHierarchyHooks* hooks);

// How a component posts a notification about itself; the notification manager fills it.
typedef void PostNotificationFunction(const MessageIdentifier& message, Object* sender);
void SetPostNotificationFunction(PostNotificationFunction* function);

inline GameObject* Component::GetGameObject() { return m_GameObject.Resolve(); }
inline const GameObject* Component::GetGameObject() const { return m_GameObject.Resolve(); }

int RegisterClass_GameObject();
int RegisterClass_Component();
} // namespace Vorna

using Vorna::RegisterClass_Component;
using Vorna::RegisterClass_GameObject;
