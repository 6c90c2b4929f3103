/*
 * Implements game objects and the components attached to them. A game object lists its components
 * as pairs of class ID and reference, and each component refers back to its owner; adding,
 * removing, destruction and CheckConsistency keep the two sides in step. Activation sets the flag,
 * awakes the components and links the object into the tagged or the untagged active list. Messages
 * go through the list by class ID, using the handler table that InitializeMessageHandlers builds
 * from the registrations. A cached mask joins the messages the components support and has to be
 * refreshed when the list changes.
 */
#include "Runtime/BaseClasses/GameObject.h"

#include <string.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace Vorna
{
namespace
{

// Either both hooks are set or neither is. Without them every game object counts as childless, so
// a subtree is just its root.
GameObjectHierarchyHooks s_HierarchyHooks = { NULL, NULL };
// Optional: while it is NULL, destroyed components are not announced.
PostNotificationFunction* s_PostNotification = NULL;

void ReportUnsendable(const MessageIdentifier& message)
{
    ErrorString(Format("The message %s can not be sent: the message handlers are not initialized", message.messageName));
}

// The subtree below and including root, each game object after all of its children (depth first).
void CollectHierarchyChildrenFirst(GameObject& root, std::vector<SInt32>& out)
{
    // One level of the walk: a game object and the index of its next child to visit. The explicit
    // stack keeps deep hierarchies from using up the call stack.
    struct Pending
    {
        GameObject* gameObject;
        int nextChild;
    };
    std::vector<Pending> stack;
    stack.push_back(Pending{ &root, 0 });
    while (!stack.empty())
    {
        Pending& top = stack.back();
        int childCount = s_HierarchyHooks.GetChildCount ? s_HierarchyHooks.GetChildCount(*top.gameObject) : 0;
        if (top.nextChild < childCount)
        {
            // The index moves on before the push, because push_back may move the stack's storage
            // and leave top dangling; the loop then starts over without touching it.
            GameObject* child = s_HierarchyHooks.GetChild(*top.gameObject, top.nextChild++);
            if (child != NULL)
                stack.push_back(Pending{ child, 0 });
            continue;
        }
        // Reached once no child is left. A root R with children A and B, where A has a child C,
        // gives C, A, B, R.
        out.push_back(top.gameObject->GetInstanceID());
        stack.pop_back();
    }
}

// A component in memory is resolved, as Resolve would, with the one look-up that finds it;
// false (nothing loaded, the reference unchanged) when it is not in memory or not an ID.
bool ResolveIfInMemory(CachedPPtr<Component>& reference)
{
    // The low bit tells the two forms of the word apart: set, it carries an instance ID; clear, it
    // is a pointer, which needs no look-up.
    if ((reference.GetRawWord() & 1) == 0)
        return false;
    Object* found = InstanceIDToObject(reference.GetInstanceID());
    if (found == NULL)
        return false;
    // An object that is no Component turns the reference into NULL, yet the result is true.
    // CheckConsistency then keeps the entry in its first loop and drops it in the later one, where
    // it resolves to NULL.
    reference = found->DerivesFromClassID(Component::GetClassIDStatic()) ? static_cast<Component*>(found) : NULL;
    return true;
}
} // namespace

GameObjectList& GetActiveTaggedGameObjects()
{
    // Allocated and not deleted, so the list is still there for game objects that unlink
    // themselves while statics are torn down. The untagged list below works the same way.
    static GameObjectList* s_List = new GameObjectList;
    return *s_List;
}

GameObjectList& GetActiveUntaggedGameObjects()
{
    static GameObjectList* s_List = new GameObjectList;
    return *s_List;
}

void SetGameObjectHierarchyHooks(const GameObjectHierarchyHooks* hooks)
{
    // A half-filled struct counts as none, because the subtree walk tests GetChildCount alone
    // before it calls GetChild. The struct is copied, so the caller need not keep it.
    if (hooks != NULL && hooks->GetChildCount != NULL && hooks->GetChild != NULL)
        s_HierarchyHooks = *hooks;
    else
        s_HierarchyHooks = GameObjectHierarchyHooks{ NULL, NULL };
}

void SetPostNotificationFunction(PostNotificationFunction* function)
{
    s_PostNotification = function;
}

// Component

namespace
{
// Drops the entries of a component being deleted, without calling the other components.
void ForgetDeletedComponent(GameObject& gameObject, Component& component)
{
    GameObject::Container& entries = gameObject.GetComponentContainerInternal();
    const uintptr_t pointer = reinterpret_cast<uintptr_t>(&component);
    const SInt32 instanceID = component.GetInstanceID();
    // Runs backwards, so that erasing an entry moves only entries already looked at, and a
    // component listed twice loses both. An empty list ends at the first test.
    for (size_t i = entries.size(); i-- > 0;)
    {
        // Raw words are compared so that nothing is resolved while the component is being
        // destroyed. An entry may hold its address or, with the low bit set, its instance ID.
        const uintptr_t word = entries[i].component.GetRawWord();
        if (word == pointer || ((word & 1) && entries[i].component.GetInstanceID() == instanceID))
            entries.erase(entries.begin() + i);
    }
}
} // namespace

Component::Component(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode)
{
}

Component::~Component()
{
    // Whatever the order objects are deleted in, no game object keeps listing one that is gone.
    const uintptr_t word = m_GameObject.GetRawWord();
    // Valid as a pointer only if the low bit is clear; otherwise the next lines replace it with a
    // look-up by instance ID before it is used.
    GameObject* gameObject = reinterpret_cast<GameObject*>(word);
    if (word & 1)
        gameObject = CastByClassID<GameObject>(InstanceIDToObject(m_GameObject.GetInstanceID()));
    if (gameObject != NULL)
        ForgetDeletedComponent(*gameObject, *this);
    // Comes after the entry is gone from the list. The derived parts are already destroyed here,
    // so virtual calls reach only Component's versions.
    if (s_PostNotification != NULL)
        s_PostNotification(kDestroyedComponent, this);
}

// A component has no name of its own. The class name stands in when there is no game object, which
// is why Report compares the two.
const char* Component::GetName() const
{
    const GameObject* gameObject = GetGameObject();
    if (gameObject != NULL)
        return gameObject->GetName();
    return GetClassName().c_str();
}

// Renames the game object, and with it what all its components answer; without a game object the
// call does nothing.
void Component::SetName(const char* name)
{
    GameObject* gameObject = GetGameObject();
    if (gameObject != NULL)
        gameObject->SetName(name);
}

void Component::ClearAfterCopy()
{
    Super::ClearAfterCopy();
    // The copied reference names the original's owner, whose list does not hold the copy.
    // AddComponentInternal sets it when the copy is attached.
    m_GameObject = NULL;
}

bool Component::IsActive() const
{
    // A game object stored in an asset (a prefab) keeps its active flag for its instances but is
    // never in the scene: its components do not run.
    const GameObject* gameObject = GetGameObject();
    return gameObject != NULL && gameObject->IsActive() && !gameObject->IsPersistent();
}

// Handles what the game object's own check cannot see: a component that names an owner whose list
// lacks it. It relies on that list being settled already.
void Component::CheckConsistency()
{
    Super::CheckConsistency();
    GameObject* gameObject = GetGameObject();
    if (gameObject == NULL)
        return;
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
    {
        if (gameObject->GetComponentAtIndex(i) == this)
            return;
    }
    // A game object has one Transform: a second one is dropped from it instead.
    if (GetClassID() == ClassID(Transform) && gameObject->QueryComponentExactType(ClassID(Transform)) != NULL)
    {
        // The Transform found is another one, since the loop above has ruled out this component.
        // Its reference is cleared, so it ends up without an owner and is not listed twice.
        ReportInconsistency(*this, "CheckConsistency: GameObject already has a Transform. Removing the component from it.", __FILE__, __LINE__, gameObject->GetInstanceID());
        SetGameObjectInternal(NULL);
        return;
    }
    ReportInconsistency(*this, Format("CheckConsistency: GameObject does not reference component %s. Fixing.", GetClassName().c_str()),
                        __FILE__, __LINE__, gameObject->GetInstanceID());
    // Besides listing the component, this gives it the hide flags and awakes it.
    gameObject->AddComponentInternal(this);
}

void Component::SendMessageToGameObject(const MessageIdentifier& message, MessageData& data)
{
    GameObject* gameObject = GetGameObject();
    if (gameObject != NULL)
        gameObject->SendMessageToComponents(message, data);
}

template<class TransferFunction>
void Component::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // A clone must not refer to the original's game object, so the field is left out when cloning.
    if (!transfer.IsCloningObject())
        transfer.Transfer(m_GameObject, "m_GameObject", kHideInEditorMask | kStrongPPtrMask | kIgnoreWithInspectorUndoMask);
}

