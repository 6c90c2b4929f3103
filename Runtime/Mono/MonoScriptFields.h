#pragma once

#include "Runtime/Mono/MonoTypes.h"

struct CommonScriptingClasses;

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
