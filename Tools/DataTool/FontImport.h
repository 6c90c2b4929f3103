#pragma once

#include <string>

#include "Tools/DataTool/TypeTreeJson.h"

// A font rendered from a TrueType face into an Alpha8 atlas: characters 32-126 and 160-255 and
// those of an optional text at a pixel size, as rectangle characters with the face's line height
// and kerning, and character 0 as the face's box for missing characters. A face that lacks some
// of them is named in one warning with the first it lacks.
//   Font:      "ttf": path of the face (relative to the description's folder), "size": pixels,
//              "characters" (optional): UTF-8 text whose characters the atlas holds as well.
//              Fills m_CharacterRects, m_KerningValues, m_LineSpacing, m_FontSize, m_Ascent and
//              m_GridFont; the atlas is a separate Texture2D.
//   Texture2D: "fontAtlas": {"ttf": ..., "size": ..., "characters": ...}: the atlas of that font, in format 1.
// The same face and size give the same layout, so a font and its atlas described apart agree.
class FontImport
{
public:
    // Replace the keys by the stored fields; nothing happens without them. Errors are thrown.
    static void ExpandFont(Json& fields, const std::string& descriptionFolder, const std::string& where);
    static void ExpandAtlas(Json& fields, const std::string& descriptionFolder, const std::string& where);
};
