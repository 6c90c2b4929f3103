#include "Runtime/Network/NetworkViewID.h"

#include "Platform/NetworkKit/BitStream.h"

#include <cstdio>

namespace
{
// Numbers go on the wire from their lowest bits, in little-endian memory order.
void WriteViewIDField(BitStream& stream, uint32_t value, size_t bits)
{
    const uint8_t bytes[4] = { uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24) };
    stream.WriteBits(bytes, bits);
}

bool ReadViewIDField(BitStream& stream, uint32_t& value, size_t bits)
{
    uint8_t bytes[4] = {};
    if (!stream.ReadBits(bytes, bits))
        return false;
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return true;
}

struct ViewIDForm
{
    bool large;
    bool scene;
    size_t prefixBits;
    size_t idBits;
};

const ViewIDForm kViewIDForms[] = {
    { false, true, 4, 10 },
    { false, false, 0, 14 },
    { true, true, 15, 14 },
    { true, false, 0, 29 },
};
}

void NetworkViewID::Write(BitStream& stream) const
{
    const bool scene = IsSceneID();
    for (const ViewIDForm& form : kViewIDForms)
    {
        if (form.scene != scene)
            continue;
        const bool fits = m_ID < (1u << form.idBits) && (!scene || m_LevelPrefix < (1u << form.prefixBits));
        // The largest form takes whatever is left; its fields keep their low bits.
        if (!fits && !form.large)
            continue;
        stream.Write(form.large);
        if (form.large)
            stream.Write(false);
        stream.Write(!form.scene);
        if (form.scene)
            WriteViewIDField(stream, m_LevelPrefix, form.prefixBits);
        WriteViewIDField(stream, m_ID, form.idBits);
        return;
    }
}

bool NetworkViewID::Read(BitStream& stream)
{
    *this = NetworkViewID();
    if (stream.GetNumberOfUnreadBits() < 16)
        return false;
    bool large = false, wide = false, allocated = false;
    stream.Read(large);
    if (large)
    {
        stream.Read(wide);
        if (wide)
        {
            if (stream.GetNumberOfUnreadBits() < 62)
                return false;
            stream.Read(allocated);
            return true;
        }
        if (stream.GetNumberOfUnreadBits() < 30)
            return false;
    }
    stream.Read(allocated);
    for (const ViewIDForm& form : kViewIDForms)
    {
        if (form.large != large || form.scene == allocated)
            continue;
        m_Type = form.scene ? kSceneID : kAllocatedID;
        if (form.scene && !ReadViewIDField(stream, m_LevelPrefix, form.prefixBits))
            return false;
        return ReadViewIDField(stream, m_ID, form.idBits);
    }
    return false;
}

std::string NetworkViewID::ToString() const
{
    char text[64];
    if (IsSceneID())
        std::snprintf(text, sizeof(text), "SceneID: %u Level Prefix: %u", m_ID, m_LevelPrefix);
    else
        std::snprintf(text, sizeof(text), "AllocatedID: %u", m_ID);
    return text;
}
