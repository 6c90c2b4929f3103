#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// The engine's own assets in the default resources file, found by file name and class.
class BuiltinResourceManager
{
public:
    struct Resource
    {
        std::string name;
        int classID;
        SInt32 fileID;
        SInt32 instanceID;
    };

    BuiltinResourceManager();

    // Graphics start-up: the table of every built-in resource, sorted; built again on each call.
    void InitializeResources();
    bool IsReady() const { return m_Ready; }
    // The object of that exact name and class, loaded on demand; null (logged unless the table is
    // not built yet) when the table or the file lacks it.
    Object* GetResource(int classID, const std::string& name);
    // Asks the persistent manager for the object's instance ID in the resource file.
    void AddResource(const std::string& name, int classID, SInt32 fileID);
    const std::vector<Resource>& GetResources() const { return m_Resources; }
    const std::string& GetResourcePath() const { return m_ResourcePath; }
    // After InitializeResources: why the resource file (when there is one) cannot give what the
    // engine draws with (the GUI skin, the font, the GUI and text shaders), else empty.
    std::string CheckRequiredResources();

private:
    std::string m_ResourcePath;
    bool m_Ready;
    std::vector<Resource> m_Resources;
};

BuiltinResourceManager& GetBuiltinResourceManager();
// GetResource of the one manager.
Object* GetBuiltinResource(int classID, const std::string& name);

// The default resources file as the persistent manager names it.
extern const char* const kDefaultResourcesPath;

// Fills the engine set-up's built-in resource and unloading steps and the built-in resource
// look-up of primitives; other members of those tables stay.
void InstallBuiltinResourceHooks();
