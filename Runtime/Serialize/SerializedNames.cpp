/*
 * Keeps two process-wide lookup tables of names: one from a type name to the names it converts to,
 * the other from a class and its current field name to the older names of that field. The
 * registration functions fill them and the getters search them. Results are returned by value, so
 * a caller's copy outlives a later clear.
 */
#include "Runtime/Serialize/SerializedNames.h"

#include <map>
#include <string.h>
#include <utility>

namespace
{
struct StringLess
{
    bool operator()(const std::string& a, const std::string& b) const { return strcmp(a.c_str(), b.c_str()) < 0; }
};

typedef std::multimap<std::string, std::string, StringLess> TypeNameConversions;

// Orders by class and then by field name, so a field name used by two classes has two separate
// entries.
struct FieldKeyLess
{
    bool operator()(const std::pair<std::string, std::string>& a, const std::pair<std::string, std::string>& b) const
    {
        int byClass = strcmp(a.first.c_str(), b.first.c_str());
        if (byClass != 0)
            return byClass < 0;
        return strcmp(a.second.c_str(), b.second.c_str()) < 0;
    }
};

typedef std::map<std::pair<std::string, std::string>, std::set<std::string>, FieldKeyLess> FieldRenames;

// The map is created on the first call and not deleted here, so other static initialisers can use
// it and no destructor runs on it at exit.
TypeNameConversions& GetTypeNameConversionMap()
{
    static TypeNameConversions* s_Map = new TypeNameConversions;
    return *s_Map;
}

FieldRenames& GetFieldRenameMap()
{
    static FieldRenames* s_Map = new FieldRenames;
    return *s_Map;
}
} // namespace

void RegisterTypeNameConversion(const char* first, const char* second)
{
    // A multimap keeps repeats: registering the same pair twice makes the getter return it twice.
    GetTypeNameConversionMap().insert(std::make_pair(std::string(first), std::string(second)));
}

void RegisterTypeNameConversions()
{
    // Look-up takes one step and does not follow chains: "vector_map" gives only "map", though
    // "map" itself gives "vector". A name listed twice, such as "Vector3f", gives both of its
    // targets.
    static const char* const kConversions[][2] = {
        { "PPtr<TransformComponent>", "PPtr<Transform>" },
        { "PPtr<FileTexture>", "PPtr<Texture2D>" },
        { "PPtr<FileTexture>", "PPtr<Texture>" },
        { "PPtr<Animation>", "PPtr<AnimationClip>" },
        { "PPtr<GOComponent>", "PPtr<Component>" },
        { "PPtr<Script>", "PPtr<TextAsset>" },
        { "UniqueIdentifier", "GUID" },
        { "Vector3f", "Vector2f" },
        { "Vector3f", "Vector4f" },
        { "vector_set", "set" },
        { "vector_map", "map" },
        { "map", "vector" },
        { "set", "vector" },
        { "list", "vector" },
        { "deque", "vector" },
        { "dynamic_array", "vector" },
        { "TypelessData", "dynamic_array" },
        { "tricky_vector", "vector" },
        { "PPtr<DataTemplate>", "PPtr<Prefab>" },
        { "PPtr<EditorExtension>", "PPtr<Object>" },
    };
    for (size_t i = 0; i < sizeof(kConversions) / sizeof(kConversions[0]); i++)
        RegisterTypeNameConversion(kConversions[i][0], kConversions[i][1]);
}

std::vector<std::string> GetTypeNameConversions(const char* first)
{
    std::vector<std::string> names;
    std::pair<TypeNameConversions::const_iterator, TypeNameConversions::const_iterator> range =
        GetTypeNameConversionMap().equal_range(first);
    for (TypeNameConversions::const_iterator i = range.first; i != range.second; ++i)
        names.push_back(i->second);
    return names;
}

void RegisterFieldRename(const char* className, const char* oldName, const char* newName)
{
    // Keyed by the new name, because GetFieldRenames searches by it; the set drops an old name
    // registered twice.
    GetFieldRenameMap()[std::make_pair(std::string(className), std::string(newName))].insert(oldName);
}

std::set<std::string> GetFieldRenames(const char* className, const char* newName)
{
    FieldRenames& renames = GetFieldRenameMap();
    FieldRenames::const_iterator i = renames.find(std::make_pair(std::string(className), std::string(newName)));
    return i != renames.end() ? i->second : std::set<std::string>();
}

void ClearSerializedNameRegistries()
{
    // The emptied maps stay allocated, so names can be registered again afterwards.
    GetTypeNameConversionMap().clear();
    GetFieldRenameMap().clear();
}
