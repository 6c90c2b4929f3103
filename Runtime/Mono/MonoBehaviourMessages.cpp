/*
 * Delivers messages to script methods in two ways. Engine messages arrive by numeric ID: the ID is
 * looked up in the behaviour's method table and the raw data is turned into a managed argument.
 * Script messages arrive by method name and go to the behaviours on one game object, on its
 * parents or on its whole hierarchy. The last two first gather instance IDs and then send, so a
 * receiver that destroys or moves objects can't upset the walk.
 */
#include "Runtime/Mono/Private/MonoBehaviourMessages.h"

#include "Runtime/Mono/MonoBehaviour.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptFields.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
Vorna::GameObject* LiveGameObject(SInt32 instanceID)
{
    return CastByClassID<Vorna::GameObject>(InstanceIDToObject(instanceID));
}

Transform* TransformOf(Vorna::GameObject& gameObject)
{
    return gameObject.QueryComponent<Transform>();
}

// The game objects below root, depth first in child order, root first.
void CollectHierarchy(Vorna::GameObject& root, std::vector<SInt32>& out)
{
    out.push_back(root.GetInstanceID());
    Transform* transform = TransformOf(root);
    if (transform == NULL)
        return;
    for (int i = 0; i < transform->GetChildrenCount(); i++)
    {
        Transform* child = transform->GetChild(i);
        Vorna::GameObject* childObject = child != NULL ? child->GetGameObject() : NULL;
        if (childObject != NULL)
            CollectHierarchy(*childObject, out);
    }
}

// Keeps going after a receiver is found, so everyone on the list gets the message, and the result
// is true if at least one method was called. IDs are resolved just before each send, which skips
// objects destroyed by earlier receivers.
bool SendMessageToEach(const std::vector<SInt32>& gameObjects, const char* name, MonoObject* argument)
{
    bool received = false;
    for (size_t i = 0; i < gameObjects.size(); i++)
    {
        Vorna::GameObject* gameObject = LiveGameObject(gameObjects[i]);
        if (gameObject != NULL && SendMessageToBehaviours(*gameObject, name, argument))
            received = true;
    }
    return received;
}
} // namespace

MonoBehaviourMessages::MonoBehaviourMessages(MonoBehaviour& behaviour) : m_Behaviour(behaviour)
{
}

// Builds a bit mask from the methods the script has. For example, a script with an enter and a
// stay collision method gives 2 | 1 = 3, and adding an exit method leaves it at 3, since enter and
// exit share a bit.
int MonoBehaviourMessages::GetSupportedMessages()
{
    if (m_Behaviour.GetInstance() == NULL)
        return 0;
    int mask = 0;
    if (m_Behaviour.GetMethod(MonoScript::kMessageMethods + kEnterCollision.messageID) != NULL ||
        m_Behaviour.GetMethod(MonoScript::kMessageMethods + kExitCollision.messageID) != NULL)
        mask |= 2;
    if (m_Behaviour.GetMethod(MonoScript::kMessageMethods + kStayCollision.messageID) != NULL)
        mask |= 1;
    if (m_Behaviour.GetMethod(MonoScript::kMessageMethods + kWillRenderObject.messageID) != NULL)
        mask |= 16;
    return mask;
}

bool MonoBehaviourMessages::CanHandleNotifyMessage(int messageID)
{
    // Negative IDs must be refused first, because added to kMessageMethods they would select a
    // slot that belongs to another method.
    return m_Behaviour.GetInstance() != NULL && messageID >= 0 && m_Behaviour.GetMethod(MonoScript::kMessageMethods + messageID) != NULL;
}

