/*
 * Joins the triangles of an index list into one strip and turns strips back into lists. Init sorts
 * the triangles' edges to pair up neighbours and stores each pair as links, which Compute then
 * needs. Compute grows strips greedily through BestStrip and Track, which share the marks in
 * m_Tags (0 free, 1 taken, 2 part of the running attempt), and joins them with repeated indices.
 * The strip readers at the end slide a window of three indices over a strip and use the same
 * odd-window rule that the builder arranges its strips for.
 */
#include "Runtime/Filters/Mesh/TriangleStripifier.h"

#include <algorithm>
#include <string.h>

namespace
{
const uint32_t kNoLink = 0xFFFFFFFFu;

struct StripAdjacencyEdge
{
    uint32_t ref0;
    uint32_t ref1;
    uint32_t face;
};

// The edge number of the unordered pair inside the triangle; -1 when it has none.
int FindTriangleEdge(const StripAdjacentTriangle& t, uint32_t x, uint32_t y)
{
    const uint32_t* v = t.vertex;
    if ((v[0] == x && v[1] == y) || (v[0] == y && v[1] == x))
        return 0;
    if ((v[0] == x && v[2] == y) || (v[0] == y && v[2] == x))
        return 1;
    if ((v[1] == x && v[2] == y) || (v[1] == y && v[2] == x))
        return 2;
    return -1;
}

bool HasWindingEdge(const StripAdjacentTriangle& t, uint32_t from, uint32_t to)
{
    const uint32_t* v = t.vertex;
    return (v[0] == from && v[1] == to) || (v[1] == from && v[2] == to) || (v[2] == from && v[0] == to);
}
} // namespace

// Stable counting passes from the lowest byte to the highest reorder the ranks, not the keys. A
// changed count restarts from the identity order. The returned pointer is into m_Ranks, so the
// next Sort may change or move what it points to.
const uint32_t* RadixSorter::Sort(const uint32_t* keys, uint32_t count, bool signedKeys)
{
    if (count != m_Ranks.size())
    {
        m_Ranks.resize(count);
        m_Scratch.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            m_Ranks[i] = i;
    }
    if (count == 0)
        return m_Ranks.data();

    uint32_t counters[4][256];
    memset(counters, 0, sizeof(counters));
    bool sorted = true;
    // One scan fills the histograms for the four passes, because reordering the ranks does not
    // change how often a byte value occurs.
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t key = keys[m_Ranks[i]];
        for (int b = 0; b < 4; ++b)
            counters[b][(key >> (8 * b)) & 0xFF]++;
        if (i > 0 && sorted)
        {
            const uint32_t previous = keys[m_Ranks[i - 1]];
            sorted = signedKeys ? int32_t(previous) <= int32_t(key) : previous <= key;
        }
    }
    // Equal keys count as sorted, so the order left by an earlier call survives this exit, just as
    // it survives the stable passes.
    if (sorted)
        return m_Ranks.data();

    for (int b = 0; b < 4; ++b)
    {
        const uint32_t* counter = counters[b];
        const uint32_t first = (keys[m_Ranks[0]] >> (8 * b)) & 0xFF;
        // When the keys all share this byte the pass would move nothing; small keys skip their
        // upper bytes this way.
        if (counter[first] == count)
            continue;
        uint32_t offsets[256];
        // In the top byte of a signed key, 128 to 255 mean negative. Those buckets start at 0 and
        // the non-negative ones follow them: with 3 negative keys, bucket 0 starts at position 3.
        if (signedKeys && b == 3)
        {
            uint32_t negative = 0;
            for (int v = 128; v < 256; ++v)
                negative += counter[v];
            offsets[0] = negative;
            for (int v = 1; v < 128; ++v)
                offsets[v] = offsets[v - 1] + counter[v - 1];
            offsets[128] = 0;
            for (int v = 129; v < 256; ++v)
                offsets[v] = offsets[v - 1] + counter[v - 1];
        }
        else
        {
            offsets[0] = 0;
            for (int v = 1; v < 256; ++v)
                offsets[v] = offsets[v - 1] + counter[v - 1];
        }
        for (uint32_t i = 0; i < count; ++i)
        {
            const uint32_t id = m_Ranks[i];
            m_Scratch[offsets[(keys[id] >> (8 * b)) & 0xFF]++] = id;
        }
        m_Ranks.swap(m_Scratch);
    }
    return m_Ranks.data();
}

