/*
 * Resolves animation curve keys (path, class, script, attribute) to places in live objects, and
 * writes sampled values there. BindAnimationCurves drives the main path: each key in the set is
 * looked up from a root transform, bound to a transform channel, a material property or a
 * serialized field, and dropped when that fails. A key's bindingIndex is its position in the
 * bindings array, so the two are renumbered together after drops. The Store functions later take a
 * binding and a value; material bindings also need the target list filled during binding. Type
 * trees of native classes are cached across calls, those of scripts are rebuilt each time.
 */
#include "Runtime/Animation/CurveBinding.h"

#include <stdint.h>
#include <string.h>
#include <set>

#include <sparsehash/dense_hash_set>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// The property index gets bits 4 to 23 of a material binding's type word, between the kind in the
// low four bits and the component from bit 28 up.
const UInt32 kMaxMaterialPropertyIndex = 0xFFFFF;

// Uses the hash stored in the key, so a key must have its hash filled in before it is inserted or
// looked up.
struct CurveBindingKeyHasher
{
    size_t operator()(const CurveBindingKey& key) const { return key.hash; }
};

struct CurveBindingKeyEqual
{
    bool operator()(const CurveBindingKey& a, const CurveBindingKey& b) const { return a == b; }
};

// Builds the reserved keys that the hash set needs for empty and deleted slots. Their hashes, 0
// and 1, are values ComputeCurveBindingHash never returns, so no key hashed by it can equal a
// marker.
CurveBindingKey MarkerKey(UInt32 hash)
{
    CurveBindingKey key = { NULL, 0, NULL, NULL, hash, -1 };
    return key;
}

MonoBehaviour* AsScriptBehaviour(Object* object)
{
    return object != NULL && object->DerivesFromClassID(ClassID(MonoBehaviour)) ? static_cast<MonoBehaviour*>(object) : NULL;
}

// The property text of a material attribute: its material index and where the property starts.
bool SplitMaterialAttribute(const std::string& attribute, int& materialIndex, std::string& property)
{
    materialIndex = 0;
    if (attribute.empty() || attribute[0] != '[')
    {
        property = attribute;
        return true;
    }
    // "[2]._Color.r" gives index 2 and property "_Color.r": the first dot ends the bracket part,
    // and later dots stay in the property. A bracket without a dot is refused.
    const size_t dot = attribute.find('.');
    if (dot == std::string::npos)
        return false;
    materialIndex = StringToInt(attribute.c_str() + 1);
    property = attribute.substr(dot + 1);
    return true;
}

// Packs kind, component and property index into binding.type. The part after the property's first
// dot picks the kind, and no dot at all means a plain float. The binding is written only on
// success.
bool BindMaterialAttribute(Vorna::Component& renderer, const std::string& attribute, CurveBinding& binding)
{
    int materialIndex;
    std::string property;
    if (!SplitMaterialAttribute(attribute, materialIndex, property))
        return false;
    int kind = kBindMaterialFloat;
    int component = 0;
    std::string name = property;
    const size_t dot = property.find('.');
    if (dot != std::string::npos)
    {
        name = property.substr(0, dot);
        // A property that ends in its dot yields '\0' here and is refused by the default case.
        const char suffix = dot + 1 < property.size() ? property[dot + 1] : '\0';
        const char last = attribute[attribute.size() - 1];
        const bool onlyLetter = dot + 2 == property.size();
        switch (suffix)
        {
            case 'x': case 'r': kind = kBindMaterialColorComponent; component = 0; break;
            case 'y': case 'g': kind = kBindMaterialColorComponent; component = 1; break;
            case 'z': case 'b': kind = kBindMaterialColorComponent; component = 2; break;
            case 'w': case 'a': kind = kBindMaterialColorComponent; component = 3; break;
            // Scale and offset share one four-part vector: "_MainTex.scale.x" is component 0 and
            // "_MainTex.offset.y" is component 3.
            case 's': kind = kBindMaterialScaleOffsetComponent; component = last == 'x' ? 0 : 1; break;
            case 'o': kind = kBindMaterialScaleOffsetComponent; component = last == 'x' ? 2 : 3; break;
            default: return false;
        }
        // "_Color.r" and "_MainTex.rotation" both reach the 'r' case; only the length of the
        // suffix tells the red component from a rotation.
        if (suffix == 'r' && !onlyLetter)
            kind = kBindMaterialTextureRotation;
    }
    FastPropertyName propertyName;
    propertyName.Init(name.c_str());
    // Built-in names carry kind bits far above the 20 bits of the word: such a curve would write another property.
    if (propertyName.index < 0 || UInt32(propertyName.index) > kMaxMaterialPropertyIndex)
        return false;
    // With property index 5 and component 2 the word is 0x20000050 plus the kind bits.
    // StoreFloatBinding takes it apart again.
    binding.type = (propertyName.index << 4) | (component << 28) | kind;
    // For materials, target carries a number, not an address: first the material index, which
    // BindAnimationCurves replaces with a position in its target list.
    binding.target = reinterpret_cast<void*>(intptr_t(materialIndex));
    binding.targetObject = &renderer;
    binding.managedField = false;
    return true;
}

