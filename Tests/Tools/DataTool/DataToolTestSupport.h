#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"
#include "Tools/DataTool/RegisterToolClasses.h"
#include "Tools/DataTool/TypeTreeJson.h"

// The tool's classes and the serialization test class with a field of every form.
inline void InitializeDataToolTestClasses()
{
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;
    RegisterToolClasses();
    RegisterClass_Everything();
    Object::InitializeAllClasses();
}

// References as [file ID, path ID] pairs, both ways.
class PairReferences : public ReferenceCodec
{
public:
    Json ToJson(SInt32 fileID, SInt32 pathID) override { return Json::array({ fileID, pathID }); }
    void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) override
    {
        fileID = pathID = 0;
        if (value.is_array())
        {
            fileID = value[0].get<SInt32>();
            pathID = value[1].get<SInt32>();
        }
    }
};

// The fields of a filled test object as the tool reads them, references as nulls.
inline Json FilledEverythingFields()
{
    class NullReferences : public PairReferences
    {
    public:
        Json ToJson(SInt32, SInt32) override { return Json(); }
    } references;
    Everything* object = static_cast<Everything*>(Object::CreateObjectByClassID(202, 0, kMemBaseObject, CreateAndRegister));
    object->Fill(0, 0);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*object, bytes);
    TypeTree tree;
    BuildObjectTypeTree(*object, tree);
    DestroySingleObject(object);
    size_t consumed = 0;
    return TypeTreeJson::Read(tree, bytes.data(), bytes.size(), consumed, references);
}
