/*
 * Checks text meshes at three levels: the UTF-8 to UTF-16 conversion, the layout that turns
 * characters into glyph quads, and the component that keeps a Mesh up to date. The layout tests
 * call TextMeshLayout directly and compare numbers worked out from a font with round metrics. The
 * component tests go through the setters and read the result back from the generated mesh. The
 * fixture's hook records the mesh handed to a renderer, and a watcher component counts rebuild
 * messages, so a test can tell a rebuild from a mere hand-over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMesh.h"
#include "Runtime/Filters/Misc/TextMeshLayout.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Stands in for the mesh renderer: the text mesh finds it by its class ID.
class RendererStandIn : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(RendererStandIn, Vorna::Component, ClassID(MeshRenderer))
public:
    RendererStandIn(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    Mesh* sharedMesh = nullptr;
    int handOvers = 0;
};

// Counts the rebuilds of the mesh it watches ("OnDidModifyMesh").
class MeshWatcher : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(MeshWatcher, Vorna::Component, 218)
public:
    // The node carries a pointer to this object; tests link it into the mesh's user list with
    // AddObjectUser, which is how the mesh's messages reach the watcher.
    MeshWatcher(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode), node(this) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass()
    {
        // The callback is registered under this class's own ID, so the receiver is a MeshWatcher
        // and the static cast holds.
        RegisterMessageCallback(GetClassIDStatic(), kDidModifyBounds, [](Object* receiver, int, MessageData&) { static_cast<MeshWatcher*>(receiver)->rebuilds++; }, 0);
    }
    int rebuilds = 0;
    ListNode<Object> node;
};

IMPLEMENT_CLASS(RendererStandIn)
IMPLEMENT_CLASS_HAS_POSTINIT(MeshWatcher)

void RegisterTextMeshTestClasses()
{
    RegisterFontTestClasses();
    RegisterClass_TextMesh();
    RegisterClass_RendererStandIn();
    RegisterClass_MeshWatcher();
}

// Installed as the renderer hook by SetUp. The cast is valid only while the component passed in is
// a RendererStandIn, which carries the mesh renderer's class ID here.
void RecordHandOver(Vorna::Component* renderer, Mesh* mesh)
{
    RendererStandIn* standIn = static_cast<RendererStandIn*>(renderer);
    standIn->sharedMesh = mesh;
    standIn->handOvers++;
}

class TextMeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterTextMeshTestClasses);
        SetTextMeshRendererHook(&RecordHandOver);
        // One unit per glyph, half a unit per space, lines of one unit, all at a tenth.
        m_Font = MakeRectangleFont(10.0f, 5.0f, 10.0f);
    }
    void TearDown() override
    {
        // The hook is set through a free function and not per object, so it is cleared here to
        // keep it from reaching past this test.
        SetTextMeshRendererHook(nullptr);
        DestroySingleObject(m_Font);
    }

    // Adds the text mesh first and the extra components after it. The font is assigned last,
    // before a test can link a watcher to the mesh, so that change does not enter the watcher's
    // count.
    TextMesh* NewTextMesh(std::initializer_list<int> more = {})
    {
        std::vector<int> ids = { TextMesh::GetClassIDStatic() };
        ids.insert(ids.end(), more.begin(), more.end());
        Vorna::GameObject* gameObject = m_Objects.Add(NewGameObject("Text", {}));
        for (int id : ids)
            AddComponent(*gameObject, id);
        TextMesh* textMesh = gameObject->QueryComponent<TextMesh>();
        textMesh->SetFont(m_Font);
        return textMesh;
    }

    // Glyphs take four vertices each, starting at the top left corner, so the second glyph begins
    // at index 4 and its bottom right corner is index 6.
    static std::vector<Vector3f> Positions(TextMesh& textMesh)
    {
        std::vector<Vector3f> positions;
        textMesh.GetMesh()->GetVertices(positions);
        return positions;
    }

    Font* m_Font = nullptr;
    CreatedGameObjects m_Objects;
};
} // namespace

TEST(UTF8ToUTF16, LenientConversion)
{
    struct Case
    {
        std::string utf8;
        std::vector<UInt16> units;
    };
    // A sequence cut off at the end keeps what came before it, while an illegal one empties the
    // whole result, even after a valid 'a'. The illegal cases are a bad continuation byte, an
    // overlong zero, an encoded surrogate, a value above 0x10FFFF and a lone continuation byte.
    // The four-byte case is 0x1F600: less 0x10000 that is 0xF600, whose upper bits 0x3D and lower
    // ten bits 0x200 give 0xD83D and 0xDE00.
    const Case cases[] = {
        { "Ab", { 'A', 'b' } },
        { "\xC3\xA9", { 0xE9 } },
        { "\xE2\x82\xAC", { 0x20AC } },
        { "\xF0\x9F\x98\x80", { 0xD83D, 0xDE00 } },
        { "ab\xE2\x82", { 'a', 'b' } },
        { "\xC3\x28", {} },
        { "a\xC0\x80", {} },
        { "\xED\xA0\x80", {} },
        { "\xF4\x90\x80\x80", {} },
        { "a\x80", {} },
        { "", {} },
    };
    for (const Case& c : cases)
    {
        // The output starts filled, so a conversion that returns early without clearing it fails
        // the empty cases.
        std::vector<UInt16> out = { 1, 2, 3 };
        UTF8ToUTF16(c.utf8, out);
        EXPECT_EQ(c.units, out) << c.utf8;
    }
}

// 0xC3 announces a second byte, but 0x28 is not a continuation byte, so the converted text is
// empty.
TEST_F(TextMeshTest, LayoutLaysNothingOutForAnIllegalSequence)
{
    TextMeshLayout layout;
    layout.SetFont(m_Font);
    layout.SetText("\xC3\x28");
    EXPECT_TRUE(layout.GetText().empty());
}

TEST_F(TextMeshTest, MiddleCentreAnchorAndCentredLines)
{
    Font* unit = MakeRectangleFont(1.0f, 0.5f, 1.0f);
    TextMeshLayout layout;
    layout.SetFont(unit);
    layout.SetText("abc\nabcde");
    layout.anchor = 4;
    layout.lineSpacing = 1.0f;
    layout.tabWidth = 1.0f;
    // Room for ten characters at four vertices and six indices each; the text has nine, counting
    // the line feed.
    std::vector<Vector3f> positions(40);
    std::vector<Vector2f> uvs(40);
    std::vector<UInt16> indices(60);
    int vertexCount = 0, indexCount = 0;
    AABB bounds;
    layout.Generate(StrideIterator<Vector3f>(positions.data(), sizeof(Vector3f)), StrideIterator<Vector2f>(uvs.data(), sizeof(Vector2f)),
                    indices.data(), vertexCount, indexCount, bounds);
    // The line feed takes up four vertices but no indices: 9 * 4 = 36 and 8 * 6 = 48. This is also
    // why the second line starts at vertex 16, after "abc" and the line feed.
    EXPECT_EQ(36, vertexCount);
    EXPECT_EQ(48, indexCount);
    // The block is 5 wide and 2 high, so centring it on the origin puts its left edge at -2.5 and
    // its top at 1.
    EXPECT_EQ(Vector3f(-2.5f, 1.0f, 0.0f), positions[0]);
    EXPECT_EQ(Vector3f(-2.5f, 0.0f, 0.0f), positions[16]);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), bounds.GetCenter());
    EXPECT_EQ(Vector3f(2.5f, 1.0f, 0.0f), bounds.GetExtent());
    // The glyph quad (0, 0, 1, -1) hangs below the pen; uv rows are the atlas's own.
    EXPECT_EQ(Vector3f(-1.5f, 1.0f, 0.0f), positions[1]);
    EXPECT_EQ(Vector3f(-1.5f, 0.0f, 0.0f), positions[2]);
    EXPECT_FLOAT_EQ(1.0f, uvs[0].y);
    EXPECT_FLOAT_EQ(0.0f, uvs[3].y);

    // Alignment moves lines within the block while the anchor still places the block itself. The
    // line of three glyphs now starts at -1.5, and the widest line stays at -2.5.
    layout.alignment = 1;
    layout.Generate(StrideIterator<Vector3f>(positions.data(), sizeof(Vector3f)), StrideIterator<Vector2f>(uvs.data(), sizeof(Vector2f)),
                    indices.data(), vertexCount, indexCount, bounds);
    EXPECT_EQ(-1.5f, positions[0].x);
    EXPECT_EQ(-2.5f, positions[16].x);
    DestroySingleObject(unit);
}

TEST_F(TextMeshTest, TabsCountFromTheAnchorEdgeAndTrailingWhitespaceIsNotMeasured)
{
    Font* unit = MakeRectangleFont(0.3f, 0.5f, 1.0f);
    TextMeshLayout layout;
    layout.SetFont(unit);
    layout.tabWidth = 1.0f;
    layout.lineSpacing = 1.0f;
    layout.SetText("a\tb  \n");
    int next = 0;
    // 'a' ends at 0.3, the tab jumps to the stop at 1.0 and 'b' ends at 1.3; the two spaces before
    // the line feed add nothing. The next line starts at index 6, past the line feed.
    EXPECT_FLOAT_EQ(1.3f, layout.MeasureLine(0, next));
    EXPECT_EQ(6, next);
    EXPECT_FLOAT_EQ(1.0f, layout.NextTabStop(0.3f));
    // Stops lie at multiples of the tab width on both sides of zero, so the one after -1.5 is -1.
    EXPECT_FLOAT_EQ(-1.0f, layout.NextTabStop(-1.5f));
    AABB bounds = layout.GetBounds();
    // The final line feed adds no line.
    EXPECT_FLOAT_EQ(0.5f, bounds.GetExtent().y);
    DestroySingleObject(unit);
}

TEST_F(TextMeshTest, LayoutCapsTheTextAtSixteenBitIndices)
{
    TextMeshLayout layout;
    layout.SetFont(m_Font);
    layout.SetText(std::string(20000, 'A'));
    // 16382 characters need 65528 vertices, so the highest index, 65527, still fits in a UInt16;
    // all 20000 would need 80000.
    EXPECT_EQ(16382u, layout.GetText().size());
}

TEST_F(TextMeshTest, RectangleFontsLayAtATenthAndGridFontsAtFullSize)
{
    TextMesh* textMesh = NewTextMesh();
    textMesh->SetText("AB");
    std::vector<Vector3f> positions = Positions(*textMesh);
    ASSERT_EQ(8u, positions.size());
    // The advance of 10 times a tenth places 'B' at 1.
    EXPECT_FLOAT_EQ(1.0f, positions[4].x);
    EXPECT_FLOAT_EQ(-1.0f, positions[6].y);
    EXPECT_EQ(2u * 6, textMesh->GetMesh()->GetSubMesh(0).indexCount);

    Font* grid = static_cast<Font*>(Object::CreateObjectByClassID(Font::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    grid->AwakeAfterLoad(kDidLoadFromDisk);
    textMesh->SetFont(grid);
    positions = Positions(*textMesh);
    EXPECT_FLOAT_EQ(1.0f, positions[4].x);
    textMesh->SetCharacterSize(2.0f);
    EXPECT_FLOAT_EQ(2.0f, Positions(*textMesh)[4].x);
    // The text mesh returns to the fixture's font before the grid font is destroyed, so it is not
    // left pointing at a dead one.
    textMesh->SetFont(m_Font);
    DestroySingleObject(grid);
}

TEST_F(TextMeshTest, EqualValuesDoNotRebuildAndChangesRebuildEvenWhenInactive)
{
    TextMesh* textMesh = NewTextMesh({ MeshWatcher::GetClassIDStatic() });
    MeshWatcher* watcher = textMesh->GetGameObject()->QueryComponent<MeshWatcher>();
    textMesh->GetMesh()->AddObjectUser(watcher->node);
    textMesh->SetText("Hello");
    // Taken as a baseline instead of an exact number, so the test does not depend on how many
    // messages one change sends.
    const int afterText = watcher->rebuilds;
    EXPECT_GT(afterText, 0);
    textMesh->SetText("Hello");
    textMesh->SetAnchor(0);
    // The low sixteen bits of 0x10000 are zero, and the value has to count as the anchor already
    // set.
    textMesh->SetAnchor(0x10000);
    textMesh->SetCharacterSize(1.0f);
    textMesh->SetFont(m_Font);
    EXPECT_EQ(afterText, watcher->rebuilds);
    // The watcher sits on the same object, so this also shows that its messages still arrive while
    // the object is inactive.
    textMesh->GetGameObject()->Deactivate();
    textMesh->SetAnchor(4);
    EXPECT_GT(watcher->rebuilds, afterText);
    EXPECT_EQ(4, textMesh->GetAnchor());
}

TEST_F(TextMeshTest, ARendererAddedLaterTakesTheMeshWithoutARebuild)
{
    TextMesh* textMesh = NewTextMesh({ MeshWatcher::GetClassIDStatic() });
    MeshWatcher* watcher = textMesh->GetGameObject()->QueryComponent<MeshWatcher>();
    textMesh->GetMesh()->AddObjectUser(watcher->node);
    textMesh->SetText("Hi");
    const int rebuilds = watcher->rebuilds;
    // Adding the component must be enough to hand over the existing mesh. That is the first
    // hand-over; the rebuild for "Ho" makes the second.
    AddComponent(*textMesh->GetGameObject(), RendererStandIn::GetClassIDStatic());
    RendererStandIn* renderer = textMesh->GetGameObject()->QueryComponent<RendererStandIn>();
    EXPECT_EQ(textMesh->GetMesh(), renderer->sharedMesh);
    EXPECT_EQ(rebuilds, watcher->rebuilds);
    textMesh->SetText("Ho");
    EXPECT_EQ(2, renderer->handOvers);
}

TEST_F(TextMeshTest, EmptyTextHasNoVerticesAndBoundsAtTheOffset)
{
    // The text is never set, so the mesh is built from an empty string: the bounds shrink to a
    // point, moved along z by the offset.
    TextMesh* textMesh = NewTextMesh();
    textMesh->SetOffsetZ(2.0f);
    EXPECT_EQ(0u, textMesh->GetMesh()->GetVertexCount());
    EXPECT_EQ(0u, textMesh->GetMesh()->GetSubMesh(0).indexCount);
    EXPECT_EQ(Vector3f(0, 0, 2), textMesh->GetMesh()->GetBounds().GetCenter());
    EXPECT_EQ(Vector3f(0, 0, 0), textMesh->GetMesh()->GetBounds().GetExtent());
}

TEST_F(TextMeshTest, ResetKeepsTextFontSizeAndStyle)
{
    TextMesh* textMesh = NewTextMesh();
    textMesh->SetText("kept");
    textMesh->SetTabSize(8.0f);
    textMesh->SetLineSpacing(3.0f);
    textMesh->Reset();
    EXPECT_EQ("kept", textMesh->GetText());
    EXPECT_EQ(m_Font, textMesh->GetFont());
    EXPECT_EQ(4.0f, textMesh->GetTabSize());
    EXPECT_EQ(1.0f, textMesh->GetLineSpacing());
}

TEST_F(TextMeshTest, AFontAwokenAtRunTimeRebuildsEveryTextMesh)
{
    TextMesh* textMesh = NewTextMesh();
    textMesh->SetText("AB");
    // The rectangle table starts at character 32. Widening 'B' does not move it, since its start
    // depends on the width of 'A' alone.
    m_Font->GetCharacterRects()['B' - 32].width = 20.0f;
    m_Font->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    EXPECT_FLOAT_EQ(1.0f, Positions(*textMesh)[4].x);
    // Now 'A' advances 20 times a tenth, so 'B' moves to 2 without a setter being called on the
    // text mesh.
    m_Font->GetCharacterRects()['A' - 32].width = 20.0f;
    m_Font->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    EXPECT_FLOAT_EQ(2.0f, Positions(*textMesh)[4].x);
}
