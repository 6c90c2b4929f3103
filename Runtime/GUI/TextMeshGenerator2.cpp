/*
 * Lays out text once per key and keeps the result, a mesh plus one cursor position per character
 * and one for the end, in a static cache. Get finds or builds an entry, and Generate fills it in a
 * single pass. Lines are aligned around x = 0, so the same layout serves any rectangle:
 * GetTextOffset supplies the translation, which the cursor queries add. Render and cache hits
 * stamp the frame that GarbageCollectUnused compares, and references from Get last until that or
 * Flush deletes the entry.
 */
#include "Runtime/GUI/Private/TextMeshGenerator2.h"

#include <math.h>

#include <algorithm>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::vector<TextMeshGenerator2*> s_Generators;

int RenderedFrameCount()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetRenderFrameCount() : 0;
}

// Floor with the layout's own rounding of negative quotients.
float TabStopFloor(float q)
{
    return q >= 0.0f ? (float)(int)q : (float)(int)(q - 0.99999994f);
}

// Halves go up for either sign: 2.5 gives 3, -2.5 gives -2.
float Round(float v)
{
    return floorf(v + 0.5f);
}

// Shifts the x of characters first..last (inclusive) by the alignment's share of width.
void ApplyLineAlignment(int alignment, float width, int first, int last, StrideIterator<Vector3f> positions, std::vector<Vector2f>& cursors)
{
    if (alignment < 0 || alignment > 8)
        return;
    float shift = 0.0f;
    switch (alignment % 3)
    {
        // Centred lines straddle x = 0 and right-aligned ones end there. A centred width of 24
        // gives floor(-11.5) = -12, a whole pixel.
        case 1: shift = floorf(-0.5f * width + 0.5f); break;
        case 2: shift = -width; break;
        default: return;
    }
    for (int c = first; c <= last; c++)
    {
        for (int v = 0; v < 4; v++)
            positions[4 * c + v].x += shift;
        cursors[c].x += shift;
    }
}

void OffsetCharacters(int first, int last, float dx, float dy, StrideIterator<Vector3f> positions, std::vector<Vector2f>& cursors)
{
    for (int c = first; c <= last; c++)
    {
        for (int v = 0; v < 4; v++)
        {
            positions[4 * c + v].x += dx;
            positions[4 * c + v].y += dy;
        }
        cursors[c].x += dx;
        cursors[c].y += dy;
    }
}

float LineHeightOf(Font* font, int size)
{
    return font != nullptr ? Round(font->GetLineSpacing(size)) : 0.0f;
}
} // namespace

TextMeshGenerator2::TextMeshGenerator2(const UTF16String& text, Font* font, int alignment, float wrapWidth, float tabSize, int fontSize, int fontStyle)
    : m_WrapWidth(wrapWidth), m_Alignment(alignment), m_TabSize(tabSize), m_Font(font), m_FontSize(fontSize), m_FontStyle(fontStyle),
      m_Text(text), m_Mesh(nullptr), m_LastUsedFrame(0)
{
}

TextMeshGenerator2::~TextMeshGenerator2()
{
    // The generator owns its mesh, which is a registered engine object and so is destroyed through
    // the object system instead of with delete.
    if (m_Mesh != nullptr)
        DestroySingleObject(m_Mesh);
}

TextMeshGenerator2& TextMeshGenerator2::Get(const UTF16String& text, Font* font, int alignment, float wrapWidth, float tabSize, int fontSize, int fontStyle)
{
    if (font == nullptr)
        font = GetBuiltinFont();
    bool overrides = false;
    if (font != nullptr && !font->IsDynamic() && (fontSize != 0 || fontStyle != 0))
    {
        // Cleared before the search, so requests that differ only in unsupported overrides share
        // one entry. The warning comes after the search and is logged only when a new entry is
        // made.
        overrides = true;
        fontSize = 0;
        fontStyle = 0;
    }
    const SInt32 fontID = font != nullptr ? font->GetInstanceID() : 0;
    for (TextMeshGenerator2* generator : s_Generators)
    {
        if (generator->m_Font.GetInstanceID() == fontID && (generator->m_Alignment == alignment || alignment == 9) &&
            generator->m_WrapWidth == wrapWidth && generator->m_TabSize == tabSize && UTF16StringEquals(text, generator->m_Text) &&
            generator->m_FontSize == fontSize && generator->m_FontStyle == fontStyle)
        {
            generator->m_LastUsedFrame = RenderedFrameCount();
            return *generator;
        }
    }
    if (overrides)
        WarningString("Font size and style overrides are only supported for dynamic fonts.");
    // The wildcard is never stored: a new layout needs a real alignment, and takes upper left.
    if (alignment == 9)
        alignment = 0;
    TextMeshGenerator2* generator = new TextMeshGenerator2(text, font, alignment, wrapWidth, tabSize, fontSize, fontStyle);
    generator->Generate();
    s_Generators.push_back(generator);
    return *generator;
}

