/*
 * Draws one terrain's trees for a camera, splitting them each frame into bent meshes, loose
 * billboards and far leaves with a cached quad mesh. The constructor copies the prototype data,
 * makes the imposter atlas and its material and builds the bins. Render clamps the distances,
 * walks the bins, moves surplus meshes to the billboards, sets the light globals, refreshes the
 * imposters and queues the renderers. m_FarBins points into the tree under m_Root, so the two are
 * dropped together, and m_Block is scratch space shared by the drawing steps.
 */
#include "Runtime/Terrain/Drawing/TreeRenderer.h"

#include <math.h>

#include <algorithm>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/PerlinNoise.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TreeDatabase.h"
#include "Runtime/Terrain/Drawing/WindZone.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::Material;

namespace TreeRendererDetail
{

struct TreePropertyNames
{
    FastPropertyName mainTex, lightDirections[4], lightColors[4];
    FastPropertyName billboardRight, billboardUp, billboardFront, billboardPos, billboardDistances;
    FastPropertyName bend, color, cutoff, scale, squashPlane, squashAmount, wind;
};

// Fills in the ids on first use and returns the same struct afterwards. The index of mainTex, -1
// until then, stands for the whole set, so a new name must be initialised inside this block.
const TreePropertyNames& GetTreePropertyNames()
{
    static TreePropertyNames names;
    if (names.mainTex.index == -1)
    {
        names.mainTex.Init("_MainTex");
        const char* directions[4] = { "_TerrainTreeLightDirections0", "_TerrainTreeLightDirections1", "_TerrainTreeLightDirections2", "_TerrainTreeLightDirections3" };
        const char* colors[4] = { "_TerrainTreeLightColors0", "_TerrainTreeLightColors1", "_TerrainTreeLightColors2", "_TerrainTreeLightColors3" };
        for (int i = 0; i < 4; ++i)
        {
            names.lightDirections[i].Init(directions[i]);
            names.lightColors[i].Init(colors[i]);
        }
        names.billboardRight.Init("_TreeBillboardCameraRight");
        names.billboardUp.Init("_TreeBillboardCameraUp");
        names.billboardFront.Init("_TreeBillboardCameraFront");
        names.billboardPos.Init("_TreeBillboardCameraPos");
        names.billboardDistances.Init("_TreeBillboardDistances");
        names.bend.Init("_TerrainEngineBendTree");
        names.color.Init("_Color");
        names.cutoff.Init("_Cutoff");
        names.scale.Init("_Scale");
        names.squashPlane.Init("_SquashPlaneNormal");
        names.squashAmount.Init("_SquashAmount");
        names.wind.Init("_Wind");
    }
    return names;
}

// Null in gives null out, as dynamic_cast accepts a null pointer. Callers test the result and fall
// back to unrotated axes.
Transform* TreeTransformOf(Object* component)
{
    Vorna::Component* owner = dynamic_cast<Vorna::Component*>(component);
    Vorna::GameObject* go = owner != nullptr ? owner->GetGameObject() : nullptr;
    return go != nullptr ? go->QueryComponent<Transform>() : nullptr;
}

void AddVector(MaterialPropertyBlock& block, const FastPropertyName& name, float x, float y, float z, float w)
{
    const float value[4] = { x, y, z, w };
    block.AddVector(name.index, value);
}

// Clamps to 0 .. 1 and eases with 3y^2 - 2y^3, which is flat at both ends, so a fade starts and
// stops gently. For example 0.25 gives 0.1875 - 0.03125 = 0.15625.
float TreeSmoothstep(float x)
{
    const float y = std::min(std::max(x, 0.0f), 1.0f);
    return 3.0f * y * y - 2.0f * y * y * y;
}

// The comparison is strict, as std::stable_sort requires; equal distances keep their list order.
bool CompareFarthestFirst(const SelectedTree& a, const SelectedTree& b)
{
    return a.sortDistance > b.sortDistance;
}
} // namespace TreeRendererDetail

using namespace TreeRendererDetail;

