#pragma once

#include <map>
#include <string>
#include <vector>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

class MonoScript;
class Object;
class Renderer;
class Transform;
class TypeTree;
namespace Vorna
{
class Component;
class GameObject;
}

// The identity of one animated property. Path and attribute are borrowed from the clip's curve record.
struct CurveBindingKey
{
    const std::string* path;
    int classID;
    const std::string* attribute;
    MonoScript* script;
    UInt32 hash;
    // Position of the key's binding in the binding table.
    mutable int bindingIndex;
};

// The shift-and-fold hash of a name, over its bytes taken as signed.
UInt32 ComputeCurveNameHash(const char* text);
// Hash of (path, attribute, class ID); never 0 or 1, which mark free and erased slots of a key set.
UInt32 ComputeCurveBindingHash(const std::string& path, const std::string& attribute, int classID);
bool operator==(const CurveBindingKey& a, const CurveBindingKey& b);

enum
{
    kUnbound = 0,
    kBindFloat = 1,
    kBindTransformRotation = 2,
    kBindTransformPosition = 3,
    kBindTransformScale = 4,
    kBindFloatToBool = 5,
    // Low four bits of a material word.
    kBindMaterialFloat = 6,
    kBindMaterialColorComponent = 7,
    kBindMaterialTextureRotation = 8,
    kBindMaterialScaleOffsetComponent = 9
};

// Channel mask bits of an Animation.
enum
{
    kPositionChannel = 1,
    kRotationChannel = 2,
    kScaleChannel = 8
};

struct CurveBinding
{
    // The field's address, the managed field's offset in its script instance, or a material target's index.
    void* target = nullptr;
    int type = kUnbound;
    UInt32 stateMask = 0;
    Object* targetObject = nullptr;
    // Set for a field of a script behaviour's managed instance, which the collector may move:
    // target then holds the offset from the instance's start, resolved at every store.
    bool managedField = false;
};

struct MaterialCurveTarget
{
    int materialIndex;
    Renderer* renderer;
};

// A material word: kind in bits 0-3, property name index in bits 4-23, component in bits 28-31.
inline int MaterialBindingKind(int type) { return type & 0xF; }
inline int MaterialBindingPropertyIndex(int type) { return (int)(((UInt32)type >> 4) & 0xFFFFF); }
inline int MaterialBindingComponent(int type) { return (int)((UInt32)type >> 28); }

// Type trees of bound classes by class ID, built from the first bound component of the class;
// script behaviours never enter it.
class BindingTypeTreeCache
{
public:
    ~BindingTypeTreeCache();
    const TypeTree* Find(int classID) const;
    // Takes ownership.
    void Add(int classID, TypeTree* tree);

private:
    std::map<int, TypeTree*> m_Trees;
};

BindingTypeTreeCache& GetBindingTypeTreeCache();

// The first component of the game object of that class (derived classes included); for class ID
// 114 the first script behaviour with a managed instance of the script's class or a class derived from it.
Vorna::Component* FindComponentByClassAndScript(Vorna::GameObject& gameObject, int classID, MonoScript* script);

bool IsBindableTypeTreeNode(const TypeTree& node, bool isScript, Vorna::Component& component);
// 1 for "float", 5 for "bool" and flagged "UInt8", else 0.
int ClassifyTypeTreeNode(const TypeTree& node);

// Resolves one attribute of one component (for class ID 21, of a renderer).
bool BindCurveToComponent(BindingTypeTreeCache& cache, int classID, Vorna::Component& component, const std::string& attribute,
                          CurveBinding& binding);
// Resolves one key below a root, without a key set.
bool BindCurve(BindingTypeTreeCache& cache, const CurveBindingKey& key, Transform& root, CurveBinding& binding);

// The keys of an Animation: one per distinct animated property.
class CurveBindingKeySet
{
public:
    CurveBindingKeySet();
    ~CurveBindingKeySet();
    CurveBindingKeySet(const CurveBindingKeySet&) = delete;
    CurveBindingKeySet& operator=(const CurveBindingKeySet&) = delete;

    // Inserts the key with the next binding index unless an equal key is there; gives the key in the set.
    const CurveBindingKey& Insert(const CurveBindingKey& key);
    // The equal key in the set, null when there is none.
    const CurveBindingKey* Find(const CurveBindingKey& key) const;
    size_t size() const;
    void clear();

    template<class F> void ForEach(F f);
    template<class F> void EraseIf(F f);

    struct Impl;

private:
    Impl* m_Impl;
    void ForEachKey(void (*visit)(void* context, const CurveBindingKey& key, bool& erase), void* context);
};

template<class F>
void CurveBindingKeySet::ForEach(F f)
{
    ForEachKey([](void* context, const CurveBindingKey& key, bool&) { (*static_cast<F*>(context))(key); }, &f);
}

template<class F>
void CurveBindingKeySet::EraseIf(F f)
{
    ForEachKey([](void* context, const CurveBindingKey& key, bool& erase) { erase = (*static_cast<F*>(context))(key); }, &f);
}

typedef std::vector<CurveBinding> CurveBindings;
typedef std::vector<MaterialCurveTarget> MaterialCurveTargets;
typedef std::vector<Transform*> AnimatedTransforms;

// Binds every key of the set below root; keys that do not bind leave the set, and the others'
// binding indices follow the compacted table.
void BindAnimationCurves(BindingTypeTreeCache& cache, CurveBindingKeySet& keys, Transform& root, CurveBindings& bindings,
                         MaterialCurveTargets& materialTargets, AnimatedTransforms& animatedTransforms, int& channelMask);

// Store rules. Float and bool fields, and material properties of the binding's target.
void StoreFloatBinding(const CurveBinding& binding, float value, const MaterialCurveTargets& materialTargets);
void StoreRotationBinding(const CurveBinding& binding, const Quaternionf& value);
void StoreVector3Binding(const CurveBinding& binding, const Vector3f& value);
