#include "Tools/DataTool/DataFileBuilder.h"

#include <algorithm>
#include <set>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tools/DataTool/SerializedFileWriter.h"

namespace
{
const char* const kObjectKeys[] = { "class", "name", "path", "fields" };

// The file's references in both directions while its objects are filled and written: each
// (file ID, path ID) stands for one instance ID of its own.
class ReferenceTable
{
public:
    SInt32 InstanceIDFor(SInt32 fileID, SInt32 pathID)
    {
        std::pair<SInt32, SInt32> key(fileID, pathID);
        std::map<std::pair<SInt32, SInt32>, SInt32>::const_iterator found = m_IDs.find(key);
        if (found != m_IDs.end())
            return found->second;
        m_Highest += 2;
        m_IDs[key] = m_Highest;
        m_Refs[m_Highest] = key;
        return m_Highest;
    }
    bool FileRefFor(SInt32 instanceID, SInt32& fileID, SInt32& pathID) const
    {
        std::map<SInt32, std::pair<SInt32, SInt32> >::const_iterator found = m_Refs.find(instanceID);
        if (found == m_Refs.end())
            return false;
        fileID = found->second.first;
        pathID = found->second.second;
        return true;
    }

private:
    std::map<std::pair<SInt32, SInt32>, SInt32> m_IDs;
    std::map<SInt32, std::pair<SInt32, SInt32> > m_Refs;
    SInt32 m_Highest = 0;
};

ReferenceTable* s_ActiveTable = NULL;

int ToolFileRefToInstanceID(int fileID, int pathID)
{
    return pathID == 0 || s_ActiveTable == NULL ? 0 : s_ActiveTable->InstanceIDFor(fileID, pathID);
}

void ToolInstanceIDToFileRef(int instanceID, int& fileID, int& pathID)
{
    if (s_ActiveTable == NULL || !s_ActiveTable->FileRefFor(instanceID, fileID, pathID))
        fileID = pathID = 0;
}

// Installs the table as the persistent manager's reference conversion for its lifetime.
class ScopedReferenceHooks
{
public:
    explicit ScopedReferenceHooks(ReferenceTable& table) : m_Previous(GetPersistentManagerHooks())
    {
        s_ActiveTable = &table;
        PersistentManagerHooks hooks = {};
        hooks.FileRefToInstanceID = &ToolFileRefToInstanceID;
        hooks.InstanceIDToFileRef = &ToolInstanceIDToFileRef;
        SetPersistentManagerHooks(&hooks);
    }
    ~ScopedReferenceHooks()
    {
        SetPersistentManagerHooks(&m_Previous);
        s_ActiveTable = NULL;
    }

private:
    PersistentManagerHooks m_Previous;
};

class BuildReferences : public ReferenceCodec
{
public:
    BuildReferences(const std::map<std::string, SInt32>& names, std::vector<std::string>& externals)
        : m_Names(names), m_Externals(externals)
    {
    }

    Json ToJson(SInt32 fileID, SInt32 pathID) override
    {
        // Only defaults are read here: memory-form references, which never carry a path ID.
        if (pathID == 0)
            return Json();
        if (fileID == 0)
            return "#" + std::to_string(pathID);
        if (fileID > 0 && (size_t)fileID <= m_Externals.size())
            return Json{ { "file", m_Externals[fileID - 1] }, { "path", pathID } };
        throw DataToolError("a default reference names file " + std::to_string(fileID));
    }

    void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) override
    {
        fileID = pathID = 0;
        if (value.is_null())
            return;
        if (value.is_string())
        {
            const std::string& name = value.get_ref<const std::string&>();
            if (!name.empty() && name[0] == '#')
            {
                pathID = ParsePathID(name.substr(1));
                return;
            }
            std::map<std::string, SInt32>::const_iterator found = m_Names.find(name);
            if (found == m_Names.end())
                throw DataToolError("no object is named \"" + name + "\"");
            pathID = found->second;
            return;
        }
        if (value.is_object() && value.size() == 2 && value.contains("file") && value["file"].is_string() &&
            value.contains("path") && value["path"].is_number_integer())
        {
            const std::string& file = value["file"].get_ref<const std::string&>();
            SInt64 path = value["path"].get<SInt64>();
            if (file.empty() || path < INT32_MIN || path > INT32_MAX)
                throw DataToolError("bad reference " + value.dump());
            std::vector<std::string>::iterator known = std::find(m_Externals.begin(), m_Externals.end(), file);
            if (known == m_Externals.end())
                known = m_Externals.insert(m_Externals.end(), file);
            fileID = (SInt32)(known - m_Externals.begin()) + 1;
            pathID = (SInt32)path;
            return;
        }
        throw DataToolError("a reference is null, a name, \"#<path ID>\" or {\"file\": path, \"path\": ID}, not " + value.dump());
    }

private:
    SInt32 ParsePathID(const std::string& digits)
    {
        if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
            throw DataToolError("bad path reference \"#" + digits + "\"");
        SInt64 value = std::stoll(digits);
        if (value <= 0 || value > INT32_MAX)
            throw DataToolError("bad path reference \"#" + digits + "\"");
        return (SInt32)value;
    }

