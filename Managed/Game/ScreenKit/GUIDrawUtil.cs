using System.Collections.Generic;
using VornaEngine;

// A bitmap-glyph font: textures indexed by character code, drawn in the immediate-mode GUI or
// put on a row of texture elements.
public class GUIDrawUtil : MonoBehaviour
{
    public Texture[] glyphs;
    public int firstChar;
    public float spacing;
    public float spaceWidth = 12.0f;
    public float lineHeight = 16.0f;

    // The caller checks with HasGlyph first.
    public Texture GetGlyph(char c)
    {
        return glyphs[c - firstChar];
    }

    public bool HasGlyph(char c)
    {
        return glyphs != null && c >= firstChar && c < firstChar + glyphs.Length && glyphs[c - firstChar] != null;
    }

    public void ShowTextOnTextures(IList<GUITexture> slots, bool reverseSlots, string text, bool fromEnd)
    {
        int n = text != null ? text.Length : 0;
        int m = slots != null ? slots.Count : 0;
        int i = fromEnd ? n - 1 : 0, di = fromEnd ? -1 : 1;
        bool backwards = fromEnd != reverseSlots;
        int j = backwards ? m - 1 : 0, dj = backwards ? -1 : 1;
        for (; i >= 0 && i < n && j >= 0 && j < m; i += di)
        {
            char c = text[i];
            if (!HasGlyph(c))
                continue;
            GUITexture slot = slots[j];
            if (slot != null)
            {
                slot.texture = GetGlyph(c);
                slot.enabled = true;
            }
            j += dj;
        }
        for (; j >= 0 && j < m; j += dj)
            if (slots[j] != null)
                slots[j].enabled = false;
    }

    public Rect MeasureText(Rect area, string s, float sx, float sy, int anchor, bool stopAtWidth)
    {
        return MeasureTextRange(area, s, 0, s != null ? s.Length : 0, sx, sy, anchor, stopAtWidth);
    }

    public Rect MeasureTextRange(Rect area, string s, int start, int end, float sx, float sy, int anchor, bool stopAtWidth)
    {
        float x = 0, w, h;
        Layout(area, s, start, end, sx, sy, stopAtWidth, false, ref x, 0, out w, out h);
        Rect result = new Rect(area.x, area.y, w, h);
        if (anchor >= 0 && anchor <= 8)
        {
            result.x = area.x + Align(anchor % 3, area.width, w);
            result.y = area.y + Align(anchor / 3, area.height, h);
        }
        return result;
    }

    public void DrawText(Rect area, string s, float sx, float sy, int anchor)
    {
        DrawTextRange(area, s, 0, s != null ? s.Length : 0, sx, sy, anchor);
    }

    public void DrawTextRange(Rect area, string s, int start, int end, float sx, float sy, int anchor)
    {
        float x = 0, w, h;
        Layout(area, s, start, end, sx, sy, true, false, ref x, 0, out w, out h);
        float y = 0;
        if (anchor >= 0 && anchor <= 8)
        {
            x = Align(anchor % 3, area.width, w);
            y = Align(anchor / 3, area.height, h);
        }
        GUI.BeginGroup(area);
        Layout(area, s, start, end, sx, sy, true, true, ref x, y, out w, out h);
        GUI.EndGroup();
    }

    static float Align(int place, float room, float size)
    {
        return place == 0 ? 0 : place == 1 ? (room - size) / 2 : room - size;
    }

    // One line from the cursor: the extent reached, glyphs drawn when asked.
    void Layout(Rect area, string s, int start, int end, float sx, float sy, bool stopAtWidth, bool draw,
                ref float x, float y, out float w, out float h)
    {
        w = 0;
        h = 0;
        if (s == null)
            return;
        if (end > s.Length)
            end = s.Length;
        for (int k = start < 0 ? 0 : start; k < end && (!stopAtWidth || x < area.width); ++k)
        {
            char c = s[k];
            if (HasGlyph(c))
            {
                Texture g = GetGlyph(c);
                float gw = g.width * sx, gh = g.height * sy;
                w = Mathf.Max(w, x + gw);
                h = Mathf.Max(h, y + gh);
                if (draw)
                    GUI.DrawTexture(new Rect(x, y, gw, gh), g);
                x += (g.width + spacing) * sx;
            }
            else if (c == ' ')
            {
                x += spaceWidth * sx;
            }
        }
    }

