#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

class VornaWebStream;

// A set of serialized files delivered together: its first file holds this object, which names the
// assets and, per asset, the slice of the preload table loaded with it.
class AssetBundle : public NamedObject
{
    REGISTER_DERIVED_CLASS(AssetBundle, NamedObject)
    DECLARE_OBJECT_SERIALIZE(AssetBundle)

public:
    struct AssetInfo
    {
        AssetInfo() : preloadIndex(0), preloadSize(0) {}
        SInt32 preloadIndex;
        SInt32 preloadSize;
        PPtr<Object> asset;
        DECLARE_SERIALIZE(AssetInfo)
    };
    struct AssetBundleScriptInfo
    {
        AssetBundleScriptInfo() : hash(0) {}
        std::string className;
        std::string nameSpace;
        std::string assemblyName;
        UInt32 hash;
        DECLARE_SERIALIZE_NO_PPTR(AssetBundleScriptInfo)
    };
    struct ClassCompatibility
    {
        ClassCompatibility() : first(0), second(0) {}
        SInt32 first;
        UInt32 second;
        DECLARE_SERIALIZE_NO_PPTR(pair)
    };
    typedef std::multimap<std::string, AssetInfo> Container;
    // Files of a bundle opened from the download cache.
    struct CachedFiles
    {
        int version;
        std::string folder;
        std::vector<std::string> names;
        // A descriptor holding a shared lock on the entry, so that the cache sees it in use; -1 for none.
        int inUseHandle;
    };
    // Files of a bundle opened in place from an uncompressed container file.
    struct DirectoryEntry
    {
        std::string name;
        UInt64 offset;
        UInt64 size;
    };

    AssetBundle(MemLabelId label, ObjectCreationMode mode);
    ~AssetBundle() override;

    bool IsGarbageCollectionLeaf() const override { return true; }

    // The entries whose key is the name in lower case.
    std::pair<Container::iterator, Container::iterator> FindContainerEntries(const std::string& name);

    // Retains the stream; the bundle keeps it until it is destroyed.
    void SetWebStream(VornaWebStream* stream);
    VornaWebStream* GetWebStream() const { return m_WebStream; }
    // Lets the cache entry go: its files may be evicted again.
    void ReleaseCachedEntry();

    std::vector<AssetBundleScriptInfo> m_ScriptCompatibility;
    std::vector<ClassCompatibility> m_ClassCompatibility;
    std::vector<PPtr<Object> > m_PreloadTable;
    AssetInfo m_MainAsset;
    Container m_Container;

    bool m_HasCachedFiles;
    CachedFiles m_CachedFiles;
    bool m_HasFileDirectory;
    std::vector<DirectoryEntry> m_FileDirectory;

private:
    VornaWebStream* m_WebStream;
};

int RegisterClass_AssetBundle();