// GameObject

template<class TransferFunction>
void GameObject::ComponentPair::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(classID, "first", "SInt32");
    transfer.Transfer(component, "second");
}

GameObject::GameObject(MemLabelId label, ObjectCreationMode mode)
    : EditorExtension(label, mode),
      m_Component(stl_allocator<ComponentPair>(kMemBaseObject)),
      m_Layer(0),
      m_Tag(0),
      m_IsActive(false),
      m_IsDestroying(false),
      m_SupportedMessages(0),
      m_Name(stl_allocator<char>(kMemSTL)),
      m_ActiveGONode(this)
{
}

// The counterpart of Component's destructor: whichever side dies first removes the other's
// reference to it.
GameObject::~GameObject()
{
    // Components still listed outlive it: they are told, so none keeps a pointer to it.
    for (ComponentPair& pair : m_Component)
    {
        // Read as in Component's destructor: a pointer, or an instance ID that is looked up.
        const uintptr_t word = pair.component.GetRawWord();
        Component* component = reinterpret_cast<Component*>(word);
        if (word & 1)
            component = CastByClassID<Component>(InstanceIDToObject(pair.component.GetInstanceID()));
        // A wrongly listed component may belong to another game object; that reference must stay.
        if (component != NULL && component->GetGameObjectInstanceID() == GetInstanceID())
            component->SetGameObjectInternal(NULL);
    }
    // The node is a member, so an active list still holding it would point into freed memory.
    m_ActiveGONode.remove_from_list();
}