// Leaves m_Database null when there is no terrain data or no prototype has a material, and Render,
// InjectTree and ReloadTrees then return at once. The database pointer and the prototype copies
// are set here alone, so prototypes changed later need a new renderer.
TreeRenderer::TreeRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex)
    : m_Database(nullptr), m_TerrainData(terrainData), m_BillboardMaterial(nullptr), m_BillboardDistanceSqr(0.0f), m_CrossFadeLength(0.0f),
      m_CrossFadeEndSqr(0.0f), m_MeshTreeDistance(0.0f), m_LightmapIndex(lightmapIndex)
{
    TerrainData* terrain = m_TerrainData;
    if (terrain == nullptr)
        return;
    TreeDatabase& database = terrain->GetTreeDatabase();
    const std::vector<TreeRenderRecord*>& records = database.GetRenderRecords();
    bool drawable = false;
    for (const TreeRenderRecord* record : records)
        drawable = drawable || (record != nullptr && !record->materials.empty());
    if (!drawable)
        return;

    m_Database = &database;
    const Heightmap& heightmap = terrain->GetHeightmap();
    const Vector3f& scale = heightmap.GetScale();
    m_Terrain.position = position;
    // N samples span N - 1 cells: a heightmap 513 samples wide at scale 2 covers 1024 units.
    m_Terrain.size = Vector3f((heightmap.GetWidth() - 1) * scale.x, scale.y, (heightmap.GetHeight() - 1) * scale.z);
    m_Terrain.prototypes = &m_Prototypes;
    for (const TreeRenderRecord* record : records)
    {
        // A null record still adds a default entry to both lists, so that their indices keep
        // matching those of the render records.
        ImposterTree tree;
        TreeBinPrototype prototype;
        if (record != nullptr)
        {
            tree.treeAspectRatio = record->treeAspectRatio;
            tree.treeWidth = record->treeWidth;
            tree.treeHeight = record->treeHeight;
            tree.treeVisibleHeight = record->treeVisibleHeight;
            tree.mesh = record->mesh;
            tree.imposterMaterials = record->imposterMaterials;
            tree.colors = record->originalMaterialColors;
            tree.inverseAlphaCutoffs = record->inverseAlphaCutoff;
            prototype.bounds = record->bounds;
            prototype.treeWidth = record->treeWidth;
            prototype.treeHeight = record->treeHeight;
            prototype.treeVisibleHeight = record->treeVisibleHeight;
        }
        m_ImposterTrees.push_back(tree);
        m_Prototypes.push_back(prototype);
    }
    MakeImposterTexture();

    ScriptMapper* mapper = GetScriptMapper();
    Shader* shader = mapper != nullptr ? mapper->FindShader("Hidden/TerrainEngine/BillboardTree") : nullptr;
    if (shader == nullptr)
        LogString("Unable to find Hidden/TerrainEngine/BillboardTree shader");
    else
    {
        m_BillboardMaterial = Material::CreateMaterial(*shader, 13);
        if (m_BillboardMaterial->HasProperty(GetTreePropertyNames().mainTex))
            m_BillboardMaterial->SetTexture(GetTreePropertyNames().mainTex, m_ImposterTexture->GetTexture());
    }
    if (!database.GetInstances().empty() && !database.GetTreePrototypes().empty())
        m_Root = BuildTreeBins(database.GetInstances(), m_Terrain, kDefaultTreesPerLeaf);
}

TreeRenderer::~TreeRenderer()
{
    // The leaf meshes go first, while the bins that hold them still exist. Clearing each pointer
    // keeps the bin's own destruction from destroying the mesh a second time.
    for (TreeBin* bin : m_FarBins)
    {
        if (bin->billboardMesh != nullptr)
            DestroySingleObject(bin->billboardMesh);
        bin->billboardMesh = nullptr;
    }
    for (Mesh* mesh : m_BillboardMeshes)
        DestroySingleObject(mesh);
    m_BillboardMeshes.clear();
    if (m_BillboardMaterial != nullptr)
        DestroySingleObject(m_BillboardMaterial);
    m_ImposterTexture.reset();
    m_Root.reset();
}

// Replaces the atlas and copies its rectangles to the prototypes by index; a prototype beyond the
// returned areas gets a default rectangle. The old atlas is freed, so an existing material must be
// given the new texture afterwards.
void TreeRenderer::MakeImposterTexture()
{
    m_ImposterTexture.reset(new ImposterRenderTexture(m_ImposterTrees));
    const std::vector<Rectf>& areas = m_ImposterTexture->GetAreas();
    for (size_t i = 0; i < m_Prototypes.size(); ++i)
        m_Prototypes[i].imposterArea = i < areas.size() ? areas[i] : Rectf();
}

