/*
 * Provides the JSON side of the data tool's tests. A filled object is serialized to bytes and read
 * back through its type tree as JSON, while JSON sources go the other way through a
 * DataFileBuilder, whose failure can be returned as text. RandomValueIn picks a place in such a
 * tree, drawing from the caller's generator so that the same seed repeats the walk.
 */
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

#include <iterator>

#include <nlohmann/json.hpp>

Json PairReferences::ToJson(SInt32 fileID, SInt32 pathID)
{
    return Json::array({ fileID, pathID });
}

void PairReferences::FromJson(const Json& value, SInt32& fileID, SInt32& pathID)
{
    // Null, or any other value that is not an array, leaves both IDs zero.
    fileID = pathID = 0;
    if (value.is_array())
    {
        fileID = value[0].get<SInt32>();
        pathID = value[1].get<SInt32>();
    }
}

Json FilledEverythingFields()
{
    class NullReferences : public PairReferences
    {
    public:
        Json ToJson(SInt32, SInt32) override { return Json(); }
    } references;
    Everything* object = static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    object->Fill(0, 0);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*object, bytes);
    TypeTree tree;
    BuildTypeTree(*object, tree);
    // Only the bytes and the tree are needed from here on.
    DestroySingleObject(object);
    size_t consumed = 0;
    return TypeTreeJson::Read(tree, bytes.data(), bytes.size(), consumed, references);
}

std::vector<UInt8> BuildSources(const std::vector<Json>& sources)
{
    DataFileBuilder builder;
    for (size_t i = 0; i < sources.size(); i++)
        builder.AddSource(sources[i], "source" + std::to_string(i));
    return builder.Build();
}

std::string BuildSourcesError(const Json& source)
{
    try
    {
        BuildSources({ source });
    }
    catch (const DataToolError& error)
    {
        return error.what();
    }
    return "no error";
}

Json* RandomValueIn(Json& root, std::mt19937& random, int depth)
{
    Json* value = &root;
    // The empty check also keeps the modulo below from dividing by zero.
    for (int step = 0; step < depth && (value->is_object() || value->is_array()) && !value->empty(); step++)
    {
        size_t index = random() % value->size();
        if (value->is_array())
            value = &(*value)[index];
        else
        {
            Json::iterator i = value->begin();
            std::advance(i, index);
            value = &i.value();
        }
    }
    return value;
}