void GameObject::Reset()
{
    Super::Reset();
    m_Layer = GetDefaultLayer();
    m_Tag = 0;
}

void GameObject::SetName(const char* name)
{
    m_Name.assign(name != NULL ? name : "");
}

void GameObject::ClearAfterCopy()
{
    Super::ClearAfterCopy();
    // The copied entries refer to the original's components. The copy starts with none until its
    // own are added.
    m_Component.clear();
}

// Components carry the same flags as their game object; AddComponentInternal passes them on to
// those added later.
void GameObject::SetHideFlags(int flags)
{
    Super::SetHideFlags(flags);
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            component->SetHideFlags(flags);
    }
}

Component* GameObject::GetComponentAtIndex(int index)
{
    // The cast covers negative indices too: -1 becomes 4294967295 and fails the same comparison.
    if ((unsigned)index >= m_Component.size())
        return NULL;
    return m_Component[index].component.Resolve();
}

// Gives the first matching position, or -1 if the component is not listed. NULL matches the first
// entry that resolves to NULL.
int GameObject::GetComponentIndex(Component* component)
{
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        if (m_Component[i].component.Resolve() == component)
            return (int)i;
    }
    return -1;
}

Component* GameObject::QueryComponentExactType(int classID)
{
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        // The stored class ID decides, so other components need not be resolved. The first match
        // ends the search even if it resolves to NULL.
        if (m_Component[i].classID == classID)
            return m_Component[i].component.Resolve();
    }
    return NULL;
}

Component* GameObject::QueryComponentImplementation(int classID)
{
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        // Matches by derivation, so a query for a base class returns the first listed component
        // derived from it; list order decides between several.
        if (Object::IsDerivedFromClassID(m_Component[i].classID, classID))
            return m_Component[i].component.Resolve();
    }
    return NULL;
}