bool TriangleStripifier::Link(uint32_t f, uint32_t g, uint32_t x, uint32_t y)
{
    const int ef = FindTriangleEdge(m_Triangles[f], x, y);
    const int eg = FindTriangleEdge(m_Triangles[g], x, y);
    if (ef < 0 || eg < 0)
        return false;
    // Each side stores the other's face and the other's edge number. Triangle 5 met at its edge 2
    // is stored as 5 | 2 << 30. Edge numbers stop at 2, so the top bits are never both set and no
    // link can equal kNoLink.
    m_Triangles[f].links[ef] = g | (uint32_t(eg) << 30);
    m_Triangles[g].links[eg] = f | (uint32_t(ef) << 30);
    return true;
}

bool TriangleStripifier::Init(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32)
{
    Free();
    // A face number must fit the 30 bits of a link. The same limit keeps three edges per triangle
    // within 32 bits, since 3 * 0x3FFFFFFF is 0xBFFFFFFD.
    if (triangleCount == 0 || triangleCount > 0x3FFFFFFFu || (indices16 == nullptr && indices32 == nullptr))
        return false;
    m_Triangles.resize(triangleCount);
    std::vector<StripAdjacencyEdge> edges(size_t(triangleCount) * 3);
    for (uint32_t t = 0; t < triangleCount; ++t)
    {
        uint32_t v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = indices16 ? indices16[t * 3 + k] : indices32[t * 3 + k];
        StripAdjacentTriangle& triangle = m_Triangles[t];
        for (int k = 0; k < 3; ++k)
        {
            triangle.vertex[k] = v[k];
            triangle.links[k] = kNoLink;
        }
        const uint32_t pairs[3][2] = { { v[0], v[1] }, { v[0], v[2] }, { v[1], v[2] } };
        for (int k = 0; k < 3; ++k)
            edges[t * 3 + k] = StripAdjacencyEdge{ std::min(pairs[k][0], pairs[k][1]), std::max(pairs[k][0], pairs[k][1]), t };
    }

    const uint32_t edgeCount = uint32_t(edges.size());
    std::vector<uint32_t> keys(edgeCount);
    RadixSorter sorter;
    for (uint32_t i = 0; i < edgeCount; ++i)
        keys[i] = edges[i].face;
    // Three sorts on one sorter, least important key first: the result is ordered by ref1, then
    // ref0, then face, so triangles sharing an edge end up side by side. Grouping needs just
    // equality, so the signed order does no harm to large indices.
    sorter.Sort(keys.data(), edgeCount, true);
    for (uint32_t i = 0; i < edgeCount; ++i)
        keys[i] = edges[i].ref0;
    sorter.Sort(keys.data(), edgeCount, true);
    for (uint32_t i = 0; i < edgeCount; ++i)
        keys[i] = edges[i].ref1;
    const uint32_t* order = sorter.Sort(keys.data(), edgeCount, true);

    uint32_t groupStart = 0;
    // Runs one step past the end so that the last group is closed too. A group of one is a border
    // edge and keeps kNoLink.
    for (uint32_t i = 1; i <= edgeCount; ++i)
    {
        const StripAdjacencyEdge& first = edges[order[groupStart]];
        if (i < edgeCount)
        {
            const StripAdjacencyEdge& e = edges[order[i]];
            if (e.ref0 == first.ref0 && e.ref1 == first.ref1)
            {
                // A third member means three triangles on one edge, which a link per edge cannot
                // express, so the partial state is dropped.
                if (i - groupStart >= 2)
                {
                    Free();
                    return false;
                }
                continue;
            }
        }
        if (i - groupStart == 2 && !Link(first.face, edges[order[groupStart + 1]].face, first.ref0, first.ref1))
        {
            Free();
            return false;
        }
        groupStart = i;
    }
    return true;
}

void TriangleStripifier::Free()
{
    m_Triangles.clear();
    m_Tags.clear();
    m_Lengths.clear();
    m_Indices.clear();
    m_Connected.clear();
}