Font* TextMeshGenerator2::GetFont() const
{
    if (Font* font = m_Font.Resolve())
        return font;
    return GetBuiltinFont();
}

void TextMeshGenerator2::Generate()
{
    Font* font = GetFont();
    const UInt16* text = m_Text.data;
    int n = m_Text.length;
    // Indices are 16-bit and each character has four vertices, plus four for the end position.
    // 16382 characters need 4 * 16383 = 65532 vertices; one more would need 65536. The wide type
    // keeps the product from overflowing for huge lengths.
    if (4 * ((long long)n + 1) > 65535)
        n = kMaxCharacters;
    if (font != nullptr)
        font->RequestCharacters(text, n, m_FontSize, m_FontStyle);

    m_Mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    m_Mesh->Reset();
    m_Mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    m_Mesh->SetHideFlags(13);
    // Every character gets four vertices, even spaces and line breaks, so character c is always at
    // vertices 4c to 4c + 3 and the shifting helpers need no lookup.
    m_Mesh->ResizeVertices(4 * (n + 1), kVertexChannelMaskPosition | kVertexChannelMaskTexCoord0);
    m_CursorPositions.assign(n + 1, Vector2f(0.0f, 0.0f));
    std::vector<UInt16> indices;
    indices.reserve((size_t)n * 6);

    const VertexData& vertexData = m_Mesh->GetVertexData();
    StrideIterator<Vector3f> positions = vertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    StrideIterator<Vector2f> uvs = vertexData.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);

    const float L = LineHeightOf(font, m_FontSize);
    float penX = 0.0f, penY = 0.0f;
    // lineStart is the line's first character and breakIndex the first one after the latest break
    // chance. The two are equal while the line has had no such chance.
    int lineStart = 0, breakIndex = 0;
    // breakWidth is the pen before the spaces at the break, breakX the pen after them, and
    // wordWidth the advance since. spaceRun holds spaces not yet counted in lineWidth, so trailing
    // spaces do not widen a line.
    float breakWidth = 0.0f, breakX = 0.0f, lineWidth = 0.0f, wordWidth = 0.0f, spaceRun = 0.0f, widest = 0.0f;
    const bool wrapping = m_WrapWidth != 0.0f;

    // Gives a character without a glyph a zero-area quad at the pen; no indices are added for it.
    auto collapse = [&](int i) {
        for (int v = 0; v < 4; v++)
        {
            positions[4 * i + v] = Vector3f(penX, penY, 0.0f);
            uvs[4 * i + v] = Vector2f(0.0f, 0.0f);
        }
    };

    for (int i = 0; i <= n; i++)
    {
        m_CursorPositions[i] = Vector2f(penX, penY);
        const UInt16 c = i < n ? text[i] : 0;
        // The end of the text closes the last line as a line feed does, so even an empty text is
        // one line high. Alignment waits until here because the line's width is not known earlier.
        if (i == n || c == 10)
        {
            collapse(i);
            ApplyLineAlignment(m_Alignment, lineWidth, lineStart, i, positions, m_CursorPositions);
            breakIndex = i + 1;
            widest = std::max(widest, lineWidth);
            penY += L;
            lineStart = i + 1;
            penX = 0.0f;
            spaceRun = 0.0f;
            lineWidth = 0.0f;
        }
        else if (c == 32)
        {
            collapse(i);
            const float w = font != nullptr ? font->GetCharacterWidth(32, m_FontSize, m_FontStyle) : 0.0f;
            // Only the first space of a run records the width, so a line broken here is aligned by
            // its visible part.
            if (spaceRun == 0.0f)
                breakWidth = penX;
            penX += w;
            spaceRun += w;
            wordWidth = 0.0f;
            breakIndex = i + 1;
            breakX = penX;
        }
        else if (c == 9)
        {
            if (spaceRun == 0.0f)
                breakWidth = penX;
            // Goes to the next stop even from exactly on one: with a tab size of 40, a pen at 40
            // moves to 80 and a pen at 85 to 120.
            const float stop = m_TabSize * (TabStopFloor(penX / m_TabSize) + 1.0f);
            if (wrapping && stop > m_WrapWidth)
            {
                ApplyLineAlignment(m_Alignment, lineWidth, lineStart, i - 1, positions, m_CursorPositions);
                // The new line starts one tab in, so with a wrap width of 100 the pen at 85
                // continues at 40 on the next line instead of at 120.
                lineWidth = m_TabSize;
                widest = std::max(widest, m_TabSize);
                breakIndex = i + 1;
                penY += L;
                lineStart = i + 1;
                penX = m_TabSize;
                spaceRun = 0.0f;
                collapse(i);
            }
            else
            {
                penX = stop;
                lineWidth = stop;
                collapse(i);
                spaceRun = 0.0f;
                wordWidth = 0.0f;
                breakIndex = i + 1;
                breakX = stop;
            }
        }
        else
        {
            Rectf q, t;
            bool flipped = false;
            float a = 0.0f;
            if (font != nullptr)
            {
                font->GetCharacterRenderInfo(c, m_FontSize, m_FontStyle, q, t, flipped);
                a = Round(font->GetCharacterWidth(c, m_FontSize, m_FontStyle));
            }
            // Whole-pixel offsets and sizes for the glyph quad. Its y runs upwards from the
            // baseline side, which is why it is subtracted from the downward penY below.
            q = Rectf(Round(q.x), Round(q.y), Round(q.width), Round(q.height));
            if (i > 0 && font != nullptr && font->HasKerningValues())
            {
                if (const KerningEntry* kerning = font->FindKerningValue(text[i - 1], c))
                {
                    float k = kerning->second;
                    // Kerning values are in the font's own size and are scaled to the requested
                    // one: -1 at size 16 becomes -2 at size 32.
                    if (m_FontSize != 0 && font->GetFontSize() != 0)
                        k = Round((float)m_FontSize * k / (float)font->GetFontSize());
                    penX += k;
                }
            }
            const int base = 4 * i;
            positions[base + 0] = Vector3f(penX + q.x, penY - q.y, 0.0f);
            positions[base + 1] = Vector3f(penX + q.x + q.width, penY - q.y, 0.0f);
            positions[base + 2] = Vector3f(penX + q.x + q.width, penY - (q.y + q.height), 0.0f);
            positions[base + 3] = Vector3f(penX + q.x, penY - (q.y + q.height), 0.0f);
            Vector2f corners[4];
            GetGlyphQuadUVs(t, flipped, corners);
            for (int k = 0; k < 4; ++k)
                uvs[base + k] = corners[k];
            UInt16 quad[6];
            GetGlyphQuadIndices(UInt16(base), quad);
            indices.insert(indices.end(), quad, quad + 6);

            // Wraps at the last break chance and moves the unfinished word down. With 10-pixel
            // characters and a width of 50, the e of "ab cdef" would end at 60: "ab" is aligned by
            // its width of 20, then c, d and e move left by breakX = 30 and down one line, and the
            // pen goes from 50 to 20.
            if (wrapping && penX + a > m_WrapWidth)
            {
                // Without a break chance on this line the word is split before this character.
                // This also replaces breakX and wordWidth, which may still hold values from an
                // earlier line.
                if (breakIndex == lineStart)
                {
                    wordWidth = 0.0f;
                    breakIndex = i;
                    breakWidth = penX;
                    breakX = penX;
                }
                ApplyLineAlignment(m_Alignment, breakWidth, lineStart, breakIndex - 1, positions, m_CursorPositions);
                // Includes character i, whose quad and cursor were already written at the old pen.
                // None of these characters has been aligned yet, so subtracting breakX puts the
                // word at x = 0.
                OffsetCharacters(breakIndex, i, -breakX, L, positions, m_CursorPositions);
                widest = std::max(widest, lineWidth);
                lineStart = breakIndex;
                penX -= breakX;
                penY += L;
                spaceRun = 0.0f;
                lineWidth = wordWidth;
                breakX = 0.0f;
            }
            penX += a;
            wordWidth += a;
            lineWidth += spaceRun + a;
            spaceRun = 0.0f;
        }
    }

    const float W = Round(widest);
    float x = 0.0f;
    if (m_Alignment >= 0 && m_Alignment <= 8)
    {
        if (m_Alignment % 3 == 1)
            x = -floorf(0.5f * widest + 0.5f);
        else if (m_Alignment % 3 == 2)
            x = -W;
    }
    // Relative to the same x = 0 anchor as the glyphs, so x is negative for centred and
    // right-aligned text. The height is the line count times the line height.
    m_Rect = Rectf(x, 0.0f, W, penY);

    m_Mesh->SetSubMeshIndices(indices.empty() ? nullptr : indices.data(), (uint32_t)indices.size(), 0, kMeshIndices16Bit);
    // The vertices were written straight into the mesh's data, so the channels are marked as
    // changed here.
    m_Mesh->SetChannelsDirty(m_Mesh->GetAvailableChannels(), true);
}

