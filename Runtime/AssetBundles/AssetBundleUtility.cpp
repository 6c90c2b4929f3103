/*
 * Makes AssetBundle objects from web streams and from uncompressed files on disk, loads assets out
 * of them and unloads them. Both ways in get a list of files, register them with the
 * PersistentManager under its lock, then look in the first file for the bundle object and check
 * it, or make an empty bundle when there is none. Asset loads find a container entry and resolve
 * its slice of the preload table. Unloading gathers the file names from the way the bundle was
 * opened, detaches or destroys the objects and closes the files last.
 */
#include "Runtime/AssetBundles/AssetBundleUtility.h"

#include <string.h>

#include <set>

#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/AssetBundles/AssetBundle.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/AssetBundles/WWWCached.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/WWW/WWW.h"

namespace
{
const char kNotABundle[] = "The vorna3d file is not a valid asset bundle.";
// Main thread only.
int s_LoadingStepDepth = 0;

// Applied to the first file of a bundle only; the prefixes of the other names are not checked.
bool HasBundleFirstName(const std::string& name)
{
    return BeginsWith(name, "BuildPlayer-") || BeginsWith(name, "CustomAssetBundle");
}

// Callers hold the manager's lock from this test until their files are registered, so no other
// thread can take one of the names in between.
bool IsAnyFileOpen(PersistentManager& manager, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        if (manager.IsStreamLoaded(name) || manager.IsFileOpen(name))
            return true;
    }
    return false;
}

// Used both to roll back a bundle that opened only in part and to finish an unload.
void CloseFiles(PersistentManager& manager, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        manager.ForgetInstanceIDsOfFile(name);
        manager.CloseStream(name);
    }
}

// The AssetBundle object of the file: local file ID 1, else 2, when its class is 142.
AssetBundle* FindAssetBundleObjectInFile(const std::string& name)
{
    PersistentManager& manager = GetPersistentManager();
    for (SInt32 pathID = 1; pathID <= 2; pathID++)
    {
        // Testing the class before Resolve avoids loading an object of another class that happens
        // to have this local ID.
        if (manager.ClassIDForPathAndPathID(name, pathID) != AssetBundle::GetClassIDStatic())
            continue;
        PPtr<Object> object(manager.InstanceIDForPathAndPathID(name, pathID));
        if (AssetBundle* bundle = CastByClassID<AssetBundle>(object.Resolve()))
            return bundle;
    }
    return NULL;
}

