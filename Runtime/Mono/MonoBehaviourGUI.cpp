/*
 * Runs a behaviour's OnGUI method for one input event and reports whether the script used that
 * event up. DoGUI calls CallStart first, then copies the event into a managed object and puts
 * managed begin and end calls around the script call. GetGUIState supplies the managed ID list,
 * which is kept on the behaviour through a GC handle and so carries over from one event to the
 * next.
 */
#include "Runtime/Mono/Private/MonoBehaviourGUI.h"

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
const int kUsedEventType = 12;
} // namespace

MonoBehaviourGUI::MonoBehaviourGUI(MonoBehaviour& behaviour) : m_Behaviour(behaviour)
{
}

// Returns the cached ID list while its m_Ptr is non-null, otherwise builds one whose m_Ptr is this
// behaviour's GUIState. Without the class, the field or the new object the result is null, which
// DoGUI passes on as it is.
MonoObject* MonoBehaviourGUI::GetGUIState()
{
    if (m_Behaviour.m_GUIState == NULL)
    {
        m_Behaviour.m_GUIState = new MonoBehaviour::GUIState();
        m_Behaviour.m_GUIState->controlIDs = GetMonoBehaviourHooks().createGUIIDList != NULL ? GetMonoBehaviourHooks().createGUIIDList() : NULL;
        m_Behaviour.m_GUIState->idListHandle = 0;
    }
    MonoClass* idListClass = GetCommonClass(CommonScriptingClasses::kIDList);
    MonoClassField* pointer = idListClass != NULL ? mono_class_get_field_from_name(idListClass, "m_Ptr") : NULL;
    if (m_Behaviour.m_GUIState->idListHandle != 0)
    {
        MonoObject* target = mono_gchandle_get_target(m_Behaviour.m_GUIState->idListHandle);
        void* native = NULL;
        if (target != NULL && pointer != NULL)
            mono_field_get_value(target, pointer, &native);
        if (target != NULL && native != NULL)
            return target;
        mono_gchandle_free(m_Behaviour.m_GUIState->idListHandle);
        m_Behaviour.m_GUIState->idListHandle = 0;
        if (InstanceIDToObject(m_Behaviour.GetInstanceID()) != &m_Behaviour)
            ErrorString("dynamic_instanceID_cast<MonoBehaviour*> (GetInstanceID()) != this");
        ErrorString(Format("GUI ID List is invalid. Recreating GUI ID List: %s class: %s", m_Behaviour.GetName(), m_Behaviour.GetScriptClassName().c_str()));
    }
    if (idListClass == NULL || pointer == NULL)
        return NULL;
    MonoObject* idList = mono_object_new(mono_domain_get(), idListClass);
    if (idList == NULL)
        return NULL;
    // mono_object_new only allocates. The constructor runs here, before m_Ptr is written, so it
    // can't overwrite the pointer.
    mono_runtime_object_init(idList);
    void* record = m_Behaviour.m_GUIState;
    mono_field_set_value(idList, pointer, &record);
    m_Behaviour.m_GUIState->idListHandle = mono_gchandle_new(idList, true);
    return idList;
}

bool MonoBehaviourGUI::DoGUI(const void* inputEvent, bool a, bool b, bool c, int d)
{
    MonoMethod* onGUI = m_Behaviour.GetMethod(MonoScript::kOnGUI);
    if (m_Behaviour.GetInstance() == NULL || onGUI == NULL)
        return false;
    // CallStart can run script code that destroys the behaviour, so the ID is copied beforehand
    // and the check below relies on the copy.
    SInt32 instanceID = m_Behaviour.GetInstanceID();
    m_Behaviour.CallStart();
    if (!m_Behaviour.IsStillAlive(instanceID))
        return false;

    MonoObject* guiState = GetGUIState();
    MonoClass* eventClass = GetCommonClass(CommonScriptingClasses::kGUIEvent);
    ScriptingManager* scripting = GetScriptingManagerPtr();
    MonoObject* managedEvent = scripting != NULL ? scripting->InstantiateClass(eventClass) : NULL;
    if (managedEvent != NULL && inputEvent != NULL && GetMonoBehaviourHooks().copyInputEventToManaged != NULL)
        GetMonoBehaviourHooks().copyInputEventToManaged(managedEvent, inputEvent);

    if (MonoMethod* begin = GetCommonMethod(CommonScriptingClasses::kSetBeginGUIArguments))
    {
        // The managed side takes the flags as 32-bit ints.
        int useLayout = a ? 1 : 0;
        // Mono takes value types by address and objects as the pointer itself, hence the mix of &
        // and plain names.
        void* arguments[] = { managedEvent, &d, &instanceID, &useLayout, guiState };
        CallStaticMonoMethod(begin, arguments);
    }
    if (MonoMethod* begin = GetCommonMethod(CommonScriptingClasses::kBeginGUI))
        CallStaticMonoMethod(begin, NULL);

    // The event type is the first field of the record held inline in the managed Event.
    struct EventType
    {
        static int Of(MonoObject* managedEvent)
        {
            // A managed object begins with two pointer-sized header words. With 8-byte pointers
            // the type is read at offset 16, and an instance smaller than 20 bytes yields 0
            // instead of a read past its end.
            const size_t header = sizeof(void*) * 2;
            if (managedEvent == NULL || (size_t)mono_class_instance_size(mono_object_get_class(managedEvent)) < header + sizeof(int))
                return 0;
            return *reinterpret_cast<int*>(reinterpret_cast<char*>(managedEvent) + header);
        }
    };

    MonoObject* exception = NULL;
    // A script exception is stored in this variable instead of unwinding. After this call only
    // locals are used, not m_Behaviour, which the script may have destroyed.
    mono_runtime_invoke(onGUI, m_Behaviour.GetInstance(), NULL, &exception);
    if (exception == NULL)
    {
        if (MonoMethod* end = GetCommonMethod(CommonScriptingClasses::kEndGUI))
        {
            int first = b ? 1 : 0;
            int second = c ? 1 : 0;
            void* arguments[] = { &first, &second, guiState };
            CallStaticMonoMethod(end, arguments);
        }
        return EventType::Of(managedEvent) == kUsedEventType;
    }
    void* arguments[] = { exception };
    // This replaces EndGUI after an exception. If the managed side answers true, nothing is logged
    // and the event type still decides the result; otherwise the exception is logged and the
    // result is false.
    MonoObject* handled = CallStaticMonoMethodByName("GUIUtility", "EndGUIFromException", arguments);
    if (ScriptingObjectIsTrue(handled))
        return EventType::Of(managedEvent) == kUsedEventType;
    LogScriptException(reinterpret_cast<MonoException*>(exception), instanceID, "");
    return false;
}

