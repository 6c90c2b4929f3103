/*
 * Checks that an OffMeshLink component and its off-mesh connection in the mesh agree. SetUp builds
 * and loads a mesh with one connection, MakeLink ties a component to it by polygon reference, and
 * StateFlags reads the outcome back from the mesh rather than from the component. The mesh's
 * change counter shows whether a setter call reached the mesh at all.
 */
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/OffMeshLink.h"
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

namespace
{
class OffMeshLinkTest : public NavigationTest
{
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        m_Tile.cellsX = 4;
        m_Tile.cellsZ = 1;
        m_Tile.portalDirs = 0;
        NavMeshGridLink link;
        link.start[0] = 0.5f; link.start[1] = 0.0f; link.start[2] = 0.5f;
        link.end[0] = 3.5f; link.end[1] = 0.0f; link.end[2] = 0.5f;
        m_Tile.offMesh.push_back(link);
        m_Mesh = MakeNavMesh(GridTileSet(m_Tile));
        LoadLevel(m_Mesh);
        // A polygon reference is the tile's base reference combined with the polygon's index in
        // that tile, so it can be formed only once the mesh exists.
        m_LinkRef = m_Mesh->GetMesh()->GetPolyRefBase(m_Mesh->GetMesh()->GetTile(0)) | (PolyRef)NavMeshGridLinkPoly(m_Tile, 0);
    }

    OffMeshLink* MakeLink(UInt32 ref)
    {
        Vorna::GameObject* gameObject = MakeObject(Vector3f(0, 0, 0), false);
        OffMeshLink* link = static_cast<OffMeshLink*>(AddComponent(*gameObject, OffMeshLink::GetClassIDStatic()));
        // The reference is set before AwakeAfterLoad because waking is what claims the connection
        // and writes the owner id.
        link->SetPolyRef(ref);
        link->AwakeAfterLoad(kDidLoadFromDisk);
        return link;
    }

    unsigned short StateFlags() const
    {
        unsigned short flags = 0;
        m_Mesh->GetMesh()->GetOffMeshConnectionStateFlags(m_LinkRef, &flags);
        return flags;
    }

    NavMeshGridTile m_Tile;
    NavMesh* m_Mesh = nullptr;
    PolyRef m_LinkRef = 0;
};
} // namespace

TEST_F(OffMeshLinkTest, AwakeTakesOverTheConnection)
{
    EXPECT_EQ(StateFlags(), kOffMeshActivated);
    OffMeshLink* link = MakeLink(m_LinkRef);
    EXPECT_TRUE(StateFlags() & kOffMeshOwnerIdSet);
    unsigned int owner = 0;
    m_Mesh->GetMesh()->GetOffMeshConnectionOwnerId(m_LinkRef, &owner);
    EXPECT_EQ((int)owner, link->GetInstanceID());
    EXPECT_FALSE(link->GetOccupied());
}

TEST_F(OffMeshLinkTest, SettersTouchTheMeshOnlyOnAChange)
{
    OffMeshLink* link = MakeLink(m_LinkRef);
    const unsigned int counter = m_Mesh->GetMesh()->GetChangeCounter();
    link->SetActivated(true);
    EXPECT_EQ(m_Mesh->GetMesh()->GetChangeCounter(), counter);
    link->SetActivated(false);
    EXPECT_FALSE(link->GetActivated());
    EXPECT_FALSE(StateFlags() & kOffMeshActivated);
    EXPECT_NE(m_Mesh->GetMesh()->GetChangeCounter(), counter);

    link->SetCostOverride(3.0f);
    EXPECT_TRUE(StateFlags() & kOffMeshCostOverride);
    // A negative cost means no override: the component still returns -5, but the flag in the mesh
    // is cleared.
    link->SetCostOverride(-5.0f);
    EXPECT_FLOAT_EQ(link->GetCostOverride(), -5.0f);
    EXPECT_FALSE(StateFlags() & kOffMeshCostOverride);
}

TEST_F(OffMeshLinkTest, AnUnbakedLinkStoresWithoutTheMesh)
{
    OffMeshLink* link = MakeLink(0xFFFFFFFFu);
    // The reference given above names no connection of this mesh, so the setters may change only
    // the component; the unchanged counter proves it.
    const unsigned int counter = m_Mesh->GetMesh()->GetChangeCounter();
    link->SetActivated(false);
    link->SetCostOverride(2.0f);
    EXPECT_FALSE(link->GetActivated());
    EXPECT_FLOAT_EQ(link->GetCostOverride(), 2.0f);
    EXPECT_EQ(m_Mesh->GetMesh()->GetChangeCounter(), counter);
    EXPECT_EQ(StateFlags(), kOffMeshActivated);
    EXPECT_FALSE(link->GetOccupied());
}

TEST_F(OffMeshLinkTest, ANewLevelResetsTheConnectionFlags)
{
    MakeLink(m_LinkRef)->SetActivated(false);
    // Loading the same mesh again must undo what the component wrote into it.
    LoadLevel(m_Mesh);
    EXPECT_EQ(StateFlags(), kOffMeshActivated);
}
