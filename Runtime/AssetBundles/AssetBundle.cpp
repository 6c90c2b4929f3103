/*
 * Serializes a bundle's tables, looks up container entries by name and owns two outside resources,
 * a retained web stream and a descriptor on a cache entry. The container travels through a wrapper
 * that copies it into an array and, on reading, rebuilds it from there. Lookups lower the name
 * first, so they rely on keys stored in lower case. The destructor gives both resources back.
 */
#include "Runtime/AssetBundles/AssetBundle.h"

#include <unistd.h>

#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// "m_Container" as the type tree names it: a "map" of "pair" elements, equal keys allowed.
struct AssetBundleContainerTransfer
{
    AssetBundle::Container* container;
};
} // namespace

template<>
struct SerializeTraits<AssetBundleContainerTransfer>
{
    typedef AssetBundleContainerTransfer value_type;
    static const char* GetTypeString(const void*) { return "map"; }
    static constexpr bool MightContainPPtr() { return true; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        // A multimap's keys are const, so the entries go through pairs with a plain string key
        // that the array transfer can fill.
        std::vector<std::pair<std::string, AssetBundle::AssetInfo> > elements(data.container->begin(), data.container->end());
        transfer.TransferArray(elements, "Array", kNoTransferFlags);
        // The copy is written back on the PPtr pass too, as changes to its pointers would
        // otherwise be lost with it.
        if (transfer.IsReading() || transfer.IsReadingPPtr())
        {
            data.container->clear();
            data.container->insert(elements.begin(), elements.end());
        }
    }
};

template<class TransferFunction>
void AssetBundle::AssetInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(preloadIndex, "preloadIndex");
    transfer.Transfer(preloadSize, "preloadSize");
    transfer.Transfer(asset, "asset");
}

template<class TransferFunction>
void AssetBundle::AssetBundleScriptInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(className, "className");
    transfer.Transfer(nameSpace, "nameSpace");
    transfer.Transfer(assemblyName, "assemblyName");
    transfer.Transfer(hash, "hash");
}

template<class TransferFunction>
void AssetBundle::ClassCompatibility::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(first, "first");
    transfer.Transfer(second, "second");
}

AssetBundle::AssetBundle(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_HasCachedFiles(false), m_HasFileDirectory(false), m_WebStream(NULL)
{
    m_CachedFiles.version = 0;
    // 0 is a valid descriptor, so -1 means none, and ReleaseCachedEntry closes anything from 0 up.
    m_CachedFiles.inUseHandle = -1;
}

AssetBundle::~AssetBundle()
{
    ReleaseCachedEntry();
    if (m_WebStream != NULL)
        m_WebStream->Release();
}

void AssetBundle::ReleaseCachedEntry()
{
    if (m_CachedFiles.inUseHandle >= 0)
        close(m_CachedFiles.inUseHandle);
    // The reset makes a second call do nothing. The destructor calls this again after an explicit
    // release, and by then the same number could belong to another open file.
    m_CachedFiles.inUseHandle = -1;
}

void AssetBundle::SetWebStream(VornaWebStream* stream)
{
    // Retaining before releasing keeps the stream alive when it is the one already held.
    if (stream != NULL)
        stream->Retain();
    if (m_WebStream != NULL)
        m_WebStream->Release();
    m_WebStream = stream;
}

std::pair<AssetBundle::Container::iterator, AssetBundle::Container::iterator> AssetBundle::FindContainerEntries(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        c = ToLower(c);
    // "Foo.PNG" gives the entries under "foo.png"; equal iterators mean there are none.
    return m_Container.equal_range(lower);
}

template<class TransferFunction>
void AssetBundle::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_PreloadTable, "m_PreloadTable");
    AssetBundleContainerTransfer container = { &m_Container };
    transfer.Transfer(container, "m_Container");
    transfer.Transfer(m_MainAsset, "m_MainAsset");
    transfer.Transfer(m_ScriptCompatibility, "m_ScriptCompatibility");
    transfer.Transfer(m_ClassCompatibility, "m_ClassCompatibility");
}

IMPLEMENT_CLASS(AssetBundle)
IMPLEMENT_OBJECT_SERIALIZE(AssetBundle)
