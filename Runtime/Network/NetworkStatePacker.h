#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BitStream;
class NetworkViewID;
struct Vector3f;
struct Quaternionf;

// Packs values into a bit stream, or unpacks them in the same order. In the delta form every
// value is compared with the previous reference state and only a change bit goes out for an
// unchanged one, while the new reference state is built in `outputState`.
class NetworkStatePacker
{
public:
    NetworkStatePacker(BitStream& stream, bool reading);
    NetworkStatePacker(BitStream& stream, std::vector<char>* outputState, const char* reference, size_t referenceSize, bool reading);

    bool IsReading() const { return m_Reading; }
    bool IsWriting() const { return !m_Reading; }
    bool HasChanged() const { return m_Changed; }
    bool IsOk() const { return m_Ok; }

    void Serialize(bool& value);
    void Serialize(char& value);
    void Serialize(short& value);
    void Serialize(int& value);
    void Serialize(float& value, float maxDelta);
    void Serialize(Vector3f& value, float maxDelta);
    void Serialize(Quaternionf& value, float maxDelta);
    void Serialize(NetworkViewID& value);
    void Serialize(std::string& value);
    // Whole bytes, plain form only.
    void Serialize(char* data, size_t length);

    // Longest string a reader can decode.
    enum { kMaxStringLength = 4095 };

private:
    template<class T> void SerializeNumber(T& value);
    template<class T> T ReadReference();
    template<class T> void AppendOutput(const T& value);
    std::string ReadReferenceString();
    void AppendOutputString(const std::string& value);
    void WriteString(const std::string& value);
    void ReadString(std::string& value);

    BitStream& m_Stream;
    bool m_Reading;
    std::vector<char>* m_Output = nullptr;
    const char* m_Reference = nullptr;
    size_t m_ReferenceSize = 0;
    size_t m_ReferenceOffset = 0;
    bool m_Changed = false;
    bool m_Ok = true;
};
