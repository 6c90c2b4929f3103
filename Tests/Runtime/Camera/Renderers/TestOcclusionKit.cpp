/*
 * Parses a small binary occlusion format and answers visibility queries on it. Encode writes the
 * bytes; CreateData checks them and builds a Data record, which a Query then points to.
 * QueryVisibility walks that record's objects against the caller's gate bits and hands the
 * record's depth to the attached Buffer, which IsBoxVisible reads later. The opaque handles are
 * these private structs cast to the kit's types. A query borrows its data, gate bits and buffer,
 * so they must stay alive while it uses them.
 */
#include "Tests/Runtime/Camera/Renderers/TestOcclusionKit.h"

#include <string.h>

namespace
{
struct Data
{
    // The input as it came, so that CopyData gives back exactly what CreateData was given.
    std::vector<uint8_t> bytes;
    std::vector<TestOcclusionKit::Object> objects;
    std::vector<int32_t> gates;
    bool frustumTested;
    float hiddenBeyondZ;
};

struct Query
{
    Data* data;
    uint32_t* gateBits;
    struct Buffer* buffer;
};

struct Buffer
{
    float hiddenBeyondZ;
};

Data* AsData(const OcclusionData* data)
{
    return reinterpret_cast<Data*>(const_cast<OcclusionData*>(data));
}

Query* AsQuery(const OcclusionQuery* query)
{
    return reinterpret_cast<Query*>(const_cast<OcclusionQuery*>(query));
}

void Put(std::vector<uint8_t>& out, const void* value, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(value);
    out.insert(out.end(), bytes, bytes + size);
}

// Leaves both the cursor and the value untouched when fewer bytes remain than asked for. The
// cursor never passes end, so the difference stays non-negative and the cast to size_t holds.
bool Take(const uint8_t*& at, const uint8_t* end, void* value, size_t size)
{
    if (size_t(end - at) < size)
        return false;
    memcpy(value, at, size);
    at += size;
    return true;
}
} // namespace

// Fields are written one by one in the machine's own byte order, without padding, to match the
// reads in CreateData. One object and one gate give 12 + 8 + 4 + 5 = 29 bytes.
std::vector<uint8_t> TestOcclusionKit::Encode(const std::vector<Object>& objects, const std::vector<int32_t>& gates, bool frustumTested,
                                              float hiddenBeyondZ)
{
    std::vector<uint8_t> out = { 'T', 'O', 'C', 'C' };
    const uint32_t objectCount = uint32_t(objects.size());
    const uint32_t gateCount = uint32_t(gates.size());
    Put(out, &objectCount, 4);
    Put(out, &gateCount, 4);
    for (const Object& object : objects)
    {
        Put(out, &object.userIndex, 4);
        Put(out, &object.gate, 4);
    }
    for (int32_t gate : gates)
        Put(out, &gate, 4);
    const uint8_t tested = frustumTested ? 1 : 0;
    Put(out, &tested, 1);
    Put(out, &hiddenBeyondZ, 4);
    return out;
}

OcclusionData* TestOcclusionKit::CreateData(const uint8_t* bytes, size_t size)
{
    const uint8_t* at = bytes;
    const uint8_t* end = bytes + size;
    if (size < 4 || memcmp(bytes, "TOCC", 4) != 0)
        return nullptr;
    at += 4;
    uint32_t objectCount = 0, gateCount = 0;
    // The counts are capped before the loops run, so a damaged header cannot ask for millions of
    // entries.
    if (!Take(at, end, &objectCount, 4) || !Take(at, end, &gateCount, 4) || objectCount > 4096 || gateCount > 4096)
        return nullptr;
    Data* data = new Data();
    data->bytes.assign(bytes, end);
    bool ok = true;
    for (uint32_t i = 0; ok && i < objectCount; ++i)
    {
        Object object;
        ok = Take(at, end, &object.userIndex, 4) && Take(at, end, &object.gate, 4);
        data->objects.push_back(object);
    }
    for (uint32_t i = 0; ok && i < gateCount; ++i)
    {
        int32_t gate = 0;
        ok = Take(at, end, &gate, 4);
        data->gates.push_back(gate);
    }
    uint8_t tested = 0;
    // The cursor must land exactly on the end: a block with one byte too many is refused like one
    // cut short.
    ok = ok && Take(at, end, &tested, 1) && Take(at, end, &data->hiddenBeyondZ, 4) && at == end;
    data->frustumTested = tested != 0;
    if (!ok)
    {
        delete data;
        return nullptr;
    }
    // Counted only on success, since a caller that got null has nothing to release.
    liveData++;
    return reinterpret_cast<OcclusionData*>(data);
}