// Builds the whole tree anew from the database. The far list is emptied with it, or the next
// Render would read the marks of freed bins. An empty database leaves m_Root null, and Render then
// draws nothing.
void TreeRenderer::RebuildBins()
{
    m_FarBins.clear();
    m_Root.reset();
    if (m_Database != nullptr && !m_Database->GetInstances().empty())
        m_Root = BuildTreeBins(m_Database->GetInstances(), m_Terrain, kDefaultTreesPerLeaf);
}

void TreeRenderer::ReloadTrees()
{
    if (m_Database == nullptr)
        return;
    RebuildBins();
}

// With no bins yet, as after an empty database, the rebuild takes the new tree from the database
// along with the others.
void TreeRenderer::InjectTree(const TreeInstance& tree)
{
    if (m_Database == nullptr)
        return;
    // A leaf that would pass twice its limit refuses; the tree is already in the database.
    if (m_Root == nullptr || !InjectTreeIntoBins(*m_Root, tree, m_Terrain, kDefaultTreesPerLeaf))
        RebuildBins();
}

void TreeRenderer::InvalidateImposters()
{
    if (m_ImposterTexture)
        m_ImposterTexture->InvalidateAngles();
}

void TreeRenderer::Render(Camera& camera, const std::vector<Light*>& lights, float meshTreeDistance, float billboardDistance,
                          float crossFadeLength, int maximumMeshTrees, int layer)
{
    // m_Database is a raw pointer obtained from the terrain data, so that data must still resolve
    // before anything is read through it.
    if (m_Root == nullptr || m_Database == nullptr || m_TerrainData.Resolve() == nullptr)
        return;
    const TreePropertyNames& names = GetTreePropertyNames();

    // Compared on each render: if the device's support differs from what the atlas reports, the
    // atlas is remade and the material pointed at its new texture.
    const bool imposters = gGraphicsCaps.hasRenderToTexture;
    if (imposters != m_ImposterTexture->IsSupported())
    {
        MakeImposterTexture();
        if (m_BillboardMaterial != nullptr)
            m_BillboardMaterial->SetTexture(names.mainTex, m_ImposterTexture->GetTexture());
    }
    // Without imposters nothing can stand in for a mesh, so the billboard range shrinks to the
    // mesh range and the fade is dropped.
    if (!imposters)
    {
        billboardDistance = meshTreeDistance;
        crossFadeLength = 0.0f;
    }
    // Orders the ranges so that the fade ends no later than the billboards. Mesh distance 50,
    // billboard distance 60 and fade 20 give a fade of 10, and m_CrossFadeEndSqr becomes 60 * 60 =
    // 3600.
    meshTreeDistance = std::min(meshTreeDistance, billboardDistance);
    crossFadeLength = std::min(std::max(crossFadeLength, 0.0f), billboardDistance - meshTreeDistance);
    m_MeshTreeDistance = meshTreeDistance;
    m_CrossFadeLength = crossFadeLength;
    m_BillboardDistanceSqr = billboardDistance * billboardDistance;
    m_CrossFadeEndSqr = (meshTreeDistance + crossFadeLength) * (meshTreeDistance + crossFadeLength);

    Transform* cameraTransform = TreeTransformOf(&camera);
    const Vector3f cameraPosition = cameraTransform != nullptr ? cameraTransform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    const Vector3f forward = cameraTransform != nullptr ? cameraTransform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)) : Vector3f(0.0f, 0.0f, 1.0f);
    Plane planes[6];
    ExtractProjectionPlanes(camera.GetWorldToClipMatrix(), planes);

    // Last frame's bins are marked before the walk. A bin whose mark is unchanged afterwards
    // counts as out of use and loses its mesh below, so the marking has to come ahead of
    // SelectTrees.
    for (TreeBin* bin : m_FarBins)
        if (bin->used == TreeBin::kUsed)
            bin->used = TreeBin::kUsedLastFrame;
    std::vector<TreeBin*> previous;
    previous.swap(m_FarBins);
    TreeSelection selection;
    selection.billboardDistanceSqr = m_BillboardDistanceSqr;
    selection.crossFadeEndSqr = m_CrossFadeEndSqr;
    selection.camera = cameraPosition;
    selection.frustum = planes;
    SelectTrees(m_Terrain, *m_Root, selection);
    m_FarBins = selection.farBins;
    for (TreeBin* bin : previous)
    {
        if (bin->used != TreeBin::kUsedLastFrame)
            continue;
        if (bin->billboardMesh != nullptr)
            DestroySingleObject(bin->billboardMesh);
        bin->billboardMesh = nullptr;
        bin->used = TreeBin::kUnused;
    }

    std::vector<SelectedTree>& meshTrees = selection.meshTrees;
    std::vector<SelectedTree>& billboards = selection.billboards;
    // Farthest first puts the surplus at the front: with 120 mesh trees and a limit of 100, the 20
    // most distant become billboards. Without imposters the billboard list is not drawn, so those
    // trees are left out.
    std::stable_sort(meshTrees.begin(), meshTrees.end(), CompareFarthestFirst);
    // A negative limit counts as zero; cast directly to size_t it would become huge.
    const size_t maximum = (size_t)std::max(maximumMeshTrees, 0);
    if (meshTrees.size() > maximum)
    {
        const size_t surplus = meshTrees.size() - maximum;
        billboards.insert(billboards.end(), meshTrees.begin(), meshTrees.begin() + (std::ptrdiff_t)surplus);
        meshTrees.erase(meshTrees.begin(), meshTrees.begin() + (std::ptrdiff_t)surplus);
    }
    // Sorted once the surplus has joined, because the quad indices follow the list order and
    // should run from far to near.
    std::stable_sort(billboards.begin(), billboards.end(), CompareFarthestFirst);

    if (Lumaform::PropertySheet* global = GetGlobalPropertySheet())
    {
        const size_t lit = std::min<size_t>(lights.size(), 4);
        // All four slots get a colour, whatever the number of lights. Black in an empty slot wipes
        // out a light from an earlier render, and its old direction can stay because it no longer
        // contributes.
        for (size_t i = 0; i < 4; ++i)
        {
            Light* light = i < lit ? lights[i] : nullptr;
            if (light == nullptr)
            {
                global->SetVector(names.lightColors[i], Vector4f(0.0f, 0.0f, 0.0f, 0.0f));
                continue;
            }
            Transform* transform = TreeTransformOf(light);
            const Vector3f d = transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)) : Vector3f(0.0f, 0.0f, 1.0f);
            // A light shines along its local z axis; the negation makes the vector point back
            // towards the light.
            global->SetVector(names.lightDirections[i], Vector4f(-d.x, -d.y, -d.z, 0.0f));
            const ColorRGBAf color = light->GetColor() * light->GetIntensity();
            global->SetVector(names.lightColors[i], Vector4f(color.r, color.g, color.b, color.a));
        }
    }
    if (RenderSettings* settings = GetRenderSettingsPtr())
        settings->SetupAmbient();

    float squash = 1.0f;
    if (imposters)
    {
        m_ImposterTexture->UpdateImposters(camera);
        float tilt = 0.0f;
        m_ImposterTexture->GetSquashValues(tilt, squash);
        Transform* imposterTransform = TreeTransformOf(m_ImposterTexture->GetCamera());
        Vector3f r(1.0f, 0.0f, 0.0f), u(0.0f, 1.0f, 0.0f), b(0.0f, 0.0f, -1.0f);
        if (imposterTransform != nullptr)
        {
            r = imposterTransform->TransformDirection(Vector3f(1.0f, 0.0f, 0.0f));
            u = imposterTransform->TransformDirection(Vector3f(0.0f, 1.0f, 0.0f));
            b = -imposterTransform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
        }
        // Filled once for both the far bins and the loose billboards. Squash travels in w of the
        // up vector and tilt in w of the position.
        m_Block.Clear();
        AddVector(m_Block, names.billboardRight, r.x, r.y, r.z, 0.0f);
        AddVector(m_Block, names.billboardUp, u.x, u.y, u.z, squash);
        AddVector(m_Block, names.billboardFront, b.x, b.y, b.z, 0.0f);
        AddVector(m_Block, names.billboardPos, cameraPosition.x, cameraPosition.y, cameraPosition.z, tilt);
        AddVector(m_Block, names.billboardDistances, m_BillboardDistanceSqr, 0.0f, 0.0f, 0.0f);
    }

    const Matrix4x4f identity = Matrix4x4f::identity;
    for (TreeBin* bin : m_FarBins)
    {
        if (bin->billboardMesh == nullptr)
            continue;
        IntermediateRenderer* renderer = new IntermediateRenderer(identity, bin->billboardMesh, PPtr<Material>(m_BillboardMaterial), layer, true, true, 0);
        renderer->SetPropertyBlock(m_Block);
        AddIntermediateRenderer(renderer, &camera);
    }

    if (imposters && !billboards.empty())
    {
        std::vector<TreeInstance> trees;
        trees.reserve(billboards.size());
        for (const SelectedTree& selected : billboards)
            trees.push_back(selected.tree);
        // Rounds up: 20000 trees need (20000 + 16383) / 16384 = 2 meshes, the second with 3616
        // trees. A full mesh has 4 * 16384 = 65536 vertices, the most that 16-bit indices can
        // address.
        const size_t meshCount = (trees.size() + kTreesPerBillboardMesh - 1) / kTreesPerBillboardMesh;
        // The pool grows to the largest frame so far; meshes beyond meshCount stay allocated for
        // later frames but are not drawn.
        while (m_BillboardMeshes.size() < meshCount)
        {
            Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            mesh->Reset();
            mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
            mesh->SetHideFlags(4);
            m_BillboardMeshes.push_back(mesh);
        }
        for (size_t m = 0; m < meshCount; ++m)
        {
            const size_t first = m * kTreesPerBillboardMesh;
            const size_t count = std::min<size_t>(kTreesPerBillboardMesh, trees.size() - first);
            FillBillboardMesh(m_Terrain, *m_BillboardMeshes[m], trees.data() + first, count, true);
            IntermediateRenderer* renderer =
                new IntermediateRenderer(identity, m_BillboardMeshes[m], PPtr<Material>(m_BillboardMaterial), layer, true, true, 0);
            renderer->SetPropertyBlock(m_Block);
            AddIntermediateRenderer(renderer, &camera);
        }
    }

    TimeManager* time = GetTimeManagerPtr();
    const float now = time != nullptr ? (float)time->GetTimeSinceLevelLoad() : 0.0f;
    // Comes after the billboards because DrawMeshTree clears and refills m_Block, which they still
    // need.
    for (const SelectedTree& selected : meshTrees)
        DrawMeshTree(camera, selected, now, imposters ? squash : 1.0f, forward, layer);
}

