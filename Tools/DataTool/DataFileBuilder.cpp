/*
 * Turns JSON descriptions of engine objects into the bytes of one serialized file. ParseSource
 * makes a Json value of a text, AddSource checks it and collects its objects and external files,
 * and Build creates real engine objects, fills them from their fields and lets their classes write
 * the records. While Build runs, a ReferenceTable reached through the persistent manager's hooks
 * maps file and path IDs to instance IDs and back. BuildReferences translates the written forms of
 * a reference into the same IDs, sharing Build's list of externals with the table. Errors are
 * thrown as DataToolError, with a prefix telling which description they concern.
 */
#include "Tools/DataTool/DataFileBuilder.h"

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/PersistentManagerHooks.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tools/DataTool/DataToolScripts.h"
#include "Tools/DataTool/MeshDescription.h"
#include "Tools/DataTool/NavMeshDescription.h"
#include "Tools/DataTool/TerrainDescription.h"
#include "Tools/DataTool/FontImport.h"
#include "Runtime/Audio/AudioClip.h"
#include "Tools/DataTool/AudioImport.h"
#include "Tools/DataTool/TextureImport.h"
#include "Tools/DataTool/SerializedFileWriter.h"

namespace
{
// The keys an object description may hold. AddSource refuses others, so a misspelt key is an error
// and not a setting that silently has no effect.
const char* const kObjectKeys[] = { "class", "name", "path", "fields" };

// Gives the text as a JSON string literal for messages, with control characters escaped. The
// replace handler matters: by default dump throws on invalid UTF-8, which would hide the error
// being reported.
std::string Quoted(const std::string& text)
{
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool HoldsControlCharacter(const std::string& text)
{
    // The cast to unsigned char keeps UTF-8 text valid: where char is signed, bytes from 0x80 up
    // are negative and would compare as less than 0x20.
    return std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; });
}

// The deepest nesting of arrays and objects in the value, measured without recursion.
size_t NestingDepth(const Json& value)
{
    // The value itself is level 1, so {} has depth 1, {"a": [1]} has depth 2, and a plain number
    // or string has depth 0.
    std::vector<std::pair<const Json*, size_t> > pending(1, std::make_pair(&value, (size_t)1));
    size_t deepest = 0;
    while (!pending.empty())
    {
        std::pair<const Json*, size_t> item = pending.back();
        pending.pop_back();
        if (!item.first->is_structured())
            continue;
        deepest = std::max(deepest, item.second);
        // One level too many is enough for the callers, so the walk ends there. For a value over
        // the limit the result is kMaxNesting + 1, not its full depth.
        if (deepest > DataFileBuilder::kMaxNesting)
            break;
        for (const Json& child : *item.first)
            pending.push_back(std::make_pair(&child, item.second + 1));
    }
    return deepest;
}

// The engine creates these bases for its own use; data holds only the classes derived from them.
bool IsAbstractInData(int classID)
{
    return classID == Vorna::Component::GetClassIDStatic() || classID == EditorExtension::GetClassIDStatic();
}

// The absolute path with links and ".." resolved, or an empty string when realpath fails, for
// instance because nothing exists at the path. Given NULL as its buffer, realpath allocates the
// result, so it is freed here.
std::string CanonicalPath(const std::string& path)
{
    char* resolved = realpath(path.c_str(), NULL);
    if (resolved == NULL)
        return std::string();
    std::string canonical(resolved);
    free(resolved);
    return canonical;
}

// The player opens the files that downloaded data names only inside its Data folder (and its
// cache): a path that is absolute, climbs out with "..", or leads out through a link is refused.
bool StaysInsideDataFolder(const std::string& path)
{
    if (IsAbsoluteFilePath(path))
        return false;
    // Counts how far below the folder the path is after each component. "a/../b" goes 1, 0, 1 and
    // passes; "a/../../b" goes 1, 0, -1 and is refused at the second "..", although it goes down
    // again afterwards.
    int depth = 0;
    size_t start = 0;
    while (start <= path.size())
    {
        // Without a further slash, find gives npos and the minimum makes the end of the text the
        // component's end. Start then becomes size + 1, which ends the loop.
        size_t end = std::min(path.find('/', start), path.size());
        std::string component = path.substr(start, end - start);
        if (component == "..")
        {
            if (--depth < 0)
                return false;
        }
        else if (!component.empty() && component != ".")
            depth++;
        start = end + 1;
    }
    // A depth of 0 names the folder itself, as "." or "a/.." do, and not a file in it.
    if (depth == 0)
        return false;
    // The text alone does not show links, so the resolved file must also lie under the resolved
    // folder. When either cannot be resolved, the text decides.
    std::string file = CanonicalPath(DataToolScripts::ExternalFilePath(path));
    std::string folder = CanonicalPath(DataToolScripts::GetDataFolder());
    if (file.empty() || folder.empty())
        return true;
    // The slash after the prefix is required so that "/x/Data2/f" does not count as inside
    // "/x/Data". The root folder is a case of its own because its name already ends with that
    // slash.
    return folder == "/" || (file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 && file[folder.size()] == '/');
}

// Throws when the path may not stand in the externals list. Allowing outside files lifts only the
// folder rule; control characters are refused either way.
void CheckExternal(const std::string& path, bool allowOutside)
{
    if (HoldsControlCharacter(path))
        throw DataToolError("the file name " + Quoted(path) + " holds a control character");
    if (!allowOutside && !StaysInsideDataFolder(path))
        throw DataToolError("the file " + Quoted(path) + " is outside the Data folder, where the player does not open files that "
                            "downloaded data names (--allow-outside-externals keeps it)");
}