int GameObject::CountDerivedComponents(int classID)
{
    int count = 0;
    for (size_t i = 0; i < m_Component.size(); i++)
        count += Object::IsDerivedFromClassID(m_Component[i].classID, classID);
    return count;
}

// Does not look for an existing entry, so callers must know that the component is not listed yet,
// as Component::CheckConsistency does after its loop.
void GameObject::AddComponentInternal(Component* component)
{
    if (component == NULL)
        return;
    m_Component.push_back(ComponentPair(component->GetClassID(), component));
    component->SetHideFlags(GetHideFlags());
    // Both sides are linked before the awake call, so the component can reach its owner and
    // siblings from there.
    component->SetGameObjectInternal(this);
    component->AwakeAfterLoad(m_IsActive ? kActivateAwakeFromLoad : kDefaultAwakeFromLoad);
    // Sent after the awake call, so receivers meet a component that is ready. The new component is
    // listed already and may receive the message too.
    SendMessage(kDidAddComponent, reinterpret_cast<intptr_t>(component), Component::GetClassIDStatic());
    SetSupportedMessagesDirty();
}

void GameObject::RemoveComponentAtIndex(int index)
{
    if ((unsigned)index >= m_Component.size())
        return;
    // Resolved before the erase, which takes the reference away. The component is only detached;
    // it is neither deactivated nor deleted here.
    Component* component = m_Component[index].component.Resolve();
    m_Component.erase(m_Component.begin() + index);
    if (component != NULL)
        component->SetGameObjectInternal(NULL);
    SetSupportedMessagesDirty();
}

void GameObject::RelinkActiveNode()
{
    // Unlinking first makes the call repeatable and keeps the node in one list at most. Inactive
    // and persistent game objects end up in none.
    m_ActiveGONode.remove_from_list();
    if (!m_IsActive || IsPersistent())
        return;
    if (m_Tag != 0)
        GetActiveTaggedGameObjects().push_back(m_ActiveGONode);
    else
        GetActiveUntaggedGameObjects().push_back(m_ActiveGONode);
}

void GameObject::Activate()
{
    if (m_IsActive)
        return;
    if (IsPersistent())
    {
        LogMessageString(Format("GameObjects stored in assets can not be made active! (%s)", GetName()), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    // Set before the components awake, because Component::IsActive reads this flag and must
    // already answer true in their awake calls.
    m_IsActive = true;
    ActivateComponents();
}

void GameObject::ActivateComponents()
{
    // Awake may add components: the list is read afresh at every step.
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component == NULL)
            continue;
        // Set again before the awake call, which may ask for the owner.
        component->SetGameObjectInternal(this);
        component->AwakeAfterLoad(kActivateAwakeFromLoad);
    }
    // Done last and with the flag read again: if an awake call deactivated the game object, it
    // stays out of the active lists.
    RelinkActiveNode();
}

void GameObject::Deactivate(int operation)
{
    if (!m_IsActive)
        return;
    // Lowered first, so that components already see an inactive game object in their Deactivate.
    // It also makes a nested call return at once.
    m_IsActive = false;
    DeactivateComponents(operation);
}

// Leaves m_IsActive alone: both callers have set it before.
void GameObject::DeactivateComponents(int operation)
{
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            component->Deactivate(operation);
    }
    m_ActiveGONode.remove_from_list();
}

void GameObject::SetActiveRecursively(bool state)
{
    // Instance IDs, not pointers: a component's awake may destroy objects of the subtree.
    std::vector<SInt32> subtree;
    CollectHierarchyChildrenFirst(*this, subtree);

    // All flags change before any component is called, so the first awake call already finds the
    // whole subtree in its new state.
    for (size_t i = 0; i < subtree.size(); i++)
    {
        GameObject* gameObject = CastByClassID<GameObject>(InstanceIDToObject(subtree[i]));
        if (gameObject != NULL)
            gameObject->m_IsActive = state;
    }

    // Activate and Deactivate would be of no use here: the flag already has the new value and they
    // would return at once. Hence the component functions are called directly.
    for (size_t i = 0; i < subtree.size(); i++)
    {
        GameObject* gameObject = CastByClassID<GameObject>(InstanceIDToObject(subtree[i]));
        if (gameObject == NULL)
            continue;
        if (state)
            gameObject->ActivateComponents();
        else
            gameObject->DeactivateComponents(kNormalDeactivate);
    }
}

