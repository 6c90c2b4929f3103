/*
 * Turns UTF-8 or UTF-16 text into glyph quads placed around an anchor point. The setters store the
 * text and font, RequestCharacters asks the font for the glyphs, and MeasureText walks the lines
 * through MeasureLine to find their count and the widest one. AnchorOffset turns those into the
 * top left corner of the block, from which GetBounds and Generate build the same box. GetBounds
 * requests the characters itself, while Generate leaves that to its caller.
 */
#include "Runtime/Filters/Misc/TextMeshLayout.h"

#include <math.h>

#include <algorithm>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Geometry/AABB.h"

namespace
{
const UInt32 kReplacementCharacter = 0xFFFD;

// Whether the sequence of the given length is legal UTF-8 (the reference algorithm's checks).
bool IsLegalUTF8Sequence(const unsigned char* source, int length)
{
    unsigned char a;
    const unsigned char* end = source + length;
    // Bytes are checked from the last one back, so at case 2 the variable a holds the second byte,
    // whose range depends on the lead. Lengths 5 and 6 are refused outright.
    switch (length)
    {
        default: return false;
        case 4: if ((a = *--end) < 0x80 || a > 0xBF) return false; [[fallthrough]];
        case 3: if ((a = *--end) < 0x80 || a > 0xBF) return false; [[fallthrough]];
        case 2:
            if ((a = *--end) > 0xBF)
                return false;
            // The tighter ranges refuse overlong forms (E0, F0), encoded surrogates (ED) and
            // values above 0x10FFFF (F4).
            switch (*source)
            {
                case 0xE0: if (a < 0xA0) return false; break;
                case 0xED: if (a > 0x9F) return false; break;
                case 0xF0: if (a < 0x90) return false; break;
                case 0xF4: if (a > 0x8F) return false; break;
                default: if (a < 0x80) return false;
            }
            [[fallthrough]];
        case 1:
            // Refuses a stray continuation byte, and C0 or C1, which could only start an overlong
            // form.
            if (*source >= 0x80 && *source < 0xC2)
                return false;
    }
    return *source <= 0xF4;
}

int TrailingBytes(unsigned char lead)
{
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

float TruncatingFloor(float q)
{
    // A plain cast rounds toward zero; the shift makes negative fractions go down, so -0.5 becomes
    // -1.
    return q >= 0.0f ? (float)(int)q : (float)(int)(q - 0.99999994f);
}
} // namespace

void UTF8ToUTF16(const std::string& utf8, std::vector<UInt16>& out)
{
    // Sum of the lead and continuation marker bits left in c for each sequence length, removed in
    // one subtraction. C3 A9 adds up to 0x3169, and minus 0x3080 that is 0xE9.
    static const UInt32 kOffsets[6] = { 0x00000000u, 0x00003080u, 0x000E2080u, 0x03C82080u, 0xFA082080u, 0x82082080u };
    out.clear();
    const unsigned char* source = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* end = source + utf8.size();
    while (source < end)
    {
        const int extra = TrailingBytes(*source);
        // Checked before the legality test, which would otherwise read past the end of the string.
        if (end - source <= extra)
            return;
        if (!IsLegalUTF8Sequence(source, extra + 1))
        {
            out.clear();
            return;
        }
        UInt32 c = 0;
        for (int i = 0; i <= extra; i++)
        {
            c += *source++;
            if (i < extra)
                c <<= 6;
        }
        c -= kOffsets[extra];
        if (c <= 0xFFFF)
            out.push_back((c >= 0xD800 && c <= 0xDFFF) ? (UInt16)kReplacementCharacter : (UInt16)c);
        else if (c > 0x10FFFF)
            out.push_back((UInt16)kReplacementCharacter);
        else
        {
            // Splits the value into a surrogate pair: 0x1F600 leaves 0xF600, which gives 0xD83D
            // and 0xDE00.
            c -= 0x10000;
            out.push_back((UInt16)((c >> 10) + 0xD800));
            out.push_back((UInt16)((c & 0x3FF) + 0xDC00));
        }
    }
}

TextMeshLayout::TextMeshLayout()
    : offsetZ(0.0f), alignment(0), anchor(0), characterSize(1.0f), lineSpacing(0.0f), tabWidth(0.0f), pixelCorrect(false), fontSize(0),
      fontStyle(0), m_Font(nullptr)
{
}

void TextMeshLayout::SetText(const std::string& utf8)
{
    UTF8ToUTF16(utf8, m_Text);
    // The limit counts UTF-16 units, so a character stored as a surrogate pair uses up two.
    if (m_Text.size() > (size_t)kMaxCodeUnits)
        m_Text.resize(kMaxCodeUnits);
}

void TextMeshLayout::SetTextUnits(const std::vector<UInt16>& units)
{
    m_Text.assign(units.begin(), units.begin() + std::min(units.size(), (size_t)kMaxCodeUnits));
}

void TextMeshLayout::SetFont(Font* font)
{
    m_Font = font != nullptr ? font : GetBuiltinFont();
}

bool TextMeshLayout::RequestCharacters()
{
    // Without a font nothing can be requested; the measuring methods then report zero sizes and
    // Generate writes no vertices.
    if (m_Font == nullptr)
        return false;
    return m_Font->RequestCharacters(m_Text.empty() ? nullptr : m_Text.data(), (int)m_Text.size(), fontSize, fontStyle);
}

float TextMeshLayout::GetLineHeight() const
{
    return m_Font != nullptr ? characterSize * lineSpacing * m_Font->GetLineSpacing(fontSize) : 0.0f;
}

float TextMeshLayout::NextTabStop(float p) const
{
    // A position already on a stop moves to the following one: with a tabWidth of 4, both 4 and 5
    // give 8. tabWidth is a divisor, so text with tabs needs it to be nonzero.
    return tabWidth * (TruncatingFloor(p / tabWidth) + 1.0f);
}

float TextMeshLayout::MeasureLine(int start, int& nextStart) const
{
    const int n = (int)m_Text.size();
    // p is the width up to the end of the last visible glyph and e the whitespace pending after
    // it. With glyphs 5 wide and spaces 3 wide, "a b " gives p = 5, then 5 + 3 + 5 = 13, and the
    // last space stays in e and is dropped.
    float p = 0.0f, e = 0.0f;
    int i = start;
    for (; i < n && m_Text[i] != 10; i++)
    {
        const UInt16 c = m_Text[i];
        // The loop still runs to the newline without a font, so lines are counted even though
        // their width is zero.
        if (m_Font == nullptr)
            continue;
        if (c == 32)
            e += m_Font->GetCharacterWidth(32, fontSize, fontStyle) * characterSize;
        else if (c == 9)
            e = NextTabStop(p + e) - p;
        else
        {
            p += e + m_Font->GetCharacterWidth(c, fontSize, fontStyle) * characterSize;
            e = 0.0f;
        }
    }
    // Steps over the newline. On the last line this may be one past the text size, which ends the
    // loop in MeasureText.
    nextStart = i + 1;
    return p;
}

void TextMeshLayout::MeasureText(int& lineCount, float& widest) const
{
    lineCount = 0;
    widest = 0.0f;
    int start = 0;
    // Empty text has no lines, and a newline at the very end adds none: "a\n" is one line,
    // "a\n\nb" is three.
    while (start < (int)m_Text.size())
    {
        int next = 0;
        widest = std::max(widest, MeasureLine(start, next));
        lineCount++;
        start = next;
    }
}

Vector2f TextMeshLayout::AnchorOffset(int lineCount, float W) const
{
    const float H = GetLineHeight() * lineCount;
    if (anchor < 0 || anchor > 8)
        return Vector2f(0.0f, 0.0f);
    // The remainder by 3 picks left, centre or right, the quotient top, middle or bottom. Anchor 4
    // with W = 10 and H = 6 gives (-5, 3), so the block spans -5 to 5 across and 3 down to -3.
    const float x[3] = { 0.0f, -W / 2.0f, -W };
    const float y[3] = { 0.0f, H / 2.0f, H };
    return Vector2f(x[anchor % 3], y[anchor / 3]);
}

AABB TextMeshLayout::GetBounds()
{
    // Comes before measuring because the widths are read from the font.
    RequestCharacters();
    int lines;
    float W;
    MeasureText(lines, W);
    const Vector2f origin = AnchorOffset(lines, W);
    const float H = GetLineHeight() * lines;
    MinMaxAABB box(Vector3f(origin.x, origin.y - H, offsetZ), Vector3f(origin.x + W, origin.y, offsetZ));
    return AABB(box);
}

void TextMeshLayout::Generate(StrideIterator<Vector3f> positions, StrideIterator<Vector2f> uvs, UInt16* indices, int& vertexCount, int& indexCount, AABB& bounds)
{
    int lines;
    float W;
    MeasureText(lines, W);
    const Vector2f origin = AnchorOffset(lines, W);
    const float lineHeight = GetLineHeight();
    const float H = lineHeight * lines;
    // Built from measured widths, not from the quads, so kerning and snapping do not change it. It
    // is set before the font check, so the caller gets a box without a font too.
    bounds = AABB(MinMaxAABB(Vector3f(origin.x, origin.y - H, offsetZ), Vector3f(origin.x + W, origin.y, offsetZ)));
    vertexCount = 0;
    indexCount = 0;
    if (m_Font == nullptr)
        return;

    // Snapping moves vertices to whole units in x and y; grid fonts are left out of it.
    const bool snap = pixelCorrect && !m_Font->IsGridFont();
    auto place = [snap](float x, float y, float z) { return snap ? Vector3f(floorf(x + 0.5f), floorf(y + 0.5f), z) : Vector3f(x, y, z); };
    const bool kerning = m_Font->HasKerningValues();
    float penX = origin.x, penY = origin.y;
    bool lineStart = true;
    const int n = (int)m_Text.size();
    for (int i = 0; i < n; i++)
    {
        const UInt16 c = m_Text[i];
        if (lineStart)
        {
            int next = 0;
            // Each line is measured again to find its free space: with W = 100 and w = 60,
            // centring shifts the pen by 20 and right alignment by 40.
            const float w = MeasureLine(i, next);
            if (alignment == 1)
                penX += (W - w) * 0.5f;
            else if (alignment == 2)
                penX += W - w;
            lineStart = false;
        }
        const int v = vertexCount;
        // Whitespace gets four coincident vertices and no indices, which keeps code unit i at
        // vertices 4i to 4i + 3. Its uvs are not written.
        if (c == 32 || c == 9 || c == 10)
        {
            if (c == 32)
            {
                for (int k = 0; k < 4; k++)
                    positions[v + k] = place(penX, penY, offsetZ);
                penX += m_Font->GetCharacterWidth(32, fontSize, fontStyle) * characterSize;
            }
            else
            {
                if (c == 9)
                    penX = origin.x + NextTabStop(penX - origin.x);
                else
                {
                    penY -= lineHeight;
                    penX = origin.x;
                    lineStart = true;
                }
                for (int k = 0; k < 4; k++)
                    positions[v + k] = place(penX, penY, offsetZ);
            }
            vertexCount += 4;
            continue;
        }
        Rectf q, t;
        bool flipped = false;
        m_Font->GetCharacterRenderInfo(c, fontSize, fontStyle, q, t, flipped);
        q = Rectf(q.x * characterSize, q.y * characterSize, q.width * characterSize, q.height * characterSize);
        if (kerning && i > 0)
        {
            // The pair adjustment moves the pen before the quad is placed, so it also carries over
            // to the glyphs that follow.
            if (const KerningEntry* k = m_Font->FindKerningValue(m_Text[i - 1], c))
                penX += k->second * characterSize;
        }
        // The corners run around the rectangle from (x, y), and uvs[v + k] must describe the same
        // corner as positions[v + k].
        positions[v + 0] = place(penX + q.x, penY + q.y, offsetZ);
        positions[v + 1] = place(penX + q.x + q.width, penY + q.y, offsetZ);
        positions[v + 2] = place(penX + q.x + q.width, penY + q.y + q.height, offsetZ);
        positions[v + 3] = place(penX + q.x, penY + q.y + q.height, offsetZ);
        Vector2f corners[4];
        GetGlyphQuadUVs(t, flipped, corners);
        for (int k = 0; k < 4; ++k)
            uvs[v + k] = corners[k];
        UInt16 quad[6];
        // The cast cannot wrap: with at most 16382 code units the last vertex is 65527.
        GetGlyphQuadIndices(UInt16(v), quad);
        std::copy(quad, quad + 6, indices + indexCount);
        indexCount += 6;
        vertexCount += 4;
        penX += m_Font->GetCharacterWidth(c, fontSize, fontStyle) * characterSize;
        // Rounding the pen as well stops fractions of the advances from adding up across the line.
        if (snap)
            penX = floorf(penX + 0.5f);
    }
}