// The file's references in both directions while its objects are filled and written: each
// (file ID, path ID) stands for one instance ID of its own.
class ReferenceTable
{
public:
    // Gives the pair its instance ID, making one at the first request: the first pair gets 2, the
    // next 4. Asking again gives the same number, so a reference read before or after its target's
    // creation means the same object. 0 is never given out, as it stands for no object.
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
    // The inverse of InstanceIDFor. For an instance ID the table did not give out it returns false
    // and leaves both outputs as they were.
    bool FileRefFor(SInt32 instanceID, SInt32& fileID, SInt32& pathID) const
    {
        std::map<SInt32, std::pair<SInt32, SInt32> >::const_iterator found = m_Refs.find(instanceID);
        if (found == m_Refs.end())
            return false;
        fileID = found->second.first;
        pathID = found->second.second;
        return true;
    }

    // Script instances hold objects, not references: an object of another file that a script
    // field refers to is made empty, of the class its file gives. Null when the file or the
    // object is not there, for behaviours, whose managed side is their script instance, and for
    // scripts, which the build reads itself.
    Object* LoadStandIn(SInt32 instanceID)
    {
        SInt32 fileID, pathID;
        // File IDs of externals start at 1, so file 1 is entry 0 of the list. File 0 is the file
        // being built, whose objects Build creates itself, so nothing is made for it here.
        if (m_Externals == NULL || !FileRefFor(instanceID, fileID, pathID) || fileID <= 0 || (size_t)fileID > m_Externals->size())
            return NULL;
        std::string path = DataToolScripts::ExternalFilePath((*m_Externals)[fileID - 1]);
        // The map holds one entry per path, null at the first request. The reference lets the code
        // below fill the entry in place.
        std::unique_ptr<SerializedFile>& file = m_Files[path];
        if (file == NULL)
        {
            file.reset(new SerializedFile());
            // A file that is absent or does not open is replaced by a fresh, unopened
            // SerializedFile. The entry is then no longer null, so the opening is not tried again
            // for every reference to that file.
            if (!IsFileCreated(path) || !file->OpenFile(path, NULL, kSerializedFileCacheBlockSize, kSerializedFileCachedBlocks, 0, 0))
                file.reset(new SerializedFile());
        }
        const ObjectTableEntry* record = file->FindObject(pathID);
        if (record == NULL || Object::IsDerivedFromClassID(record->classID, MonoBehaviour::GetClassIDStatic()) ||
            Object::IsDerivedFromClassID(record->classID, MonoScript::GetClassIDStatic()) || !Object::IsCreatableClass(record->classID))
            return NULL;
        Object* object = Object::CreateObjectByClassID(record->classID, instanceID, kMemBaseObject, CreateAndRegister);
        if (object != NULL)
            m_StandIns.push_back(object);
        return object;
    }
    void SetExternals(const std::vector<std::string>* externals) { m_Externals = externals; }
    ~ReferenceTable()
    {
        for (Object* object : m_StandIns)
            DeleteObjectLocked(object);
    }

private:
    // m_IDs and m_Refs hold the same entries in opposite directions, so an entry must be added to
    // both together.
    std::map<std::pair<SInt32, SInt32>, SInt32> m_IDs;
    std::map<SInt32, std::pair<SInt32, SInt32> > m_Refs;
    SInt32 m_Highest = 0;
    const std::vector<std::string>* m_Externals = NULL;
    std::map<std::string, std::unique_ptr<SerializedFile> > m_Files;
    std::vector<Object*> m_StandIns;
};

// The hooks are plain functions without a context argument, so they find the table here. One table
// can be active at a time; ScopedReferenceHooks sets and clears it.
ReferenceTable* s_ActiveTable = NULL;

int ToolFileRefToInstanceID(int fileID, int pathID)
{
    // Path ID 0 is the null reference whatever its file ID, so it gives instance ID 0 and takes no
    // entry in the table.
    return pathID == 0 || s_ActiveTable == NULL ? 0 : s_ActiveTable->InstanceIDFor(fileID, pathID);
}

Object* ToolLoadObjectOnDemand(int instanceID)
{
    return s_ActiveTable != NULL ? s_ActiveTable->LoadStandIn(instanceID) : NULL;
}

// An instance ID unknown to the table is written as the null reference 0, 0. Both outputs are set
// because FileRefFor leaves them alone when it fails.
void ToolInstanceIDToFileRef(int instanceID, int& fileID, int& pathID)
{
    if (s_ActiveTable == NULL || !s_ActiveTable->FileRefFor(instanceID, fileID, pathID))
        fileID = pathID = 0;
}

// Installs the table as the persistent manager's reference conversion for its lifetime.
class ScopedReferenceHooks
{
public:
    // The previous hooks are copied in the initialiser, before the new ones replace them, so that
    // the destructor can put them back.
    explicit ScopedReferenceHooks(ReferenceTable& table) : m_Previous(GetPersistentManagerHooks())
    {
        s_ActiveTable = &table;
        // The empty initialiser zeroes every hook, so those not assigned below are null.
        PersistentManagerHooks hooks = {};
        hooks.LoadObjectOnDemand = &ToolLoadObjectOnDemand;
        hooks.FileRefToInstanceID = &ToolFileRefToInstanceID;
        hooks.InstanceIDToFileRef = &ToolInstanceIDToFileRef;
        SetPersistentManagerHooks(&hooks);
    }
    // Runs also when Build throws, so the hooks do not outlive the table they use. The active
    // table becomes NULL and not an earlier one, so these scopes must not be nested.
    ~ScopedReferenceHooks()
    {
        SetPersistentManagerHooks(&m_Previous);
        s_ActiveTable = NULL;
    }

private:
    PersistentManagerHooks m_Previous;
};

