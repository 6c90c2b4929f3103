#pragma once

#include <stddef.h>

// The internal calls of the engine API, generated from InternalCalls.tsv in list order.
struct InternalCallEntry
{
    // "Namespace.Class::method", the name the runtime binds by.
    const char* name;
    const char* family;
    const void* function;
    // False while the family has no native function for the call: the function then raises
    // System.NotImplementedException naming the call.
    bool bound;
};

extern const InternalCallEntry kInternalCallTable[];
extern const size_t kInternalCallTableSize;

// Hands the runtime every call of the table once per process, in table order; later calls do
// nothing. The script host runs it during its start once it is installed.
void RegisterAllInternalCalls();
// Installs RegisterAllInternalCalls in the script host; before the script runtime starts.
void InstallInternalCallRegistration();
// Passes every entry of the table to the function, in table order.
void ForEachInternalCall(void (*visit)(const char* name, const void* function));

// The function of the unbound entry at the index: sets the exception pending and returns.
void RaiseUnboundInternalCall(size_t index);
