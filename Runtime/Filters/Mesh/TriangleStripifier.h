#pragma once

#include <stdint.h>
#include <vector>

// Sorts 32-bit keys into a permutation (the ranks). Each call starts from the previous call's
// order, so successive calls sort by the last key first and then by the earlier ones.
class RadixSorter
{
public:
    const uint32_t* Sort(const uint32_t* keys, uint32_t count, bool signedKeys);
    const uint32_t* GetRanks() const { return m_Ranks.data(); }

private:
    std::vector<uint32_t> m_Ranks;
    std::vector<uint32_t> m_Scratch;
};

// One input triangle and its neighbours: bits 0-29 the neighbour, bits 30-31 the shared edge's
// number inside it; 0xFFFFFFFF for none. Edge 0 = {v0, v1}, 1 = {v0, v2}, 2 = {v1, v2}.
struct StripAdjacentTriangle
{
    uint32_t vertex[3];
    uint32_t links[3];
};

struct StripifyResult
{
    uint32_t stripCount;
    const uint32_t* lengths;
    const uint32_t* indices;
};

// Turns a triangle list into one strip that keeps every triangle's winding.
class TriangleStripifier
{
public:
    // 16-bit triples are used when given; false when an edge has three triangles or cannot be found.
    bool Init(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32);
    bool Compute(StripifyResult& result);
    void Free();

private:
    uint32_t BestStrip(uint32_t face);
    uint32_t Track(uint32_t face, uint32_t oldest, uint32_t middle, uint32_t* strip, uint32_t* faces, uint32_t& faceCount, int parity);
    bool Link(uint32_t f, uint32_t g, uint32_t x, uint32_t y);

    std::vector<StripAdjacentTriangle> m_Triangles;
    std::vector<uint8_t> m_Tags;
    std::vector<uint32_t> m_Lengths;
    std::vector<uint32_t> m_Indices;
    std::vector<uint32_t> m_Connected;
    std::vector<uint32_t> m_AttemptStrips[3];
    std::vector<uint32_t> m_AttemptFaces[3];
};

// One strip for the list (index count / 3 triangles, at least one). 1 with the output replaced,
// 0 with it unchanged when the adjacency cannot be built.
int Stripify(const uint32_t* indices, uint32_t indexCount, std::vector<uint32_t>& output);

// Windows of three pairwise different indices.
uint32_t CountStripTriangles(const uint16_t* strip, uint32_t indexCount);
// Three indices per non-degenerate window, odd windows swapped to the first one's winding;
// returns the indices written.
uint32_t ConvertStripToTriangleList(const uint16_t* strip, uint32_t indexCount, uint16_t* output);
uint32_t ConvertStripToTriangleList(const uint16_t* strip, uint32_t indexCount, uint32_t* output);
void AppendStripAsTriangles(const uint16_t* strip, uint32_t indexCount, std::vector<uint32_t>& output);