// Column alignment % 3 picks the rectangle's left, centre or right as anchor, and row alignment /
// 3 its top, middle or bottom. Results are whole pixels: a 20-high text centred in y 10 to 50 gets
// floor(20.5) = 20.
Vector2f TextMeshGenerator2::GetTextOffset(const Rectf& r) const
{
    if (m_Alignment < 0 || m_Alignment > 8)
        return Vector2f(0.0f, 0.0f);
    const float h = m_Rect.height;
    float x, y;
    switch (m_Alignment % 3)
    {
        case 1: x = floorf(r.x + r.width * 0.5f + 0.5f); break;
        case 2: x = floorf(r.x + r.width + 0.5f); break;
        default: x = floorf(r.x + 0.5f); break;
    }
    switch (m_Alignment / 3)
    {
        case 1: y = floorf((r.y + (r.y + r.height) - h) * 0.5f + 0.5f); break;
        case 2: y = floorf(r.y + r.height - h + 0.5f); break;
        default: y = floorf(r.y + 0.5f); break;
    }
    return Vector2f(x, y);
}

Vector2f TextMeshGenerator2::GetCursorPosition(const Rectf& rect, int index) const
{
    const int last = (int)m_CursorPositions.size() - 1;
    if (index > last)
        index = last;
    if (index < 0)
        index = 0;
    const Vector2f offset = GetTextOffset(rect);
    return Vector2f(offset.x + m_CursorPositions[index].x, offset.y + m_CursorPositions[index].y);
}

