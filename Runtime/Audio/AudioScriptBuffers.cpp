/*
 * Lends scripts two long-lived Mono float arrays and changes their visible length per request, so
 * no array is allocated for each call. The constructor allocates both at full capacity and pins
 * them; a getter rewrites the length word and returns the same array, and the destructor frees the
 * handles. A returned array is therefore shared: the next call of that getter can change the
 * length of what an earlier caller holds.
 */
#include "Runtime/Audio/Private/AudioScriptBuffers.h"

#include <string.h>

#include <atomic>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
MonoArray* NewPinnedFloats(int capacity, uint32_t& handle)
{
    handle = 0;
    MonoDomain* domain = mono_domain_get();
    if (domain == NULL || capacity <= 0)
        return NULL;
    MonoArray* array = mono_array_new(domain, mono_get_single_class(), uintptr_t(capacity));
    if (array == NULL)
        return NULL;
    // The 1 asks for a pinned handle, so the collector neither moves nor frees the array while
    // native code keeps the raw pointer.
    handle = mono_gchandle_new(reinterpret_cast<MonoObject*>(array), 1);
    return array;
}

// The length word sits right before the elements. A request beyond the capacity gets the
// whole array and is logged once.
void SetVisibleLength(MonoArray* array, int capacity, int count)
{
    static std::atomic<bool> s_OverCapacityLogged(false);
    if (array == NULL || count < 0)
        return;
    // The capacity is kept apart because the array's own length no longer tells it after a shorter
    // request.
    if (count > capacity)
    {
        if (!s_OverCapacityLogged.exchange(true))
            ErrorString(Format("%d samples asked of a script sample buffer of %d; it lends %d", count, capacity, capacity));
        count = capacity;
    }
    if (int(mono_array_length(array)) == count)
        return;
    uintptr_t* lengthWord = reinterpret_cast<uintptr_t*>(mono_array_addr_with_size(array, 4, 0)) - 1;
    *lengthWord = uintptr_t(count);
}
} // namespace

AudioScriptBuffers::AudioScriptBuffers(int pcmCapacity, int filterCapacity)
    : m_PCMCapacity(pcmCapacity), m_FilterCapacity(filterCapacity)
{
    m_PCMArray = NewPinnedFloats(pcmCapacity, m_PCMHandle);
    m_FilterArray = NewPinnedFloats(filterCapacity, m_FilterHandle);
}

AudioScriptBuffers::~AudioScriptBuffers()
{
    // Handle 0 means nothing was allocated.
    if (m_PCMHandle)
        mono_gchandle_free(m_PCMHandle);
    if (m_FilterHandle)
        mono_gchandle_free(m_FilterHandle);
}

MonoArray* AudioScriptBuffers::GetPCMArray(int count)
{
    SetVisibleLength(m_PCMArray, m_PCMCapacity, count);
    return m_PCMArray;
}

MonoArray* AudioScriptBuffers::GetFilterArray(int count)
{
    SetVisibleLength(m_FilterArray, m_FilterCapacity, count);
    return m_FilterArray;
}