// Translates between a reference's JSON forms and its file and path IDs. It holds the caller's
// name map and externals list by reference, so both must outlive it, and reading a reference may
// lengthen the externals list.
class BuildReferences : public ReferenceCodec
{
public:
    BuildReferences(const std::map<std::string, SInt32>& names, std::vector<std::string>& externals, bool allowOutsideExternals)
        : m_Names(names), m_Externals(externals), m_AllowOutsideExternals(allowOutsideExternals)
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

    // Null gives 0, 0; a name gives file 0 and the named object's path ID; "#12" gives file 0 and
    // path ID 12; the object form names an object of another file. Anything else is refused.
    void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) override
    {
        fileID = pathID = 0;
        if (value.is_null())
            return;
        if (value.is_string())
        {
            const std::string& name = value.get_ref<const std::string&>();
            // AddSource refuses names that start with '#', so this form cannot be confused with a
            // name.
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
        // Asking for exactly two keys makes an extra or misspelt key an error instead of ignoring
        // it.
        if (value.is_object() && value.size() == 2 && value.contains("file") && value["file"].is_string() &&
            value.contains("path") && value["path"].is_number_integer())
        {
            const std::string& file = value["file"].get_ref<const std::string&>();
            // Read as 64 bits so that a number outside the 32-bit range is seen and refused before
            // the cast below.
            SInt64 path = value["path"].get<SInt64>();
            if (file.empty() || path < INT32_MIN || path > INT32_MAX)
                throw DataToolError("bad reference " + value.dump());
            std::vector<std::string>::iterator known = std::find(m_Externals.begin(), m_Externals.end(), file);
            if (known == m_Externals.end())
            {
                // A file not mentioned before goes through the same check as the listed externals
                // and is appended at the end, which leaves the file IDs already given out
                // unchanged.
                CheckExternal(file, m_AllowOutsideExternals);
                known = m_Externals.insert(m_Externals.end(), file);
            }
            // The file ID is the list position plus one: with externals ["a", "b"], {"file": "b",
            // "path": 7} gives file ID 2 and path ID 7.
            fileID = (SInt32)(known - m_Externals.begin()) + 1;
            pathID = (SInt32)path;
            return;
        }
        throw DataToolError("a reference is null, a name, \"#<path ID>\" or {\"file\": path, \"path\": ID}, not " + value.dump());
    }

private:
    SInt32 ParsePathID(const std::string& digits)
    {
        // 2147483647 has ten digits, so longer texts are refused before the conversion, and stoll
        // cannot overflow. Allowing only digits also rules out signs and spaces, which stoll would
        // accept.
        if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
            throw DataToolError("bad path reference \"#" + digits + "\"");
        SInt64 value = std::stoll(digits);
        if (value <= 0 || value > INT32_MAX)
            throw DataToolError("bad path reference \"#" + digits + "\"");
        return (SInt32)value;
    }

    const std::map<std::string, SInt32>& m_Names;
    std::vector<std::string>& m_Externals;
    bool m_AllowOutsideExternals;
};

std::vector<UInt8> ToVector(const dynamic_array<UInt8>& bytes)
{
    return std::vector<UInt8>(bytes.begin(), bytes.end());
}

// Deletes the built objects whatever happens.
class ObjectSet
{
public:
    // The objects go first and the tool's state is restored after the last of them. In Build the
    // set is declared after the hooks and the table, so it is destroyed before them and both still
    // exist while the objects are deleted.
    ~ObjectSet()
    {
        for (Object* object : m_Objects)
            DeleteObjectLocked(object);
        DataToolScripts::RestoreToolState();
    }
    // Takes ownership. Build adds its objects in the order of its descriptions, so created[i]
    // belongs to objects[i]; objects without a description, such as scripts of other files and
    // added Transforms, must come after them to keep that true.
    void Add(Object* object)
    {
        m_Objects.push_back(object);
        m_InstanceIDs.insert(object->GetInstanceID());
    }
    Object* operator[](size_t i) const { return m_Objects[i]; }
    // Objects keep the instance ID they were added with.
    bool Contains(SInt32 instanceID) const { return m_InstanceIDs.count(instanceID) != 0; }

private:
    std::vector<Object*> m_Objects;
    std::unordered_set<SInt32> m_InstanceIDs;
};

// The first place where the two values differ; false when they are equal.
bool FirstDifference(const Json& a, const Json& b, const std::string& where, std::string& place, Json& was, Json& is)
{
    if (a == b)
        return false;
    if (a.is_object() && b.is_object())
    {
        // Compares only the keys both objects have. If they differ just by a missing key, no child
        // reports it, and the object as a whole is reported below.
        for (Json::const_iterator i = a.begin(); i != a.end(); ++i)
        {
            Json::const_iterator other = b.find(i.key());
            if (other != b.end() && FirstDifference(*i, *other, where.empty() ? i.key() : where + "." + i.key(), place, was, is))
                return true;
        }
    }
    else if (a.is_array() && b.is_array() && a.size() == b.size() && !(a.size() == 2 && a[0].is_number_integer()))
    {
        // Arrays of equal length are searched element by element. A pair that starts with an
        // integer is left out of this, since it can be a reference, and a file ID without its path
        // ID would make a poor message.
        for (size_t i = 0; i < a.size(); i++)
        {
            if (FirstDifference(a[i], b[i], where + "[" + std::to_string(i) + "]", place, was, is))
                return true;
        }
    }
    // The values differ here and nothing deeper explains it. The place reads like
    // "items[2].target", built up from the keys and indices on the way down.
    place = where;
    was = a;
    is = b;
    return true;
}

