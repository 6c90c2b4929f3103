/*
 * Turns a serialized file into its JSON description in two passes. The first copies each object's
 * bytes, builds a type tree from a temporary instance, and adjusts tree or bytes for script
 * behaviours and file-streamed clips. It then reads the fields to learn the object's name. The
 * second pass reads the same bytes again, now with the table of usable names, so that references
 * come out by name. A tree must account for all of its object's bytes, or the dump stops with a
 * DataToolError.
 */
#include "Tools/DataTool/DataFileDumper.h"

#include <algorithm>
#include <list>
#include <map>

#include <nlohmann/json.hpp>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tools/DataTool/AudioImport.h"
#include "Tools/DataTool/DataToolScripts.h"

namespace
{
// Renders each reference while fields are read. Dump uses one instance with an empty name table
// for the first pass and one with the finished table for the second.
class DumpReferences : public ReferenceCodec
{
public:
    DumpReferences(const std::map<SInt32, std::string>& names, const SerializedFile& file) : m_Names(names), m_File(file) {}

    Json ToJson(SInt32 fileID, SInt32 pathID) override
    {
        // Path ID 0 is the null reference whatever the file ID says, so it is tested before the
        // file ID is checked.
        if (pathID == 0)
            return Json();
        if (fileID == 0)
        {
            // An object without a usable name is written by number: path ID 7 becomes "#7".
            std::map<SInt32, std::string>::const_iterator found = m_Names.find(pathID);
            return found != m_Names.end() ? found->second : "#" + std::to_string(pathID);
        }
        // File IDs count externals from 1, as 0 is the file itself. With two externals, file ID 2
        // reads ExternalAt(1) and file ID 3 is refused.
        if (fileID < 0 || (size_t)fileID > m_File.GetExternalCount())
            throw DataToolError("a reference names file " + std::to_string(fileID) + ", which the external table does not hold");
        return Json{ { "file", m_File.ExternalAt(fileID - 1).pathName }, { "path", pathID } };
    }

