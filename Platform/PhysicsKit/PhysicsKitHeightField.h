#pragma once

#include <stdint.h>

class PhysicsKitSDK;
class PhysicsKitHeightFieldShape;
class btCollisionShape;

// A height-field description: rowCount x columnCount samples of 4 bytes (16-bit height, then the
// material bytes), row-major; format 1 is the only one the kit takes.
struct PhysicsKitHeightFieldDesc
{
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
    uint32_t format = 1;
    uint32_t sampleStride = 4;
    const void* samples = nullptr;
    float heightExtent = 0.0f;
    float thickness = 0.0f;
    float convexEdgeThreshold = 4.0f;
    uint32_t flags = 0;
};

// Heights as stored: 0..32766 is the full height range.
class PhysicsKitHeightField
{
public:
    // Null for a description the kit cannot use (fewer than 2 rows or columns, other format or
    // stride, no samples).
    static PhysicsKitHeightField* Create(PhysicsKitSDK& sdk, const PhysicsKitHeightFieldDesc& desc);
    static void Release(PhysicsKitHeightField* field);
    static int LiveCount();

    // False (field unchanged) for a description the kit cannot use.
    bool Reload(const PhysicsKitHeightFieldDesc& desc);
    // Rows startRow.., columns startColumn.. from 4-byte samples with the given byte row stride;
    // false (nothing written) for a block leaving the field.
    bool WriteBlock(uint32_t startRow, uint32_t startColumn, uint32_t rows, uint32_t columns, const void* samples,
                    uint32_t rowStrideBytes);

    uint32_t GetRowCount() const { return m_Rows; }
    uint32_t GetColumnCount() const { return m_Columns; }
    int16_t GetHeight(uint32_t row, uint32_t column) const;
    int GetMaterialIndex(uint32_t row, uint32_t column) const;

    // A shape over the field: row spacing along x, column spacing along z, full height
    // (sample 32766) heightScale. Shapes see later writes. Released with ReleaseShape.
    PhysicsKitHeightFieldShape* CreateShape(float rowScale, float heightScale, float columnScale) const;
    static void ReleaseShape(PhysicsKitHeightFieldShape* shape);
    static btCollisionShape* GetCollisionShape(PhysicsKitHeightFieldShape* shape);
    // Where Bullet's centred field sits relative to the first sample.
    static void GetCentre(const PhysicsKitHeightFieldShape* shape, float centre[3]);
    // The nearest hit of the segment from -> to with the shape placed with its first sample at
    // origin: the fraction of the segment and the surface normal there; false when nothing is hit.
    static bool RaycastShape(const PhysicsKitHeightFieldShape* shape, const float origin[3], const float from[3],
                             const float to[3], float& fraction, float normal[3]);

private:
    PhysicsKitHeightField() {}
    ~PhysicsKitHeightField();
    bool Load(const PhysicsKitHeightFieldDesc& desc);

    uint32_t m_Rows = 0;
    uint32_t m_Columns = 0;
    // Heights transposed for the kit: element row + column * m_Rows.
    int16_t* m_Heights = nullptr;
    uint8_t* m_Materials = nullptr;
};