// Walks from the face across the edge of its two newest vertices until there is no link, the
// neighbour is tagged, or its winding does not suit. Writes the vertices to strip, appends the
// faces and returns the vertex count, which is the faces walked plus 2. Parity 0 means that the
// first window is drawn as it stands. Faces (0,1,2) and (2,1,3), started with 0 and 1, give 0 1 2
// 3.
uint32_t TriangleStripifier::Track(uint32_t face, uint32_t oldest, uint32_t middle, uint32_t* strip, uint32_t* faces, uint32_t& faceCount,
                                   int parity)
{
    strip[0] = oldest;
    strip[1] = middle;
    uint32_t k = 2;
    for (;;)
    {
        const StripAdjacentTriangle& f = m_Triangles[face];
        // The newest vertex is the one that is neither of the last two. A triangle without such a
        // vertex falls back to its vertex 0.
        uint32_t newest = f.vertex[0];
        for (int i = 0; i < 3; ++i)
        {
            if (f.vertex[i] != oldest && f.vertex[i] != middle)
                newest = f.vertex[i];
        }
        strip[k++] = newest;
        faces[faceCount++] = face;
        m_Tags[face] = 2;
        const int edge = FindTriangleEdge(f, middle, newest);
        const uint32_t link = edge < 0 ? kNoLink : f.links[edge];
        if (link == kNoLink)
            break;
        parity ^= 1;
        const uint32_t g = link & 0x3FFFFFFFu;
        if (m_Tags[g] != 0)
            break;
        // An even window must run along the shared edge as middle to newest, an odd one as newest
        // to middle. A neighbour wound the other way would be drawn reversed, so the strip ends
        // before it.
        if (parity == 0 ? !HasWindingEdge(m_Triangles[g], middle, newest) : !HasWindingEdge(m_Triangles[g], newest, middle))
            break;
        face = g;
        oldest = middle;
        middle = newest;
    }
    return k;
}

// Tries the three starting edges of a free face, extends each attempt both ways and keeps the
// longest; on a tie the earlier start wins. Appends the strip to m_Indices and m_Lengths and
// returns how many faces it covers.
uint32_t TriangleStripifier::BestStrip(uint32_t face)
{
    const StripAdjacentTriangle& f = m_Triangles[face];
    const uint32_t starts[3][2] = { { f.vertex[0], f.vertex[1] }, { f.vertex[2], f.vertex[0] }, { f.vertex[1], f.vertex[2] } };
    uint32_t lengths[3], firstLengths[3], faceCounts[3];
    for (int d = 0; d < 3; ++d)
    {
        uint32_t* strip = m_AttemptStrips[d].data();
        uint32_t* faces = m_AttemptFaces[d].data();
        uint32_t faceCount = 0;
        const uint32_t l1 = Track(face, starts[d][0], starts[d][1], strip, faces, faceCount, 0);
        // Reversing puts the starting face at the end, so the second walk can leave it over the
        // opposite side. The last three vertices and the last face are written again by that walk,
        // hence the steps back by 3. With l1 = 5 and l2 = 4 the strip has 6 vertices and 4 faces.
        std::reverse(strip, strip + l1);
        std::reverse(faces, faces + (l1 - 2));
        faceCount = l1 - 3;
        m_Tags[face] = 0;
        const uint32_t l2 = Track(face, strip[l1 - 3], strip[l1 - 2], strip + (l1 - 3), faces, faceCount, 1);
        lengths[d] = l1 - 3 + l2;
        firstLengths[d] = l1;
        faceCounts[d] = faceCount;
        // The attempt's tags were its own.
        for (uint32_t i = 0; i < faceCount; ++i)
            m_Tags[faces[i]] = 0;
    }
    int best = 0;
    for (int d = 1; d < 3; ++d)
    {
        if (lengths[d] > lengths[best])
            best = d;
    }
    uint32_t n = lengths[best];
    const uint32_t l1 = firstLengths[best];
    uint32_t* strip = m_AttemptStrips[best].data();
    const uint32_t* faces = m_AttemptFaces[best].data();
    for (uint32_t i = 0; i < faceCounts[best]; ++i)
        m_Tags[faces[i]] = 1;
    // After the reversal the starting face sits at window l1 - 3 in backward order. That suits an
    // odd window; when l1 is odd the window is even and the whole strip would be wound the wrong
    // way.
    if (l1 & 1)
    {
        // Swapping the middle vertices flips one or two triangles without an extra index: a b c d
        // becomes a c b d.
        if (n == 3 || n == 4)
            std::swap(strip[1], strip[2]);
        else
        {
            std::reverse(strip, strip + n);
            // Reversed once more, the starting face is at window n - l1, which must be even. If it
            // is odd, repeating the first vertex moves everything along by one.
            if ((n - l1) & 1)
            {
                memmove(strip + 1, strip, n * sizeof(uint32_t));
                n += 1;
            }
        }
    }
    m_Indices.insert(m_Indices.end(), strip, strip + n);
    m_Lengths.push_back(n);
    // The count before the repeated vertex, since that vertex adds no face.
    return lengths[best] - 2;
}

