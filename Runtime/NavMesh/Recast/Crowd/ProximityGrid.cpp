/*
 * Files item boxes under the grid cells they cover and looks up the ids near a point. Cells hash
 * into buckets, and each bucket heads a chain of pool entries linked by index, so adding an item
 * allocates nothing. Different cells can share a bucket, which is why lookups compare the stored
 * cell coordinates as well. Init sets up the memory; Clear empties the grid but keeps that memory
 * for refilling.
 */
#include "Runtime/NavMesh/Recast/Crowd/Private/ProximityGrid.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"

#include <cmath>
#include <cstring>

namespace
{
// Ends a chain. Init caps the pool at 65535 entries, so the highest real index is 65534 and never
// equals this.
const unsigned short kNullItem = 0xffff;
// The scratch id list of a query stays on the stack up to this many bytes.
const int kMaxStackScratchBytes = 1999;

// n must be a power of two, because n - 1 serves as the bit mask. The unsigned arithmetic lets
// negative coordinates wrap around in a defined way.
int HashPos2(int x, int y, int n)
{
    return int(((unsigned int)x * 73856093u ^ (unsigned int)y * 19349663u) & (unsigned int)(n - 1));
}

// Cell coordinates are stored as int16; points beyond that range share the edge cells.
int CellCoord(float v)
{
    // Rounding down rather than toward zero keeps cells equally wide around the origin: -0.5
    // belongs to cell -1, not 0. The negated comparison below also sends NaN to the lowest cell.
    const float c = std::floor(v);
    if (!(c > -32768.0f))
        return -32768;
    if (c > 32767.0f)
        return 32767;
    return int(c);
}

bool Contains(const unsigned short* ids, int n, unsigned short id)
{
    for (int i = 0; i < n; ++i)
    {
        if (ids[i] == id)
            return true;
    }
    return false;
}
}

ProximityGrid::ProximityGrid()
    : m_CellSize(0)
    , m_InvCellSize(0)
    , m_Pool(nullptr)
    , m_PoolHead(0)
    , m_PoolSize(0)
    , m_Buckets(nullptr)
    , m_BucketsSize(0)
{
    // An inverted range, so the first item added replaces all four values.
    m_Bounds[0] = m_Bounds[1] = 0xffff;
    m_Bounds[2] = m_Bounds[3] = -0xffff;
}

ProximityGrid::~ProximityGrid()
{
    Release();
}

void ProximityGrid::Release()
{
    NavFree(m_Buckets);
    m_Buckets = nullptr;
    NavFree(m_Pool);
    m_Pool = nullptr;
    m_PoolSize = 0;
    m_PoolHead = 0;
    m_BucketsSize = 0;
}

bool ProximityGrid::Init(int poolSize, float cellSize)
{
    Release();
    if (poolSize <= 0 || poolSize > 0xffff || !(cellSize > 0))
        return false;

    m_CellSize = cellSize;
    m_InvCellSize = 1.0f / cellSize;
    // Rounded up to a power of two for the mask in HashPos2: 100 items get 128 buckets.
    m_BucketsSize = int(nextPow2((unsigned int)poolSize));
    m_Buckets = NavAllocArray<unsigned short>(m_BucketsSize);
    m_Pool = NavAllocArray<Item>(poolSize);
    if (!m_Buckets || !m_Pool)
    {
        Release();
        return false;
    }
    m_PoolSize = poolSize;
    Clear();
    return true;
}

void ProximityGrid::Clear()
{
    // Filling each byte with 0xff makes each 16-bit entry equal kNullItem.
    if (m_Buckets)
        std::memset(m_Buckets, 0xff, sizeof(unsigned short) * size_t(m_BucketsSize));
    m_PoolHead = 0;
    m_Bounds[0] = 0xffff;
    m_Bounds[1] = 0xffff;
    m_Bounds[2] = -0xffff;
    m_Bounds[3] = -0xffff;
}