// Matches whole channel names only and points the binding at the transform's own storage, so the
// binding may be used only while that transform lives.
bool BindTransformChannel(Transform& transform, const std::string& attribute, CurveBinding& binding)
{
    void* target;
    int type;
    if (attribute == "m_LocalPosition")
        target = &transform.GetLocalPositionRef(), type = kBindTransformPosition;
    else if (attribute == "m_LocalScale")
        target = &transform.GetLocalScaleRef(), type = kBindTransformScale;
    else if (attribute == "m_LocalRotation")
        target = &transform.GetLocalRotationRef(), type = kBindTransformRotation;
    else
        return false;
    binding.target = target;
    binding.type = type;
    binding.targetObject = &transform;
    binding.managedField = false;
    return true;
}

// The instance stays where it is while its tree is built, so the fields' addresses match its start.
class PinnedInstance
{
public:
    // The second argument asks Mono for a pinned handle. Handle 0 stands for no instance, and then
    // nothing is freed.
    explicit PinnedInstance(MonoObject* instance) : m_Handle(instance != NULL ? mono_gchandle_new(instance, 1) : 0) {}
    ~PinnedInstance()
    {
        if (m_Handle != 0)
            mono_gchandle_free(m_Handle);
    }
    MonoObject* Get() const { return m_Handle != 0 ? mono_gchandle_get_target(m_Handle) : NULL; }

private:
    UInt32 m_Handle;
};

// Looks the attribute up in a type tree of the component. A script without a managed instance
// cannot be bound, because its fields are located relative to that instance.
bool BindTypeTreeField(BindingTypeTreeCache& cache, int classID, Vorna::Component& component, const std::string& attribute, CurveBinding& binding)
{
    const bool isScript = classID == ClassID(MonoBehaviour);
    MonoBehaviour* behaviour = isScript ? AsScriptBehaviour(&component) : NULL;
    if (isScript && (behaviour == NULL || behaviour->GetInstance() == NULL))
        return false;
    // Must come before the tree is built and last until the offset is computed below; a collection
    // that moved the object in between would make the subtraction meaningless.
    PinnedInstance pinned(isScript ? behaviour->GetInstance() : NULL);

    const TypeTree* tree = isScript ? NULL : cache.Find(classID);
    TypeTree* built = NULL;
    if (tree == NULL)
    {
        built = new TypeTree();
        BuildTypeTree(component, *built);
        tree = built;
        if (!isScript)
        {
            cache.Add(classID, built);
            // The cache owns the tree from here on, so the delete at the end must not see it. The
            // lookup above has just missed, so Add keeps the tree and the pointer in use stays
            // valid.
            built = NULL;
        }
    }
    bool bound = false;
    const TypeTree* node = tree->FindDescendant(attribute.c_str());
    if (node != NULL && IsBindableTypeTreeNode(*node, isScript, component))
    {
        const int type = ClassifyTypeTreeNode(*node);
        if (type != kUnbound)
        {
            binding.type = type;
            binding.targetObject = &component;
            if (node->m_ByteOffset != -1)
            {
                binding.target = reinterpret_cast<char*>(&component) + node->m_ByteOffset;
                binding.managedField = false;
            }
            else
            {
                // Stores the distance from the start of the instance, since the object may move
                // once unpinned. An instance at 0x1000 with a field at 0x1018 gives 0x18, which
                // FieldAddress adds to the current address.
                binding.target = reinterpret_cast<void*>(static_cast<char*>(node->m_DirectPtr) - reinterpret_cast<char*>(pinned.Get()));
                binding.managedField = true;
            }
            bound = true;
        }
    }
    delete built;
    return bound;
}

