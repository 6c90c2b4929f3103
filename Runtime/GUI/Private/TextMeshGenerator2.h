#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GUI/TextUtil.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

class ChannelAssigns;
class Font;
class Mesh;

// A laid-out GUI text: glyph quads in pixels (y down), cursor positions and the text's rectangle,
// for one text, font, size, style, alignment, tab size and wrap width. Generators live in one
// cache, are made on the first request for their key and never change afterwards.
class TextMeshGenerator2
{
public:
    // At most this many characters are laid out, so every index fits 16 bits.
    enum { kMaxCharacters = 16382 };

    // The cached generator for the key, or a new one; a null font is the built-in font, and
    // alignment 9 matches any cached alignment.
    static TextMeshGenerator2& Get(const UTF16String& text, Font* font, int alignment, float wrapWidth, float tabSize, int fontSize, int fontStyle);
    static void GarbageCollectUnused();
    static void Flush();
    static const std::vector<TextMeshGenerator2*>& GetCache();

    Vector2f GetTextOffset(const Rectf& rect) const;
    Vector2f GetCursorPosition(const Rectf& rect, int index) const;
    int GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const;
    void Render(const ChannelAssigns& channels);
    // The font, or the built-in one when it is gone.
    Font* GetFont() const;

    const Rectf& GetTextRect() const { return m_Rect; }
    Mesh* GetMesh() const { return m_Mesh; }
    const std::vector<Vector2f>& GetCursorPositions() const { return m_CursorPositions; }
    int GetAlignment() const { return m_Alignment; }
    // The size the text is laid out at; 0 is the font's own.
    int GetFontSize() const { return m_FontSize; }
    int GetLastUsedFrame() const { return m_LastUsedFrame; }

private:
    TextMeshGenerator2(const UTF16String& text, Font* font, int alignment, float wrapWidth, float tabSize, int fontSize, int fontStyle);
    ~TextMeshGenerator2();
    TextMeshGenerator2(const TextMeshGenerator2&) = delete;
    TextMeshGenerator2& operator=(const TextMeshGenerator2&) = delete;

    void Generate();
    int CompareCursorToPoint(int index, const Vector2f& point, float lineHeight) const;

    float m_WrapWidth;
    int m_Alignment;
    float m_TabSize;
    PPtr<Font> m_Font;
    int m_FontSize;
    int m_FontStyle;
    Rectf m_Rect;
    UTF16String m_Text;
    Mesh* m_Mesh;
    std::vector<Vector2f> m_CursorPositions;
    int m_LastUsedFrame;
};