void ProximityGrid::AddItem(unsigned short id, float minx, float miny, float maxx, float maxy)
{
    if (!m_Pool)
        return;
    const int iminx = CellCoord(minx * m_InvCellSize);
    const int iminy = CellCoord(miny * m_InvCellSize);
    const int imaxx = CellCoord(maxx * m_InvCellSize);
    const int imaxy = CellCoord(maxy * m_InvCellSize);

    m_Bounds[0] = navMin(m_Bounds[0], iminx);
    m_Bounds[1] = navMin(m_Bounds[1], iminy);
    m_Bounds[2] = navMax(m_Bounds[2], imaxx);
    m_Bounds[3] = navMax(m_Bounds[3], imaxy);

    for (int y = iminy; y <= imaxy; ++y)
    {
        for (int x = iminx; x <= imaxx; ++x)
        {
            if (m_PoolHead >= m_PoolSize)
                return;
            const int h = HashPos2(x, y, m_BucketsSize);
            const unsigned short idx = (unsigned short)m_PoolHead++;
            Item& item = m_Pool[idx];
            item.x = (short)x;
            item.y = (short)y;
            item.id = id;
            // New entries go to the front of the chain, so a lookup meets the latest items first.
            item.next = m_Buckets[h];
            m_Buckets[h] = idx;
        }
    }
}

int ProximityGrid::CollectCell(int x, int y, unsigned short* ids, int maxIds) const
{
    int n = 0;
    if (n >= maxIds)
        return n;
    for (unsigned short idx = m_Buckets[HashPos2(x, y, m_BucketsSize)]; idx != kNullItem; idx = m_Pool[idx].next)
    {
        const Item& item = m_Pool[idx];
        if (item.x != x || item.y != y)
            continue;
        ids[n++] = item.id;
        if (n >= maxIds)
            break;
    }
    return n;
}

int ProximityGrid::QueryItems(float x, float z, float range, unsigned short* ids, int maxIds) const
{
    if (!m_Pool || maxIds <= 0)
        return 0;

    // The cell as AddItem computes it.
    const int cx = CellCoord(x * m_InvCellSize);
    const int cz = CellCoord(z * m_InvCellSize);
    int n = CollectCell(cx, cz, ids, maxIds);
    if (n >= maxIds)
        return n;

    const float size = m_CellSize;
    const float fx = x - size * float(cx);
    const float fz = z - size * float(cz);
    const float half = size * 0.5f;
    // A neighbour matters only if the range reaches past a side of the cell. With size 10 and
    // range 3, fx = 5 lies between 3 and 7 and needs none, while fx = 2 needs the cell at cx - 1.
    // Only the nearer side is looked at, which suffices for ranges below half a cell.
    const bool needX = !(range < fx && fx < size - range);
    const bool needZ = !(range < fz && fz < size - range);
    const int dx = fx < half ? -1 : 1;
    const int dz = fz < half ? -1 : 1;

    int cells[3][2];
    int ncells = 0;
    if (needX && needZ)
    {
        // The nearer side is visited first and the diagonal cell last, which decides what is found
        // when maxIds runs out.
        const bool xFirst = navAbs(fx - half) > navAbs(fz - half);
        cells[0][0] = xFirst ? cx + dx : cx;
        cells[0][1] = xFirst ? cz : cz + dz;
        cells[1][0] = xFirst ? cx : cx + dx;
        cells[1][1] = xFirst ? cz + dz : cz;
        cells[2][0] = cx + dx;
        cells[2][1] = cz + dz;
        ncells = 3;
    }
    else if (needX || needZ)
    {
        cells[0][0] = needX ? cx + dx : cx;
        cells[0][1] = needZ ? cz + dz : cz;
        ncells = 1;
    }
    if (!ncells)
        return n;

    unsigned short stackScratch[kMaxStackScratchBytes / 2];
    unsigned short* scratch = stackScratch;
    // Up to 992 ids fit the stack buffer: 2 * 992 + 15 = 1999, while 993 gives 2001 and goes to
    // the heap.
    if (2 * maxIds + 15 > kMaxStackScratchBytes)
    {
        scratch = NavAllocArray<unsigned short>(maxIds);
        // Without scratch memory the ids of the point's own cell are still returned.
        if (!scratch)
            return n;
    }

    for (int c = 0; c < ncells && n < maxIds; ++c)
    {
        const int found = CollectCell(cells[c][0], cells[c][1], scratch, maxIds);
        for (int k = 0; k < found && n < maxIds; ++k)
        {
            // A box covering several cells has an entry in each, so its id can turn up again here.
            if (!Contains(ids, n, scratch[k]))
                ids[n++] = scratch[k];
        }
    }

    if (scratch != stackScratch)
        NavFree(scratch);
    return n;
}

int ProximityGrid::GetItemCountAt(int x, int y) const
{
    if (!m_Pool)
        return 0;
    int n = 0;
    for (unsigned short idx = m_Buckets[HashPos2(x, y, m_BucketsSize)]; idx != kNullItem; idx = m_Pool[idx].next)
    {
        if (m_Pool[idx].x == x && m_Pool[idx].y == y)
            n++;
    }
    return n;
}