bool TriangleStripifier::Compute(StripifyResult& result)
{
    const uint32_t triangleCount = uint32_t(m_Triangles.size());
    if (triangleCount == 0)
        return false;
    std::vector<uint32_t> connectivity(triangleCount);
    for (uint32_t t = 0; t < triangleCount; ++t)
    {
        uint32_t links = 0;
        for (int k = 0; k < 3; ++k)
            links += m_Triangles[t].links[k] != kNoLink ? 1 : 0;
        connectivity[t] = links;
    }
    RadixSorter sorter;
    // Faces with the fewest neighbours come first, as they are the easiest to leave stranded.
    const uint32_t* order = sorter.Sort(connectivity.data(), triangleCount, true);

    m_Tags.assign(triangleCount, 0);
    m_Lengths.clear();
    m_Indices.clear();
    for (int d = 0; d < 3; ++d)
    {
        // Room for one vertex per face, the two that open a strip and the one that BestStrip may
        // repeat.
        m_AttemptStrips[d].resize(size_t(triangleCount) + 5);
        m_AttemptFaces[d].resize(size_t(triangleCount) + 2);
    }
    uint32_t covered = 0;
    uint32_t cursor = 0;
    while (covered != triangleCount)
    {
        // Taken faces are never freed again during this loop, so the cursor need not go back.
        while (m_Tags[order[cursor]] != 0)
            cursor++;
        covered += BestStrip(order[cursor]);
    }

    m_Connected.clear();
    size_t start = 0;
    for (size_t i = 0; i < m_Lengths.size(); ++i)
    {
        const uint32_t* s = m_Indices.data() + start;
        uint32_t length = m_Lengths[i];
        start += length;
        if (i > 0)
        {
            // Repeating the last index and the next strip's first one makes the windows across the
            // joint degenerate.
            m_Connected.push_back(m_Connected.back());
            m_Connected.push_back(s[0]);
            // Each strip must begin at an even position to keep its winding. Strips 0 1 2 and 3 4
            // 5 become 0 1 2 2 3 3 3 4 5, with 3 4 5 at position 6. A strip that opens with a
            // repeated vertex drops it instead of gaining another.
            if (m_Connected.size() & 1)
            {
                if (s[1] == s[0])
                {
                    s++;
                    length--;
                }
                else
                    m_Connected.push_back(s[0]);
            }
        }
        m_Connected.insert(m_Connected.end(), s, s + length);
    }
    m_Lengths.assign(1, uint32_t(m_Connected.size()));
    result.stripCount = 1;
    // Both pointers lead into this object's vectors, so the result lasts until the next Compute,
    // Init or Free, or the object's end.
    result.lengths = m_Lengths.data();
    result.indices = m_Connected.data();
    return true;
}

int Stripify(const uint32_t* indices, uint32_t indexCount, std::vector<uint32_t>& output)
{
    TriangleStripifier stripifier;
    if (!stripifier.Init(indexCount / 3, nullptr, indices))
        return 0;
    StripifyResult result;
    if (!stripifier.Compute(result) || result.stripCount != 1)
        return 0;
    // Copied because the result dies with the local stripifier. The output is not touched before
    // the swap, so the input may lie in it.
    std::vector<uint32_t> strip(result.indices, result.indices + result.lengths[0]);
    output.swap(strip);
    return 1;
}

uint32_t CountStripTriangles(const uint16_t* strip, uint32_t indexCount)
{
    uint32_t count = 0;
    for (uint32_t i = 0; i + 2 < indexCount; ++i)
    {
        const uint16_t a = strip[i], b = strip[i + 1], c = strip[i + 2];
        count += (a != b && a != c && b != c) ? 1 : 0;
    }
    return count;
}

namespace
{
template<class T>
uint32_t ConvertStrip(const uint16_t* strip, uint32_t indexCount, T* output)
{
    uint32_t written = 0;
    for (uint32_t i = 0; i + 2 < indexCount; ++i)
    {
        const uint16_t a = strip[i], b = strip[i + 1], c = strip[i + 2];
        if (a == b || a == c || b == c)
            continue;
        // The swap follows the window's position, not the number of triangles written: 0 1 2 3
        // gives 0 1 2 and 2 1 3.
        output[written++] = (i & 1) ? b : a;
        output[written++] = (i & 1) ? a : b;
        output[written++] = c;
    }
    return written;
}
} // namespace

uint32_t ConvertStripToTriangleList(const uint16_t* strip, uint32_t indexCount, uint16_t* output)
{
    return ConvertStrip(strip, indexCount, output);
}

uint32_t ConvertStripToTriangleList(const uint16_t* strip, uint32_t indexCount, uint32_t* output)
{
    return ConvertStrip(strip, indexCount, output);
}

void AppendStripAsTriangles(const uint16_t* strip, uint32_t indexCount, std::vector<uint32_t>& output)
{
    const size_t old = output.size();
    // The count uses the same degeneracy test as the conversion, so the new space is filled
    // exactly.
    output.resize(old + 3 * size_t(CountStripTriangles(strip, indexCount)));
    ConvertStripToTriangleList(strip, indexCount, output.data() + old);
}