// Queues one renderer per submesh that has a material. The matrix only moves the tree; scale, bend
// and squash reach the shader as properties. A tree with an index out of range, or a null record
// or mesh, is skipped.
void TreeRenderer::DrawMeshTree(Camera& camera, const SelectedTree& selected, float time, float squash, const Vector3f& forward, int layer)
{
    const TreeInstance& tree = selected.tree;
    const std::vector<TreeRenderRecord*>& records = m_Database->GetRenderRecords();
    if (tree.index < 0 || (size_t)tree.index >= records.size() || records[(size_t)tree.index] == nullptr)
        return;
    const TreeRenderRecord& record = *records[(size_t)tree.index];
    Mesh* mesh = record.mesh;
    if (mesh == nullptr)
        return;
    const TreePropertyNames& names = GetTreePropertyNames();

    const Vector3f p = m_Terrain.GetWorldPosition(tree);
    // t is 1 up to the mesh distance and falls to 0 at the end of the fade. With distance 50, fade
    // 10 and a tree at 55 the quotient is 0.5, so t is 0.5 and squashAmount is 0.5 + 0.5 * 0.04 =
    // 0.52. A fade length near zero gives 1 and avoids the division.
    const float t = fabsf(m_CrossFadeLength) < 1e-6f ? 1.0f
                                                     : TreeSmoothstep((m_MeshTreeDistance + m_CrossFadeLength - sqrtf(selected.sortDistance)) / m_CrossFadeLength);
    const float squashAmount = t + (1.0f - t) * 0.04f;
    const bool opaque = t >= 1.0f;

    const Vector3f& extent = record.bounds.GetExtent();
    const Vector4f w = GetWindForce(AABB(p, Vector3f(tree.widthScale * extent.x, tree.heightScale * extent.y, tree.widthScale * extent.z)));

    // Scaling by t lets the bending die away over the fade, so the tree stands straight when its
    // billboard takes over.
    const float g = t * record.bendFactor;
    // A horizontal axis at right angles to the wind tips the tree downwind. Wind (2, 0, 0) gives
    // axis (0, 0, -1) and length 2, hence a lean of g * 14 degrees towards +x.
    Vector3f axis(w.z, 0.0f, -w.x);
    float length = Magnitude(axis);
    if (length <= 1e-5f)
    {
        // Almost no horizontal wind: normalizing could divide by zero, so a nonzero axis is
        // substituted and the angle set to zero.
        axis = Vector3f(w.z, 0.0f, 1.0f);
        length = 0.0f;
    }
    else
        axis /= length;
    // The tree's position enters both noise coordinates, so trees in different places flutter out
    // of step.
    const float nx = PerlinNoiseNormalized(p.x * 0.22f - 4.7f * time, p.x * 9.005f);
    const float nz = PerlinNoiseNormalized(p.z * 0.22f - 4.3f * time, p.z * 9.005f);
    const float e = g * kDeg2Rad * w.w;
    const Quaternionf q1 = EulerToQuaternion(Vector3f(nx * 0.7f * e, 0.0f, nz * 0.5f * e));
    const Quaternionf q2 = AxisAngleToQuaternion(axis, g * 7.0f * kDeg2Rad * length);
    Matrix4x4f bend;
    // The flutter q1 is applied first and the lean q2 on top of it; the order matters because
    // rotations do not commute.
    QuaternionToMatrix(q2 * q1, bend);

    // Channels of 200 and 128 give 100.39, which is floored to 100 and passed on as 100 / 255,
    // about 0.39.
    const float k[4] = { tree.color.r * tree.lightmapColor.r / 255.0f, tree.color.g * tree.lightmapColor.g / 255.0f,
                         tree.color.b * tree.lightmapColor.b / 255.0f, tree.color.a * tree.lightmapColor.a / 255.0f };
    // The tint is a byte product, as the colours are stored.
    const float tint[4] = { floorf(k[0]) / 255.0f, floorf(k[1]) / 255.0f, floorf(k[2]) / 255.0f, floorf(k[3]) / 255.0f };

    Matrix4x4f matrix;
    matrix.SetTranslate(p);
    AABB bounds = mesh->GetBounds();
    const Vector3f meshExtent = bounds.GetExtent();
    Vector3f center = bounds.GetCenter();
    // The centre rises with the extent so that the bottom stays put: centre 4 and extent 3 at
    // height scale 2 become 7 and 6, with the bottom at 1 both times. As the matrix carries no
    // scale, the bounds have to include it.
    center.y += meshExtent.y * (tree.heightScale - 1.0f);
    bounds.SetCenterAndExtent(center, Vector3f(meshExtent.x * tree.widthScale, meshExtent.y * tree.heightScale, meshExtent.z * tree.widthScale));

    const int draws = std::min((int)mesh->GetSubMeshCount(), (int)record.materials.size());
    for (int j = 0; j < draws; ++j)
    {
        m_Block.Clear();
        m_Block.AddMatrix(names.bend.index, bend.GetPtr());
        const ColorRGBAf base = (size_t)j < record.originalMaterialColors.size() ? record.originalMaterialColors[(size_t)j] : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
        const float color[4] = { base.r * tint[0], base.g * tint[1], base.b * tint[2], base.a * tint[3] };
        m_Block.AddColor(names.color.index, color);
        const float inverseCutoff = (size_t)j < record.inverseAlphaCutoff.size() ? record.inverseAlphaCutoff[(size_t)j] : 1.0f;
        // A missing entry counts as 1 and gives a cutoff of 0.5; an entry of 2 gives 0.25.
        m_Block.AddFloat(names.cutoff.index, 0.5f / inverseCutoff);
        AddVector(m_Block, names.scale, tree.widthScale, tree.heightScale, tree.widthScale, 1.0f);
        // The normal is the camera's view direction, and w is half the scaled width times squash:
        // width 4, scale 1.5 and squash 1 give 3.
        AddVector(m_Block, names.squashPlane, forward.x, forward.y, forward.z, record.treeWidth * tree.widthScale * 0.5f * squash);
        m_Block.AddFloat(names.squashAmount.index, squashAmount);
        AddVector(m_Block, names.wind, w.x, w.y, w.z, w.w);
        IntermediateRenderer* renderer =
            new IntermediateRenderer(matrix, mesh, bounds, record.materials[(size_t)j], layer, opaque, opaque, j);
        renderer->SetPropertyBlock(m_Block);
        // -1 is passed through; for any other value 254 is sent in place of the terrain's own
        // index.
        renderer->SetLightmapIndex(m_LightmapIndex == -1 ? -1 : 254);
        AddIntermediateRenderer(renderer, &camera);
    }
}