void GameObject::WillDestroyGameObject()
{
    // Set first, so that SetSupportedMessagesDirty no longer rebuilds the mask or calls components
    // while they are taken down.
    m_IsDestroying = true;
    Deactivate(kWillDestroyGameObjectDeactivate);
    // Runs for inactive game objects too, for which Deactivate above does nothing. On an active
    // one, each component has been deactivated before the first OnWillDestroy.
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            component->OnWillDestroy();
    }
}

void GameObject::SetLayer(UInt32 layer)
{
    // Layers are used as bits of a 32-bit mask, so 31 is the last. A refused value leaves the old
    // layer in place and sends no message.
    if (layer >= 32)
    {
        LogMessage("A game object can only be in one layer. The layer needs to be in the range [0...31]", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    m_Layer = layer;
    SendMessage(kLayersChanged, 0, kMessageParameterNone);
}

void GameObject::SetTag(UInt16 tag)
{
    m_Tag = tag;
    // Relinked before the message, so receivers find the game object in the right list. Going from
    // tag 0 to 5 moves it from the untagged to the tagged one.
    RelinkActiveNode();
    SendMessage(kLayersChanged, 0, kMessageParameterNone);
}

// Joins the masks of all components: 0x1 and 0x6 give 0x7. No components give 0.
int GameObject::UpdateSupportedMessages()
{
    int mask = 0;
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            mask |= component->GetSupportedMessages();
    }
    m_SupportedMessages = mask;
    return mask;
}

void GameObject::SetSupportedMessagesDirty()
{
    int oldMask = m_SupportedMessages;
    // All bits set stands for not computed. It stays that way when the game object is inactive or
    // being destroyed, as the next line then returns.
    m_SupportedMessages = -1;
    if (m_IsDestroying || !m_IsActive)
        return;
    int newMask = UpdateSupportedMessages();
    // Components are told only of a real change. With an old mask of 3, adding a component that
    // supports 4 gives 7 and tells them; one that supports 1 gives 3 again and does not.
    if (newMask == oldMask)
        return;
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            component->SupportedMessagesChanged(newMask);
    }
}

void GameObject::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Neither the mask nor the list membership is serialized, so both are derived from the loaded
    // components, flag and tag.
    SetSupportedMessagesDirty();
    RelinkActiveNode();
}

