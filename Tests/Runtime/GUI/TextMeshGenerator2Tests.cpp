/*
 * Lays out short texts with a font of fixed glyph sizes and checks mesh, cursor positions and text
 * rectangle against exact numbers. Character i owns the vertices 4 * i to 4 * i + 3, and there is
 * one cursor position per character plus one for the end of the text. Generators come from a
 * static cache and are shared by equal requests, so a test may use a returned reference only until
 * the cache is flushed or collected. Each font is destroyed after a flush, because cached
 * generators were made with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GUI/Private/TextMeshGenerator2.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Glyphs 10 px wide, the space 5 px, lines 12.4 px (laid out as 12).
class TextMeshGenerator2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeFontTestClasses();
        m_Font = MakeRectangleFont(10.0f, 5.0f, 12.4f);
    }
    void TearDown() override
    {
        // The cache outlives the fixture. Without this flush, generators of one test would be
        // counted in the next, and they would refer to a font that is gone.
        TextMeshGenerator2::Flush();
        DestroySingleObject(m_Font);
    }

    TextMeshGenerator2& Get(const std::u16string& text, int alignment = 0, float wrapWidth = 0.0f, float tabSize = 16.0f)
    {
        m_Texts.push_back(text);
        const std::u16string& kept = m_Texts.back();
        return TextMeshGenerator2::Get(UTF16String(reinterpret_cast<const UInt16*>(kept.data()), (int)kept.size()), m_Font, alignment,
                                       wrapWidth, tabSize, 0, 0);
    }

    // Reads the vertices back from the mesh, so 4 * i indexes the first corner of character i.
    static std::vector<Vector3f> Positions(const TextMeshGenerator2& generator)
    {
        std::vector<Vector3f> positions;
        generator.GetMesh()->GetVertices(positions);
        return positions;
    }

    Font* m_Font = nullptr;
    std::vector<std::u16string> m_Texts;
};

// Provides a registered TimeManager for the length of a test, so that the generators have a frame
// count to age by.
class TimeManagerScope
{
public:
    TimeManagerScope()
    {
        // The class may be registered once per process, while scopes can be created repeatedly.
        static bool s_Registered = false;
        if (!s_Registered)
        {
            s_Registered = true;
            RegisterClass_TimeManager();
            Object::InitializeAllClasses();
        }
        m_Time = static_cast<TimeManager*>(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        SetManager(ManagerTable::kTimeManager, m_Time);
    }
    ~TimeManagerScope()
    {
        // The table entry is cleared first, so that it does not point to a destroyed manager.
        SetManager(ManagerTable::kTimeManager, nullptr);
        DestroySingleObject(m_Time);
    }
    // Only moves forward: a frame at or before the current count leaves the manager as it is.
    void AdvanceTo(int frame)
    {
        while (m_Time->GetRenderFrameCount() < frame)
            m_Time->Update();
    }

private:
    TimeManager* m_Time;
};
} // namespace

TEST_F(TextMeshGenerator2Test, EmptyTextIsOneLineWithOneCursorAndNoIndices)
{
    TextMeshGenerator2& generator = Get(u"");
    // The mesh has one quad more than the text has characters, here 4 * (0 + 1) vertices, but no
    // index refers to the extra quad.
    EXPECT_EQ(4u, generator.GetMesh()->GetVertexCount());
    EXPECT_EQ(0u, generator.GetMesh()->GetSubMesh(0).indexCount);
    ASSERT_EQ(1u, generator.GetCursorPositions().size());
    EXPECT_EQ(Vector2f(0, 0), generator.GetCursorPositions()[0]);
    EXPECT_EQ(Rectf(0, 0, 0, 12), generator.GetTextRect());
    EXPECT_EQ(0xFu & 0x9u, generator.GetMesh()->GetAvailableChannels());
}

TEST_F(TextMeshGenerator2Test, GlyphQuadsHangBelowThePenWithUVRowsFlippedForYDown)
{
    TextMeshGenerator2& generator = Get(u"AB\nCD");
    const std::vector<Vector2f>& cursors = generator.GetCursorPositions();
    // Five characters, the line feed included, have six cursors. Index 2 is the pen after B, still
    // on the first line, and index 3 is the start of the second line.
    ASSERT_EQ(6u, cursors.size());
    EXPECT_EQ(Vector2f(0, 0), cursors[0]);
    EXPECT_EQ(Vector2f(20, 0), cursors[2]);
    EXPECT_EQ(Vector2f(0, 12), cursors[3]);
    EXPECT_EQ(Vector2f(20, 12), cursors[5]);
    EXPECT_EQ(Rectf(0, 0, 20, 24), generator.GetTextRect());
    const std::vector<Vector3f> positions = Positions(generator);
    // The glyph's quad is (0, 0, 10, -12.4): snapped, its far edge lies 12 px below the pen.
    EXPECT_EQ(Vector3f(10, 0, 0), positions[4]);
    EXPECT_EQ(Vector3f(20, 0, 0), positions[5]);
    EXPECT_EQ(Vector3f(20, 12, 0), positions[6]);
    EXPECT_EQ(Vector3f(10, 12, 0), positions[7]);
    // The line feed collapses at the pen after the first line.
    for (int v = 8; v < 12; v++)
        EXPECT_EQ(Vector3f(20, 0, 0), positions[v]);
    std::vector<Vector2f> uv;
    generator.GetMesh()->GetUVs(0, uv);
    // Vertices 4 to 7 are the quad of B. V falls from 1 at its top edge (vertex 4, y 0) to 0 at
    // its bottom edge (vertex 6, y 12).
    EXPECT_FLOAT_EQ('B' / 256.0f, uv[4].x);
    EXPECT_FLOAT_EQ(1.0f, uv[4].y);
    EXPECT_FLOAT_EQ(0.0f, uv[6].y);
    std::vector<UInt32> triangles;
    ASSERT_TRUE(generator.GetMesh()->GetSubMeshTriangles(0, triangles));
    // Each visible glyph with first vertex b adds the indices b+1, b+2, b, b+2, b+3, b. The line
    // feed has vertices 8 to 11 but adds none, so the list goes from base 4 straight to base 12.
    EXPECT_EQ(std::vector<UInt32>({ 1, 2, 0, 2, 3, 0, 5, 6, 4, 6, 7, 4, 13, 14, 12, 14, 15, 12, 17, 18, 16, 18, 19, 16 }), triangles);
    // A line feed at the end opens an empty second line, which counts for the height: 2 * 12 = 24.
    EXPECT_EQ(Rectf(0, 0, 20, 24), Get(u"AB\n").GetTextRect());
}

TEST_F(TextMeshGenerator2Test, WrapMovesTheSecondWordAndKeepsTheRunningWidth)
{
    // The first word ends at 40 and the space at 45. The first B ends at 55 and still fits in 60,
    // the second would end at 65, so the whole word moves down. The width keeps the 55 that was
    // reached before the move.
    TextMeshGenerator2& wide = Get(u"AAAA BBBB", 0, 60.0f);
    EXPECT_EQ(Vector2f(0, 12), wide.GetCursorPositions()[5]);
    EXPECT_EQ(Vector3f(0, 12, 0), Positions(wide)[20]);
    EXPECT_EQ(55.0f, wide.GetTextRect().width);
    EXPECT_EQ(24.0f, wide.GetTextRect().height);

    // With 50 the first B already overflows at 55, so the width stays at the 40 of the first word.
    TextMeshGenerator2& narrow = Get(u"AAAA BBBB", 0, 50.0f);
    EXPECT_EQ(Vector2f(0, 12), narrow.GetCursorPositions()[5]);
    EXPECT_EQ(40.0f, narrow.GetTextRect().width);

    // The first line is aligned by its width without the space.
    TextMeshGenerator2& centred = Get(u"AAAA BBBB", 1, 60.0f);
    // Half of 40 is 20. With the trailing space the line would count as 45 wide and start further
    // left.
    EXPECT_EQ(Vector3f(-20, 0, 0), Positions(centred)[0]);
    EXPECT_EQ(Vector3f(-20, 12, 0), Positions(centred)[20]);
}

TEST_F(TextMeshGenerator2Test, LongWordsBreakBeforeTheGlyphThatOverflows)
{
    // Two glyphs take 20 of the 25 px and a third would need 30, so the seven glyphs are split 2,
    // 2, 2, 1. Four lines of 12 give the height of 48. The cursor before a glyph that was moved
    // lies on the new line, not at the end of the old one.
    TextMeshGenerator2& word = Get(u"AAAAAAA", 0, 25.0f);
    const std::vector<Vector2f>& cursors = word.GetCursorPositions();
    EXPECT_EQ(Vector2f(10, 0), cursors[1]);
    EXPECT_EQ(Vector2f(0, 12), cursors[2]);
    EXPECT_EQ(Vector2f(0, 24), cursors[4]);
    EXPECT_EQ(Vector2f(0, 36), cursors[6]);
    EXPECT_EQ(48.0f, word.GetTextRect().height);

    // Narrower than its padding: the first line stays empty and every glyph has its own line.
    TextMeshGenerator2& negative = Get(u"AB C", 0, -4.0f);
    EXPECT_EQ(Vector2f(0, 12), negative.GetCursorPositions()[0]);
    EXPECT_EQ(Vector2f(0, 24), negative.GetCursorPositions()[1]);
    EXPECT_EQ(Vector2f(0, 36), negative.GetCursorPositions()[3]);
    // The empty first line and the lines of A, B and C make 4 * 12 = 48. The space between B and C
    // gets no line of its own.
    EXPECT_EQ(48.0f, negative.GetTextRect().height);
}

TEST_F(TextMeshGenerator2Test, TabsGoToTheNextStop)
{
    // The sizes are chosen around a stop at 16: a space leaves the pen at 15.9, just before it,
    // and an A leaves it at 16, exactly on it.
    Font* spaces = MakeRectangleFont(16.0f, 15.9f, 12.0f);
    const std::u16string texts[3] = { u"\tX", u" \tX", u"A\tX" };
    // From 0 and from 15.9 the next stop is 16, however short the step. A pen already on a stop
    // moves a whole tab on, so "A" followed by a tab reaches 32.
    const float stops[3] = { 16, 16, 32 };
    for (int i = 0; i < 3; i++)
    {
        TextMeshGenerator2& generator =
            TextMeshGenerator2::Get(UTF16String(reinterpret_cast<const UInt16*>(texts[i].data()), (int)texts[i].size()), spaces, 0, 0, 16, 0, 0);
        // The tab is the first character of the first text and the second one of the others.
        const int tab = texts[i][0] == u'\t' ? 0 : 1;
        EXPECT_EQ(stops[i], generator.GetCursorPositions()[tab + 1].x) << i;
        // The quad of the tab itself lies at the stop it moves to, not where the pen was before.
        EXPECT_EQ(stops[i], Positions(generator)[4 * tab].x) << i;
    }
    TextMeshGenerator2::Flush();
    DestroySingleObject(spaces);
}

TEST_F(TextMeshGenerator2Test, LineAlignmentShiftsByRoundedHalfOrTheWholeWidth)
{
    Font* wide = MakeRectangleFont(31.0f, 5.0f, 12.0f);
    const UInt16 a = 'A';
    TextMeshGenerator2& centre = TextMeshGenerator2::Get(UTF16String(&a, 1), wide, 1, 0, 16, 0, 0);
    TextMeshGenerator2& right = TextMeshGenerator2::Get(UTF16String(&a, 1), wide, 2, 0, 16, 0, 0);
    // Half of the width 31 is 15.5. The glyph is shifted by 15 while the rectangle below starts at
    // -16, so vertices and rectangle are compared with different numbers.
    EXPECT_EQ(-15.0f, Positions(centre)[0].x);
    EXPECT_EQ(-31.0f, Positions(right)[0].x);
    EXPECT_EQ(Rectf(-16, 0, 31, 12), centre.GetTextRect());
    EXPECT_EQ(Rectf(-31, 0, 31, 12), right.GetTextRect());
    // Anchor 4 centres on the rectangle; the offset rounds.
    EXPECT_EQ(Vector2f(26, 19), TextMeshGenerator2::Get(UTF16String(&a, 1), wide, 4, 0, 16, 0, 0).GetTextOffset(Rectf(0, 0, 51, 50)));
    // Anchor 8 puts the text at the right and bottom: x is the full 51, as the right-aligned glyph
    // already reaches left from there, and y is 50 - 12 = 38. For anchor 4 above, 25.5 rounds to
    // 26 and (50 - 12) / 2 is 19.
    EXPECT_EQ(Vector2f(51, 38), TextMeshGenerator2::Get(UTF16String(&a, 1), wide, 8, 0, 16, 0, 0).GetTextOffset(Rectf(0, 0, 51, 50)));
    TextMeshGenerator2::Flush();
    DestroySingleObject(wide);
}

TEST_F(TextMeshGenerator2Test, KerningMovesThePenAtTheFontsOwnSize)
{
    m_Font->GetKerningValues() = { KerningEntry(std::make_pair(UInt16('A'), UInt16('V')), -1.5f) };
    TextMeshGenerator2& generator = Get(u"AVA");
    // The V starts at 10 - 1.5 = 8.5 and ends at 18.5. The pair of V and A has no entry and moves
    // nothing, and the fractions are kept in cursors and vertices alike.
    EXPECT_EQ(18.5f, generator.GetCursorPositions()[2].x);
    EXPECT_EQ(8.5f, Positions(generator)[4].x);
}

TEST_F(TextMeshGenerator2Test, CacheMatchesTheWholeKeyAndAlignmentNineMatchesAny)
{
    TextMeshGenerator2& first = Get(u"same");
    EXPECT_EQ(&first, &Get(u"same"));
    // The wrap width is compared exactly, so even a difference of 0.001 gives another generator.
    EXPECT_NE(&first, &Get(u"same", 0, 0.001f));
    EXPECT_NE(&first, &Get(u"same", 0, 0.0f, 8.0f));
    EXPECT_NE(&first, &Get(u"Same"));
    TextMeshGenerator2& right = Get(u"other", 2);
    // Alignment 9 finds the entry that was made with alignment 2. When nothing matches, as for
    // "new" below, the generator is made with alignment 0.
    EXPECT_EQ(&right, &Get(u"other", 9));
    TextMeshGenerator2& any = Get(u"new", 9);
    EXPECT_EQ(0, any.GetAlignment());
    // The six entries are "same" with three sets of wrap and tab sizes, then "Same", "other" and
    // "new". The two repeated requests added none.
    EXPECT_EQ(6u, TextMeshGenerator2::GetCache().size());
}

TEST_F(TextMeshGenerator2Test, OverridesOnAFontThatCannotResizeWarnOnAMissOnly)
{
    LogRecorder log;
    const UInt16 text[2] = { 'h', 'i' };
    TextMeshGenerator2& generator = TextMeshGenerator2::Get(UTF16String(text, 2), m_Font, 0, 0, 16, 20, 1);
    EXPECT_EQ(&generator, &TextMeshGenerator2::Get(UTF16String(text, 2), m_Font, 0, 0, 16, 20, 1));
    // The overrides have no effect on this font, so a request without them shares the generator.
    // Only the first of the three calls makes one, hence a single warning.
    EXPECT_EQ(&generator, &TextMeshGenerator2::Get(UTF16String(text, 2), m_Font, 0, 0, 16, 0, 0));
    EXPECT_EQ(1u, log.Count("Font size and style overrides are only supported for dynamic fonts."));
}

TEST_F(TextMeshGenerator2Test, UnusedGeneratorsGoAfterSixRenderedFrames)
{
    TimeManagerScope time;
    time.AdvanceTo(100);
    TextMeshGenerator2& used = Get(u"used");
    Get(u"used");
    EXPECT_EQ(100, used.GetLastUsedFrame());
    time.AdvanceTo(105);
    // At frame 105 the generator is five frames old and stays; at 106 it is six frames old and
    // goes. The reference to it must not be used after that.
    TextMeshGenerator2::GarbageCollectUnused();
    ASSERT_EQ(1u, TextMeshGenerator2::GetCache().size());
    time.AdvanceTo(106);
    TextMeshGenerator2::GarbageCollectUnused();
    EXPECT_TRUE(TextMeshGenerator2::GetCache().empty());
}

TEST_F(TextMeshGenerator2Test, LongTextsAreCutToSixteenBitIndices)
{
    const std::u16string text(20000, u'A');
    TextMeshGenerator2& generator = Get(text);
    // 20000 characters would need more vertices than a 16-bit index can reach. The text is cut to
    // 16382 characters, which with the extra quad gives 4 * 16383 = 65532 vertices and 16383
    // cursors.
    EXPECT_EQ(65532u, generator.GetMesh()->GetVertexCount());
    EXPECT_EQ(16383u, generator.GetCursorPositions().size());
    EXPECT_EQ(16382u * 6, generator.GetMesh()->GetSubMesh(0).indexCount);
}

TEST_F(TextMeshGenerator2Test, CursorIndicesAtPointsOnAndAroundTheLines)
{
    TextMeshGenerator2& generator = Get(u"AB\nCD");
    const Rectf rect(100, 50, 200, 100);
    EXPECT_EQ(Vector2f(120, 62), generator.GetCursorPosition(rect, 5));
    // Indices out of range are clamped: -3 counts as the first cursor and 99 as the last.
    EXPECT_EQ(Vector2f(100, 50), generator.GetCursorPosition(rect, -3));
    EXPECT_EQ(Vector2f(120, 62), generator.GetCursorPosition(rect, 99));
    EXPECT_EQ(0, generator.GetCursorIndexAtPosition(rect, Vector2f(50, 55)));
    // Within the line the nearest cursor wins: local x 12 is closer to 10 than to 20. On the
    // second line, local x 8 gives index 4 for the same reason.
    EXPECT_EQ(1, generator.GetCursorIndexAtPosition(rect, Vector2f(112, 55)));
    // Right of the first line the result is its own last cursor, 2, and not the start of the next
    // line.
    EXPECT_EQ(2, generator.GetCursorIndexAtPosition(rect, Vector2f(400, 55)));
    EXPECT_EQ(4, generator.GetCursorIndexAtPosition(rect, Vector2f(108, 65)));
    // Below the last line the result is the end of the text, whatever x is; local x 1 on the
    // second line itself would be nearest to index 3.
    EXPECT_EQ(5, generator.GetCursorIndexAtPosition(rect, Vector2f(101, 500)));
}
