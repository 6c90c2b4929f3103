/*
 * Copies an object, or a whole game object with its components and transform children, and wakes
 * the copies. The work runs in phases: empty copies are produced, then filled from the serialized
 * originals, then their references are redirected, and only at the end are they awakened. A remap
 * table of source and copy instance IDs links the phases; it is sorted once production is done,
 * because later lookups use binary search. Instantiate and CloneObject run all phases, while
 * InstantiateObject stops before the awakening and leaves that to its caller, who needs the same
 * table for it.
 */
#include "Runtime/Misc/Instantiate.h"

#include <algorithm>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferBase.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Allocator/dynamic_array.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
// Needs a table sorted by source ID. The result is the first entry not below source, which may be
// the end or belong to another ID, so callers must test both. Only the first members are compared,
// so the 0 in the key has no effect.
TempRemapTable::iterator FindRemapEntry(TempRemapTable& remap, SInt32 source)
{
    return std::lower_bound(remap.begin(), remap.end(), std::make_pair(source, (SInt32)0),
                            [](const std::pair<SInt32, SInt32>& a, const std::pair<SInt32, SInt32>& b) { return a.first < b.first; });
}

// Redirects references during the remap. An ID in the table becomes its copy's ID and any other ID
// is returned unchanged, so references to objects outside the copied set stay shared. With entries
// (10, 50) and (14, 52), 14 becomes 52, while 12 lands on the entry for 14, fails the comparison
// and stays 12.
class RemapFunctorTempRemapTable : public GenerateIDFunctor
{
public:
    explicit RemapFunctorTempRemapTable(TempRemapTable& remap) : m_Remap(remap) {}
    SInt32 GenerateInstanceID(SInt32 instanceID, TransferMetaFlags) override
    {
        TempRemapTable::iterator found = FindRemapEntry(m_Remap, instanceID);
        if (found != m_Remap.end() && found->first == instanceID)
            return found->second;
        return instanceID;
    }

private:
    // Held by reference, so the table has to outlive the functor.
    TempRemapTable& m_Remap;
};

Object* ProduceClone(Object& source)
{
    Object* clone = Object::CreateObjectByClassID(source.GetClassID(), 0, kMemBaseObject, CreateAndRegister);
    // A script behaviour needs its script before its script fields can be read into it.
    if (clone != nullptr && source.GetClassID() == MonoBehaviour::GetClassIDStatic())
        SetBehaviourScript(static_cast<Component*>(clone), GetBehaviourScript(static_cast<Component*>(&source)));
    return clone;
}

// A component leads to its owner, so cloning a component copies its whole game object. Other
// objects, and components without an owner, give null.
GameObject* GetGameObjectOfObject(Object& object)
{
    if (object.GetClassID() == GameObject::GetClassIDStatic())
        return static_cast<GameObject*>(&object);
    Component* component = dynamic_cast<Component*>(&object);
    return component ? component->GetGameObject() : nullptr;
}

