/*
 * Turns values into bits and back through one set of Serialize methods, so writer and reader must
 * make the same calls in the same order. Without an output state, values go out whole. With one, a
 * cursor walks the old reference while the new state grows in m_Output, and both move on even for
 * an unchanged value, which keeps later values lined up. The finished output has the layout that
 * the reference readers expect, so it can serve as the next reference. Read failures collect in
 * m_Ok and do not stop the run.
 */
#include "Runtime/Network/NetworkStatePacker.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/StringCompressor.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkViewID.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

NetworkStatePacker::NetworkStatePacker(BitStream& stream, bool reading) : m_Stream(stream), m_Reading(reading)
{
}

// A null reference forces the size to 0, so every reference value reads as zero or empty. A first
// state is thus a delta against zeros: an int of 0 costs one change bit, an int of 7 the bit plus
// the value.
NetworkStatePacker::NetworkStatePacker(BitStream& stream, std::vector<char>* outputState, const char* reference,
                                       size_t referenceSize, bool reading)
    : m_Stream(stream), m_Reading(reading), m_Output(outputState), m_Reference(reference),
      m_ReferenceSize(reference ? referenceSize : 0)
{
}

// The bytes are copied with memcpy because packed values need not be aligned. A reference that is
// too short yields a zero value, and the offset still advances, so later reads also fall past the
// end and give zeros instead of misplaced bytes.
template<class T>
T NetworkStatePacker::ReadReference()
{
    T value{};
    if (m_ReferenceOffset + sizeof(T) <= m_ReferenceSize)
        std::memcpy(&value, m_Reference + m_ReferenceOffset, sizeof(T));
    m_ReferenceOffset += sizeof(T);
    return value;
}

template<class T>
void NetworkStatePacker::AppendOutput(const T& value)
{
    const char* bytes = reinterpret_cast<const char*>(&value);
    m_Output->insert(m_Output->end(), bytes, bytes + sizeof(T));
}

std::string NetworkStatePacker::ReadReferenceString()
{
    const uint32_t length = ReadReference<uint32_t>();
    std::string value;
    // The offset is tested first, since the subtraction is unsigned and would wrap if the offset
    // were already past the end. A length larger than what remains gives an empty string.
    if (m_ReferenceOffset <= m_ReferenceSize && length <= m_ReferenceSize - m_ReferenceOffset)
        value.assign(m_Reference + m_ReferenceOffset, length);
    m_ReferenceOffset += length;
    return value;
}

// Stored as a 4-byte length followed by the characters without a terminator, the form
// ReadReferenceString takes apart: "abc" adds 7 bytes.
void NetworkStatePacker::AppendOutputString(const std::string& value)
{
    AppendOutput(static_cast<uint32_t>(value.size()));
    m_Output->insert(m_Output->end(), value.begin(), value.end());
}

namespace
{
template<class T>
bool PackerValuesEqual(const T& a, const T& b)
{
    return a == b;
}

// The comparison is strict, so a maxDelta of 0 counts even equal values as changed. A NaN on
// either side also fails it and is sent.
bool PackerFloatUnchanged(float value, float reference, float maxDelta)
{
    return std::fabs(value - reference) < maxDelta;
}
}

template<class T>
void NetworkStatePacker::SerializeNumber(T& value)
{
    if (m_Output == nullptr)
    {
        if (m_Reading)
            m_Ok &= m_Stream.Read(value);
        else
        {
            m_Stream.Write(value);
            m_Changed = true;
        }
        return;
    }
    const T reference = ReadReference<T>();
    if (m_Reading)
    {
        bool changed = false;
        // If this read fails, changed stays false and the value falls back to the reference, while
        // m_Ok records the failure.
        m_Ok &= m_Stream.Read(changed);
        if (changed)
            m_Ok &= m_Stream.Read(value);
        else
            value = reference;
        AppendOutput(value);
        return;
    }
    if (PackerValuesEqual(value, reference))
    {
        m_Stream.Write(false);
        AppendOutput(reference);
    }
    else
    {
        m_Stream.Write(true);
        m_Stream.Write(value);
        AppendOutput(value);
        m_Changed = true;
    }
}

void NetworkStatePacker::Serialize(bool& value)
{
    if (m_Output == nullptr)
    {
        if (m_Reading)
            m_Ok &= m_Stream.Read(value);
        else
        {
            m_Stream.Write(value);
            m_Changed = true;
        }
        return;
    }
    // A bool is written in full even in the delta form, as a change bit would cost as much as the
    // value itself. In the state it takes one char, 0 or 1.
    const bool reference = ReadReference<char>() != 0;
    if (m_Reading)
        m_Ok &= m_Stream.Read(value);
    else
        m_Stream.Write(value);
    AppendOutput(static_cast<char>(value ? 1 : 0));
    if (value != reference)
        m_Changed = true;
}