void TestOcclusionKit::ReleaseData(OcclusionData* data)
{
    liveData--;
    delete AsData(data);
}

size_t TestOcclusionKit::GetDataSize(const OcclusionData* data)
{
    return AsData(data)->bytes.size();
}

void TestOcclusionKit::CopyData(const OcclusionData* data, uint8_t* destination)
{
    memcpy(destination, AsData(data)->bytes.data(), AsData(data)->bytes.size());
}

int TestOcclusionKit::GetObjectCount(const OcclusionData* data)
{
    return int(AsData(data)->objects.size());
}

int TestOcclusionKit::GetObjectUserIndex(const OcclusionData* data, int object)
{
    return AsData(data)->objects[size_t(object)].userIndex;
}

int TestOcclusionKit::GetGateCount(const OcclusionData* data)
{
    return int(AsData(data)->gates.size());
}

int TestOcclusionKit::GetGateUserIndex(const OcclusionData* data, int gate)
{
    return AsData(data)->gates[size_t(gate)];
}

OcclusionQuery* TestOcclusionKit::CreateQuery(OcclusionData* data)
{
    liveQueries++;
    return reinterpret_cast<OcclusionQuery*>(new Query{ AsData(data), nullptr, nullptr });
}

void TestOcclusionKit::ReleaseQuery(OcclusionQuery* query)
{
    liveQueries--;
    delete AsQuery(query);
}

void TestOcclusionKit::SetGateStates(OcclusionQuery* query, uint32_t* gateBits)
{
    AsQuery(query)->gateBits = gateBits;
}

OcclusionBuffer* TestOcclusionKit::CreateBuffer()
{
    liveBuffers++;
    return reinterpret_cast<OcclusionBuffer*>(new Buffer{ 0.0f });
}

void TestOcclusionKit::ReleaseBuffer(OcclusionBuffer* buffer)
{
    liveBuffers--;
    delete reinterpret_cast<Buffer*>(buffer);
}

void TestOcclusionKit::AttachBuffer(OcclusionQuery* query, OcclusionBuffer* buffer)
{
    AsQuery(query)->buffer = reinterpret_cast<Buffer*>(buffer);
}

void TestOcclusionKit::DetachBuffer(OcclusionQuery* query)
{
    AsQuery(query)->buffer = nullptr;
}

int TestOcclusionKit::QueryVisibility(OcclusionQuery* query, uint32_t mode, int32_t* visible, int capacity, const OcclusionCamera& camera)
{
    Query& q = *AsQuery(query);
    queries++;
    lastMode = mode;
    lastExtraPlanes = camera.extraPlaneCount;
    // The depth reaches the buffer only here, so box tests against a new buffer use 0 until a
    // query with it attached has run.
    if (q.buffer != nullptr)
        q.buffer->hiddenBeyondZ = q.data->hiddenBeyondZ;
    int count = 0;
    // Stops at the capacity, and writes indices into the data's object list, not user indices.
    for (size_t i = 0; i < q.data->objects.size() && count < capacity; ++i)
    {
        const int gate = q.data->objects[i].gate;
        // Gate 37 is bit 5 of word 1, as 37 >> 5 is 1 and 37 & 31 is 5. A negative gate is open
        // whatever the bits say, and without bits the other gates are closed.
        const bool open = gate < 0 || (q.gateBits != nullptr && (q.gateBits[gate >> 5] & (1u << (gate & 31))) != 0);
        if (open)
            visible[count++] = int32_t(i);
    }
    return count;
}

bool TestOcclusionKit::AreObjectsFrustumTested(const OcclusionQuery* query)
{
    return AsQuery(query)->data->frustumTested;
}

bool TestOcclusionKit::IsBoxVisible(const OcclusionBuffer* buffer, const float minimum[3], const float*)
{
    // Only the lowest z counts: at a depth of 10, a box from 10 to 20 is visible and one from 10.5
    // on is hidden.
    return minimum[2] <= reinterpret_cast<const Buffer*>(buffer)->hiddenBeyondZ;
}