GameObject* ProduceGameObjectHierarchy(GameObject& source, Transform* sourceTransform, TempRemapTable& remap)
{
    GameObject* copy = static_cast<GameObject*>(Object::CreateObjectByClassID(GameObject::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (copy == nullptr)
        return nullptr;
    remap.push_back(std::make_pair(source.GetInstanceID(), copy->GetInstanceID()));

    // The copies go straight into the container, without the checks, requirements and awakening of
    // AddComponent. The source already has its full set, and nothing may awake before its data has
    // been read.
    GameObject::Container& components = copy->GetComponentContainerInternal();
    components.reserve(source.GetComponentCount());
    for (int i = 0; i < source.GetComponentCount(); ++i)
    {
        Component* sourceComponent = source.GetComponentAtIndex(i);
        if (sourceComponent == nullptr)
            continue;
        Component* clone = static_cast<Component*>(ProduceClone(*sourceComponent));
        if (clone == nullptr)
            continue;
        components.push_back(GameObject::ComponentPair(source.GetComponentClassIDAtIndex(i), clone));
        clone->SetGameObjectInternal(copy);
        remap.push_back(std::make_pair(sourceComponent->GetInstanceID(), clone->GetInstanceID()));
    }

    Transform* copyTransform = copy->QueryComponentExactType<Transform>();
    // Children are reached only through transforms, so without one on either side just this game
    // object is copied.
    if (sourceTransform != nullptr && copyTransform != nullptr)
    {
        Transform::TransformComList& children = copyTransform->GetChildrenInternal();
        for (int i = 0; i < sourceTransform->GetChildrenCount(); ++i)
        {
            Transform* child = sourceTransform->GetChild(i);
            GameObject* childGameObject = child ? child->GetGameObject() : nullptr;
            if (childGameObject == nullptr)
                continue;
            GameObject* childCopy = ProduceGameObjectHierarchy(*childGameObject, child, remap);
            Transform* childCopyTransform = childCopy ? childCopy->QueryComponentExactType<Transform>() : nullptr;
            if (childCopyTransform == nullptr)
                continue;
            // Both directions of the link are set by hand: the child's parent here and the
            // parent's children list below.
            childCopyTransform->SetParentInternal(copyTransform);
            children.push_back(childCopyTransform);
        }
    }
    return copy;
}

void CollectAndProduceClonedObjects(Object& source, TempRemapTable& remap)
{
    remap.reserve(64);
    GameObject* gameObject = GetGameObjectOfObject(source);
    if (gameObject != nullptr)
    {
        ProduceGameObjectHierarchy(*gameObject, gameObject->QueryComponentExactType<Transform>(), remap);
    }
    else if (Object* clone = ProduceClone(source))
    {
        remap.push_back(std::make_pair(source.GetInstanceID(), clone->GetInstanceID()));
    }
    // Production adds entries parents first; sorting trades that order for ascending source IDs,
    // which FindRemapEntry depends on.
    std::sort(remap.begin(), remap.end());
}

// The copy's name gets "(Clone)"; returns the game object that carries it, if any.
GameObject* NameClone(Object& clone)
{
    GameObject* gameObject = GetGameObjectOfObject(clone);
    Object& named = gameObject ? static_cast<Object&>(*gameObject) : clone;
    std::string name = named.GetName();
    name += "(Clone)";
    named.SetName(name.c_str());
    return gameObject;
}
} // namespace

// Every copy exists before the first one is filled, so a reference to an object further down the
// table can already be redirected. The table should come in empty, as its entries are all treated
// as pairs to copy.
Object* CloneObjectImpl(Object& source, TempRemapTable& remap)
{
    CollectAndProduceClonedObjects(source, remap);

    RemapFunctorTempRemapTable functor(remap);
    PPtrRemapTransfer remapTransfer(kIsCloningObject, true);
    remapTransfer.SetGenerateIDFunctor(&functor);

    // One buffer serves every object of the operation.
    dynamic_array<UInt8> bytes(kMemSerialization);
    for (size_t i = 0; i < remap.size(); ++i)
    {
        Object* original = InstanceIDToObject(remap[i].first);
        Object* clone = InstanceIDToObject(remap[i].second);
        if (original == nullptr || clone == nullptr)
            continue;
        // The bytes carry the source's references, so the remap has to follow the reading for each
        // copy. Done earlier, its result would be overwritten.
        SerializeObjectToBytes(*original, bytes, kIsCloningObject);
        DeserializeObjectFromBytes(*clone, bytes, kIsCloningObject);
        // Set after the reading, so the copy is marked active whatever state was read from the
        // source.
        if (clone->GetClassID() == GameObject::GetClassIDStatic())
            static_cast<GameObject*>(clone)->SetActiveFlagInternal(true);
        clone->TransferPPtrRemap(remapTransfer);
    }

    // The caller gets the counterpart of exactly what was passed in: for a component that is the
    // component's copy, not the game object's.
    TempRemapTable::iterator found = FindRemapEntry(remap, source.GetInstanceID());
    if (found == remap.end() || found->first != source.GetInstanceID())
        return nullptr;
    return InstanceIDToObject(found->second);
}

Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation, TempRemapTable& remap)
{
    Object* clone = CloneObjectImpl(source, remap);
    if (clone == nullptr)
        return nullptr;
    GameObject* gameObject = NameClone(*clone);
    Transform* transform = gameObject ? gameObject->QueryComponentExactType<Transform>() : nullptr;
    if (transform != nullptr)
    {
        // Placed before the awakening, so the copy already has its final position and rotation
        // when it awakes.
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    return clone;
}

// Copies are queued in table order, which is ascending source ID after the sort. A copy that no
// longer exists is skipped, and the hide flags read from the source are cleared before anything
// awakes.
void AwakeAndActivateClonedObjects(const TempRemapTable& remap)
{
    LoadedObjectAwakeQueue queue;
    queue.Reserve(remap.size());
    for (size_t i = 0; i < remap.size(); ++i)
    {
        Object* clone = InstanceIDToObject(remap[i].second);
        if (clone == nullptr)
            continue;
        clone->SetHideFlags(0);
        queue.Add(*clone);
    }
    queue.AwakeInInsertionOrder(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

Object* Instantiate(Object& source, const Vector3f& position, const Quaternionf& rotation)
{
    TempRemapTable remap{ stl_allocator<std::pair<SInt32, SInt32> >(kMemSerialization) };
    Object* clone = InstantiateObject(source, position, rotation, remap);
    // Runs even when clone is null, so copies that were produced along the way are still awakened.
    AwakeAndActivateClonedObjects(remap);
    return clone;
}

// Differs from Instantiate in leaving the copy's transform values as they were read from the
// source.
Object* CloneObject(Object& source)
{
    TempRemapTable remap{ stl_allocator<std::pair<SInt32, SInt32> >(kMemSerialization) };
    Object* clone = CloneObjectImpl(source, remap);
    if (clone != nullptr)
        NameClone(*clone);
    AwakeAndActivateClonedObjects(remap);
    return clone;
}
