/*
 * Deletes a game object after its components, holding the instance-ID lock from the first lookup
 * to the last deletion.
 */
#include "Runtime/Misc/DeleteGameObject.h"

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"

void DeleteGameObjectAndComponents(Vorna::GameObject& gameObject)
{
    LockInstanceIDMap();
    // Each deleted component leaves the list: its entries are taken first.
    std::vector<SInt32> components;
    for (const Vorna::GameObject::ComponentPair& pair : gameObject.GetComponentContainerInternal())
        components.push_back(pair.component.GetInstanceID());
    for (SInt32 id : components)
    {
        // Looked up by ID at its turn; a component that is not in memory gives null and is
        // skipped.
        Object* component = Object::InstanceIDToObjectLocked(id);
        if (component != nullptr)
            DeleteObject(component);
    }
    DeleteObject(&gameObject);
    UnlockInstanceIDMap();
}