    const std::map<std::string, SInt32>& m_Names;
    std::vector<std::string>& m_Externals;
};

std::vector<UInt8> ToVector(const dynamic_array<UInt8>& bytes)
{
    return std::vector<UInt8>(bytes.begin(), bytes.end());
}

// Deletes the built objects whatever happens.
class ObjectSet
{
public:
    ~ObjectSet()
    {
        for (Object* object : m_Objects)
            DeleteObjectLocked(object);
    }
    void Add(Object* object) { m_Objects.push_back(object); }
    Object* operator[](size_t i) const { return m_Objects[i]; }

private:
    std::vector<Object*> m_Objects;
};
} // namespace

void DataFileBuilder::AddSource(const Json& source, const std::string& sourceName)
{
    if (!source.is_object())
        throw DataToolError(sourceName + ": expected an object with \"objects\"");
    for (Json::const_iterator i = source.begin(); i != source.end(); ++i)
    {
        if (i.key() != "externals" && i.key() != "objects")
            throw DataToolError(sourceName + ": unknown key \"" + i.key() + "\"");
    }
    if (source.contains("externals"))
    {
        const Json& externals = source["externals"];
        if (!externals.is_array())
            throw DataToolError(sourceName + ": \"externals\" is an array of paths");
        for (const Json& external : externals)
        {
            if (!external.is_string() || external.get_ref<const std::string&>().empty())
                throw DataToolError(sourceName + ": \"externals\" is an array of paths");
            const std::string& path = external.get_ref<const std::string&>();
            if (std::find(m_Externals.begin(), m_Externals.end(), path) == m_Externals.end())
                m_Externals.push_back(path);
        }
    }
    if (!source.contains("objects"))
        return;
    const Json& objects = source["objects"];
    if (!objects.is_array())
        throw DataToolError(sourceName + ": \"objects\" is an array");
    for (size_t index = 0; index < objects.size(); index++)
    {
        const Json& object = objects[index];
        std::string where = sourceName + ": object " + std::to_string(index);
        if (!object.is_object())
            throw DataToolError(where + ": expected an object");
        for (Json::const_iterator i = object.begin(); i != object.end(); ++i)
        {
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), i.key()) == std::end(kObjectKeys))
                throw DataToolError(where + ": unknown key \"" + i.key() + "\"");
        }
        PendingObject pending;
        pending.pathID = 0;
        if (!object.contains("class") || !object["class"].is_string())
            throw DataToolError(where + ": \"class\" names the object's class");
        pending.className = object["class"].get<std::string>();
        if (object.contains("name"))
        {
            if (!object["name"].is_string() || object["name"].get_ref<const std::string&>().empty())
                throw DataToolError(where + ": \"name\" is a text");
            pending.name = object["name"].get<std::string>();
            if (pending.name[0] == '#')
                throw DataToolError(where + ": names starting with '#' are path references");
            where += " \"" + pending.name + "\"";
        }
        if (object.contains("path"))
        {
            const Json& path = object["path"];
            if (!path.is_number_integer() || path.get<SInt64>() <= 0 || path.get<SInt64>() > INT32_MAX)
                throw DataToolError(where + ": \"path\" is a path ID from 1 to 2147483647");
            pending.pathID = path.get<SInt32>();
        }
        pending.fields = object.contains("fields") ? object["fields"] : Json::object();
        if (!pending.fields.is_object())
            throw DataToolError(where + ": \"fields\" is an object");
        pending.where = where;
        m_Objects.push_back(pending);
    }
}