// A script instance holds only what its fields can: a reference to an object the tool does not
// have, or of another class than the field's, is dropped by the managed read.
void CheckScriptFieldsKept(const TypeTree& tree, const std::vector<UInt8>& given, const std::vector<UInt8>& kept, const std::string& where)
{
    // References as pairs, so that a reference the instance dropped shows.
    PairReferenceCodec references;
    size_t consumed = 0;
    // Both byte forms are read through the same tree, so a difference appears as a named field and
    // not as a byte offset.
    Json before = TypeTreeJson::Read(tree, given.data(), given.size(), consumed, references);
    Json after = TypeTreeJson::Read(tree, kept.data(), kept.size(), consumed, references);
    std::string place;
    Json was, is;
    if (!FirstDifference(before, after, "", place, was, is))
        return;
    // A pair that came back as null, such as [0, 5] turned into null, is a reference the instance
    // did not keep, and it gets a message that tells what such a field can refer to.
    if (was.is_array() && was.size() == 2 && is.is_null())
        throw DataToolError(where + ": " + place + ": the script field cannot hold the reference (a script field refers only to an object of its "
                            "field's class, of this file or of a file of the Data folder)");
    throw DataToolError(where + ": " + place + ": the script field cannot hold " + was.dump() + " (it reads back as " + is.dump() + ")");
}

// Reads the object from the bytes its fields give, as a file read would, and lets its class write them.
SerializedFileObject FillObject(const std::string& where, const Json& fields, SInt32 pathID, Object& object, ReferenceCodec& references,
                                std::vector<UInt8>* given = NULL)
{
    TypeTree tree;
    BuildTypeTree(object, tree);
    dynamic_array<UInt8> defaults(kMemSerialization);
    // The object's present state supplies the defaults for the write below, so this must come
    // before the object is read. It is written without flags, in memory form, unlike the file form
    // used further down.
    SerializeObjectToBytes(object, defaults, 0);
    std::vector<UInt8> filled;
    try
    {
        filled = TypeTreeJson::Write(tree, fields, defaults.data(), defaults.size(), references);
    }
    catch (const DataToolError& error)
    {
        // The type tree code knows the field but not the object, so the error is thrown again with
        // the object's description in front.
        throw DataToolError(where + ": " + error.what());
    }

    dynamic_array<UInt8> stream(kMemSerialization);
    stream.assign(filled.data(), filled.data() + filled.size());
    MemoryCacheReader cache(stream);
    StreamReadTransfer read;
    // The flags match those of the write below, so the object reads and writes the same file form.
    read.SetFlags(kReadWriteFromSerializedFile | kSerializedFileOptions);
    read.GetCachedReader().BeginReading(cache, 0, stream.size());
    object.TransferStreamRead(read);
    size_t position = read.GetCachedReader().EndReading();
    // The class must use exactly the bytes its type tree describes. Reading past the end is tested
    // first; reading 36 of 40 bytes, for example, fails the test after it. Either way the tree and
    // the class disagree about the layout, and values could have landed in the wrong fields.
    if (read.GetCachedReader().IsOutOfBounds())
        throw DataToolError(where + ": the class reads more than the " + std::to_string(stream.size()) + " bytes its type tree describes");
    if (position != stream.size())
        throw DataToolError(where + ": the class read " + std::to_string(position) + " of the " + std::to_string(stream.size()) +
                            " bytes its type tree describes");

    dynamic_array<UInt8> written(kMemSerialization);
    // The record is what the class writes after reading, not the bytes it was given, so any
    // changes the class makes while reading are in the file as well.
    SerializeObjectToBytes(object, written, kReadWriteFromSerializedFile | kSerializedFileOptions);
    SerializedFileObject record;
    record.pathID = pathID;
    record.classID = object.GetClassID();
    record.typeID = record.classID;
    record.data = ToVector(written);
    MonoBehaviour* behaviour = object.DerivesFromClassID(MonoBehaviour::GetClassIDStatic()) ? static_cast<MonoBehaviour*>(&object) : NULL;
    // Only a behaviour with a script instance can lose values to managed fields, so the comparison
    // is made for those alone.
    if (behaviour != NULL && behaviour->GetInstance() != NULL)
        CheckScriptFieldsKept(tree, filled, record.data, where);
    // Hands the bytes built from the fields to a caller that wants them, as FillMesh does. It
    // comes last because the check above still needs them.
    if (given != NULL)
        given->swap(filled);
    return record;
}

// A mesh given by its channels is filled from its other fields, then built through its own
// operations and written as its class writes it. A compressed mesh given by its stored fields
// keeps them as given once it has read them: compressing what was decompressed quantises again
// and need not give the same bits.
SerializedFileObject FillMesh(const std::string& where, const Json& fields, SInt32 pathID, Mesh& mesh, ReferenceCodec& references)
{
    // Works on a copy: the channel keys are taken out of it, and what is left must fit the mesh's
    // type tree.
    Json stored = fields;
    Json channels = MeshDescription::TakeChannelKeys(stored);
    std::vector<UInt8> given;
    SerializedFileObject record = FillObject(where, stored, pathID, mesh, references, &given);
    if (channels.empty())
    {
        // The test reads the mesh itself, which after FillObject holds the compression its fields
        // gave. An uncompressed mesh keeps the record its class wrote.
        if (mesh.GetMeshCompression() != 0)
            record.data.swap(given);
        return record;
    }
    // Needs the mesh already filled with its other fields. The first record's bytes were written
    // before the channels existed, so they are replaced; its path ID and class ID stay valid.
    MeshDescription::Build(mesh, channels, where);
    dynamic_array<UInt8> written(kMemSerialization);
    SerializeObjectToBytes(mesh, written, kReadWriteFromSerializedFile | kSerializedFileOptions);
    record.data = ToVector(written);
    return record;
}

