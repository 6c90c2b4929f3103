#pragma once

// The navigation core's status codes, references and the records of a tile blob.
// Tile blobs are read in place: every record here has a fixed size and little-endian layout.

typedef unsigned int PolyRef;
typedef unsigned int NavStatus;

enum : unsigned int
{
    kNavFailure = 0x80000000u,
    kNavSuccess = 0x40000000u,
    kNavInProgress = 0x20000000u,
    kNavStatusDetailMask = 0x00ffffffu,

    kNavWrongMagic = 0x01,
    kNavWrongVersion = 0x02,
    kNavOutOfMemory = 0x04,
    kNavInvalidParam = 0x08,
    kNavBufferTooSmall = 0x10,
    kNavOutOfNodes = 0x20,
    kNavPartialResult = 0x40,
    kNavValueNotSet = 0x80,
};

inline bool NavStatusSucceed(NavStatus status) { return (status & kNavSuccess) != 0; }
inline bool NavStatusFailed(NavStatus status) { return (status & kNavFailure) != 0; }
inline bool NavStatusInProgress(NavStatus status) { return (status & kNavInProgress) != 0; }
inline bool NavStatusDetail(NavStatus status, unsigned int detail) { return (status & detail) != 0; }

enum
{
    kNavMeshMagic = 'D' << 24 | 'N' << 16 | 'A' << 8 | 'V',
    kNavMeshVersion = 13,
    kNavMeshSetMagic = 'M' << 24 | 'S' << 16 | 'E' << 8 | 'T',
    kNavMeshSetVersion = 1,

    kNavMeshVertsPerPoly = 6,
    kNavMeshMaxAreas = 32,
};

// Edge neighbour codes: 0 border, 1..0x7fff polygon index + 1, kNavExtLink | direction a portal.
enum : unsigned short
{
    kNavExtLink = 0x8000,
};

// The axis a portal on tile side 0..7 runs along: z (2) for sides 0 and 4, x (0) for 2 and 6, -1 otherwise.
inline int NavPortalAxis(int side)
{
    return (side == 0 || side == 4) ? 2 : ((side == 2 || side == 6) ? 0 : -1);
}

enum : unsigned int
{
    kNavNullLink = 0xffffffffu,
};

enum NavMeshPolyType
{
    kPolyTypeGround = 0,
    kPolyTypeOffMeshConnection = 1,
};

// State flags of an off-mesh connection polygon, kept in its vertex slot 4.
enum
{
    kOffMeshActivated = 0x01,
    kOffMeshOccupied = 0x02,
    kOffMeshOwnerIdSet = 0x04,
    kOffMeshCostOverride = 0x08,
};

enum
{
    kOffMeshConnectionBidirectional = 0x01,
};

// Header flags of a tile.
enum
{
    kTileHeightMesh = 0x01,
};

// Flags given to AddNavMeshTile.
enum
{
    kTileFreeData = 0x01,
};

// Corner flags of a straight path.
enum
{
    kStraightPathStart = 0x01,
    kStraightPathEnd = 0x02,
    kStraightPathOffMeshConnection = 0x04,
};

struct NavMeshParams
{
    float origin[3];
    float tileWidth;
    float tileHeight;
    int maxTiles;
    int maxPolys;
};

struct NavMeshTileHeader
{
    unsigned int magic;
    int version;
    int x;
    int y;
    int layer;
    unsigned int userId;
    int polyCount;
    int vertCount;
    int maxLinkCount;
    int detailMeshCount;
    int detailVertCount;
    int detailTriCount;
    int bvNodeCount;
    int offMeshConCount;
    int offMeshBase;
    unsigned int flags;
    float walkableHeight;
    float walkableRadius;
    float walkableClimb;
    float bmin[3];
    float bmax[3];
    float bvQuantFactor;
};

struct NavMeshPoly
{
    unsigned int firstLink;
    unsigned short verts[kNavMeshVertsPerPoly];
    unsigned short neis[kNavMeshVertsPerPoly];
    unsigned int flags;
    unsigned char vertCount;
    unsigned char areaAndType;
    unsigned char padding[2];

    void SetArea(unsigned char area) { areaAndType = (areaAndType & 0xc0) | (area & 0x3f); }
    void SetType(unsigned char type) { areaAndType = (areaAndType & 0x3f) | (type << 6); }
    unsigned char GetArea() const { return areaAndType & 0x3f; }
    unsigned char GetType() const { return areaAndType >> 6; }

    // Off-mesh connection polygons keep their run-time state in the spare vertex slots.
    unsigned short& OffMeshStateFlags() { return verts[4]; }
    unsigned short OffMeshStateFlags() const { return verts[4]; }
    unsigned short& OffMeshLinkKind() { return verts[5]; }
    unsigned short OffMeshLinkKind() const { return verts[5]; }
};

struct NavMeshLink
{
    PolyRef ref;
    unsigned int next;
    unsigned char edge;
    unsigned char side;
    unsigned char bmin;
    unsigned char bmax;
};

struct NavMeshDetailMesh
{
    unsigned int vertBase;
    unsigned int triBase;
    unsigned short vertCount;
    unsigned short triCount;
};

struct NavMeshBVNode
{
    unsigned short bmin[3];
    unsigned short bmax[3];
    int i;
};

struct OffMeshConnection
{
    float pos[6];
    float rad;
    float costModifier;
    unsigned short poly;
    unsigned char flags;
    unsigned char side;
    unsigned int userId;
};

struct NavMeshTileSet
{
    unsigned int magic;
    int version;
    int tileCount;
    NavMeshParams params;
};

// Detail triangles are 4 uint16 each: three vertex indices and one unused value.
enum
{
    kNavDetailTriStride = 4,
};

static_assert(sizeof(NavMeshParams) == 28, "NavMeshParams layout");
static_assert(sizeof(NavMeshTileSet) == 40, "NavMeshTileSet layout");
static_assert(sizeof(NavMeshTileHeader) == 104, "NavMeshTileHeader layout");
static_assert(sizeof(NavMeshPoly) == 36, "NavMeshPoly layout");
static_assert(sizeof(NavMeshLink) == 12, "NavMeshLink layout");
static_assert(sizeof(NavMeshDetailMesh) == 12, "NavMeshDetailMesh layout");
static_assert(sizeof(NavMeshBVNode) == 16, "NavMeshBVNode layout");
static_assert(sizeof(OffMeshConnection) == 40, "OffMeshConnection layout");