// Repairs the component list in stages: drop entries that cannot be found, resolve the rest, check
// each against its class, the earlier entries and its owner, and finally make sure there is a
// Transform. After an erase the index stays, because the next entry has moved into its place.
void GameObject::CheckConsistency()
{
    Super::CheckConsistency();
    const SInt32 context = GetInstanceID();

    for (size_t i = 0; i < m_Component.size();)
    {
        // Availability is asked only for entries the look-up in memory did not settle.
        if (!ResolveIfInMemory(m_Component[i].component) && !IsObjectAvailable(m_Component[i].component.GetInstanceID()))
        {
            const std::string& className = Object::ClassIDToString(m_Component[i].classID);
            // A class ID without a known name gives an empty string; the message then shows the
            // number alone.
            const std::string component = className.empty() ? Format("(class ID %d)", m_Component[i].classID)
                                                            : Format("%s (class ID %d)", className.c_str(), m_Component[i].classID);
            ReportInconsistency(*this, Format("Component %s could not be loaded when loading game object. Cleaning up!", component.c_str()), __FILE__,
                                __LINE__, context);
            m_Component.erase(m_Component.begin() + i);
        }
        else
            i++;
    }

    // Resolves all remaining entries before the first is judged, so the loop below does not bring
    // in components between its repairs.
    for (size_t i = 0; i < m_Component.size(); i++)
        m_Component[i].component.Resolve();

    // Turns true only for a Transform that has passed every check, its owner included, so a
    // rejected one does not prevent the replacement below.
    bool hasTransform = false;
    for (size_t i = 0; i < m_Component.size();)
    {
        const SInt32 listedClassID = m_Component[i].classID;
        Component* component = m_Component[i].component.Resolve();
        if (component == NULL)
        {
            ReportInconsistency(*this, "Failed to load component (" + Object::ClassIDToString(listedClassID) + ")! Removing it!", __FILE__, __LINE__, context);
            m_Component.erase(m_Component.begin() + i);
            continue;
        }
        // The list's class IDs pick the casts of the component queries: an entry must match its object.
        const char* dropReason = NULL;
        if (component->GetClassID() != listedClassID)
            dropReason = "is listed as a";
        else if (listedClassID == ClassID(Transform) && hasTransform)
            dropReason = "is a second";
        else
        {
            for (size_t j = 0; j < i && dropReason == NULL; j++)
            {
                // Both entries are resolved by now, so equal words mean the same component. Only
                // earlier entries are compared: the first listing stays and later ones go.
                if (m_Component[j].component.GetRawWord() == m_Component[i].component.GetRawWord())
                    dropReason = "is listed twice as a";
            }
        }
        if (dropReason != NULL)
        {
            ReportInconsistency(*this, Format("Component (%s) %s %s! Removing it!", component->GetClassName().c_str(), dropReason, Object::ClassIDToString(listedClassID).c_str()),
                                __FILE__, __LINE__, context);
            // Erased before the test below, so GetComponentIndex sees just the remaining entries.
            // For a component listed at 0 and 2, dropping 2 still finds it at 0 and its owner
            // reference stays.
            m_Component.erase(m_Component.begin() + i);
            // Unless it is listed here again, it now belongs to no game object.
            if (component->GetGameObject() == this && GetComponentIndex(component) < 0)
                component->SetGameObjectInternal(NULL);
            continue;
        }
        GameObject* owner = component->GetGameObject();
        if (owner == NULL)
        {
            // The index does not move, so the entry is judged again. This time the owner is this
            // game object, and a Transform gets counted.
            component->SetGameObjectInternal(this);
            ReportInconsistency(*this, "Component (" + component->GetClassName() + ") has a broken GameObject reference. Fixing!", __FILE__, __LINE__, context);
            continue;
        }
        if (owner == this)
        {
            hasTransform |= listedClassID == ClassID(Transform);
            i++;
            continue;
        }
        // The component names another game object as its owner. Only the listing here is removed;
        // that reference is left as it is.
        ReportInconsistency(*this, "Failed to load component (" + component->GetClassName() + ")! Removing it!", __FILE__, __LINE__, context);
        component->SetHideFlags(13);
        m_Component.erase(m_Component.begin() + i);
    }

    if (!hasTransform)
    {
        ReportInconsistency(*this, "Transform component could not be found on game object. Adding one!", __FILE__, __LINE__, context);
        Component* transform = CastByClassID<Component>(Object::CreateObjectByClassID(ClassID(Transform), 0, kMemBaseObject, CreateAndRegister));
        if (transform != NULL)
        {
            // Reset gives the new Transform its default values before AddComponentInternal awakes
            // it.
            transform->Reset();
            AddComponentInternal(transform);
        }
    }

    // The entries above were erased directly, not through RemoveComponentAtIndex, so the mask has
    // to be refreshed here.
    SetSupportedMessagesDirty();
}

void GameObject::SendMessageToComponents(const MessageIdentifier& message, MessageData& data)
{
    MessageHandler& handler = GetMessageHandler();
    if (!handler.CanSend(message.messageID))
    {
        ReportUnsendable(message);
        return;
    }
    // A receiver may add or remove components: the list is read afresh at every step.
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        int classID = m_Component[i].classID;
        // Tested with the listed class ID, so components whose class has no handler for the
        // message are not even resolved.
        if (!handler.HasMessage(message.messageID, classID))
            continue;
        Component* component = m_Component[i].component.Resolve();
        if (component != NULL)
            handler.HandleMessage(component, classID, message.messageID, data);
    }
}