// A missing field, a value of another kind and an empty array all count as not given.
bool GivesNonEmptyArray(const Json& fields, const char* name)
{
    Json::const_iterator value = fields.find(name);
    return value != fields.end() && value->is_array() && !value->empty();
}

// A file read drops the plain rotation curves of a compressed clip, so a compressed clip given by
// its plain rotation curves is filled uncompressed and then written compressed.
SerializedFileObject FillAnimationClip(const std::string& where, const Json& fields, SInt32 pathID, AnimationClip& clip,
                                       ReferenceCodec& references)
{
    // Compression counts as on when either field is true or a number other than 0, so both true
    // and 1 work.
    const char* const flagNames[] = { "m_Compressed", "m_UseCompression" };
    bool compressed = false;
    for (const char* name : flagNames)
    {
        Json::const_iterator flag = fields.find(name);
        if (flag != fields.end() && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0)))
            compressed = true;
    }
    if (!compressed || !GivesNonEmptyArray(fields, "m_RotationCurves"))
        return FillObject(where, fields, pathID, clip, references);
    if (GivesNonEmptyArray(fields, "m_CompressedRotationCurves"))
        throw DataToolError(where + ": a compressed clip gives its rotation curves either as \"m_RotationCurves\" or as "
                                    "\"m_CompressedRotationCurves\", not both");
    // Both flags are removed and one is set to false, so that no leftover flag can make the read
    // drop the plain curves.
    Json plain = fields;
    for (const char* name : flagNames)
        plain.erase(name);
    plain["m_Compressed"] = false;
    SerializedFileObject record = FillObject(where, plain, pathID, clip, references);
    // Set on the object only after the read has taken the plain curves. The second write then
    // gives the compressed form, and its bytes replace the uncompressed ones of the record.
    clip.m_Compressed = true;
    dynamic_array<UInt8> written(kMemSerialization);
    SerializeObjectToBytes(clip, written, kReadWriteFromSerializedFile | kSerializedFileOptions);
    record.data = ToVector(written);
    return record;
}

// A game object without a Transform is given one by the player, which is its designed repair.
const char* const kAddedTransform = "Transform component could not be found on game object. Adding one!";

// The player runs these checks on a file's objects before their Awake: what they would drop or
// rewire is refused here. Objects of other files are not made for them (stand-ins would be empty).
void CheckConsistency(const std::vector<std::string>& wheres, ObjectSet& created, ReferenceTable& table)
{
    table.SetExternals(NULL);
    std::vector<Object*> checked;
    // Takes only the described objects, which come first in the set; scripts made for other files
    // follow them and are not checked.
    for (size_t i = 0; i < wheres.size(); i++)
        checked.push_back(created[i]);
    // A repair that links a component awakes it; in the tool no game object is active, so none
    // reaches the player's managers (there are none here) or runs a script's Awake.
    std::vector<Vorna::GameObject*> active;
    for (Object* object : checked)
    {
        if (!object->DerivesFromClassID(Vorna::GameObject::GetClassIDStatic()))
            continue;
        Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(object);
        // Remembers which game objects were active, so that the flag is given back to just those
        // after the checks.
        if (gameObject->IsActive())
            active.push_back(gameObject);
        gameObject->SetActiveFlagInternal(false);
    }
    DataToolScripts::SetToolLogMuted(true);
    std::vector<ConsistencyFinding> findings = CheckConsistencyOfLoadedObjects(checked, "the file being built");
    DataToolScripts::SetToolLogMuted(false);
    for (Vorna::GameObject* gameObject : active)
        gameObject->SetActiveFlagInternal(true);
    // The Transforms the checks added go with the other objects.
    for (Object* object : checked)
    {
        // Walks the checked list and not the set itself, because the set grows inside the loop. A
        // component whose instance ID the set does not know was added by the checks and needs an
        // owner that deletes it.
        Vorna::GameObject* gameObject =
            object->DerivesFromClassID(Vorna::GameObject::GetClassIDStatic()) ? static_cast<Vorna::GameObject*>(object) : NULL;
        for (int i = 0; gameObject != NULL && i < gameObject->GetComponentCount(); i++)
        {
            Object* component = gameObject->GetComponentAtIndex(i);
            if (component != NULL && !created.Contains(component->GetInstanceID()))
                created.Add(component);
        }
    }
    // The comparison is by the exact text, so kAddedTransform must stay the same as the problem
    // the checks report. With any difference, a game object without a Transform would fail the
    // build.
    findings.erase(std::remove_if(findings.begin(), findings.end(), [](const ConsistencyFinding& finding) { return finding.problem == kAddedTransform; }),
                   findings.end());
    if (findings.empty())
        return;
    const ConsistencyFinding& first = findings.front();
    // Falls back to the class and object name. When the finding's instance ID is that of a
    // described object, the loop below replaces this by its source and index.
    std::string where = first.objectName.empty() ? first.className : first.className + " \"" + first.objectName + "\"";
    for (size_t i = 0; i < wheres.size(); i++)
    {
        if (checked[i]->GetInstanceID() == first.instanceID)
            where = wheres[i];
    }
    // Only the first finding is spelled out: with three findings the message ends in "(and 2 more:
    // see the errors above)".
    std::string more = findings.size() > 1 ? " (and " + std::to_string(findings.size() - 1) + " more: see the errors above)" : std::string();
    throw DataToolError(where + ": " + first.problem + more);
}

