/*
 * Checks the order in which the forward and vertex-lit loops, and the replacement shader path,
 * draw objects and join them into batches. The real loops run, but the batch renderer's hooks lead
 * to functions that append names to s_Draws, so a test compares lists of strings. Add turns a
 * renderer, a material and a position into a visible node, and Draw runs one render path over the
 * nodes gathered so far. Renderers are local to the tests, and the nodes keep pointers to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
// Global because the hooks are plain functions without access to the fixture; it has to be cleared
// before each run that is compared.
std::vector<std::string> s_Draws;

// Draws are recorded by name; batches of two or more as "[a b]".
class NamedRenderer : public BaseRenderer
{
public:
    NamedRenderer(const char* inName, int batch = 0) : BaseRenderer(kRendererMesh), name(inName), staticBatch(batch) {}
    void Render(int, const ChannelAssigns&) override { s_Draws.push_back(name); }
    void UpdateTransformInfo() override {}
    UInt32 GetLayer() const override { return 0; }
    int GetMaterialCount() const override { return (int)materials.size(); }
    PPtr<Vorna::Material> GetMaterial(int index) const override { return PPtr<Vorna::Material>(materials[index]); }
    int GetStaticBatchIndex() const override { return staticBatch; }

    std::string name;
    int staticBatch;
    std::vector<SInt32> materials;
};

// Stands for something like the halo manager, which draws itself at a given queue and is not a
// visible node.
class QueueRenderable : public Renderable
{
public:
    explicit QueueRenderable(const char* inName) : name(inName) {}
    void Render() override { s_Draws.push_back(name); }
    std::string name;
};

// Serves both single-draw hooks, so an object drawn alone appears under its bare name.
void RenderOne(BaseRenderer* renderer, int subset, const ChannelAssigns& channels)
{
    renderer->Render(subset, channels);
}

// The cast holds only because the renderers these tests put in nodes are NamedRenderers. A space
// goes before each name but the first, giving "[a b]".
void RenderBatch(const BatchInstance* instances, size_t count, const ChannelAssigns&)
{
    std::string batch = "[";
    for (size_t i = 0; i < count; i++)
        batch += (i ? " " : "") + static_cast<NamedRenderer*>(instances[i].renderer)->name;
    s_Draws.push_back(batch + "]");
}

const char* const kOnePass = "Shader \"Test/OnePass\" { SubShader { Pass { Color (1,0,0,1) } } }";
// An unbatched object appears once for each pass, so the second pass makes the order of passes
// visible.
const char* const kTwoPasses = "Shader \"Test/TwoPasses\" { SubShader { Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } } }";

class LightRenderLoopTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        InstallLightRenderLoopHooks();
        BatchRendererHooks hooks = {};
        // Each renderer is reported as batchable, so whether objects join is left to the loop's
        // own rules.
        hooks.getRendererKind = [](BaseRenderer*) { return (int)kBatchableRendererKind; };
        hooks.render = &RenderOne;
        hooks.renderSingle = &RenderOne;
        hooks.drawMeshBatch = &RenderBatch;
        SetBatchRendererHooks(hooks);
        s_Draws.clear();
        m_Camera = MakeCamera("Loop Camera");
    }
    void TearDown() override
    {
        // Both sets of hooks are global and would stay in force for later tests, so they are put
        // back to empty.
        SetBatchRendererHooks(BatchRendererHooks());
        GetRenderLoopHooks() = RenderLoopHooks();
        CameraTest::TearDown();
    }

    // Each call makes a new shader and material, so two objects share a batch only if a test
    // passes them the same pointer.
    Vorna::Material* Material(int queue, const char* shader = kOnePass)
    {
        Vorna::Material* material = MakeMaterial(MakeShader(shader));
        material->SetCustomRenderQueue(queue);
        return material;
    }

    // Also adds a material slot to the renderer. A second Add of the same renderer would make a
    // second node over both slots; a test that wants one node with more slots pushes the material
    // itself.
    void Add(NamedRenderer& renderer, Vorna::Material* material, const Vector3f& center, float lodFade = 0.999f)
    {
        renderer.materials.push_back(material->GetInstanceID());
        VisibleNode node;
        static_cast<RendererTransformInfo&>(node) = RendererTransformInfo();
        node.worldMatrix.SetTranslate(center);
        node.worldAABB = AABB(center, Vector3f(0.5f, 0.5f, 0.5f));
        node.localAABB = AABB(Vector3f(0, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
        node.invScale = 1.0f;
        node.transformType = 1;
        node.renderer = &renderer;
        node.lodFade = lodFade;
        m_Nodes.push_back(node);
    }

    // Clears the record first and returns a copy, so runs over the same nodes can be compared one
    // after another.
    std::vector<std::string> Draw(int renderPath)
    {
        s_Draws.clear();
        DoRenderLoop(m_Camera->GetRenderLoop(), renderPath, m_Nodes);
        return s_Draws;
    }

    Camera* m_Camera = nullptr;
    VisibleNodes m_Nodes;
};
} // namespace

TEST_F(LightRenderLoopTest, ForwardDrawsHigherStaticBatchesFirstAndVertexLitLowerFirst)
{
    Vorna::Material* material = Material(2000);
    NamedRenderer three("three", 3), seven("seven", 7);
    // Both share a material and land in one batch, so the order shows inside the brackets. In the
    // forward loop "seven" leads although "three" is nearer, so the static batch index goes before
    // the distance.
    Add(three, material, Vector3f(0, 0, 5));
    Add(seven, material, Vector3f(0, 0, 6));
    EXPECT_EQ(std::vector<std::string>({ "[seven three]" }), Draw(kRenderPathForward));
    EXPECT_EQ(std::vector<std::string>({ "[three seven]" }), Draw(kRenderPathVertexLit));
}

TEST_F(LightRenderLoopTest, TransparentObjectsGoBackToFrontAndOpaqueOnesFrontToBack)
{
    Vorna::Material* wall = Material(2000, kTwoPasses);
    NamedRenderer nearGlass("near glass"), farGlass("far glass"), nearWall("near wall"), farWall("far wall");
    // Two materials, so the glasses never share a batch.
    Add(nearGlass, Material(3000), Vector3f(0, 0, 5));
    Add(farGlass, Material(3000), Vector3f(0, 0, 20));
    // The far wall is added before the near one, and the near glass before the far one, so the
    // expected order cannot come from the order of adding.
    Add(farWall, wall, Vector3f(0, 0, 30));
    Add(nearWall, wall, Vector3f(0, 0, 10));
    for (int path : { kRenderPathForward, kRenderPathVertexLit })
    {
        // Two-pass objects never batch; each pass of the opaque stage front to back.
        EXPECT_EQ(std::vector<std::string>({ "near wall", "far wall", "near wall", "far wall", "far glass", "near glass" }), Draw(path))
            << path;
    }
}

TEST_F(LightRenderLoopTest, EqualStatesShareOnePassSetUpAndLodFadesBatchWithinASixteenth)
{
    Vorna::Material* material = Material(2000);
    struct Case
    {
        float second;
        std::vector<std::string> draws;
    } cases[] = { { 0.999f, { "[a b]" } }, { 0.55f, { "[a b]" } }, { 0.60f, { "a", "b" } } };
    for (const Case& c : cases)
    {
        // The nodes of the previous round point at renderers that went out of scope with it.
        m_Nodes.clear();
        NamedRenderer a("a"), b("b");
        Add(a, material, Vector3f(0, 0, 5), c.second == 0.999f ? 0.999f : 0.50f);
        Add(b, material, Vector3f(0, 0, 6), c.second);
        EXPECT_EQ(c.draws, Draw(kRenderPathForward)) << c.second;
        EXPECT_EQ(c.draws, Draw(kRenderPathVertexLit)) << c.second;
    }
}

TEST_F(LightRenderLoopTest, ARenderableOfQueue2501IsDrawnBeforeLaterTransparentObjects)
{
    // The renderable shares queue 3000 with the glass and comes first; the others lie on either
    // side of that queue.
    QueueRenderable early("renderable 2501"), halo("renderable 3000"), late("renderable 4500");
    m_Manager->AddRenderable(&early, 2501);
    m_Manager->AddRenderable(&halo, 3000);
    m_Manager->AddRenderable(&late, 4500);
    NamedRenderer glass("glass");
    Add(glass, Material(3000), Vector3f(0, 0, 5));
    for (int path : { kRenderPathForward, kRenderPathVertexLit })
        EXPECT_EQ(std::vector<std::string>({ "renderable 2501", "renderable 3000", "glass", "renderable 4500" }), Draw(path)) << path;
    // The manager holds pointers to these locals, so they must be taken out before the test
    // returns.
    m_Manager->RemoveRenderable(&early);
    m_Manager->RemoveRenderable(&halo);
    m_Manager->RemoveRenderable(&late);
}

namespace
{
// The two subshaders differ in their number of passes, so the count of draws per object tells
// which one was used.
const char* const kReplacement =
    "Shader \"Test/Replacement\" {"
    " SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { Color (1,1,1,1) } }"
    " SubShader { Tags { \"RenderType\" = \"Transparent\" } Pass { Color (1,1,1,1) } Pass { Color (0,0,0,1) } } }";

// A null type gives a shader with no RenderType tag at all, which is not the same as one with an
// unknown value.
std::string TaggedShader(const char* renderType)
{
    std::string tags = renderType != nullptr ? std::string("Tags { \"RenderType\" = \"") + renderType + "\" } " : "";
    return std::string("Shader \"Test/Tagged") + (renderType ? renderType : "None") + "\" { SubShader { " + tags + "Pass { Color (1,0,0,1) } } }";
}
} // namespace

TEST_F(LightRenderLoopTest, ReplacementWithoutTagDrawsEverySlotWithTheFirstSubshaderNearestFirst)
{
    NamedRenderer far("far"), near("near");
    // The temporary string lives until the end of this statement, long enough for the shader to be
    // made from its text.
    Add(far, Material(3000, TaggedShader("Transparent").c_str()), Vector3f(0, 0, 20));
    // A second slot on the same node, which is why "far" is expected twice.
    far.materials.push_back(Material(2000)->GetInstanceID());
    Add(near, Material(2000), Vector3f(0, 0, 5));
    // This path does not go through Draw, so the record is cleared by hand.
    s_Draws.clear();
    RenderWithReplacementShader(m_Camera->GetRenderLoop(), m_Nodes, MakeShader(kReplacement), "");
    // One draw for each slot means that the one-pass subshader was used, even for the material
    // tagged Transparent. Distance decides the order, although "far" was added first and has queue
    // 3000.
    EXPECT_EQ(std::vector<std::string>({ "near", "far", "far" }), s_Draws);
}

TEST_F(LightRenderLoopTest, ReplacementByTagGroupsBySubshaderAndSkipsUnmatchedObjects)
{
    const std::string transparent = TaggedShader("Transparent"), opaque = TaggedShader("Opaque"), other = TaggedShader("Other"),
                      none = TaggedShader(nullptr);
    NamedRenderer nearGlass("near glass"), farWall("far wall"), odd("odd"), plain("plain");
    Add(nearGlass, Material(3000, transparent.c_str()), Vector3f(0, 0, 5));
    Add(farWall, Material(2000, opaque.c_str()), Vector3f(0, 0, 20));
    // These two are nearest the camera and would come first if drawn. One has a tag value the
    // replacement lacks, the other no tag, and both are left out.
    Add(odd, Material(2000, other.c_str()), Vector3f(0, 0, 1));
    Add(plain, Material(2000, none.c_str()), Vector3f(0, 0, 2));
    s_Draws.clear();
    RenderWithReplacementShader(m_Camera->GetRenderLoop(), m_Nodes, MakeShader(kReplacement), "RenderType");
    // The far wall takes subshader 0 (one pass), the glass subshader 1 (two passes), after it.
    EXPECT_EQ(std::vector<std::string>({ "far wall", "near glass", "near glass" }), s_Draws);
}
