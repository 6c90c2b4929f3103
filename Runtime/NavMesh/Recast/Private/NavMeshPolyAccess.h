#pragma once

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

// Small reads of a polygon's corners and links shared by the query's search and ray code.

// Copies the polygon's corners into verts (3 floats each); returns their count.
inline int CopyPolyVerts(const NavMeshTile* tile, const NavMeshPoly* poly, float* verts)
{
    const int nv = poly->vertCount;
    for (int i = 0; i < nv; ++i)
        navVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    return nv;
}

inline const float* PolyVert(const NavMeshTile* tile, const NavMeshPoly* poly, int i)
{
    return &tile->verts[poly->verts[i] * 3];
}

// Target of poly's first link on the given edge, or 0.
inline PolyRef RefOnEdge(const NavMeshTile* tile, const NavMeshPoly* poly, int edge)
{
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        if (tile->links[i].edge == edge)
            return tile->links[i].ref;
    }
    return 0;
}

// Poly's link to target, or null.
inline const NavMeshLink* LinkTo(const NavMeshTile* tile, const NavMeshPoly* poly, PolyRef target)
{
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        if (tile->links[i].ref == target)
            return &tile->links[i];
    }
    return nullptr;
}

// Internal links and links whose portal spans the whole edge.
inline bool CoversWholeEdge(const NavMeshLink* link)
{
    return link->side == 0xff || (link->bmin == 0 && link->bmax == 255);
}

// Edge normal (dz, 0, -dx) of the edge from va to vb, normalised.
inline void EdgeNormal(float* normal, const float* va, const float* vb)
{
    navVset(normal, vb[2] - va[2], 0, -(vb[0] - va[0]));
    const float len = navVlen(normal);
    if (len > 0)
        navVscale(normal, normal, 1.0f / len);
}