void GameObject::SendMessage(const MessageIdentifier& message, intptr_t data, int parameterType)
{
    // The data lives only for this call: what a handler writes into it is lost. A sender that
    // needs an answer calls SendMessageToComponents with its own data.
    MessageData messageData(data, parameterType);
    SendMessageToComponents(message, messageData);
}

bool GameObject::WillHandleMessage(const MessageIdentifier& message)
{
    MessageHandler& handler = GetMessageHandler();
    for (size_t i = 0; i < m_Component.size(); i++)
    {
        int classID = m_Component[i].classID;
        if (!handler.HasMessage(message.messageID, classID))
            continue;
        Component* component = m_Component[i].component.Resolve();
        // A handler for the class is not enough: the component is asked as well and may decline.
        // One that accepts ends the search.
        if (component != NULL && handler.WillHandleMessage(component, classID, message))
            return true;
    }
    return false;
}

void GameObject::InitializeMessageIdentifiers()
{
    GetMessageHandler().Initialize();
}

void GameObject::RegisterAllMessagesHandler(int classID, MessagePtr generalCallback, CanHandleMessagePtr canHandle)
{
    if (classID < 0)
    {
        ErrorString(Format("ClassID: %d is not a valid class ID", classID));
        return;
    }
    // Registrations have to come before InitializeMessageHandlers, which reads these forwarders
    // and then frees them.
    MessageForwarder& forwarder = GetRegisteredMessageForwarder(classID);
    forwarder.generalCallback = generalCallback;
    forwarder.canHandleCallback = canHandle;
}

// Turns the registrations into the final handler table: sizes the forwarders by class ID, lets
// each class take over the callbacks of its bases, and hands the result to the message handler.
void GameObject::InitializeMessageHandlers()
{
    std::vector<SInt32> concrete;
    Object::FindAllDerivedClasses(Object::GetClassIDStatic(), concrete, true);
    int highest = 0;
    for (size_t i = 0; i < concrete.size(); i++)
        highest = concrete[i] > highest ? concrete[i] : highest;

    MessageForwarders& forwarders = GetRegisteredMessageForwarders();
    // Never shrunk: a registration beyond the highest concrete class keeps its slot.
    if (forwarders.size() < (size_t)highest + 1)
        forwarders.resize((size_t)highest + 1);

    for (size_t classID = 0; classID < forwarders.size(); classID++)
    {
        // Class IDs have gaps; a slot without a registered class has nothing to inherit.
        if (Object::ClassIDToRTTI((int)classID) == NULL)
            continue;
        // Visits every base, not just the direct one: slots are handled in ID order, so a base
        // with a higher ID has not collected its own inherited callbacks yet.
        for (int base = Object::GetSuperClassID((int)classID); base != 0; base = Object::GetSuperClassID(base))
        {
            // The table is sized by concrete classes, so an abstract base may have an ID beyond
            // its end.
            if ((size_t)base < forwarders.size())
                forwarders[classID].AddBaseCallbacks(forwarders[base]);
        }
    }

    // Has to run before the next line, which frees the forwarders it reads.
    GetMessageHandler().ResolveCallbacks(forwarders);
    FreeRegisteredMessageForwarders();
}

template<class TransferFunction>
void GameObject::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    // Left out when cloning, as in Component::Transfer: the clone must not list the original's
    // components.
    if (!transfer.IsCloningObject())
        transfer.Transfer(m_Component, "m_Component", kHideInEditorMask | kStrongPPtrMask | kIgnoreWithInspectorUndoMask);
    transfer.TransferWithTypeString(m_Layer, "m_Layer", "UInt32");
    transfer.Transfer(m_Name, "m_Name");
    transfer.Transfer(m_Tag, "m_Tag");
    transfer.TransferWithTypeString(m_IsActive, "m_IsActive", "UInt8");
}

IMPLEMENT_CLASS(Component)
IMPLEMENT_OBJECT_SERIALIZE(Component)
IMPLEMENT_CLASS(GameObject)
IMPLEMENT_OBJECT_SERIALIZE(GameObject)
} // namespace Vorna
