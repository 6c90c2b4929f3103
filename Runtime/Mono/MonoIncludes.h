#pragma once

// The embedding API of the script runtime; included by sources only.
#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/image.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>
#include <mono/metadata/threads.h>
#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Exported by the runtime library without a public header.
extern "C" {
void mono_set_defaults(int verboseLevel, uint32_t optimizations);
uint32_t mono_parse_default_optimizations(const char* options);
// Non-null for a generic method definition.
void* mono_method_get_generic_container(MonoMethod* method);
// The calling thread's record in the runtime, null when it is not attached.
void* mono_thread_info_current_unchecked(void);
// Stretches in which the calling thread touches no managed object (safe) or may (unsafe); a null
// cookie means the thread was in that state already. stackMarker is a place in its stack that
// outlives a safe stretch.
void* mono_threads_enter_gc_safe_region_unbalanced(void** stackMarker);
void mono_threads_exit_gc_safe_region_unbalanced(void* cookie, void** stackMarker);
void* mono_threads_enter_gc_unsafe_region_unbalanced(void** stackMarker);
void mono_threads_exit_gc_unsafe_region_unbalanced(void* cookie, void** stackMarker);
}
