/*
 * Delivers an animation event to the scripts on a game object. For each script behaviour the
 * method named by the event is looked up, ChooseEventArgument turns the event's stored values into
 * the argument its signature asks for, and the method is invoked. A parameter of the managed
 * AnimationEvent class gets a wrapper that only borrows the native record, so its pointer is
 * cleared once the handler returns. The wrapper's fields are reached by name, and a missing
 * wrapper or field reads as null or 0.
 */
#include "Runtime/Animation/AnimationEvent.h"

#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{

// Looked up on the wrapper's own class at each call. A null result, for a null wrapper or an
// unknown name, makes the setters below do nothing.
MonoClassField* EventWrapperField(MonoObject* wrapper, const char* name)
{
    return wrapper != NULL ? mono_class_get_field_from_name(mono_object_get_class(wrapper), name) : NULL;
}

// The argument for the method's one parameter; false for a parameter type events cannot fill.
struct EventArgument
{
    // By-value arguments live here: pass may point at intValue or floatValue, so the struct must
    // stay in place until the method has returned.
    int intValue = 0;
    float floatValue = 0.0f;
    MonoObject* object = NULL;
    // The address of the value for int, enum and float, the object pointer itself for reference
    // types, null for a method without parameters.
    void* pass = NULL;
    MonoObject* eventWrapper = NULL;
};

// Returns true with pass still null when the method takes no parameter. More than one parameter
// gives false, and the caller then logs and skips that behaviour.
bool ChooseEventArgument(MonoMethod* method, AnimationEvent& event, AnimationState& state, EventArgument& argument)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    if (signature == NULL)
        return false;
    const int count = int(mono_signature_get_param_count(signature));
    if (count == 0)
        return true;
    if (count != 1)
        return false;
    void* iterator = NULL;
    MonoType* type = mono_signature_get_params(signature, &iterator);
    if (type == NULL)
        return false;
    MonoClass* klass = mono_class_from_mono_type(type);
    switch (mono_type_get_type(type))
    {
        case MONO_TYPE_I4:
            argument.intValue = event.intParameter;
            argument.pass = &argument.intValue;
            return true;
        case MONO_TYPE_R4:
            argument.floatValue = event.floatParameter;
            argument.pass = &argument.floatValue;
            return true;
        case MONO_TYPE_STRING:
            argument.object = (MonoObject*)MonoStringFromCString(event.data.c_str());
            argument.pass = argument.object;
            return true;
        case MONO_TYPE_VALUETYPE:
            // Enums are the only value types taken here; with intParameter 2, an int-based enum
            // arrives as its value 2.
            if (klass == NULL || !mono_class_is_enum(klass))
                return false;
            argument.intValue = event.intParameter;
            argument.pass = &argument.intValue;
            return true;
        case MONO_TYPE_CLASS:
        case MONO_TYPE_OBJECT:
        {
            MonoClass* eventClass = GetAnimationScriptClass("AnimationEvent");
            if (klass != NULL && klass == eventClass)
            {
                argument.eventWrapper = NewBorrowedAnimationEventWrapper(&event);
                if (argument.eventWrapper == NULL)
                    return false;
                // Set on the caller's record for the length of the call; FireAnimationEvent clears
                // it again.
                event.stateSender = &state;
                argument.pass = argument.eventWrapper;
                return true;
            }
            MonoClass* objectClass = GetAnimationScriptClass("Object");
            // Any parameter class an engine object's wrapper can be passed as: the engine's object
            // classes and their bases (System.Object among them).
            if (klass == NULL || objectClass == NULL ||
                !(mono_class_is_subclass_of(klass, objectClass, false) || mono_class_is_assignable_from(klass, objectClass)))
                return false;
            MonoObject* wrapper = ObjectToScriptingObject(event.objectReferenceParameter.Resolve());
            // An object of an unfitting class is passed as null and the method still runs: the
            // signature is right, only the data does not match it.
            if (wrapper != NULL && !mono_class_is_assignable_from(klass, mono_object_get_class(wrapper)))
                wrapper = NULL;
            argument.object = wrapper;
            argument.pass = wrapper;
            return true;
        }
        default: return false;
    }
}
} // namespace

