/*
 * Supplies the component lookup, activation and tag steps that the GameObject and Component
 * natives both call, on a game object the caller has already resolved.
 */
#include "Runtime/Export/Private/ComponentAccess.h"

#include <string>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

MonoObject* ComponentWrapperOfClass(Vorna::GameObject& gameObject, int classID, bool exactClass)
{
    Vorna::Component* component = exactClass ? gameObject.QueryComponentExactType(classID) : gameObject.QueryComponentImplementation(classID);
    return ObjectToScriptingObject(component);
}

void SetGameObjectActive(Vorna::GameObject& gameObject, bool active)
{
    if (active)
        gameObject.Activate();
    else
        gameObject.Deactivate(Vorna::kNormalDeactivate);
}

MonoString* GameObjectTagToScriptingString(Vorna::GameObject& gameObject)
{
    const std::string& name = TagToString(gameObject.GetTag());
    // An empty name means the tag number has no definition. The raise leaves the exception pending
    // and does not unwind, so the explicit return is what keeps an empty string from reaching the
    // script.
    if (name.empty())
    {
        RaiseVornaException("GameObject has undefined tag!");
        return nullptr;
    }
    return ScriptingStringFromStdString(name);
}