    // Dumping goes one way only, so every reference read back from JSON is null.
    void FromJson(const Json&, SInt32& fileID, SInt32& pathID) override { fileID = pathID = 0; }

private:
    // Both members are references: the map and the file must outlive the codec.
    const std::map<SInt32, std::string>& m_Names;
    const SerializedFile& m_File;
};

// The object's top-level "m_Name" when it is a string.
std::string NameField(const Json& fields)
{
    Json::const_iterator found = fields.find("m_Name");
    return found != fields.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The tree and bytes must stay in step: AddScriptFields replaces the tree, InlineStreamedAudio
// rewrites the bytes, and ReadFields checks that the two still match.
struct DumpedObject
{
    SInt32 pathID;
    std::string className;
    TypeTree tree;
    std::vector<UInt8> bytes;
    // Empty when the object has no name or one that cannot identify it; the description then
    // leaves "name" out.
    std::string name;
};

// whole: the tree must describe all of the object's bytes.
Json ReadFields(const DumpedObject& object, ReferenceCodec& references, const std::string& where, bool whole = true)
{
    size_t consumed = 0;
    Json fields;
    try
    {
        fields = TypeTreeJson::Read(object.tree, object.bytes.data(), object.bytes.size(), consumed, references);
    }
    catch (const DataToolError& error)
    {
        throw DataToolError(where + ": " + error.what());
    }
    // Leftover bytes mean that tree and data disagree: a tree that consumes 40 of 44 bytes is an
    // error, not a shorter dump.
    if (whole && consumed != object.bytes.size())
        throw DataToolError(where + ": the type tree of " + object.className + " describes " + std::to_string(consumed) +
                            " of the object's " + std::to_string(object.bytes.size()) + " bytes");
    return fields;
}

// A behaviour's script fields follow its own ones: its type tree is the one of a behaviour with
// an instance of the script that its m_Script names.
void AddScriptFields(int classID, SerializedFile& file, DumpedObject& dumped, const std::string& where)
{
    PairReferenceCodec pairs;
    // The tree still lacks the script's fields, so bytes are expected to remain and the
    // whole-object check is off.
    Json own = ReadFields(dumped, pairs, where, false);
    Json::const_iterator reference = own.find("m_Script");
    // This codec gives a reference as a [file ID, path ID] array. Without one the plain tree
    // stays, and Dump's later full read fails if bytes remain.
    if (reference == own.end() || !reference->is_array())
        return;
    SInt32 fileID = (*reference)[0].get<SInt32>();
    SInt32 pathID = (*reference)[1].get<SInt32>();
    std::string scriptWhere = where + ": m_Script";
    DataToolScripts::ScriptIdentity identity;
    if (fileID == 0)
        identity = DataToolScripts::ReadScriptIdentity(file, pathID, scriptWhere);
    else if (fileID > 0 && (size_t)fileID <= file.GetExternalCount())
        identity = DataToolScripts::ReadScriptIdentity(DataToolScripts::ExternalFilePath(file.ExternalAt(fileID - 1).pathName), pathID, scriptWhere);
    else
        throw DataToolError(scriptWhere + ": the reference names file " + std::to_string(fileID) + ", which the external table does not hold");

    // The runtime loads its assemblies before any script or behaviour exists.
    DataToolScripts::StartScriptRuntime(scriptWhere);
    MonoScript* script = DataToolScripts::CreateScript(identity, 0);
    // This instance exists only to have its type tree built; the dumped object's data is not
    // loaded into it.
    Object* behaviour = Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister);
    try
    {
        DataToolScripts::AttachScript(*static_cast<MonoBehaviour*>(behaviour), *script, scriptWhere);
        dumped.tree = TypeTree();
        BuildTypeTree(*behaviour, dumped.tree);
    }
    catch (...)
    {
        // Both temporary objects are deleted on failure as on success, the behaviour before the
        // script attached to it.
        DeleteObjectLocked(behaviour);
        DeleteObjectLocked(script);
        throw;
    }
    DeleteObjectLocked(behaviour);
    DeleteObjectLocked(script);
}

// A file-streamed clip keeps its bytes in "<path>.resS": they are put back inline, as the clip
// would be built from its description.
void InlineStreamedAudio(DumpedObject& dumped, const std::string& path, std::string& resourceImage, bool& resourceImageRead,
                         const std::string& where)
{
    // The cut is made on a copy, since dumped.tree must still describe the whole clip afterwards.
    TypeTree head = dumped.tree;
    TypeTree::iterator data = std::find_if(head.begin(), head.end(), [](const TypeTree& child) { return child.m_Name == "m_AudioData"; });
    if (data == head.end())
        return;
    // Dropping "m_AudioData" and all that follows makes the read stop where the audio data starts,
    // so consumed becomes its offset in the bytes.
    head.m_Children.erase(data, head.end());
    size_t consumed = 0;
    PairReferenceCodec pairs;
    Json fields;
    try
    {
        fields = TypeTreeJson::Read(head, dumped.bytes.data(), dumped.bytes.size(), consumed, pairs);
    }
    catch (const DataToolError& error)
    {
        throw DataToolError(where + ": " + error.what());
    }
    Json::const_iterator stream = fields.find("m_Stream");
    // Only the value 2 goes on; a clip with any other value, or without an integer here, keeps its
    // bytes as they are.
    if (stream == fields.end() || !stream->is_number_integer() || stream->get<SInt64>() != 2)
        return;
    const std::string resourcePath = path + ".resS";
    // The caller owns the image and the flag, so the first clip that needs the resource file reads
    // it and later clips reuse it.
    if (!resourceImageRead)
    {
        std::string error;
        if (!ReadStringFromFile(&resourceImage, resourcePath, &error))
            throw DataToolError(where + ": the clip's bytes lie in " + resourcePath + ", which cannot be read");
        resourceImageRead = true;
    }
    // The bytes are changed in place, from the offset found above.
    AudioImport::MoveFromResourceImage(dumped.bytes, consumed, resourceImage, where);
}

std::string Where(const std::string& path, SInt32 pathID)
{
    return path + ": path ID " + std::to_string(pathID);
}
} // namespace