// The address a float or bool binding writes to now; null when a script's instance is gone.
void* FieldAddress(const CurveBinding& binding)
{
    if (!binding.managedField)
        return binding.target;
    MonoBehaviour* behaviour = AsScriptBehaviour(binding.targetObject);
    MonoObject* instance = behaviour != NULL ? behaviour->GetInstance() : NULL;
    if (instance == NULL)
        return NULL;
    return reinterpret_cast<char*>(instance) + reinterpret_cast<intptr_t>(binding.target);
}

// Outputs only the topmost marked transform of each branch: the walk stops there, so if A and its
// child B are both marked, only A is listed.
void CollectMarkedTransforms(Transform& transform, const std::set<Transform*>& marked, AnimatedTransforms& out)
{
    if (marked.count(&transform) != 0)
    {
        out.push_back(&transform);
        return;
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        Transform* child = transform.GetChild(i);
        if (child != NULL)
            CollectMarkedTransforms(*child, marked, out);
    }
}

// Finds the component a key animates; an empty path means the root itself. The transform output is
// set even when the component is not found, and is null when the path leads nowhere.
Vorna::Component* FindTargetComponent(const CurveBindingKey& key, Transform& root, Transform*& transform)
{
    transform = key.path->empty() ? &root : root.FindByPath(key.path->c_str());
    if (transform == NULL)
        return NULL;
    Vorna::GameObject* gameObject = transform->GetGameObject();
    if (gameObject == NULL)
        return NULL;
    // A material is not a component, so its curves are resolved to the renderer on the object, and
    // the material index is read from the attribute later.
    if (key.classID == ClassID(Material))
        return gameObject->QueryComponentImplementation(ClassID(Renderer));
    return FindComponentByClassAndScript(*gameObject, key.classID, key.script);
}
} // namespace

UInt32 ComputeCurveNameHash(const char* text)
{
    UInt32 h = 0;
    for (const char* p = text; *p != '\0'; ++p)
    {
        // The cast to signed char makes bytes above 127 hash the same whether plain char is signed
        // or not on the platform.
        h = (h << 4) + UInt32(int(static_cast<signed char>(*p)));
        const UInt32 g = h & 0xF0000000u;
        // Clears the top four bits and folds them into bits 4 to 7, so the result stays below
        // 0x10000000.
        h ^= g | (g >> 24);
    }
    return h;
}

UInt32 ComputeCurveBindingHash(const std::string& path, const std::string& attribute, int classID)
{
    const UInt32 hash = ComputeCurveNameHash(path.c_str()) ^ ComputeCurveNameHash(attribute.c_str()) ^ UInt32(classID);
    // 0 and 1 belong to the set's marker keys. Raising them to 2 can only cause a collision, which
    // the full comparison in operator== settles.
    return hash < 2 ? 2 : hash;
}

// Compares the cheap fields first, then the string pointers, and the text last. Binding index is
// left out, so it can change while the key sits in the set.
bool operator==(const CurveBindingKey& a, const CurveBindingKey& b)
{
    if (a.hash != b.hash || a.classID != b.classID || a.script != b.script)
        return false;
    if (a.path == b.path && a.attribute == b.attribute)
        return true;
    // Marker keys have null strings and are compared with real ones during probing, so null must
    // be handled before the text is read.
    if (a.path == NULL || b.path == NULL || a.attribute == NULL || b.attribute == NULL)
        return false;
    return *a.path == *b.path && *a.attribute == *b.attribute;
}

