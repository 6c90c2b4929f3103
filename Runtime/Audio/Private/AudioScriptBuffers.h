#pragma once

#include <stdint.h>

typedef struct _MonoArray MonoArray;

// Two pinned managed float arrays lent to the kit callbacks that call scripts: one for the
// clips' PCM reads, one for the script filters. Without a script domain only the capacities are
// kept and the getters answer null.
class AudioScriptBuffers
{
public:
    AudioScriptBuffers(int pcmCapacity, int filterCapacity);
    ~AudioScriptBuffers();
    AudioScriptBuffers(const AudioScriptBuffers&) = delete;
    AudioScriptBuffers& operator=(const AudioScriptBuffers&) = delete;

    // The array with its visible length set to count in place, at most its capacity.
    MonoArray* GetPCMArray(int count);
    MonoArray* GetFilterArray(int count);
    int GetPCMCapacity() const { return m_PCMCapacity; }
    int GetFilterCapacity() const { return m_FilterCapacity; }

private:
    MonoArray* m_PCMArray;
    uint32_t m_PCMHandle;
    int m_PCMCapacity;
    MonoArray* m_FilterArray;
    uint32_t m_FilterHandle;
    int m_FilterCapacity;
};
