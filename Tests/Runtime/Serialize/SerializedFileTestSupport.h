#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/TransferFunctions/StreamedBinaryRead.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tools/DataTool/SerializedFileWriter.h"

// The classes below are defined in SerializedFileTests.cpp.

// An asset with a name, a number, a reference and a byte array that may come from a resource
// image: m_ImageGroup (read first) selects the file's image 0-2 for m_Bytes.
class SerializedTestAsset : public NamedObject
{
    REGISTER_DERIVED_CLASS_WITH_ID(SerializedTestAsset, NamedObject, 203)
    DECLARE_OBJECT_SERIALIZE(SerializedTestAsset)

public:
    SerializedTestAsset(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int mode) override;
    void ThreadAwake() override;

    // Called at the end of every stream read of an asset, when set.
    static std::function<void(SerializedTestAsset&, StreamReadTransfer&)>& ReadProbe();
    // Called at the end of every AwakeAfterLoad of an asset, when set.
    static std::function<void(SerializedTestAsset&)>& AwakeProbe();

    SInt32 m_Value;
    PPtr<Object> m_Ref;
    SInt32 m_ImageGroup;
    dynamic_array<UInt8> m_Bytes;
    StreamedResourceRef m_Streamed;
    // Set during the read: the object's reference resolved on the loading thread.
    Object* m_RefSeenOnLoadingThread;
    // The options of the last read.
    int m_ReadFlags;
    bool m_ThreadAwoken;
};

// Stand-ins of the classes whose awake order is fixed: each records its awakes.
class AwakeTestComponent : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(AwakeTestComponent, Vorna::Component, 205)
public:
    AwakeTestComponent(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    void AwakeAfterLoad(int mode) override;
};

class Rigidbody : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(Rigidbody, Vorna::Component)
public:
    Rigidbody(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    void AwakeAfterLoad(int mode) override;
};

class MonoBehaviour : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(MonoBehaviour, Vorna::Component)
public:
    MonoBehaviour(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    void AwakeAfterLoad(int mode) override;
};

class TerrainData : public NamedObject
{
    REGISTER_DERIVED_CLASS(TerrainData, NamedObject)
public:
    TerrainData(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    void AwakeAfterLoad(int mode) override;
};

// Every awake of the classes above, in order: (instance ID, mode).
std::vector<std::pair<SInt32, int> >& AwakeLog();

// Registers the serialization test classes, GameObject and Component and the classes above
// (whatever was registered before) and rebuilds the registry.
void InitializeSerializedFileTestClasses();

// The stream form of a SerializedTestAsset.
struct TestAssetData
{
    std::string name;
    SInt32 value = 0;
    SInt32 refFileID = 0;
    SInt32 refPathID = 0;
    SInt32 imageGroup = -1;
    std::vector<UInt8> bytes;
    // With an image group: the image position of the bytes instead of the bytes.
    UInt32 imageOffset = 0;
    UInt32 imageSize = 0;
};

inline std::vector<UInt8> TestAssetBytes(const TestAssetData& data)
{
    std::vector<UInt8> out;
    auto word = [&out](UInt32 value) {
        for (int i = 0; i < 4; i++)
            out.push_back((UInt8)(value >> (8 * i)));
    };
    auto align = [&out]() {
        while (out.size() % 4 != 0)
            out.push_back(0);
    };
    word((UInt32)data.name.size());
    out.insert(out.end(), data.name.begin(), data.name.end());
    align();
    word((UInt32)data.value);
    word((UInt32)data.refFileID);
    word((UInt32)data.refPathID);
    word((UInt32)data.imageGroup);
    if (data.imageGroup >= 0)
    {
        word(data.imageSize);
        word(data.imageOffset);
    }
    else
    {
        word((UInt32)data.bytes.size());
        out.insert(out.end(), data.bytes.begin(), data.bytes.end());
    }
    align();
    return out;
}

inline SerializedFileObject TestAssetObject(SInt64 pathID, const TestAssetData& data)
{
    SerializedFileObject object;
    object.pathID = pathID;
    object.classID = SerializedTestAsset::GetClassIDStatic();
    object.typeID = object.classID;
    object.data = TestAssetBytes(data);
    return object;
}

inline ExternalFileRef ExternalTo(const std::string& path)
{
    ExternalFileRef external;
    external.pathName = path;
    return external;
}

inline bool WriteTestFile(const std::string& path, const SerializedFileContents& contents)
{
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    return WriteBytesToFile(bytes.data(), bytes.size(), path);
}
