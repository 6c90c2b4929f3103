#pragma once

#include <string>
#include <vector>

#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BaseTypes.h"

class AABB;
class Font;

// UTF-8 to UTF-16 code units, lenient: an incomplete sequence at the end ends the text there, an
// illegal sequence gives an empty text.
void UTF8ToUTF16(const std::string& utf8, std::vector<UInt16>& out);

// Lines of text at an anchor in local units (y up), each line aligned within the widest one, with
// tab stops and kerning; shared by the text mesh and the screen text.
class TextMeshLayout
{
public:
    // Laid out at most, so that every index fits 16 bits.
    enum { kMaxCodeUnits = 16382 };

    TextMeshLayout();

    void SetText(const std::string& utf8);
    void SetTextUnits(const std::vector<UInt16>& units);
    // Null is the built-in font.
    void SetFont(Font* font);
    Font* GetFont() const { return m_Font; }
    const std::vector<UInt16>& GetText() const { return m_Text; }

    bool RequestCharacters();
    float GetLineHeight() const;
    // Width of the line from start, without trailing whitespace or kerning.
    float MeasureLine(int start, int& nextStart) const;
    float NextTabStop(float position) const;
    AABB GetBounds();
    // Four vertices per code unit and six indices per glyph; the buffers hold as many.
    void Generate(StrideIterator<Vector3f> positions, StrideIterator<Vector2f> uvs, UInt16* indices, int& vertexCount, int& indexCount, AABB& bounds);

    float offsetZ;
    SInt16 alignment;
    SInt16 anchor;
    float characterSize;
    float lineSpacing;
    float tabWidth;
    bool pixelCorrect;
    int fontSize;
    int fontStyle;

private:
    void MeasureText(int& lineCount, float& widest) const;
    Vector2f AnchorOffset(int lineCount, float widest) const;

    std::vector<UInt16> m_Text;
    Font* m_Font;
};