MonoClass* GetAnimationScriptClass(const char* name)
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoImage* image = manager != NULL ? manager->GetImage(MonoManager::kEngineAssembly) : NULL;
    return image != NULL ? mono_class_from_name(image, "VornaEngine", name) : NULL;
}

MonoObject* NewBorrowedAnimationEventWrapper(AnimationEvent* event)
{
    MonoClass* klass = GetAnimationScriptClass("AnimationEvent");
    if (klass == NULL)
        return NULL;
    // mono_object_new runs no constructor, so both fields are set by hand below.
    MonoObject* wrapper = mono_object_new(mono_domain_get(), klass);
    if (wrapper == NULL)
        return NULL;
    SetAnimationEventWrapperRecord(wrapper, event);
    SetAnimationEventWrapperSource(wrapper, 0);
    return wrapper;
}

AnimationEvent* GetAnimationEventWrapperRecord(MonoObject* wrapper)
{
    AnimationEvent* event = NULL;
    if (MonoClassField* field = EventWrapperField(wrapper, "m_Ptr"))
        mono_field_get_value(wrapper, field, &event);
    return event;
}

void SetAnimationEventWrapperRecord(MonoObject* wrapper, AnimationEvent* event)
{
    // For a value-type field mono copies from the address given, hence the address of the pointer.
    if (MonoClassField* field = EventWrapperField(wrapper, "m_Ptr"))
        mono_field_set_value(wrapper, field, &event);
}

int GetAnimationEventWrapperSource(MonoObject* wrapper)
{
    int source = 0;
    if (MonoClassField* field = EventWrapperField(wrapper, "m_Source"))
        mono_field_get_value(wrapper, field, &source);
    return source;
}

void SetAnimationEventWrapperSource(MonoObject* wrapper, int source)
{
    if (MonoClassField* field = EventWrapperField(wrapper, "m_Source"))
        mono_field_set_value(wrapper, field, &source);
}

// The behaviours are fixed before the first call, so one added by a handler does not get this
// event.
void FireAnimationEvent(AnimationEvent& event, AnimationState& state, Animation& animation)
{
    Vorna::GameObject* gameObject = animation.GetGameObject();
    if (gameObject == NULL || !gameObject->IsActive())
        return;
    const SInt32 gameObjectID = gameObject->GetInstanceID();
    // Handlers may add, remove or destroy components: the behaviours are taken by instance ID first.
    std::vector<SInt32> behaviours;
    for (const Vorna::GameObject::ComponentPair& pair : gameObject->GetComponentContainerInternal())
        if (Object::IsDerivedFromClassID(pair.classID, ClassID(MonoBehaviour)) && pair.component.GetInstanceID() != 0)
            behaviours.push_back(pair.component.GetInstanceID());
    for (SInt32 id : behaviours)
    {
        // The previous handler may have destroyed the game object; the remaining behaviours are
        // then left out.
        if (InstanceIDToObject(gameObjectID) == NULL)
            return;
        // A behaviour destroyed meanwhile no longer resolves and is skipped. One without the
        // function is passed over silently.
        MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(InstanceIDToObject(id));
        if (behaviour == NULL || behaviour->GetInstance() == NULL)
            continue;
        MonoMethod* method = behaviour->FindMethod(event.functionName.c_str());
        if (method == NULL)
            continue;
        EventArgument argument;
        if (!ChooseEventArgument(method, event, state, argument))
        {
            LogStringMode(Format("Failed to call AnimationEvent %s of class %s.\nThe function must have either 0 or 1 parameters and the "
                                    "parameter can only be: string, float, int, enum, Object and AnimationEvent.",
                                    mono_method_get_name(method), behaviour->GetScriptClassName().c_str()), kError, id);
            continue;
        }
        behaviour->InvokeMessageMethod(method, argument.pass);
        if (argument.eventWrapper != NULL)
        {
            // A script may keep the wrapper, while FireEvents passes an event that lives on its
            // stack, so the wrapper must let go of it here. The state may be gone by now and is
            // not touched.
            event.stateSender = NULL;
            SetAnimationEventWrapperRecord(argument.eventWrapper, NULL);
        }
    }
}