BindingTypeTreeCache::~BindingTypeTreeCache()
{
    for (std::map<int, TypeTree*>::iterator i = m_Trees.begin(); i != m_Trees.end(); ++i)
        delete i->second;
}

const TypeTree* BindingTypeTreeCache::Find(int classID) const
{
    std::map<int, TypeTree*>::const_iterator found = m_Trees.find(classID);
    return found != m_Trees.end() ? found->second : NULL;
}

// Takes ownership in every case. A script tree or a second tree for the same class is deleted at
// once, so the caller must not use the pointer after such a call.
void BindingTypeTreeCache::Add(int classID, TypeTree* tree)
{
    if (classID == ClassID(MonoBehaviour) || m_Trees.count(classID) != 0)
    {
        delete tree;
        return;
    }
    m_Trees[classID] = tree;
}

BindingTypeTreeCache& GetBindingTypeTreeCache()
{
    static BindingTypeTreeCache s_Cache;
    return s_Cache;
}

// For scripts, returns the first behaviour whose class is the script's class or derives from it.
// Behaviours without a managed instance are skipped, and a missing script or class gives null.
Vorna::Component* FindComponentByClassAndScript(Vorna::GameObject& gameObject, int classID, MonoScript* script)
{
    if (classID != ClassID(MonoBehaviour))
        return gameObject.QueryComponentImplementation(classID);
    MonoClass* scriptClass = script != NULL ? script->GetClass() : NULL;
    if (scriptClass == NULL)
        return NULL;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        MonoBehaviour* behaviour = AsScriptBehaviour(gameObject.GetComponentAtIndex(i));
        MonoObject* instance = behaviour != NULL ? behaviour->GetInstance() : NULL;
        if (instance != NULL && mono_class_is_subclass_of(mono_object_get_class(instance), scriptClass, 0))
            return behaviour;
    }
    return NULL;
}

bool IsBindableTypeTreeNode(const TypeTree& node, bool isScript, Vorna::Component& component)
{
    if (!isScript)
        return node.m_ByteOffset != -1;
    MonoBehaviour* behaviour = AsScriptBehaviour(&component);
    MonoObject* instance = behaviour != NULL ? behaviour->GetInstance() : NULL;
    if (instance == NULL)
        return false;
    if (node.m_ByteOffset != -1)
        return true;
    // Unsigned arithmetic turns a pointer before the instance into a huge offset, so one
    // comparison checks both ends. Data held in another managed object normally falls outside and
    // is refused, as its offset from this instance would not last.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(node.m_DirectPtr) - reinterpret_cast<uintptr_t>(instance);
    return offset < uintptr_t(mono_class_instance_size(mono_object_get_class(instance)));
}

// Only floats and bools can be driven; a UInt8 counts as a bool only when its 0x100 meta flag is
// set.
int ClassifyTypeTreeNode(const TypeTree& node)
{
    if (node.m_Type == "float")
        return kBindFloat;
    if (node.m_Type == "bool" || (node.m_Type == "UInt8" && (node.m_MetaFlag & 0x100) != 0))
        return kBindFloatToBool;
    return kUnbound;
}

// The order matters: a transform attribute that is not a whole channel still gets a try in the
// type tree, whereas a material attribute never does, because the component passed for it is the
// renderer.
bool BindCurveToComponent(BindingTypeTreeCache& cache, int classID, Vorna::Component& component, const std::string& attribute,
                          CurveBinding& binding)
{
    if (classID == ClassID(Transform) && BindTransformChannel(static_cast<Transform&>(component), attribute, binding))
        return true;
    if (classID == ClassID(Material))
        return BindMaterialAttribute(component, attribute, binding);
    return BindTypeTreeField(cache, classID, component, attribute, binding);
}

// Binds a single key without a target list. A material binding from here still holds the raw
// material index in target, not the list position that StoreFloatBinding expects.
bool BindCurve(BindingTypeTreeCache& cache, const CurveBindingKey& key, Transform& root, CurveBinding& binding)
{
    Transform* transform;
    Vorna::Component* component = FindTargetComponent(key, root, transform);
    return component != NULL && BindCurveToComponent(cache, key.classID, *component, *key.attribute, binding);
}

