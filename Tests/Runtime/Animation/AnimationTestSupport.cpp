/*
 * Gives the animation tests an engine with the needed classes registered, fresh clips, and a way
 * to turn a clip into bytes and back. Writing and reading use the same serialized-file flag, so
 * bytes from ClipBytes suit either read function. Both read functions go through ReadClip and
 * differ only in whether they check how far the reader got.
 */
#include "Tests/Runtime/Animation/AnimationTestSupport.h"

#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

// The two one-byte fields leave the stream off a four-byte boundary, so Align has to come before
// the vector. Changing the order here changes the stream layout.
template<class TransferFunction>
void AnimatedProbe::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Speed, "m_Speed");
    transfer.Transfer(m_Count, "m_Count");
    transfer.Transfer(m_Flag, "m_Flag");
    transfer.Transfer(m_Raw, "m_Raw");
    transfer.Align();
    transfer.Transfer(m_Offset, "m_Offset");
}

IMPLEMENT_CLASS_HAS_INIT(AnimatedProbe)
IMPLEMENT_OBJECT_SERIALIZE(AnimatedProbe)

namespace
{
void RegisterAnimationTestClasses()
{
    RegisterClass_AnimationClip();
    RegisterClass_AnimatedProbe();
    RegisterClass_Shader();
    Vorna::RegisterClass_Material();
    RegisterClass_Renderer();
    RegisterClass_MeshRenderer();
}

// Returns where reading stopped and reports an overrun through outOfBounds. The clip is awoken in
// either case, so a damaged stream still goes through the load step.
size_t ReadClip(AnimationClip& clip, const std::vector<UInt8>& bytes, bool& outOfBounds)
{
    dynamic_array<UInt8> stream(kMemSerialization);
    // The reader works on this local copy, which therefore has to outlive EndReading.
    stream.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader cache(stream);
    StreamReadTransfer read;
    read.SetFlags(kReadWriteFromSerializedFile);
    read.GetCachedReader().BeginReading(cache, 0, stream.size());
    clip.TransferStreamRead(read);
    const size_t position = read.GetCachedReader().EndReading();
    outOfBounds = read.GetCachedReader().IsOutOfBounds();
    clip.AwakeAfterLoad(3);
    return position;
}
} // namespace

void InitializeAnimationTestEngine()
{
    InitializeGameObjectTestEngine(&RegisterAnimationTestClasses);
}

AnimationClip* NewAnimationClip()
{
    AnimationClip* clip = static_cast<AnimationClip*>(Object::CreateObjectByClassID(ClassID(AnimationClip), 0, kMemBaseObject, CreateAndRegister));
    clip->AwakeAfterLoad(4);
    return clip;
}

std::vector<UInt8> ClipBytes(AnimationClip& clip)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(clip, bytes, kReadWriteFromSerializedFile);
    return std::vector<UInt8>(bytes.begin(), bytes.end());
}

void ReadClipBytes(AnimationClip& clip, const std::vector<UInt8>& bytes)
{
    bool outOfBounds = false;
    // Too few bytes consumed shows up in the position, and a read past the end shows up in the
    // flag.
    EXPECT_EQ(bytes.size(), ReadClip(clip, bytes, outOfBounds));
    EXPECT_FALSE(outOfBounds);
}

void ReadClipBytesLeniently(AnimationClip& clip, const std::vector<UInt8>& bytes)
{
    bool outOfBounds = false;
    ReadClip(clip, bytes, outOfBounds);
}
