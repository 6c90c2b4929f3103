#include "Runtime/ScriptBindings/CollisionConversion.h"

#include <cstring>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Dynamics/CollisionRecords.h"
#include "Runtime/ScriptBindings/Private/ScriptingValueLayout.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace CollisionConversionDetail
{
MonoObject* WrapperOfID(SInt32 instanceID)
{
    return instanceID != 0 ? ObjectToScriptingObject(Object::InstanceIDToObjectNoLock(instanceID)) : NULL;
}

MonoObject* CollisionHook(void* collision)
{
    return collision != NULL ? ConvertCollisionToScripting(*static_cast<const CollisionRecord*>(collision)) : NULL;
}
} // namespace CollisionConversionDetail

using namespace CollisionConversionDetail;

MonoObject* ConvertCollisionToScripting(const CollisionRecord& record)
{
    MonoClass* collisionClass = GetCommonClass(CommonScriptingClasses::kCollision);
    MonoClass* contactClass = GetCommonClass(CommonScriptingClasses::kContactPoint);
    if (collisionClass == NULL || contactClass == NULL)
    {
        ErrorString("Collision: the engine API classes VornaEngine.Collision and VornaEngine.ContactPoint are not loaded");
        return NULL;
    }
    MonoClassField* velocityField = mono_class_get_field_from_name(collisionClass, "m_RelativeVelocity");
    MonoClassField* rigidbodyField = mono_class_get_field_from_name(collisionClass, "m_Rigidbody");
    MonoClassField* colliderField = mono_class_get_field_from_name(collisionClass, "m_Collider");
    MonoClassField* contactsField = mono_class_get_field_from_name(collisionClass, "m_Contacts");
    const int pointOffset = ScriptingValueFieldOffset(contactClass, "m_Point");
    const int normalOffset = ScriptingValueFieldOffset(contactClass, "m_Normal");
    const int thisOffset = ScriptingValueFieldOffset(contactClass, "m_ThisCollider");
    const int otherOffset = ScriptingValueFieldOffset(contactClass, "m_OtherCollider");
    if (velocityField == NULL || rigidbodyField == NULL || colliderField == NULL || contactsField == NULL || pointOffset < 0 || normalOffset < 0 ||
        thisOffset < 0 || otherOffset < 0)
    {
        ErrorString("Collision: the managed records lack one of their fields");
        return NULL;
    }

    const bool flipped = record.flipped != 0;
    MonoArray* contacts = mono_array_new(mono_domain_get(), contactClass, record.contacts.size());
    if (contacts == NULL)
        return NULL;
    const int elementSize = mono_array_element_size(mono_object_get_class((MonoObject*)contacts));
    for (size_t i = 0; i < record.contacts.size(); ++i)
    {
        const ContactPointRecord& contact = record.contacts[i];
        char* element = mono_array_addr_with_size(contacts, elementSize, i);
        const Vector3f normal = flipped ? -contact.normal : contact.normal;
        std::memcpy(element + pointOffset, &contact.point, sizeof(Vector3f));
        std::memcpy(element + normalOffset, &normal, sizeof(Vector3f));
        mono_gc_wbarrier_generic_store(element + thisOffset, WrapperOfID(flipped ? contact.collider1 : contact.collider0));
        mono_gc_wbarrier_generic_store(element + otherOffset, WrapperOfID(flipped ? contact.collider0 : contact.collider1));
    }

    MonoObject* collision = mono_object_new(mono_domain_get(), collisionClass);
    if (collision == NULL)
        return NULL;
    Vector3f velocity = flipped ? record.relativeVelocity : -record.relativeVelocity;
    mono_field_set_value(collision, velocityField, &velocity);
    mono_field_set_value(collision, rigidbodyField, WrapperOfID(flipped ? record.rigidbody0 : record.rigidbody1));
    mono_field_set_value(collision, colliderField, WrapperOfID(flipped ? record.collider0 : record.collider1));
    mono_field_set_value(collision, contactsField, contacts);
    return collision;
}

void InstallCollisionConversion()
{
    MonoBehaviourHooks hooks = GetMonoBehaviourHooks();
    hooks.collisionToScriptingObject = CollisionHook;
    SetMonoBehaviourHooks(hooks);
}