// A game object's components may give their class by name ("Transform") where the data holds its number.
void NameComponentClasses(Json& fields, const std::string& where)
{
    Json::iterator components = fields.find("m_Component");
    if (components == fields.end() || !components->is_array())
        return;
    for (Json& component : *components)
    {
        // Entries of another form, including those that already give a number, pass unchanged.
        if (!component.is_object() || !component.contains("first") || !component["first"].is_string())
            continue;
        const std::string& name = component["first"].get_ref<const std::string&>();
        const int classID = Object::StringToClassID(name);
        if (classID < 0)
            throw DataToolError(where + ": m_Component: " + Quoted(name) + " is not a class name");
        // This replaces the string that the name above refers to, so the name must not be used
        // after it.
        component["first"] = classID;
    }
}
} // namespace

// One object description between AddSource, which checks and expands it, and Build, which consumes
// it.
struct DataFileBuilder::PendingObject
{
    // Empty when the description gives none. Names must be unique across all sources of a build,
    // which Build checks.
    std::string name;
    std::string className;
    // 0 means not given; Build then assigns one.
    SInt32 pathID;
    Json fields;
    // The prefix of this object's error messages: source, index in that source and, if given,
    // name, as in: level.json: object 3 "Door".
    std::string where;
};

// Defined here, where PendingObject is a complete type, because destroying the vector of pending
// objects needs its definition.
DataFileBuilder::DataFileBuilder() {}
DataFileBuilder::~DataFileBuilder() {}

// Measures the nesting on the raw text before parsing, so that a value that is too deep never
// comes into being. Text that is malformed in other ways is left for the parser to report.
Json DataFileBuilder::ParseSource(const std::string& text, const std::string& sourceName)
{
    // The parse itself does not recurse, but every copy, comparison and print of its value does.
    size_t depth = 0;
    // Brackets inside strings are text, not nesting, so the scan must know when it is in one.
    bool inString = false;
    for (size_t i = 0; i < text.size(); i++)
    {
        char c = text[i];
        if (inString)
        {
            // Skips the character after a backslash, so an escaped quote does not end the string:
            // in "a\"[" the bracket still belongs to the text.
            if (c == '\\')
                i++;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > kMaxNesting)
                throw DataToolError(sourceName + ": nested deeper than " + std::to_string(kMaxNesting) + " levels (at byte " + std::to_string(i) + ")");
        }
        else if ((c == ']' || c == '}') && depth > 0)
            depth--;
    }
    try
    {
        return Json::parse(text);
    }
    catch (const Json::exception& error)
    {
        throw DataToolError(sourceName + ": " + error.what());
    }
}

// Checks one description and appends its externals and objects to the builder's, so several
// sources can form one file. Objects accepted before an error remain in the builder when this
// throws.
void DataFileBuilder::AddSource(const Json& source, const std::string& sourceName)
{
    if (!source.is_object())
        throw DataToolError(sourceName + ": expected an object with \"objects\"");
    // Measured again because a value can be passed in without having gone through ParseSource.
    if (NestingDepth(source) > kMaxNesting)
        throw DataToolError(sourceName + ": nested deeper than " + std::to_string(kMaxNesting) + " levels");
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
            try
            {
                CheckExternal(path, m_AllowOutsideExternals);
            }
            catch (const DataToolError& error)
            {
                throw DataToolError(sourceName + ": \"externals\": " + error.what());
            }
            // A path listed twice is kept once, at its first place. The order of the list matters,
            // since a file's ID is its position plus one.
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
            // An empty name is refused because Build takes an empty name to mean that none was
            // given.
            if (!object["name"].is_string() || object["name"].get_ref<const std::string&>().empty())
                throw DataToolError(where + ": \"name\" is a text");
            pending.name = object["name"].get<std::string>();
            // References that start with '#' are read as path IDs, so such a name could never be
            // reached.
            if (pending.name[0] == '#')
                throw DataToolError(where + ": names starting with '#' are path references");
            where += " \"" + pending.name + "\"";
        }
        if (HoldsControlCharacter(pending.className))
            throw DataToolError(where + ": the class name " + Quoted(pending.className) + " holds a control character");
        if (object.contains("path"))
        {
            const Json& path = object["path"];
            // The range is tested on the 64-bit value, before the conversion to 32 bits. 0 is
            // refused because it means both the null reference and, in a pending object, an ID
            // still to be assigned.
            if (!path.is_number_integer() || path.get<SInt64>() <= 0 || path.get<SInt64>() > INT32_MAX)
                throw DataToolError(where + ": \"path\" is a path ID from 1 to 2147483647");
            pending.pathID = path.get<SInt32>();
        }
        // Without "fields" the object gets an empty set of them, so it is built from its defaults.
        pending.fields = object.contains("fields") ? object["fields"] : Json::object();
        if (!pending.fields.is_object())
            throw DataToolError(where + ": \"fields\" is an object");
        if (pending.className == "GameObject")
            NameComponentClasses(pending.fields, where);
        // Imported files are named relative to the description's folder, so they are brought in
        // here, while the source's name is known. Build then sees fields that hold the data
        // itself.
        if (pending.className == "Texture2D")
        {
            TextureImport::ExpandPNG(pending.fields, DeleteLastPathNameComponent(sourceName), where);
            FontImport::ExpandAtlas(pending.fields, DeleteLastPathNameComponent(sourceName), where);
        }
        if (pending.className == "Cubemap")
            TextureImport::ExpandFaces(pending.fields, DeleteLastPathNameComponent(sourceName), where);
        if (pending.className == "Font")
            FontImport::ExpandFont(pending.fields, DeleteLastPathNameComponent(sourceName), where);
        if (pending.className == "AudioClip")
            AudioImport::ExpandAudioData(pending.fields, DeleteLastPathNameComponent(sourceName), where);
        if (pending.className == "NavMesh")
            NavMeshDescription::ExpandGrid(pending.fields, where);
        if (pending.className == "TerrainData")
            TerrainDescription::ExpandHeightmap(pending.fields, where);
        pending.where = where;
        m_Objects.push_back(pending);
    }
}

