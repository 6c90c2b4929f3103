#pragma once

#include "Runtime/Mono/MonoTypes.h"

struct CommonScriptingClasses;
class StreamWriteTransfer;
class StreamReadTransfer;
class TypeTreeTransfer;
typedef int TransferMetaFlags;

// The native curve behind a script field of type AnimationCurve, transferred by the animation
// layer, which fills the table. curve is null when the walk has no instance (a type tree built
// for a class layout): the hook then transfers a default curve. A reference traversal visits
// nothing in a curve, so it has no entry.
struct AnimationCurveFieldHooks
{
    void (*TransferWrite)(void* curve, StreamWriteTransfer& transfer, const char* name, TransferMetaFlags metaFlags);
    void (*TransferRead)(void* curve, StreamReadTransfer& transfer, const char* name, TransferMetaFlags metaFlags);
    void (*TransferTypeTree)(void* curve, TypeTreeTransfer& transfer, const char* name, TransferMetaFlags metaFlags);
};

// Null removes the table. Without a table, or with one that lacks an entry, curve fields are
// left out of every transfer kind alike.
void SetAnimationCurveFieldHooks(const AnimationCurveFieldHooks* hooks);
const AnimationCurveFieldHooks* GetAnimationCurveFieldHooks();

// One level of the walk over a script instance's serialized fields.
struct ScriptTransferState
{
    MonoObject* instance;
    MonoClass* klass;
    bool serializePrivate;
    const CommonScriptingClasses* common;
    int depth;
};

bool HasSerializePrivateVariables(MonoClass* klass, const CommonScriptingClasses& common);

// The fields of instance (of class klass and its script base classes) in one transfer kind.
// Instantiated for the four transfer kinds.
template<class TransferFunction>
void TransferScriptInstance(TransferFunction& transfer, MonoObject* instance, MonoClass* klass, const CommonScriptingClasses& common);

template<class TransferFunction>
void TransferScriptFields(const ScriptTransferState& state, TransferFunction& transfer);
