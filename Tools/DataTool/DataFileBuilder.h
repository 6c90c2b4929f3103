#pragma once

#include <map>
#include <string>
#include <vector>

#include "Tools/DataTool/TypeTreeJson.h"

// Builds a version-9 serialized file from JSON descriptions:
//   {"externals": [path, ...],
//    "objects": [{"class": name, "name": text, "path": path ID, "fields": {field: value, ...}}, ...]}
// "externals", "name", "path" and "fields" may be left out; objects without a path ID take the
// free ones from 1 up, in order. A MonoBehaviour whose "m_Script" names a MonoScript (of this
// description, or {"file", "path"} of a file under the Data folder) has its script's fields by
// their field names too; it needs the script runtime (DataToolScripts). Externals must stay
// inside the Data folder unless allowed. Errors are thrown as DataToolError.
class DataFileBuilder
{
public:
    DataFileBuilder();
    ~DataFileBuilder();

    // Descriptions nest at most this deep (arrays and objects, the description itself included).
    static constexpr size_t kMaxNesting = 512;
    // The description of the text; sourceName is used in messages. Deeper nesting is refused
    // before the text is parsed.
    static Json ParseSource(const std::string& text, const std::string& sourceName);

    // Keeps externals that are absolute or lead out of the Data folder, which the player does not
    // open for downloaded data.
    void AllowOutsideExternals(bool allow) { m_AllowOutsideExternals = allow; }
    // Adds the externals and objects of one description; sourceName is used in messages.
    void AddSource(const Json& source, const std::string& sourceName);
    // Creates every object through its class factory, fills it from its fields by walking its type
    // tree, and gives the file with each object as its class writes it. The added descriptions
    // are used up: a builder builds once.
    std::vector<UInt8> Build();
    // The streamed resource file of the last build ("<output>.resS"); empty when no object keeps
    // its data there.
    const std::vector<UInt8>& GetStreamedResource() const { return m_StreamedResource; }

private:
    struct PendingObject;
    static void CheckScriptAssembliesListed(const std::vector<PendingObject>& objects);

    std::vector<PendingObject> m_Objects;
    std::vector<std::string> m_Externals;
    bool m_AllowOutsideExternals = false;
    std::vector<UInt8> m_StreamedResource;
};
