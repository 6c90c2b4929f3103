#include "Runtime/Misc/DeleteGameObject.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"

void DeleteGameObjectAndComponents(Vorna::GameObject& gameObject)
{
    LockInstanceIDMap();
    Vorna::GameObject::Container& components = gameObject.GetComponentContainerInternal();
    for (size_t i = 0; i < components.size(); ++i)
    {
        Object* component = Object::InstanceIDToObjectLocked(components[i].component.GetInstanceID());
        if (component != nullptr)
            DeleteObject(component);
    }
    DeleteObject(&gameObject);
    UnlockInstanceIDMap();
}