// With a MonoManager in the build, the player loads only the assemblies it lists: a script in any
// other would never run.
void DataFileBuilder::CheckScriptAssembliesListed(const std::vector<PendingObject>& objects)
{
    // If several managers are described, the last one counts. Without a manager there is no list
    // to compare with, and the check passes.
    const PendingObject* manager = nullptr;
    for (const PendingObject& object : objects)
        if (object.className == "MonoManager")
            manager = &object;
    if (!manager)
        return;
    std::vector<std::string> listed;
    // Without a usable list of names the list stays empty, and any script that gives an assembly
    // name is refused.
    Json::const_iterator names = manager->fields.find("m_AssemblyNames");
    if (names != manager->fields.end() && names->is_array())
        for (const Json& name : *names)
            if (name.is_string())
                listed.push_back(name.get<std::string>());
    for (const PendingObject& object : objects)
    {
        if (object.className != "MonoScript")
            continue;
        Json::const_iterator assembly = object.fields.find("m_AssemblyName");
        // A script that gives no assembly name as a string has nothing to compare and is passed
        // over.
        if (assembly == object.fields.end() || !assembly->is_string())
            continue;
        const std::string& name = assembly->get_ref<const std::string&>();
        const std::vector<std::string>::const_iterator found = std::find(listed.begin(), listed.end(), name);
        if (found == listed.end())
            throw DataToolError(object.where + ": m_AssemblyName: the assembly " + Quoted(name) +
                                " is not in the MonoManager's m_AssemblyNames, so the player would not load it");
        // The position counts from 0: in ["a", "b", "c"], "b" has position 1, the second place
        // that the message speaks of.
        if (found - listed.begin() == MonoManager::kEditorAssembly)
            throw DataToolError(object.where + ": m_AssemblyName: the assembly " + Quoted(name) +
                                " is second in the MonoManager's m_AssemblyNames, the editor assembly's place, which the "
                                "player does not load (list script assemblies from the third place on)");
    }
}

