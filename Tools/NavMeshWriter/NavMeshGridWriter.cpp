/*
 * Builds the bytes of a flat navigation tile laid out as a grid, and of a tile set that packs
 * several tiles. WriteNavMeshGridTile makes one quad for each cell that is not a hole, adds
 * off-mesh connections as two-vertex polygons, and writes the header and arrays back to back.
 * Polygons are numbered row by row with the connections after the ground, and the two lookup
 * functions count the same way, so this order must change in all of them together. Structures are
 * copied as they lie in memory, so the output follows the writing build's layout.
 */
#include "Tools/NavMeshWriter/NavMeshGridWriter.h"

#include "Runtime/NavMesh/Recast/NavMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
struct BVItem
{
    float bmin[3];
    float bmax[3];
    int poly;
};

void Put(std::vector<unsigned char>& out, const void* data, size_t size)
{
    // An empty vector's data() may be null, so nothing is done with the pointer in that case.
    if (!size)
        return;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    out.insert(out.end(), p, p + size);
}

// Cells outside the grid count as holes, so callers may pass neighbour coordinates unchecked. A
// holes list shorter than the grid leaves the remaining cells as ground.
bool IsHole(const NavMeshGridTile& desc, int i, int k)
{
    if (i < 0 || k < 0 || i >= desc.cellsX || k >= desc.cellsZ)
        return true;
    const size_t cell = size_t(k * desc.cellsX + i);
    return cell < desc.holes.size() && desc.holes[cell];
}

// Writes the tree in depth-first order for the items from imin up to but not including imax, a
// range that must not be empty. A leaf stores its polygon index. An inner node stores minus the
// number of nodes in its subtree, itself included, so a walk can skip it. Two items give a root
// with -3 and two leaves; n items give 2n - 1 nodes.
void Subdivide(std::vector<BVItem>& items, int imin, int imax, const NavMeshTileHeader& h,
               std::vector<NavMeshBVNode>& nodes)
{
    // Kept as an index, not a reference, because the recursive calls grow the vector and may move
    // its elements.
    const size_t nodeIndex = nodes.size();
    nodes.push_back(NavMeshBVNode());
    float bmin[3], bmax[3];
    navVcopy(bmin, items[imin].bmin);
    navVcopy(bmax, items[imin].bmax);
    for (int i = imin + 1; i < imax; ++i)
    {
        navVmin(bmin, items[i].bmin);
        navVmax(bmax, items[i].bmax);
    }
    for (int a = 0; a < 3; ++a)
    {
        // Minimums round down and maximums up, so the quantized box still covers the real one.
        nodes[nodeIndex].bmin[a] = static_cast<unsigned short>(std::floor((bmin[a] - h.bmin[a]) * h.bvQuantFactor));
        nodes[nodeIndex].bmax[a] = static_cast<unsigned short>(std::ceil((bmax[a] - h.bmin[a]) * h.bvQuantFactor));
    }
    if (imax - imin == 1)
    {
        nodes[nodeIndex].i = items[imin].poly;
        return;
    }
    // Splits along the longer horizontal side. The height is left out, since the ground polygons
    // of a tile all lie at the same height.
    const int axis = (bmax[0] - bmin[0]) >= (bmax[2] - bmin[2]) ? 0 : 2;
    std::sort(items.begin() + imin, items.begin() + imax, [axis](const BVItem& a, const BVItem& b) {
        // Minimum plus maximum is twice the centre, which sorts the same as the centre itself.
        return a.bmin[axis] + a.bmax[axis] < b.bmin[axis] + b.bmax[axis];
    });
    const int split = imin + (imax - imin) / 2;
    Subdivide(items, imin, split, h, nodes);
    Subdivide(items, split, imax, h, nodes);
    nodes[nodeIndex].i = -static_cast<int>(nodes.size() - nodeIndex);
}
}