    // Breaks one line from first, in unscaled glyph pixels; next is where the following line
    // starts (before its spaces are skipped).
    public int LayoutLine(int maxWidth, string s, int first, out int next)
    {
        int step = Mathf.CeilToInt(spacing), space = Mathf.CeilToInt(spaceWidth);
        int advance = 0, lineWidth = 0, lastGlyphEnd = first, breakAt = first, breakWidth = 0;
        int k = first;
        int length = s != null ? s.Length : 0;
        while (k < length && advance < maxWidth)
        {
            char c = s[k];
            if (HasGlyph(c))
            {
                int gw = GetGlyph(c).width;
                if (lastGlyphEnd > first && advance + gw > maxWidth)
                    break;
                lineWidth = advance + gw;
                advance += gw + step;
                lastGlyphEnd = k + 1;
            }
            else if (c == ' ')
            {
                breakAt = lastGlyphEnd;
                breakWidth = lineWidth;
                advance += space;
            }
            else
            {
                lastGlyphEnd = k + 1;
                breakAt = k + 1;
                breakWidth = lineWidth;
            }
            ++k;
        }
        if (k >= length)
        {
            next = k;
            return lineWidth;
        }
        if (breakAt > first)
        {
            next = breakAt;
            return breakWidth;
        }
        next = lastGlyphEnd > first ? lastGlyphEnd : k;
        return lineWidth;
    }

    public int SkipSpaces(string s, int i)
    {
        int length = s != null ? s.Length : 0;
        while (i < length && s[i] == ' ')
            ++i;
        return i;
    }

    public Rect MeasureWrapped(Rect area, string s, float sx, float sy, int anchor)
    {
        float height, widest;
        MeasureLines(area, s, sx, sy, out widest, out height);
        Rect result = new Rect(area.x, area.y, widest * sx, height);
        if (anchor >= 0 && anchor <= 8)
        {
            result.x = area.x + Align(anchor % 3, area.width, result.width);
            if (height <= area.height)
                result.y = area.y + Align(anchor / 3, area.height, height);
        }
        return result;
    }

    public void DrawWrapped(Rect area, string s, float sx, float sy, int anchor)
    {
        if (sx == 0 || sy == 0 || s == null)
            return;
        float height, widest;
        MeasureLines(area, s, sx, sy, out widest, out height);
        Rect line = area;
        if (height <= area.height && anchor >= 0 && anchor <= 8)
            line.yMin = area.y + Align(anchor / 3, area.height, height);
        int lineAnchor = anchor >= 0 && anchor <= 8 ? anchor % 3 : anchor;
        int maxWidth = (int)(area.width / sx);
        int k = 0;
        while (k < s.Length && line.height > 0)
        {
            int next;
            LayoutLine(maxWidth, s, k, out next);
            DrawTextRange(line, s, k, next, sx, sy, lineAnchor);
            line.yMin += lineHeight * sy;
            // A line that takes nothing would never end.
            k = SkipSpaces(s, next > k ? next : k + 1);
        }
    }

    void MeasureLines(Rect area, string s, float sx, float sy, out float widest, out float height)
    {
        widest = 0;
        height = 0;
        if (sx == 0 || sy == 0 || s == null)
            return;
        int maxWidth = (int)(area.width / sx);
        int k = 0;
        while (k < s.Length && height < area.height)
        {
            int next;
            int width = LayoutLine(maxWidth, s, k, out next);
            widest = Mathf.Max(widest, width);
            height += lineHeight * sy;
            k = SkipSpaces(s, next > k ? next : k + 1);
        }
    }
}