struct CurveBindingKeySet::Impl
{
    google::dense_hash_set<CurveBindingKey, CurveBindingKeyHasher, CurveBindingKeyEqual> keys;
    int nextIndex = 0;
};

CurveBindingKeySet::CurveBindingKeySet() : m_Impl(new Impl())
{
    // dense_hash_set needs its empty key before any insertion and its deleted key before any
    // erase, and the two must differ.
    m_Impl->keys.set_empty_key(MarkerKey(0));
    m_Impl->keys.set_deleted_key(MarkerKey(1));
    m_Impl->keys.resize(1024);
}

CurveBindingKeySet::~CurveBindingKeySet()
{
    delete m_Impl;
}

// A new key gets the current size as its index, so the fourth key gets 3; a duplicate returns the
// stored key with its old index. The key refers to its path and attribute by pointer, so those
// strings must outlive it. A later insertion may rehash and invalidate the returned reference.
const CurveBindingKey& CurveBindingKeySet::Insert(const CurveBindingKey& key)
{
    CurveBindingKey added = key;
    added.bindingIndex = int(m_Impl->keys.size());
    return *m_Impl->keys.insert(added).first;
}

const CurveBindingKey* CurveBindingKeySet::Find(const CurveBindingKey& key) const
{
    auto found = m_Impl->keys.find(key);
    return found != m_Impl->keys.end() ? &*found : NULL;
}

size_t CurveBindingKeySet::size() const
{
    return m_Impl->keys.size();
}

void CurveBindingKeySet::clear()
{
    m_Impl->keys.clear();
}

void CurveBindingKeySet::ForEachKey(void (*visit)(void* context, const CurveBindingKey& key, bool& erase), void* context)
{
    for (auto i = m_Impl->keys.begin(); i != m_Impl->keys.end(); ++i)
    {
        bool erase = false;
        visit(context, *i, erase);
        // Erasing from a dense_hash_set only marks the slot as deleted, so the iterator can still
        // be advanced.
        if (erase)
            m_Impl->keys.erase(i);
    }
}

// Rebuilds bindings, animated transforms and channel mask from scratch, and removes keys that do
// not resolve. Material targets are not cleared: entries already in the list keep their positions
// and are reused.
void BindAnimationCurves(BindingTypeTreeCache& cache, CurveBindingKeySet& keys, Transform& root, CurveBindings& bindings,
                         MaterialCurveTargets& materialTargets, AnimatedTransforms& animatedTransforms, int& channelMask)
{
    bindings.assign(keys.size(), CurveBinding());
    animatedTransforms.clear();
    channelMask = 0;
    std::set<Transform*> marked;

    keys.EraseIf([&](const CurveBindingKey& key) {
        if (key.bindingIndex < 0 || size_t(key.bindingIndex) >= bindings.size())
            return true;
        CurveBinding& entry = bindings[key.bindingIndex];
        entry = CurveBinding();
        Transform* transform;
        Vorna::Component* component = FindTargetComponent(key, root, transform);
        CurveBinding bound;
        // A dropped key leaves its entry unbound, which is how the compaction below recognises the
        // gap.
        if (component == NULL || !BindCurveToComponent(cache, key.classID, *component, *key.attribute, bound))
            return true;
        if (key.classID == ClassID(Transform))
        {
            marked.insert(transform);
            // Tests the prefix, so an attribute with more text after the channel name sets the
            // same bit.
            if (BeginsWith(*key.attribute, "m_LocalRotation"))
                channelMask |= kRotationChannel;
            else if (BeginsWith(*key.attribute, "m_LocalPosition"))
                channelMask |= kPositionChannel;
            else if (BeginsWith(*key.attribute, "m_LocalScale"))
                channelMask |= kScaleChannel;
        }
        // Types above this value are material words. Curves on the same renderer and material
        // index share one target entry, whose position replaces the material index in the binding.
        if (bound.type > kBindFloatToBool)
        {
            Renderer* renderer = static_cast<Renderer*>(static_cast<Vorna::Component*>(bound.targetObject));
            const int materialIndex = int(reinterpret_cast<intptr_t>(bound.target));
            size_t at = 0;
            while (at < materialTargets.size() && !(materialTargets[at].materialIndex == materialIndex && materialTargets[at].renderer == renderer))
                ++at;
            if (at == materialTargets.size())
                materialTargets.push_back(MaterialCurveTarget { materialIndex, renderer });
            bound.target = reinterpret_cast<void*>(intptr_t(at));
        }
        entry = bound;
        return false;
    });

    if (keys.size() == 0)
    {
        bindings.clear();
        return;
    }
    if (keys.size() != bindings.size())
    {
        // Closes the gaps while keeping the order: if entry 1 of 4 failed, the map is 0, -1, 1, 2
        // and three bindings remain.
        std::vector<int> newIndex(bindings.size(), -1);
        CurveBindings compacted;
        compacted.reserve(keys.size());
        for (size_t i = 0; i < bindings.size(); ++i)
        {
            if (bindings[i].type == kUnbound)
                continue;
            newIndex[i] = int(compacted.size());
            compacted.push_back(bindings[i]);
        }
        bindings.swap(compacted);
        // Surviving keys have a bound entry, so none of them receives -1. This makes the indices
        // dense again, which Insert relies on when it numbers by size.
        keys.ForEach([&](const CurveBindingKey& key) { key.bindingIndex = newIndex[key.bindingIndex]; });
    }
    CollectMarkedTransforms(root, marked, animatedTransforms);
}