Json DataFileDumper::Dump(const std::string& path)
{
    SerializedFile file;
    if (!file.OpenFile(path, NULL, kSerializedFileCacheBlockSize, kSerializedFileCachedBlocks, 0, 0))
        throw DataToolError(path + ": not a readable serialized file");
    // Object bytes go to the type tree reader as they lie in the file, so the byte order is
    // checked before any object is read.
    if (file.IsBigEndian())
        throw DataToolError(path + ": big-endian object data is not read");

    // References to objects of the file are printed by name, and names come from the fields:
    // the fields are read once for the names, then again with them.
    std::list<DumpedObject> objects;
    std::map<std::string, int> nameCounts;
    // Stays empty, and must live as long as pathReferences, which refers to it.
    std::map<SInt32, std::string> noNames;
    DumpReferences pathReferences(noNames, file);
    std::string resourceImage;
    bool resourceImageRead = false;
    for (const SerializedFile::ObjectTable::value_type& entry : file.GetObjectTable())
    {
        const ObjectTableEntry& record = entry.second;
        std::string where = Where(path, entry.first);
        if (record.isDestroyed != 0)
            throw DataToolError(where + ": destroyed objects are not written by the tool");
        // The instance supplies the class name and type tree; the object's values come from the
        // file's bytes.
        Object* object = Object::CreateObjectByClassID(record.classID, 0, kMemBaseObject, CreateAndRegister);
        if (object == NULL)
            throw DataToolError(where + ": class ID " + std::to_string(record.classID) + " is not a class the tool knows");
        objects.push_back(DumpedObject());
        DumpedObject& dumped = objects.back();
        dumped.pathID = entry.first;
        dumped.className = object->GetClassName();
        dumped.bytes.resize((size_t)record.byteSize);
        if (!dumped.bytes.empty())
            ReadThroughCache(*file.GetReader(), dumped.bytes.data(), (size_t)record.byteStart, dumped.bytes.size());
        BuildTypeTree(*object, dumped.tree);
        DeleteObjectLocked(object);
        DataToolScripts::RestoreToolState();
        // This has to come before the full read below, which needs a tree that covers the script's
        // fields too.
        if (Object::IsDerivedFromClassID(record.classID, MonoBehaviour::GetClassIDStatic()))
            AddScriptFields(record.classID, file, dumped, where);
        if (record.classID == AudioClip::GetClassIDStatic())
            InlineStreamedAudio(dumped, path, resourceImage, resourceImageRead, where);
        // Only the name is kept from this read, but it also proves that the tree fits the bytes.
        dumped.name = NameField(ReadFields(dumped, pathReferences, where));
        nameCounts[dumped.name]++;
    }

    std::map<SInt32, std::string> names;
    for (DumpedObject& object : objects)
    {
        // A name must point to one object. If path IDs 4 and 9 are both "Door", the count is 2,
        // both names are cleared, and references say "#4" and "#9". A leading '#' would look like
        // such a number. "m_Name" itself stays in the fields.
        if (object.name.empty() || object.name[0] == '#' || nameCounts[object.name] != 1)
            object.name.clear();
        else
            names[object.pathID] = object.name;
    }

    DumpReferences references(names, file);
    Json described = Json::object();
    if (file.GetExternalCount() > 0)
    {
        Json externals = Json::array();
        for (size_t i = 0; i < file.GetExternalCount(); i++)
            externals.push_back(file.ExternalAt(i).pathName);
        described["externals"] = externals;
    }
    Json list = Json::array();
    for (const DumpedObject& object : objects)
    {
        Json item = Json::object();
        if (!object.name.empty())
            item["name"] = object.name;
        item["class"] = object.className;
        item["path"] = object.pathID;
        // Read afresh, because references become text during the read and the first pass had no
        // names to give them.
        item["fields"] = ReadFields(object, references, Where(path, object.pathID));
        list.push_back(item);
    }
    described["objects"] = list;
    return described;
}