// Consumes the collected descriptions: after it the builder has no pending objects, whether it
// returned or threw. The steps depend on each other: IDs and names first, then creation, filling,
// the consistency checks, moving streamed audio and writing.
std::vector<UInt8> DataFileBuilder::Build()
{
    // Path IDs: given ones must be unique; the others count on from the largest seen so far.
    // The descriptions move into the build: an imported picture's bytes are not held twice.
    std::vector<PendingObject> objects = std::move(m_Objects);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    m_Objects.clear();
    std::set<SInt32> used;
    for (const PendingObject& object : objects)
    {
        if (object.pathID != 0 && !used.insert(object.pathID).second)
            throw DataToolError(object.where + ": path ID " + std::to_string(object.pathID) + " is used twice");
    }
    // Each object without an ID takes the lowest free one, in description order: with 1 and 3
    // given, three others get 2, 4 and 5. The counter has 64 bits so that passing the largest ID
    // is noticed and does not overflow.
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
    // From here the order is fixed: the created objects, the records and the message prefixes are
    // all matched to the descriptions by index, so nothing may reorder them later.
    std::stable_sort(objects.begin(), objects.end(), [](const PendingObject& a, const PendingObject& b) { return a.pathID < b.pathID; });

    // Built after the IDs are assigned, because a name stands for a path ID in every reference.
    std::map<std::string, SInt32> names;
    for (const PendingObject& object : objects)
    {
        if (!object.name.empty() && !names.insert(std::make_pair(object.name, object.pathID)).second)
            throw DataToolError(object.where + ": the name is used twice");
    }

    CheckScriptAssembliesListed(objects);

    // The order of these declarations matters: destruction runs backwards, so the hooks are
    // removed before the table they point to goes away.
    ReferenceTable table;
    ScopedReferenceHooks hooks(table);
    // A copy, since references in the fields may add files to it; the builder's own list keeps
    // only what the sources listed. The codec and the table both refer to this one list, so they
    // agree on the file IDs.
    std::vector<std::string> externals = m_Externals;
    BuildReferences references(names, externals, m_AllowOutsideExternals);
    table.SetExternals(&externals);

    // The runtime loads its assemblies before any script or behaviour exists.
    for (const PendingObject& pending : objects)
    {
        // An unknown class name gives a negative ID and is passed over here; the creation loop
        // reports it.
        int classID = Object::StringToClassID(pending.className);
        Json::const_iterator script = pending.fields.find("m_Script");
        if (classID >= 0 && Object::IsDerivedFromClassID(classID, MonoBehaviour::GetClassIDStatic()) && script != pending.fields.end() &&
            !script->is_null())
        {
            DataToolScripts::StartScriptRuntime(pending.where + ": m_Script");
            break;
        }
    }

    // Every object exists before any is filled, so references between them resolve.
    ObjectSet created;
    for (const PendingObject& pending : objects)
    {
        int classID = Object::StringToClassID(pending.className);
        if (!Object::IsCreatableClass(classID) || IsAbstractInData(classID))
            throw DataToolError(pending.where + ": \"" + pending.className + "\" is not a class the tool can create");
        // The instance ID comes from the table's entry for file 0 and this path ID, so a reference
        // to that path ID leads to this very object.
        Object* object = Object::CreateObjectByClassID(classID, table.InstanceIDFor(0, pending.pathID), kMemBaseObject, CreateAndRegister);
        if (object == NULL)
            throw DataToolError(pending.where + ": \"" + pending.className + "\" could not be created");
        created.Add(object);
        // Must come before filling, since FillObject takes the object's present state as the
        // defaults.
        object->Reset();
    }
    DataToolScripts::RestoreToolState();

    // Scripts are filled before the behaviours that use them, and every behaviour has its script
    // instance before any is filled, so script fields can refer to behaviours.
    std::vector<size_t> behaviours;
    std::vector<SerializedFileObject> records(objects.size());
    for (size_t i = 0; i < objects.size(); i++)
    {
        // Behaviours wait for the second pass and keep their fields until then: m_Script is still
        // to be read from them. Meshes and animation clips have their own ways of filling.
        if (created[i]->DerivesFromClassID(MonoBehaviour::GetClassIDStatic()))
            behaviours.push_back(i);
        else if (created[i]->GetClassID() == Mesh::GetClassIDStatic())
            records[i] = FillMesh(objects[i].where, objects[i].fields, objects[i].pathID, *static_cast<Mesh*>(created[i]), references);
        else if (created[i]->GetClassID() == AnimationClip::GetClassIDStatic())
            records[i] = FillAnimationClip(objects[i].where, objects[i].fields, objects[i].pathID, *static_cast<AnimationClip*>(created[i]),
                                           references);
        else
            records[i] = FillObject(objects[i].where, objects[i].fields, objects[i].pathID, *created[i], references);
        // The object holds what its fields gave (a picture's bytes among them): they are not kept twice.
        if (!created[i]->DerivesFromClassID(MonoBehaviour::GetClassIDStatic()))
            objects[i].fields = Json();
    }
    // Behaviours that use the same script of another file share one MonoScript, found by its
    // instance ID. The object set owns it; this map only points to it.
    std::map<SInt32, MonoScript*> externalScripts;
    for (size_t i : behaviours)
    {
        const PendingObject& pending = objects[i];
        // A behaviour without a script is valid: it gets no script instance and is filled below
        // all the same.
        Json::const_iterator value = pending.fields.find("m_Script");
        if (value == pending.fields.end() || value->is_null())
            continue;
        std::string where = pending.where + ": m_Script";
        SInt32 fileID, pathID;
        try
        {
            references.FromJson(*value, fileID, pathID);
        }
        catch (const DataToolError& error)
        {
            throw DataToolError(where + ": " + error.what());
        }
        MonoScript* script = NULL;
        // The table gives the script's instance ID for the same pair of IDs that m_Script holds,
        // so when the behaviour's fields are read the reference leads to the script attached here.
        SInt32 instanceID = table.InstanceIDFor(fileID, pathID);
        if (fileID == 0)
        {
            // The descriptions and the created objects share their indices, so the place of the
            // description found also gives the object.
            std::vector<PendingObject>::const_iterator found = std::find_if(
                objects.begin(), objects.end(), [pathID](const PendingObject& object) { return object.pathID == pathID; });
            if (found == objects.end())
                throw DataToolError(where + ": no object has path ID " + std::to_string(pathID));
            Object* object = created[found - objects.begin()];
            if (!object->DerivesFromClassID(MonoScript::GetClassIDStatic()))
                throw DataToolError(where + ": \"" + found->className + "\" is not a MonoScript");
            script = static_cast<MonoScript*>(object);
        }
        else if (externalScripts.count(instanceID) != 0)
            script = externalScripts[instanceID];
        else
        {
            // FromJson has added the file to the list if it was new, so the file ID minus one is a
            // valid index.
            std::string path = DataToolScripts::ExternalFilePath(externals[fileID - 1]);
            script = DataToolScripts::CreateScript(DataToolScripts::ReadScriptIdentity(path, pathID, where), instanceID);
            created.Add(script);
            externalScripts[instanceID] = script;
        }
        DataToolScripts::AttachScript(*static_cast<MonoBehaviour*>(created[i]), *script, where);
    }
    for (size_t i : behaviours)
        records[i] = FillObject(objects[i].where, objects[i].fields, objects[i].pathID, *created[i], references);
    std::vector<std::string> wheres;
    for (const PendingObject& object : objects)
        wheres.push_back(object.where);
    CheckConsistency(wheres, created, table);

    // Emptied so that the offsets written into the clips count from the start of this build's
    // data. It stays in the builder after Build returns.
    m_StreamedResource.clear();
    for (size_t i = 0; i < objects.size(); i++)
    {
        if (created[i]->GetClassID() != AudioClip::GetClassIDStatic())
            continue;
        const AudioClip& clip = *static_cast<AudioClip*>(created[i]);
        // Each streamed clip appends its bytes to the same image, and its record shrinks to the
        // size and offset. This changes the written record, not the clip, so it must follow the
        // filling.
        if (clip.m_Stream == 2)
            AudioImport::MoveToResourceImage(clip, records[i].data, m_StreamedResource, objects[i].where);
    }

    SerializedFileContents contents;
    contents.objects = std::move(records);
    // The order must be kept: references in the records name these files by position, file ID 1
    // being the first.
    for (const std::string& path : externals)
    {
        ExternalFileRef external;
        external.pathName = path;
        contents.externals.push_back(external);
    }
    return WriteSerializedFile(contents);
}