void StoreFloatBinding(const CurveBinding& binding, float value, const MaterialCurveTargets& materialTargets)
{
    if (binding.type == kBindFloat || binding.type == kBindFloatToBool)
    {
        // The address is worked out at each write because a managed instance can move or disappear
        // between samples.
        void* address = FieldAddress(binding);
        if (address == NULL)
            return;
        if (binding.type == kBindFloat)
            memcpy(address, &value, sizeof(value));
        else
            *static_cast<UInt8*>(address) = (value > 0.001f || value < -0.001f) ? 1 : 0;
        return;
    }
    if (binding.type <= kBindFloatToBool)
        return;
    const size_t index = size_t(reinterpret_cast<intptr_t>(binding.target));
    // A negative position becomes a huge unsigned value and is caught here too.
    if (index >= materialTargets.size())
        return;
    const MaterialCurveTarget& target = materialTargets[index];
    // The number of materials is checked at every write, since it may have changed after binding.
    if (target.renderer == NULL || target.materialIndex < 0 || target.materialIndex >= target.renderer->GetMaterialCount())
        return;
    Vorna::Material* material = target.renderer->GetInstantiatedMaterial(target.materialIndex, false);
    if (material == NULL)
        return;
    FastPropertyName name;
    name.index = MaterialBindingPropertyIndex(binding.type);
    const int component = MaterialBindingComponent(binding.type);
    switch (MaterialBindingKind(binding.type))
    {
        case kBindMaterialFloat: material->SetFloat(name, value); break;
        case kBindMaterialColorComponent: material->SetColorComponent(name, component, value); break;
        case kBindMaterialTextureRotation: material->SetTextureRotation(name, value); break;
        case kBindMaterialScaleOffsetComponent: material->SetTextureScaleOffsetComponent(name, component, value); break;
        default: break;
    }
}

// Writes straight into the transform's storage without calling its methods. A binding of another
// type is ignored, which also keeps material numbers from being used as addresses.
void StoreRotationBinding(const CurveBinding& binding, const Quaternionf& value)
{
    if (binding.type == kBindTransformRotation)
        *static_cast<Quaternionf*>(binding.target) = value;
}

void StoreVector3Binding(const CurveBinding& binding, const Vector3f& value)
{
    if (binding.type == kBindTransformPosition || binding.type == kBindTransformScale)
        *static_cast<Vector3f*>(binding.target) = value;
}
