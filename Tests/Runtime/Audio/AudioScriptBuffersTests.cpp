/*
 * Checks that the script buffers hand out one managed array per kind, whose reported length
 * follows each request that fits, while the storage and its contents stay put, even across a
 * garbage collection.
 */
#include <gtest/gtest.h>

#include "Runtime/Audio/AudioScriptBuffers.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"

namespace
{
TEST(AudioScriptBuffers, ArraysShowTheAskedLengthAndKeepTheirStorage)
{
    ASSERT_TRUE(MonoTestSupport::InitializeResult());
    AudioScriptBuffers buffers(4096, 1024 * 6);
    MonoArray* pcm = buffers.GetPCMArray(100);
    ASSERT_NE(nullptr, pcm);
    EXPECT_EQ(100u, mono_array_length(pcm));
    float* storage = mono_array_addr(pcm, float, 0);
    // Index 99 is the last one at a length of 100; the value must still be there when the same
    // array shows 4096 elements.
    storage[99] = 0.75f;
    EXPECT_EQ(pcm, buffers.GetPCMArray(4096));
    EXPECT_EQ(4096u, mono_array_length(pcm));
    EXPECT_EQ(0.75f, mono_array_get(pcm, float, 99));
    // Beyond the capacity the length stays as it was.
    buffers.GetPCMArray(5000);
    EXPECT_EQ(4096u, mono_array_length(pcm));
    MonoArray* filter = buffers.GetFilterArray(2048);
    ASSERT_NE(nullptr, filter);
    EXPECT_NE(pcm, filter);
    EXPECT_EQ(2048u, mono_array_length(filter));
    EXPECT_EQ(mono_get_single_class(), mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(filter))));
    // Pinned: a collection moves neither array.
    mono_gc_collect(mono_gc_max_generation());
    EXPECT_EQ(storage, mono_array_addr(buffers.GetPCMArray(10), float, 0));
}
} // namespace
