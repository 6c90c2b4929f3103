#pragma once

// Hashed grid of item boxes for finding nearby items without testing all pairs.
class ProximityGrid
{
public:
    ProximityGrid();
    ~ProximityGrid();
    ProximityGrid(const ProximityGrid&) = delete;
    ProximityGrid& operator=(const ProximityGrid&) = delete;

    // poolSize 1 to 65535 items; cellSize above 0. False on bad arguments or failed allocation.
    bool Init(int poolSize, float cellSize);
    void Clear();
    // One pool item per covered cell; items beyond the pool are dropped.
    void AddItem(unsigned short id, float minx, float miny, float maxx, float maxy);
    // Items of the point's cell and of the neighbouring cells within range, each id once.
    int QueryItems(float x, float z, float range, unsigned short* ids, int maxIds) const;

    int GetItemCountAt(int x, int y) const;
    // Pool items in use.
    int GetItemCount() const { return m_PoolHead; }
    // Occupied cells: min x, min y, max x, max y.
    const int* GetBounds() const { return m_Bounds; }
    float GetCellSize() const { return m_CellSize; }

private:
    struct Item
    {
        unsigned short id;
        short x, y;
        unsigned short next;
    };

    void Release();
    int CollectCell(int x, int y, unsigned short* ids, int maxIds) const;

    float m_CellSize;
    float m_InvCellSize;
    Item* m_Pool;
    int m_PoolHead;
    int m_PoolSize;
    unsigned short* m_Buckets;
    int m_BucketsSize;
    int m_Bounds[4];
};
