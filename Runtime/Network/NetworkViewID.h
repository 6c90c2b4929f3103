#pragma once

#include <cstdint>
#include <string>

class BitStream;

// The identity of a network view on every peer: a scene ID qualified by the level prefix, or an
// ID allocated at run time from the owner's batches.
class NetworkViewID
{
public:
    enum { kAllocatedID = 0, kSceneID = 1 };

    static const char* GetTypeString() { return "NetworkViewID"; }
    static constexpr bool MightContainPPtr() { return false; }

    NetworkViewID() = default;
    static NetworkViewID SceneID(uint32_t id, uint32_t levelPrefix) { NetworkViewID v; v.m_LevelPrefix = levelPrefix; v.m_ID = id; v.m_Type = kSceneID; return v; }
    static NetworkViewID AllocatedID(uint32_t id) { NetworkViewID v; v.m_ID = id; return v; }

    void Write(BitStream& stream) const;
    // False, with the stream position undefined, when the stream runs out; the 64-bit form reads
    // as the unassigned ID.
    bool Read(BitStream& stream);

    bool IsSceneID() const { return m_Type == kSceneID; }
    bool IsUnassigned() const { return m_LevelPrefix == 0 && m_ID == 0 && m_Type == 0; }
    uint32_t GetID() const { return m_ID; }
    uint32_t GetLevelPrefix() const { return m_LevelPrefix; }
    void SetLevelPrefix(uint32_t prefix) { m_LevelPrefix = prefix; }
    std::string ToString() const;

    bool operator==(const NetworkViewID& o) const { return m_LevelPrefix == o.m_LevelPrefix && m_ID == o.m_ID && m_Type == o.m_Type; }
    bool operator!=(const NetworkViewID& o) const { return !(*this == o); }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_Type, "m_Type");
    }

    // The 12-byte reference-state form: level prefix, ID, type.
    uint32_t m_LevelPrefix = 0;
    uint32_t m_ID = 0;
    uint32_t m_Type = 0;
};
