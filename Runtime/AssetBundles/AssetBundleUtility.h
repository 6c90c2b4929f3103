#pragma once

#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

class AssetBundle;
class AsyncOperation;
class Object;
class VornaWebStream;
class WWW;

// Main thread. Each logs its error and gives null when no bundle results.
AssetBundle* ExtractAssetBundle(VornaWebStream* stream, const std::string& displayName);
AssetBundle* AssetBundleCreateFromFile(const std::string& path);
// Null while the download is not done.
AssetBundle* ExtractAssetBundleFromWWW(WWW* www);

// Both check every entry and log a warning per mismatch; false when any mismatched.
bool CheckClassCompatibility(AssetBundle& bundle);
bool CheckScriptCompatibility(AssetBundle& bundle);

// Marks the main-thread step of a loading operation: the loading thread is parked waiting for it,
// so an unload inside it must not wait for the loading lock.
class AssetBundleLoadingStepScope
{
public:
    AssetBundleLoadingStepScope();
    ~AssetBundleLoadingStepScope();
};

// With destroyLoadedObjects the loaded objects of the bundle's files go too; else they stay,
// detached from their files.
void UnloadAssetBundle(AssetBundle& bundle, bool destroyLoadedObjects);

bool AssetBundleContains(AssetBundle& bundle, const std::string& name);
// The first asset of the name that is, or has a component, of the class (null for none).
Object* LoadAssetBundleAsset(AssetBundle& bundle, const std::string& name, MonoClass* klass);
void LoadAllAssetBundleAssets(AssetBundle& bundle, MonoClass* klass, std::vector<Object*>& out);
Object* GetAssetBundleMainAsset(AssetBundle& bundle);
// Loads the asset's slice of the preload table at once; the empty name stands for the main asset.
void PreloadAssetBundleAsset(AssetBundle& bundle, const std::string& name);
// The caller owns the returned reference; already done when there is nothing to load.
AsyncOperation* LoadAssetBundleAssetAsync(AssetBundle& bundle, const std::string& name);