void NetworkStatePacker::Serialize(char& value) { SerializeNumber(value); }
void NetworkStatePacker::Serialize(short& value) { SerializeNumber(value); }
void NetworkStatePacker::Serialize(int& value) { SerializeNumber(value); }

void NetworkStatePacker::Serialize(float& value, float maxDelta)
{
    // Tolerance matters only to the delta writer. The reader sees the same change bit and optional
    // value as for any number, so SerializeNumber handles it.
    if (m_Output == nullptr || m_Reading)
    {
        SerializeNumber(value);
        return;
    }
    const float reference = ReadReference<float>();
    if (PackerFloatUnchanged(value, reference, maxDelta))
    {
        m_Stream.Write(false);
        // The reference is stored, not the current value, because that is what the reader keeps.
        // Small steps therefore add up: with reference 1.0 and maxDelta 0.1, 1.06 is held back,
        // and a following 1.12 is still compared with 1.0 and sent.
        AppendOutput(reference);
    }
    else
    {
        m_Stream.Write(true);
        m_Stream.Write(value);
        AppendOutput(value);
        m_Changed = true;
    }
}

// Each component has its own change bit, so moving along one axis sends three bits and one float,
// provided the other two stay within maxDelta.
void NetworkStatePacker::Serialize(Vector3f& value, float maxDelta)
{
    for (int i = 0; i < 3; ++i)
        Serialize(value[i], maxDelta);
}

void NetworkStatePacker::Serialize(Quaternionf& value, float maxDelta)
{
    for (int i = 0; i < 4; ++i)
        Serialize(value[i], maxDelta);
}

void NetworkStatePacker::Serialize(NetworkViewID& value)
{
    if (m_Output == nullptr)
    {
        if (m_Reading)
            m_Ok &= value.Read(m_Stream);
        else
        {
            value.Write(m_Stream);
            m_Changed = true;
        }
        return;
    }
    NetworkViewID reference;
    // These three reads must match the order and width of the three AppendOutput calls at the end;
    // together they take 12 bytes of the state.
    reference.m_LevelPrefix = ReadReference<uint32_t>();
    reference.m_ID = ReadReference<uint32_t>();
    reference.m_Type = ReadReference<uint32_t>();
    bool changed = false;
    if (m_Reading)
    {
        m_Ok &= m_Stream.Read(changed);
        if (changed)
            m_Ok &= value.Read(m_Stream);
        else
            value = reference;
    }
    else
    {
        changed = value != reference;
        m_Stream.Write(changed);
        if (changed)
        {
            value.Write(m_Stream);
            m_Changed = true;
        }
        else
            value = reference;
    }
    AppendOutput(value.m_LevelPrefix);
    AppendOutput(value.m_ID);
    AppendOutput(value.m_Type);
}

void NetworkStatePacker::WriteString(const std::string& value)
{
    // Encoder and decoder must be given the same limit, so this expression and the one in
    // ReadString have to change together.
    StringCompressor::Instance().EncodeString(value, kMaxStringLength + 1, m_Stream);
}

void NetworkStatePacker::ReadString(std::string& value)
{
    m_Ok &= StringCompressor::Instance().DecodeString(value, kMaxStringLength + 1, m_Stream);
}

void NetworkStatePacker::Serialize(std::string& value)
{
    // What a reader can rebuild: the text up to a NUL, at most the longest decodable length. The
    // writer's reference state keeps exactly that, so both peers' references stay equal.
    std::string sent(value.c_str(), std::min(std::strlen(value.c_str()), static_cast<size_t>(kMaxStringLength)));
    if (m_Output == nullptr)
    {
        if (m_Reading)
            ReadString(value);
        else
        {
            WriteString(sent);
            m_Changed = true;
        }
        return;
    }
    const std::string reference = ReadReferenceString();
    if (m_Reading)
    {
        bool changed = false;
        m_Ok &= m_Stream.Read(changed);
        if (changed)
            ReadString(value);
        else
            value = reference;
        AppendOutputString(value);
        return;
    }
    // The cut-down text is compared, not the full value. A 5000-character string is held in the
    // reference as its first 4095 characters, so comparing the full value would send it again
    // every time.
    if (sent == reference)
    {
        m_Stream.Write(false);
        AppendOutputString(reference);
    }
    else
    {
        m_Stream.Write(true);
        WriteString(sent);
        AppendOutputString(sent);
        m_Changed = true;
    }
}

// Neither the reference nor the output state is touched here, and a write counts as a change
// without any comparison.
void NetworkStatePacker::Serialize(char* data, size_t length)
{
    if (m_Reading)
        m_Ok &= m_Stream.Read(data, length);
    else
    {
        m_Stream.Write(data, length);
        m_Changed = true;
    }
}