// Stands in for a bundle object the files lack, so that they can still be held and unloaded
// through a bundle. Its tables are empty, so a lookup by name finds nothing in it.
AssetBundle* CreateEmptyAssetBundle()
{
    AssetBundle* bundle = static_cast<AssetBundle*>(Object::CreateObjectByClassID(AssetBundle::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (bundle == NULL)
        return NULL;
    bundle->Reset();
    bundle->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return bundle;
}

// The first object the bundle's tables name in one of its own files that the file does not hold,
// described; empty when every one is there. Objects of other files may come with later bundles.
std::string MissingTableObject(AssetBundle& bundle, const std::vector<std::string>& files)
{
    PersistentManager& manager = GetPersistentManager();
    // Each ID is paired with a description of the table that names it, so the message can say
    // where the reference came from. The order of filling decides which missing object is reported
    // first.
    std::vector<std::pair<SInt32, std::string> > named;
    for (size_t i = 0; i < bundle.m_PreloadTable.size(); i++)
        named.push_back(std::make_pair(bundle.m_PreloadTable[i].GetInstanceID(), Format("entry %d of its preload table", int(i))));
    for (AssetBundle::Container::const_iterator i = bundle.m_Container.begin(); i != bundle.m_Container.end(); ++i)
        named.push_back(std::make_pair(i->second.asset.GetInstanceID(), "its asset '" + i->first + "'"));
    named.push_back(std::make_pair(bundle.m_MainAsset.asset.GetInstanceID(), std::string("its main asset")));
    for (const std::pair<SInt32, std::string>& entry : named)
    {
        const SInt32 id = entry.first;
        // ID 0 is an empty reference, and an object already in memory needs no file, so neither
        // counts as missing.
        if (id == 0 || Object::InstanceIDToObjectThreadSafe(id) != NULL)
            continue;
        const std::string path = manager.PathNameOfInstanceID(id);
        bool own = false;
        // The manager's path may be the listed name or its resolved form, so both are compared,
        // ignoring case. When no file matches, own stays false and the object is passed over.
        for (const std::string& file : files)
            own = own || StrICmp(file, path) == 0 || StrICmp(manager.ResolvePath(file), path) == 0;
        if (own && !manager.CanLoadObject(id))
            return Format("%s names object %d of '%s', which the bundle does not hold", entry.second.c_str(),
                          int(manager.PathIDOfInstanceID(id)), path.c_str());
    }
    return std::string();
}

// A bundle without its bundle object whose files hold no object that loads gives nothing: said once.
void ReportEmptyRawBundle(const std::string& displayName, const std::vector<std::string>& files)
{
    PersistentManager& manager = GetPersistentManager();
    // Only whether the sum is zero matters: a single loadable object in one of the files keeps
    // this silent.
    size_t loadable = 0;
    std::vector<std::pair<SInt32, int> > objects;
    for (const std::string& file : files)
    {
        if (manager.ListLoadableObjects(file, objects))
            loadable += objects.size();
    }
    if (loadable == 0)
        ErrorString(Format("The asset bundle '%s' holds no object that can be loaded: its %d file(s) are damaged or empty", displayName.c_str(),
                           int(files.size())));
}

// Checks a found bundle; null (and the bundle unloaded) when it is not compatible or names an
// object of its own files that they do not hold.
AssetBundle* AcceptBundle(AssetBundle* bundle, const std::string& displayName, const std::vector<std::string>& files)
{
    const std::string missing = MissingTableObject(*bundle, files);
    if (!missing.empty())
    {
        ErrorString(Format("The asset bundle '%s' couldn't be loaded: %s.", displayName.c_str(), missing.c_str()));
        // This destroys the bundle object as well, so the pointer is dead afterwards. It works
        // only if the caller has already given the bundle its stream or file directory, from which
        // the unload takes the names to close.
        UnloadAssetBundle(*bundle, true);
        return NULL;
    }
    // Both checks run before either result is acted on, so a bundle that fails both gets both
    // messages.
    const bool classesMatch = CheckClassCompatibility(*bundle);
    const bool scriptsMatch = CheckScriptCompatibility(*bundle);
    if (!classesMatch)
        ErrorString(Format("The asset bundle '%s' couldn't be loaded because it contains run-time classes of incompatible version. Rebuild the "
                           "AssetBundle to fix this error.",
                           displayName.c_str()));
    if (!scriptsMatch)
        ErrorString(Format("The asset bundle '%s' couldn't be loaded because it references scripts that are not compatible with the currently "
                           "loaded ones. Rebuild the AssetBundle to fix this error.",
                           displayName.c_str()));
    if (!classesMatch || !scriptsMatch)
    {
        UnloadAssetBundle(*bundle, true);
        return NULL;
    }
    DontDestroyOnLoadIfPlaying(bundle);
    return bundle;
}

// The last argument of mono_class_is_subclass_of includes interfaces, so klass may be one. An
// object without a managed wrapper matches no class.
bool IsOfScriptingClass(Object* object, MonoClass* klass)
{
    MonoObject* wrapper = ObjectToScriptingObject(object);
    return wrapper != NULL && mono_class_is_subclass_of(mono_object_get_class(wrapper), klass, true);
}

void PreloadSlice(AssetBundle& bundle, const AssetBundle::AssetInfo& info)
{
    // The sum is made in 64 bits: index 2147483647 with size 1 gives 2147483648 and is refused
    // below, where 32 bits would overflow.
    const SInt64 begin = info.preloadIndex;
    const SInt64 end = begin + info.preloadSize;
    // A slice outside the table is refused rather than read past its end.
    if (begin < 0 || info.preloadSize < 0 || end > SInt64(bundle.m_PreloadTable.size()))
    {
        ErrorString(Format("The asset bundle's preload slice %d (%d objects) is outside its preload table of %d objects.", info.preloadIndex,
                           info.preloadSize, int(bundle.m_PreloadTable.size())));
        return;
    }
    // Resolve is called only for the loading it causes. Index 4 with size 3 resolves entries 4, 5
    // and 6; a size of 0 resolves nothing.
    for (SInt64 i = begin; i < end; i++)
        bundle.m_PreloadTable[size_t(i)].Resolve();
}

// Gives an entry's asset when it is of the class, or the first matching component when the asset
// is a game object that is not. Entries that do not resolve or match are skipped, so firstOnly
// stops at the first match, which need not be the first entry. An asset listed under two keys is
// given twice.
void CollectAssetBundleAssets(AssetBundle& bundle, AssetBundle::Container::iterator begin, AssetBundle::Container::iterator end, MonoClass* klass,
                              std::vector<Object*>& out, bool firstOnly)
{
    for (AssetBundle::Container::iterator i = begin; i != end; ++i)
    {
        // The asset must be resolved before its class can be tested, so entries that turn out not
        // to match are resolved as well.
        Object* asset = i->second.asset.Resolve();
        if (asset == NULL)
            continue;
        if (IsOfScriptingClass(asset, klass))
        {
            // The slice is resolved only for entries that match, so a search by class does not
            // pull in the preload lists of the others.
            PreloadSlice(bundle, i->second);
            out.push_back(asset);
        }
        else if (Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(asset))
        {
            std::vector<Object*> components;
            GetComponentsImplementation(*gameObject, klass, true, false, true, components);
            if (components.empty())
                continue;
            PreloadSlice(bundle, i->second);
            out.push_back(components[0]);
        }
        else
            continue;
        if (firstOnly)
            return;
    }
}

// The main asset for the empty name, else the first entry of the name; null when none.
const AssetBundle::AssetInfo* FindAssetInfo(AssetBundle& bundle, const std::string& name)
{
    if (name.empty())
        return &bundle.m_MainAsset;
    std::pair<AssetBundle::Container::iterator, AssetBundle::Container::iterator> range = bundle.FindContainerEntries(name);
    // The pointer leads into the bundle's own container, so it must not be kept beyond the bundle
    // or a change of that entry.
    return range.first != range.second ? &range.first->second : NULL;
}

// A done operation for a load with nothing to do.
class DoneAssetOperation : public PreloadManagerOperation
{
public:
    // Completed on construction and handed straight to the caller without being queued, so Perform
    // has nothing to do.
    DoneAssetOperation() { Complete(1.0f); }
    void Perform() override {}
};

// Succeeds only when the full size was read; a short read gives false with out already resized. A
// size of 0 succeeds without touching the file.
bool ReadFileAt(File& file, int64_t position, std::string& out, size_t size)
{
    out.resize(size);
    return size == 0 || file.Read(position, &out[0], size) == size;
}
} // namespace

AssetBundleLoadingStepScope::AssetBundleLoadingStepScope()
{
    // A count instead of a flag lets scopes nest: when an inner scope ends, the depth falls from 2
    // to 1 and the outer one still counts.
    s_LoadingStepDepth++;
}

AssetBundleLoadingStepScope::~AssetBundleLoadingStepScope()
{
    s_LoadingStepDepth--;
}

bool CheckClassCompatibility(AssetBundle& bundle)
{
    BuildSettings* settings = GetBuildSettingsPtr();
    bool compatible = true;
    for (const AssetBundle::ClassCompatibility& entry : bundle.m_ClassCompatibility)
    {
        const UInt32 running = settings != NULL ? settings->GetHashOfClass(entry.first) : 0;
        // A running hash of 0 means there is none to compare with, either because the settings are
        // absent or because they give 0 for the class. Such an entry passes.
        if (running == 0 || running == entry.second)
            continue;
        WarningString(Format("AssetBundle loading failed because the %s class serialization hash does not match. Supported: %08x, loading: %08x\n",
                             Object::ClassIDToString(entry.first).c_str(), running, entry.second));
        // The loop goes on after a mismatch so that each incompatible class gets its own warning.
        compatible = false;
    }
    return compatible;
}

// Compares the hash of each listed script with that of the loaded script of the same class name,
// namespace and assembly. A listed script with no loaded counterpart does not make the bundle
// incompatible, nor does the lack of a scripting manager.
bool CheckScriptCompatibility(AssetBundle& bundle)
{
    ScriptingManager* scripting = GetScriptingManagerPtr();
    if (scripting == NULL)
        return true;
    bool compatible = true;
    for (const AssetBundle::AssetBundleScriptInfo& entry : bundle.m_ScriptCompatibility)
    {
        for (const PPtr<MonoScript>& pointer : scripting->GetScripts())
        {
            MonoScript* script = pointer.Resolve();
            if (script == NULL || script->GetScriptClassName() != entry.className || script->GetNameSpace() != entry.nameSpace ||
                script->GetAssemblyName() != entry.assemblyName)
                continue;
            if (script->GetPropertiesHash() != entry.hash)
            {
                std::string fullName = entry.nameSpace.empty() ? entry.className : entry.nameSpace + "." + entry.className;
                WarningString(Format("AssetBundle loading failed because the %s script serialization hash does not match. Supported: %08x, loading: %08x\n",
                                     fullName.c_str(), script->GetPropertiesHash(), entry.hash));
                compatible = false;
            }
            // The first script with all three names settles the entry, whether or not its hash
            // matched.
            break;
        }
    }
    return compatible;
}

// Gives the bundle this stream already produced, a checked bundle, or an empty one when the first
// file holds no bundle object. Failures are logged and give null.
AssetBundle* ExtractAssetBundle(VornaWebStream* stream, const std::string& displayName)
{
    FileStream* fileStream = stream != NULL ? stream->GetFileStream() : NULL;
    if (fileStream == NULL)
    {
        ErrorString("Failed to load asset bundle");
        return NULL;
    }
    // A body that failed after its directory was read has undecoded bytes behind its files.
    if (stream->HasError())
    {
        ErrorString(Format("Failed to load asset bundle '%s': %s", displayName.c_str(), stream->GetError().c_str()));
        return NULL;
    }
    std::vector<FileStream::FileEntry> files = fileStream->GetFiles();
    if (files.empty())
    {
        ErrorString(kNotABundle);
        return NULL;
    }
    // Extracting the same stream twice returns the first bundle while it lives; otherwise its own
    // open files would make the second attempt fail below. If that bundle is gone, the files are
    // opened anew.
    if (stream->GetAssetBundleInstanceID() != 0)
    {
        if (AssetBundle* existing = CastByClassID<AssetBundle>(InstanceIDToObject(stream->GetAssetBundleInstanceID())))
            return existing;
    }
    // The files are registered as ranges of the stream's memory blocks, so a stream of another
    // kind cannot be used here.
    if (!HasBundleFirstName(files[0].name) || !fileStream->IsMemoryKind())
    {
        ErrorString(kNotABundle);
        return NULL;
    }

    PersistentManager& manager = GetPersistentManager();
    std::vector<std::string> names;
    for (const FileStream::FileEntry& entry : files)
        names.push_back(entry.name);
    {
        // One lock spans the test and the registrations, so two bundles with a file name in common
        // cannot both get past the test. Every way out of this block must unlock.
        manager.Lock();
        if (IsAnyFileOpen(manager, names))
        {
            manager.Unlock();
            ErrorString(Format("The asset bundle '%s' can't be loaded because another asset bundle with the same files are already loaded",
                               displayName.c_str()));
            return NULL;
        }
        std::vector<std::string> opened;
        for (const FileStream::FileEntry& entry : files)
        {
            if (!manager.LoadStreamFromMemory(entry.name, entry.blocks, entry.start, entry.end))
            {
                // Only the files this call opened are closed; the one that failed is not in the
                // list.
                CloseFiles(manager, opened);
                manager.Unlock();
                ErrorString(Format("The asset bundle '%s' can't be loaded because it was not built with the right version or build target.",
                                   displayName.c_str()));
                return NULL;
            }
            opened.push_back(entry.name);
        }
        manager.Unlock();
    }

    AssetBundle* bundle = FindAssetBundleObjectInFile(files[0].name);
    if (bundle != NULL)
    {
        // The stream must be set before AcceptBundle: a rejected bundle is unloaded, and the
        // unload finds the files to close through the bundle's stream. The reference also keeps
        // the memory behind the open files alive.
        bundle->SetWebStream(stream);
        stream->SetAssetBundleInstanceID(bundle->GetInstanceID());
        return AcceptBundle(bundle, displayName, names);
    }
    // A missing bundle object is not a failure in itself, so an empty bundle follows even when
    // this logs that nothing can be loaded.
    ReportEmptyRawBundle(displayName, names);
    bundle = CreateEmptyAssetBundle();
    if (bundle == NULL)
        return NULL;
    bundle->SetWebStream(stream);
    stream->SetAssetBundleInstanceID(bundle->GetInstanceID());
    DontDestroyOnLoadIfPlaying(bundle);
    return bundle;
}

// Opens an uncompressed bundle in place. The header gives its own length, so a fixed first part is
// read to learn it, then the whole header, then the directory that follows it. Each listed file is
// then registered as a position inside the same file on disk, with nothing copied out.
AssetBundle* AssetBundleCreateFromFile(const std::string& path)
{
    const size_t kFixedHeaderSize = 43;
    File file;
    std::string start;
    // A file shorter than the fixed size ends here, since ReadFileAt demands the full count.
    if (!file.Open(path, kReadPermission, kSilentReturnOnOpenFail) || !ReadFileAt(file, 0, start, kFixedHeaderSize))
    {
        if (file.IsOpen())
            file.Close();
        ErrorString("Error while reading asset bundle header!");
        return NULL;
    }
    const UInt8* cursor = reinterpret_cast<const UInt8*>(start.data());
    const UInt8* end = cursor + start.size();
    std::string signature, first, second;
    UInt32 version = 0, word = 0, headerSize = 0, required = 0, levelCount = 0;
    if (!ReadWebStreamString(cursor, end, signature) || signature != "VornaRaw")
    {
        file.Close();
        // When no signature could be read, the message shows at most the first eight bytes, cut at
        // the first zero byte.
        std::string shown = signature.empty() ? std::string(start.c_str(), strnlen(start.c_str(), 8)) : signature;
        ErrorString(Format("This asset bundle was not created with UncompressedAssetBundle flag, expected id 'VornaRaw', got '%s'", shown.c_str()));
        return NULL;
    }
    // Each read moves the cursor, so the order is the file's layout. Of these fields only
    // headerSize and levelCount are used further down; the others are read to get past them.
    if (!ReadWebStreamU32(cursor, end, version) || !ReadWebStreamString(cursor, end, first) || !ReadWebStreamString(cursor, end, second) ||
        !ReadWebStreamU32(cursor, end, word) || !ReadWebStreamU32(cursor, end, headerSize) || !ReadWebStreamU32(cursor, end, required) ||
        !ReadWebStreamU32(cursor, end, levelCount))
    {
        file.Close();
        return NULL;
    }
    const size_t consumed = size_t(cursor - reinterpret_cast<const UInt8*>(start.data()));
    const int64_t fileLength = GetFileLength(path);
    std::string header;
    // A headerSize below what was already parsed would put the cursor past the end of the buffer:
    // with 40 bytes consumed, a stated size of 30 is refused. One larger than the file is refused
    // before memory is set aside for it.
    if (headerSize < consumed || int64_t(headerSize) > fileLength || !ReadFileAt(file, 0, header, headerSize))
    {
        file.Close();
        ErrorString("Error while reading asset bundle header!");
        return NULL;
    }
    // The header was read again from position 0 into a new buffer, so the count of consumed bytes
    // places the cursor at the same field there.
    cursor = reinterpret_cast<const UInt8*>(header.data()) + consumed;
    end = reinterpret_cast<const UInt8*>(header.data()) + header.size();
    UInt32 fileSize = 0, directorySize = 0;
    // Each level takes 8 bytes, so 3 levels skip 24. The product is made in 64 bits because
    // 536870912 levels would wrap to 0 in 32, and the cursor moves only once the bytes are known
    // to be there.
    bool fits = UInt64(levelCount) * 8 <= UInt64(end - cursor);
    if (fits)
        cursor += size_t(levelCount) * 8;
    fits = fits && ReadWebStreamU32(cursor, end, fileSize) && ReadWebStreamU32(cursor, end, directorySize);
    std::string directory;
    // The directory starts right after the header. The sum is 64-bit, so a huge directorySize is
    // compared with the file's length without wrapping.
    if (!fits || int64_t(headerSize) + directorySize > fileLength || !ReadFileAt(file, headerSize, directory, directorySize))
    {
        file.Close();
        ErrorString("Failed to parsed asset bundle header");
        return NULL;
    }
    file.Close();

    // The directory: count, then name, offset and size per file.
    std::vector<AssetBundle::DirectoryEntry> entries;
    cursor = reinterpret_cast<const UInt8*>(directory.data());
    end = cursor + directory.size();
    UInt32 count = 0;
    bool parsed = ReadWebStreamU32(cursor, end, count);
    // The count comes from the file, but a read that runs out of directory bytes ends the loop, so
    // an inflated count cannot drive it further than the data reaches.
    for (UInt32 i = 0; parsed && i < count; i++)
    {
        AssetBundle::DirectoryEntry entry;
        UInt32 offset = 0, size = 0;
        parsed = ReadWebStreamString(cursor, end, entry.name) && ReadWebStreamU32(cursor, end, offset) && ReadWebStreamU32(cursor, end, size);
        // Offsets in the directory count from the end of the header: offset 100 after a 60-byte
        // header is position 160 in the file.
        entry.offset = UInt64(offset) + headerSize;
        entry.size = size;
        // An entry may end exactly at the end of the file but not beyond it. Names become the
        // manager's names for the files, so an empty one, one with a path separator or ".." spoils
        // the whole directory.
        if (parsed && (entry.offset + entry.size > UInt64(fileLength) || entry.name.empty() || entry.name.find_first_of("/\\") != std::string::npos ||
                       entry.name == ".."))
            parsed = false;
        entries.push_back(entry);
    }
    if (!parsed)
    {
        ErrorString("Failed to parsed asset bundle header");
        return NULL;
    }
    if (entries.empty())
    {
        ErrorString("Failed to load asset bundle");
        return NULL;
    }
    if (!HasBundleFirstName(entries[0].name))
    {
        ErrorString(kNotABundle);
        return NULL;
    }

    PersistentManager& manager = GetPersistentManager();
    std::vector<std::string> names;
    for (const AssetBundle::DirectoryEntry& entry : entries)
        names.push_back(entry.name);
    {
        // The same protocol as for a stream: test and register under one lock, and on failure
        // close what was opened before unlocking.
        manager.Lock();
        if (IsAnyFileOpen(manager, names))
        {
            manager.Unlock();
            ErrorString(Format("The asset bundle '%s' can't be loaded because another asset bundle with the same files are already loaded", path.c_str()));
            return NULL;
        }
        std::vector<std::string> opened;
        for (const AssetBundle::DirectoryEntry& entry : entries)
        {
            if (!manager.LoadStreamAtOffset(entry.name, path, 256, size_t(entry.offset)))
            {
                CloseFiles(manager, opened);
                manager.Unlock();
                ErrorString(Format("The asset bundle '%s' can't be loaded because it was not built with the right version or build target.", path.c_str()));
                return NULL;
            }
            opened.push_back(entry.name);
        }
        manager.Unlock();
    }

    AssetBundle* bundle = FindAssetBundleObjectInFile(entries[0].name);
    const bool found = bundle != NULL;
    if (!found)
    {
        ReportEmptyRawBundle(path, names);
        bundle = CreateEmptyAssetBundle();
    }
    if (bundle == NULL)
        return NULL;
    // Recorded before AcceptBundle, because unloading a rejected bundle takes the names to close
    // from this directory.
    bundle->m_HasFileDirectory = true;
    bundle->m_FileDirectory = entries;
    // A bundle made here has empty tables, so there is nothing to check and it is only marked to
    // survive level loads.
    if (found)
        return AcceptBundle(bundle, path, names);
    DontDestroyOnLoadIfPlaying(bundle);
    return bundle;
}

AssetBundle* ExtractAssetBundleFromWWW(WWW* www)
{
    if (www == NULL || !www->IsDownloadingDone())
        return NULL;
    // A cached request holds its bundle itself, so there is no stream to extract from.
    if (www->GetType() == WWW::kCachedRequest)
        return static_cast<WWWCached*>(www)->GetAssetBundle();
    if (www->GetError() != NULL)
    {
        www->CheckWholeFor("asset bundle");
        return NULL;
    }
    www->GetStreamLoadProgress();
    return ExtractAssetBundle(www->GetWebStream(), www->GetUrl());
}

// With destroyLoadedObjects the objects loaded from the bundle's files are destroyed; without it
// they stay alive but lose their tie to the file. Either way the bundle object is destroyed once
// its files are known, so the caller's reference is dead on return.
void UnloadAssetBundle(AssetBundle& bundle, bool destroyLoadedObjects)
{
    PreloadManager& preload = GetPreloadManager();
    // Inside an AssetBundleLoadingStepScope the loading lock is not taken. The decision is kept in
    // a local so that the unlock at the end matches it.
    const bool lock = s_LoadingStepDepth == 0;
    if (lock)
        preload.LockLoading();
    // The stream owns the memory the files are read from: it must outlive their closing.
    VornaWebStream* stream = bundle.GetWebStream();
    if (stream != NULL)
        stream->Retain();
    // The names are copied, since the bundle that holds the lists is destroyed before CloseFiles
    // needs them.
    std::vector<std::string> names;
    bool haveFiles = true;
    FileStream* fileStream = stream != NULL ? stream->GetFileStream() : NULL;
    if (fileStream != NULL && fileStream->IsMemoryKind())
    {
        for (const FileStream::FileEntry& entry : fileStream->GetFiles())
            names.push_back(entry.name);
    }
    else if (bundle.m_HasCachedFiles)
        names = bundle.m_CachedFiles.names;
    else if (bundle.m_HasFileDirectory)
    {
        for (const AssetBundle::DirectoryEntry& entry : bundle.m_FileDirectory)
            names.push_back(entry.name);
    }
    else
    {
        ErrorString("Resource file has already been unloaded.");
        haveFiles = false;
    }

    if (haveFiles)
    {
        PersistentManager& manager = GetPersistentManager();
        // The ID is taken while the bundle exists; it serves to leave the bundle out of the loops
        // and to find it again afterwards.
        const SInt32 bundleID = bundle.GetInstanceID();
        for (const std::string& name : names)
        {
            // The IDs are gathered into a set first, so destroying objects does not disturb the
            // iteration.
            std::set<SInt32> live;
            manager.CollectLiveInstanceIDsOfFile(name, live);
            live.erase(bundleID);
            for (SInt32 instanceID : live)
            {
                Object* object = InstanceIDToObject(instanceID);
                // Destroying one object can take others with it, such as the components of a game
                // object, so an ID gathered earlier may no longer have an object.
                if (object == NULL)
                    continue;
                if (destroyLoadedObjects)
                    DestroySingleObject(object);
                else
                    manager.DropPersistence(instanceID, 0);
            }
            if (destroyLoadedObjects)
            {
                // The live objects are gathered a second time to see whether any outlived the
                // destruction. That is logged, and the unload carries on.
                std::set<SInt32> left;
                manager.CollectLiveInstanceIDsOfFile(name, left);
                left.erase(bundleID);
                if (!left.empty())
                    ErrorString("UnloadAssetBundle failed");
            }
        }
        // The bundle goes after the objects of its files and before the files close. This drops
        // its reference to the stream, while the one taken above keeps the memory for CloseFiles.
        if (Object* self = InstanceIDToObject(bundleID))
            DestroySingleObject(self);
        CloseFiles(manager, names);
    }
    // If this was the last reference, the stream and its memory go now, when no file reads from
    // them any more.
    if (stream != NULL)
        stream->Release();
    if (lock)
        preload.UnlockLoading();
}

// Looks only at the container and loads nothing. An empty name is searched as a key here and does
// not mean the main asset, unlike in FindAssetInfo.
bool AssetBundleContains(AssetBundle& bundle, const std::string& name)
{
    std::pair<AssetBundle::Container::iterator, AssetBundle::Container::iterator> range = bundle.FindContainerEntries(name);
    return range.first != range.second;
}

Object* LoadAssetBundleAsset(AssetBundle& bundle, const std::string& name, MonoClass* klass)
{
    std::pair<AssetBundle::Container::iterator, AssetBundle::Container::iterator> range = bundle.FindContainerEntries(name);
    std::vector<Object*> found;
    CollectAssetBundleAssets(bundle, range.first, range.second, klass, found, true);
    return found.empty() ? NULL : found[0];
}

void LoadAllAssetBundleAssets(AssetBundle& bundle, MonoClass* klass, std::vector<Object*>& out)
{
    CollectAssetBundleAssets(bundle, bundle.m_Container.begin(), bundle.m_Container.end(), klass, out, false);
}

void PreloadAssetBundleAsset(AssetBundle& bundle, const std::string& name)
{
    const AssetBundle::AssetInfo* info = FindAssetInfo(bundle, name);
    // Without a preload list, or with the asset already available, the slice is left alone. The
    // asset itself is not resolved here, only the entries of its slice.
    if (info == NULL || info->preloadSize == 0 || IsObjectAvailable(info->asset.GetInstanceID()))
        return;
    PreloadSlice(bundle, *info);
}

Object* GetAssetBundleMainAsset(AssetBundle& bundle)
{
    // The empty name selects the main asset, whose slice is resolved before the asset itself.
    PreloadAssetBundleAsset(bundle, "");
    return bundle.m_MainAsset.asset.Resolve();
}

// Gives an operation in every case: an unknown name, an empty slice, an asset already there and a
// slice outside the table all yield one that is already done. The caller thus cannot tell a
// failure from the operation alone.
AsyncOperation* LoadAssetBundleAssetAsync(AssetBundle& bundle, const std::string& name)
{
    const AssetBundle::AssetInfo* info = FindAssetInfo(bundle, name);
    if (info == NULL || info->preloadSize == 0 || IsObjectAvailable(info->asset.GetInstanceID()))
        return new DoneAssetOperation();
    const SInt64 begin = info->preloadIndex;
    const SInt64 end = begin + info->preloadSize;
    if (begin < 0 || info->preloadSize < 0 || end > SInt64(bundle.m_PreloadTable.size()))
    {
        ErrorString(Format("The asset bundle's preload slice %d (%d objects) is outside its preload table of %d objects.", info->preloadIndex,
                           info->preloadSize, int(bundle.m_PreloadTable.size())));
        return new DoneAssetOperation();
    }
    // Only IDs are gathered, since resolving the pointers here would load the objects on the
    // calling thread and leave nothing for the operation.
    std::vector<SInt32> preload;
    for (SInt64 i = begin; i < end; i++)
        preload.push_back(bundle.m_PreloadTable[size_t(i)].GetInstanceID());
    PreloadLevelOperation* operation = new PreloadLevelOperation("", "", -1, PreloadLevelOperation::kLoadAssetBundleAssets, false);
    // The list is set before queuing, as the operation may start as soon as it is in the queue.
    operation->SetPreloadList(preload);
    GetPreloadManager().Enqueue(operation);
    return operation;
}