// Counts the ground cells that come before this one, or gives -1 for a hole or a cell outside the
// grid. In a 3 by 2 grid with a hole at i = 1, k = 0, the cell i = 0, k = 1 is polygon 2.
int NavMeshGridCellPoly(const NavMeshGridTile& desc, int i, int k)
{
    if (IsHole(desc, i, k))
        return -1;
    int index = 0;
    for (int kk = 0; kk < desc.cellsZ; ++kk)
    {
        for (int ii = 0; ii < desc.cellsX; ++ii)
        {
            if (ii == i && kk == k)
                return index;
            if (!IsHole(desc, ii, kk))
                index++;
        }
    }
    return -1;
}

int NavMeshGridLinkPoly(const NavMeshGridTile& desc, int n)
{
    int ground = 0;
    for (int k = 0; k < desc.cellsZ; ++k)
        for (int i = 0; i < desc.cellsX; ++i)
            ground += IsHole(desc, i, k) ? 0 : 1;
    return ground + n;
}

std::vector<unsigned char> WriteNavMeshGridTile(const NavMeshParams& params, const NavMeshGridTile& desc)
{
    const float x0 = params.origin[0] + desc.x * params.tileWidth;
    const float z0 = params.origin[2] + desc.y * params.tileHeight;
    // Both cell counts must be positive, as they divide the tile's size here.
    const float cw = params.tileWidth / desc.cellsX;
    const float cd = params.tileHeight / desc.cellsZ;
    const int gridX = desc.cellsX + 1;

    // Corners are made for holes too, so corner (i, k) is at k * gridX + i without any remapping.
    // Polygons store these indices as unsigned short, which limits the number of vertices in a
    // tile.
    std::vector<float> verts;
    for (int k = 0; k <= desc.cellsZ; ++k)
    {
        for (int i = 0; i <= desc.cellsX; ++i)
        {
            verts.push_back(x0 + i * cw);
            verts.push_back(desc.height);
            verts.push_back(z0 + k * cd);
        }
    }

    std::vector<NavMeshPoly> polys;
    std::vector<NavMeshDetailMesh> detailMeshes;
    std::vector<float> detailVerts;
    std::vector<unsigned short> detailTris;
    int links = 8;
    for (int k = 0; k < desc.cellsZ; ++k)
    {
        for (int i = 0; i < desc.cellsX; ++i)
        {
            if (IsHole(desc, i, k))
                continue;
            const size_t cell = size_t(k * desc.cellsX + i);
            NavMeshPoly poly;
            std::memset(&poly, 0, sizeof(poly));
            poly.vertCount = 4;
            // With two cells per row gridX is 3, and cell i = 1, k = 0 gets the corners 1, 4, 5,
            // 2. Edge e starts at corner e, and the direction tables below depend on this order.
            poly.verts[0] = static_cast<unsigned short>(k * gridX + i);
            poly.verts[1] = static_cast<unsigned short>((k + 1) * gridX + i);
            poly.verts[2] = static_cast<unsigned short>((k + 1) * gridX + i + 1);
            poly.verts[3] = static_cast<unsigned short>(k * gridX + i + 1);
            // Edges: 0 faces -x, 1 faces +z, 2 faces +x, 3 faces -z.
            const int di[4] = { -1, 0, 1, 0 };
            const int dk[4] = { 0, 1, 0, -1 };
            const int dir[4] = { 4, 2, 0, 6 };
            for (int e = 0; e < 4; ++e)
            {
                const int ni = i + di[e], nk = k + dk[e];
                const bool inside = ni >= 0 && nk >= 0 && ni < desc.cellsX && nk < desc.cellsZ;
                if (inside && !IsHole(desc, ni, nk))
                {
                    // Stored plus one, because 0 means an edge without a neighbour. Edges towards
                    // a hole inside the grid keep that 0.
                    poly.neis[e] = static_cast<unsigned short>(NavMeshGridCellPoly(desc, ni, nk) + 1);
                    links += 1;
                }
                else if (!inside && (desc.portalDirs & (1u << dir[e])))
                {
                    // The edge leads to another tile, so it stores a direction instead of a
                    // polygon. More link room is counted here, since several polygons may touch
                    // the edge from the other side.
                    poly.neis[e] = static_cast<unsigned short>(kNavExtLink | dir[e]);
                    links += 4;
                }
            }
            poly.flags = cell < desc.flags.size() ? desc.flags[cell] : 1;
            poly.SetArea(cell < desc.areas.size() ? desc.areas[cell] : 0);
            poly.SetType(kPolyTypeGround);
            polys.push_back(poly);

            NavMeshDetailMesh dm;
            // Both bases are taken before this polygon's own data is appended. They count vertices
            // and triangles, not array elements.
            dm.vertBase = static_cast<unsigned int>(detailVerts.size() / 3);
            dm.triBase = static_cast<unsigned int>(detailTris.size() / kNavDetailTriStride);
            dm.vertCount = 0;
            dm.triCount = 2;
            // Two triangles of three corner indices and a fourth value each. Indices 0 to 3 mean
            // the polygon's own corners, and 4 to 7 the extra detail vertices added below.
            const unsigned short base[8] = { 0, 1, 2, 0, 0, 2, 3, 0 };
            detailTris.insert(detailTris.end(), base, base + 8);
            if (desc.raisedDetail)
            {
                for (int v = 0; v < 4; ++v)
                {
                    const float* pv = &verts[poly.verts[v] * 3];
                    detailVerts.push_back(pv[0]);
                    detailVerts.push_back(pv[1] + 1.0f);
                    detailVerts.push_back(pv[2]);
                }
                const unsigned short raised[8] = { 4, 5, 6, 0, 4, 6, 7, 0 };
                detailTris.insert(detailTris.end(), raised, raised + 8);
                dm.vertCount = 4;
                dm.triCount = 4;
            }
            detailMeshes.push_back(dm);
        }
    }

    const int groundCount = static_cast<int>(polys.size());
    std::vector<OffMeshConnection> cons;
    for (size_t n = 0; n < desc.offMesh.size(); ++n)
    {
        const NavMeshGridLink& l = desc.offMesh[n];
        NavMeshPoly poly;
        std::memset(&poly, 0, sizeof(poly));
        poly.vertCount = 2;
        // The end points become vertices after the grid's corners, so the indices already stored
        // in the ground polygons stay valid.
        poly.verts[0] = static_cast<unsigned short>(verts.size() / 3);
        verts.insert(verts.end(), l.start, l.start + 3);
        poly.verts[1] = static_cast<unsigned short>(verts.size() / 3);
        verts.insert(verts.end(), l.end, l.end + 3);
        poly.OffMeshStateFlags() = l.activated ? kOffMeshActivated : 0;
        poly.flags = l.flags;
        poly.SetArea(l.area);
        poly.SetType(kPolyTypeOffMeshConnection);
        polys.push_back(poly);
        links += 6;

        NavMeshDetailMesh dm;
        // A connection has no surface, but its empty entry keeps the detail meshes parallel to the
        // polygons.
        std::memset(&dm, 0, sizeof(dm));
        detailMeshes.push_back(dm);

        OffMeshConnection con;
        std::memset(&con, 0, sizeof(con));
        navVcopy(&con.pos[0], l.start);
        navVcopy(&con.pos[3], l.end);
        con.rad = l.radius;
        con.costModifier = -1.0f;
        con.poly = static_cast<unsigned short>(groundCount + n);
        con.flags = l.bidirectional ? kOffMeshConnectionBidirectional : 0;
        con.side = l.side;
        cons.push_back(con);
    }

    NavMeshTileHeader h;
    std::memset(&h, 0, sizeof(h));
    h.magic = kNavMeshMagic;
    h.version = kNavMeshVersion;
    h.x = desc.x;
    h.y = desc.y;
    h.layer = desc.layer;
    h.polyCount = static_cast<int>(polys.size());
    h.vertCount = static_cast<int>(verts.size() / 3);
    // A capacity of zero or more in the description replaces the count, even when it is smaller.
    // The count starts with 8 spare links: two joined cells without portals give 8 + 1 + 1 = 10.
    h.maxLinkCount = desc.linkCapacity >= 0 ? desc.linkCapacity : links;
    h.detailMeshCount = static_cast<int>(detailMeshes.size());
    h.detailVertCount = static_cast<int>(detailVerts.size() / 3);
    h.detailTriCount = static_cast<int>(detailTris.size() / kNavDetailTriStride);
    h.offMeshConCount = static_cast<int>(cons.size());
    h.offMeshBase = groundCount;
    h.flags = desc.tileFlags;
    h.walkableHeight = 2.0f;
    h.walkableRadius = 0.5f;
    h.walkableClimb = 0.5f;
    navVset(h.bmin, x0, desc.height - 1.0f, z0);
    navVset(h.bmax, x0 + params.tileWidth, desc.height + 2.0f, z0 + params.tileHeight);
    // The 3 is the height of the box just set, from 1 below the ground to 2 above. The longest
    // side thus maps to about 1000, which fits an unsigned short. A tile of 10 by 10 has the
    // factor 100, so an offset of 2.5 becomes 250.
    h.bvQuantFactor = 1000.0f / navMax(3.0f, navMax(params.tileWidth, params.tileHeight));

    std::vector<NavMeshBVNode> nodes;
    if (desc.bvTree && groundCount > 0)
    {
        std::vector<BVItem> items;
        for (int p = 0; p < groundCount; ++p)
        {
            BVItem item;
            navVcopy(item.bmin, &verts[polys[p].verts[0] * 3]);
            navVcopy(item.bmax, item.bmin);
            for (int v = 1; v < polys[p].vertCount; ++v)
            {
                navVmin(item.bmin, &verts[polys[p].verts[v] * 3]);
                navVmax(item.bmax, &verts[polys[p].verts[v] * 3]);
            }
            item.poly = p;
            items.push_back(item);
        }
        // Needs the header's lower bound and factor, so both are set before this. The node count
        // is known only afterwards, which is why the header is written last of all preparations.
        Subdivide(items, 0, groundCount, h, nodes);
    }
    h.bvNodeCount = static_cast<int>(nodes.size());

    std::vector<unsigned char> out;
    Put(out, &h, sizeof(h));
    Put(out, verts.data(), verts.size() * sizeof(float));
    Put(out, polys.data(), polys.size() * sizeof(NavMeshPoly));
    // Reserves room for the links; none are filled in here. The arrays have no markers between
    // them, so their order and the header's counts are all a reader has to find them.
    std::vector<NavMeshLink> linkArea(size_t(h.maxLinkCount));
    Put(out, linkArea.data(), linkArea.size() * sizeof(NavMeshLink));
    Put(out, detailMeshes.data(), detailMeshes.size() * sizeof(NavMeshDetailMesh));
    Put(out, detailVerts.data(), detailVerts.size() * sizeof(float));
    Put(out, detailTris.data(), detailTris.size() * sizeof(unsigned short));
    Put(out, nodes.data(), nodes.size() * sizeof(NavMeshBVNode));
    Put(out, cons.data(), cons.size() * sizeof(OffMeshConnection));
    return out;
}