std::vector<UInt8> DataFileBuilder::Build()
{
    // Path IDs: given ones must be unique; the others count on from the largest seen so far.
    std::vector<PendingObject> objects = m_Objects;
    std::set<SInt32> used;
    for (const PendingObject& object : objects)
    {
        if (object.pathID != 0 && !used.insert(object.pathID).second)
            throw DataToolError(object.where + ": path ID " + std::to_string(object.pathID) + " is used twice");
    }
    SInt64 next = 1;
    for (PendingObject& object : objects)
    {
        if (object.pathID != 0)
            continue;
        while (used.count((SInt32)next) != 0)
            next++;
        if (next > INT32_MAX)
            throw DataToolError(object.where + ": no path ID is left");
        object.pathID = (SInt32)next++;
    }
    std::stable_sort(objects.begin(), objects.end(), [](const PendingObject& a, const PendingObject& b) { return a.pathID < b.pathID; });

    std::map<std::string, SInt32> names;
    for (const PendingObject& object : objects)
    {
        if (!object.name.empty() && !names.insert(std::make_pair(object.name, object.pathID)).second)
            throw DataToolError(object.where + ": the name is used twice");
    }

    ReferenceTable table;
    ScopedReferenceHooks hooks(table);
    std::vector<std::string> externals = m_Externals;
    BuildReferences references(names, externals);

    // Every object exists before any is filled, so references between them resolve.
    ObjectSet created;
    for (const PendingObject& pending : objects)
    {
        int classID = Object::StringToClassID(pending.className);
        Object::RTTI* rtti = classID >= 0 ? Object::ClassIDToRTTI(classID) : NULL;
        if (rtti == NULL || rtti->factory == NULL || rtti->isAbstract)
            throw DataToolError(pending.where + ": \"" + pending.className + "\" is not a class the tool can create");
        Object* object = Object::CreateObjectByClassID(classID, table.InstanceIDFor(0, pending.pathID), kMemBaseObject, CreateAndRegister);
        if (object == NULL)
            throw DataToolError(pending.where + ": \"" + pending.className + "\" could not be created");
        created.Add(object);
        object->Reset();
    }

    SerializedFileContents contents;
    for (size_t i = 0; i < objects.size(); i++)
    {
        const PendingObject& pending = objects[i];
        Object& object = *created[i];

        TypeTree tree;
        BuildObjectTypeTree(object, tree);
        dynamic_array<UInt8> defaults(kMemSerialization);
        SerializeObjectToBytes(object, defaults, 0);
        std::vector<UInt8> filled;
        try
        {
            filled = TypeTreeJson::Write(tree, pending.fields, defaults.data(), defaults.size(), references);
        }
        catch (const DataToolError& error)
        {
            throw DataToolError(pending.where + ": " + error.what());
        }

        // Read the object from the bytes as a file read would, then let its class write them.
        dynamic_array<UInt8> stream(kMemSerialization);
        stream.assign(filled.data(), filled.data() + filled.size());
        MemoryCacheReader cache(stream);
        StreamReadTransfer read;
        read.SetFlags(kReadWriteFromSerializedFile | kSerializedFileOptions);
        read.GetCachedReader().BeginReading(cache, 0, stream.size());
        object.TransferStreamRead(read);
        size_t position = read.GetCachedReader().EndReading();
        if (read.GetCachedReader().IsOutOfBounds())
            throw DataToolError(pending.where + ": the class reads more than the " + std::to_string(stream.size()) +
                                " bytes its type tree describes");
        if (position != stream.size())
            throw DataToolError(pending.where + ": the class read " + std::to_string(position) + " of the " +
                                std::to_string(stream.size()) + " bytes its type tree describes");

        dynamic_array<UInt8> written(kMemSerialization);
        SerializeObjectToBytes(object, written, kReadWriteFromSerializedFile | kSerializedFileOptions);
        SerializedFileObject record;
        record.pathID = pending.pathID;
        record.classID = object.GetClassID();
        record.typeID = record.classID;
        record.data = ToVector(written);
        contents.objects.push_back(record);
    }
    for (const std::string& path : externals)
    {
        ExternalFileRef external;
        external.pathName = path;
        contents.externals.push_back(external);
    }
    return WriteSerializedFile(contents);
}