// Returns -1 when the cursor lies before the point in reading order, 1 when after, and 0 when it
// is the nearest on the point's line. Each cursor owns the span between the midpoints to its
// neighbours: with cursors at 0, 10 and 20, the middle one takes 5 to 15.
int TextMeshGenerator2::CompareCursorToPoint(int j, const Vector2f& p, float L) const
{
    const Vector2f& c = m_CursorPositions[j];
    if (c.y <= p.y - L)
        return -1;
    if (p.y < c.y)
        return 1;
    const int last = (int)m_CursorPositions.size() - 1;
    const Vector2f& next = j < last ? m_CursorPositions[j + 1] : c;
    // A neighbour on another line counts as very far away, so the ends of a line also catch points
    // beyond them.
    const float nextX = next.y == c.y ? next.x : 10000.0f;
    if (p.x > (c.x + nextX) / 2.0f)
        return -1;
    const Vector2f& previous = j > 0 ? m_CursorPositions[j - 1] : c;
    const float previousX = previous.y == c.y ? previous.x : -10000.0f;
    if (p.x < (c.x + previousX) / 2.0f)
        return 1;
    return 0;
}

int TextMeshGenerator2::GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const
{
    const Vector2f offset = GetTextOffset(rect);
    const Vector2f p(point.x - offset.x, point.y - offset.y);
    const float L = LineHeightOf(GetFont(), m_FontSize);
    int lo = 0;
    int hi = (int)m_CursorPositions.size() - 1;
    // The binary search relies on cursors being stored in reading order, line by line and left to
    // right.
    while (lo <= hi)
    {
        const int mid = (lo + hi) >> 1;
        const int order = CompareCursorToPoint(mid, p, L);
        if (order == 0)
            return mid;
        if (order == 1)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // With no exact hit, hi is the last cursor before the point. A point above the text or left of
    // its first cursor gives 0, one below the text the end position.
    return hi < 0 ? 0 : hi;
}

void TextMeshGenerator2::Render(const ChannelAssigns& channels)
{
    DrawMeshSubset(channels, *m_Mesh, 0);
    m_LastUsedFrame = RenderedFrameCount();
}

void TextMeshGenerator2::GarbageCollectUnused()
{
    const int frame = RenderedFrameCount();
    // Walks backwards so that erasing does not shift entries still to be visited. An entry last
    // used in frame 10 survives frame 15 and goes in frame 16.
    for (size_t i = s_Generators.size(); i-- > 0;)
    {
        if (frame - s_Generators[i]->m_LastUsedFrame > 5)
        {
            delete s_Generators[i];
            s_Generators.erase(s_Generators.begin() + i);
        }
    }
}

void TextMeshGenerator2::Flush()
{
    for (size_t i = s_Generators.size(); i-- > 0;)
        delete s_Generators[i];
    s_Generators.clear();
}

const std::vector<TextMeshGenerator2*>& TextMeshGenerator2::GetCache()
{
    return s_Generators;
}