PolyRef NavMeshGridTileRef(const NavMeshParams& params, unsigned int salt, unsigned int tileIndex)
{
    const unsigned int tileBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxTiles)));
    const unsigned int polyBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxPolys)));
    // The polygon index takes the lowest bits, then the tile index, then the salt. With 4 tiles
    // and 256 polygons these are 2 and 8 bits, so salt 1 and tile 3 give (1 << 10) | (3 << 8) =
    // 1792.
    return (salt << (tileBits + polyBits)) | (tileIndex << polyBits);
}

std::vector<unsigned char> WriteNavMeshTileSet(const NavMeshParams& params, const NavMeshTileEntries& entries)
{
    NavMeshTileSet header;
    header.magic = kNavMeshSetMagic;
    header.version = kNavMeshSetVersion;
    header.tileCount = static_cast<int>(entries.size());
    header.params = params;
    std::vector<unsigned char> out;
    Put(out, &header, sizeof(header));
    for (const auto& entry : entries)
    {
        // Each tile follows as its reference, its size in bytes and its data. Nothing is padded,
        // so a reader must use the size to reach the next entry.
        const int size = static_cast<int>(entry.second.size());
        Put(out, &entry.first, sizeof(entry.first));
        Put(out, &size, sizeof(size));
        Put(out, entry.second.data(), entry.second.size());
    }
    return out;
}