void MonoBehaviourMessages::HandleNotifyMessage(int messageID, int parameterType, intptr_t data)
{
    if (!CanHandleNotifyMessage(messageID))
        return;
    MonoMethod* method = m_Behaviour.GetMethod(MonoScript::kMessageMethods + messageID);
    if (!m_Behaviour.GetEnabled() && (GetMessageHandler().MessageIDToMessageIdentifier(messageID).options & MessageIdentifier::kDontSendToDisabled))
        return;

    MessageData message(data, parameterType);
    // The converted values are declared outside the switch because argument may point at one of
    // them until InvokeMessageMethod has run.
    int32_t intValue = message.GetInt();
    MonoBoolean boolValue = message.GetBool() ? 1 : 0;
    float floatValue = message.GetFloat();
    void* argument = NULL;
    switch (parameterType)
    {
    case kMessageParameterNone:
        break;
    case kMessageParameterInt:
        argument = &intValue;
        break;
    case kMessageParameterBool:
        argument = &boolValue;
        break;
    case kMessageParameterFloat:
        argument = &floatValue;
        break;
    case kMessageParameterCollision:
        argument = GetMonoBehaviourHooks().collisionToScriptingObject != NULL ? GetMonoBehaviourHooks().collisionToScriptingObject(message.GetPointer()) : NULL;
        break;
    case kMessageParameterControllerHit:
    {
        // The pointer already is a managed object and goes through without conversion. Its class
        // is checked against the method's first parameter, with interfaces counted as a match; a
        // null object or a method without parameters skips the check.
        MonoObject* object = reinterpret_cast<MonoObject*>(message.GetPointer());
        MonoType* parameter = GetMonoMethodParameterCount(method) > 0 ? GetMonoMethodParameterType(method, 0) : NULL;
        if (object != NULL && parameter != NULL)
        {
            MonoClass* objectClass = mono_object_get_class(object);
            MonoClass* parameterClass = mono_class_from_mono_type(parameter);
            if (!mono_class_is_subclass_of(objectClass, parameterClass, true))
            {
                LogMessageString(Format("%s couldn't be called because the expected parameter %s doesn't match %s.", mono_method_get_name(method),
                                        mono_class_get_name(objectClass), mono_class_get_name(parameterClass)),
                                 0, __FILE__, __LINE__, kError, m_Behaviour.GetInstanceID());
                return;
            }
        }
        argument = object;
        break;
    }
    default:
        argument = ObjectToScriptingObject(message.GetObject());
        break;
    }
    m_Behaviour.InvokeMessageMethod(method, argument);
}

// Calls the named method on each behaviour of an active game object that has it, and returns
// whether there was one. Unlike HandleNotifyMessage, it doesn't look at the enabled flag.
bool SendMessageToBehaviours(Vorna::GameObject& gameObject, const char* name, MonoObject* argument)
{
    if (!gameObject.IsActive())
        return false;
    SInt32 gameObjectID = gameObject.GetInstanceID();
    bool called = false;
    // A receiver may change the component list or destroy the game object.
    for (int i = 0; LiveGameObject(gameObjectID) == &gameObject && i < gameObject.GetComponentCount(); i++)
    {
        if (gameObject.GetComponentClassIDAtIndex(i) != MonoBehaviour::GetClassIDStatic())
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        if (behaviour == NULL || behaviour->GetInstance() == NULL)
            continue;
        MonoMethod* method = behaviour->FindMethod(name);
        if (method == NULL)
            continue;
        behaviour->CallMethodOrCoroutine(method, argument);
        called = true;
    }
    return called;
}

bool SendMessageUpwards(Vorna::GameObject& gameObject, const char* name, MonoObject* argument)
{
    std::vector<SInt32> chain;
    // Runs from the object itself to the top: for C below B below A the order is C, B, A. Inactive
    // objects are listed too and are passed over only when sending.
    for (Transform* transform = TransformOf(gameObject); transform != NULL; transform = transform->GetParent())
    {
        Vorna::GameObject* owner = transform->GetGameObject();
        if (owner != NULL)
            chain.push_back(owner->GetInstanceID());
    }
    // An object without a Transform still receives the message itself.
    if (chain.empty())
        chain.push_back(gameObject.GetInstanceID());
    return SendMessageToEach(chain, name, argument);
}

bool BroadcastMessageToBehaviours(Vorna::GameObject& gameObject, const char* name, MonoObject* argument)
{
    std::vector<SInt32> hierarchy;
    // For A with children B and C, and D below B, the order is A, B, D, C.
    CollectHierarchy(gameObject, hierarchy);
    return SendMessageToEach(hierarchy, name, argument);
}
