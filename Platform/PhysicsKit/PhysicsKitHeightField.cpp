/*
 * Keeps a grid of heights and material indices and offers it to Bullet as a collision shape.
 * Samples come in row by row through WriteBlock, which Load also uses, and are stored transposed
 * in the order Bullet reads. Shapes point straight at the field's heights, so later writes show
 * through without a rebuild, and a field has to outlive its shapes. RaycastShape tests one such
 * shape alone, with no world around it.
 */
#include "Platform/PhysicsKit/PhysicsKitHeightField.h"

#include <atomic>
#include <string.h>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace
{
std::atomic<int> s_LiveHeightFields(0);
const float kHeightFieldFullHeight = 32766.0f;

bool HeightFieldDescUsable(const PhysicsKitHeightFieldDesc& desc)
{
    // Bullet takes the grid size as int, so the sample count is multiplied in 64 bits and held
    // within that range.
    return desc.format == 1 && desc.sampleStride == 4 && desc.samples != nullptr && desc.rowCount >= 2 &&
           desc.columnCount >= 2 && (uint64_t)desc.rowCount * desc.columnCount <= (uint64_t)INT32_MAX;
}
}

class PhysicsKitHeightFieldShape
{
public:
    // Bullet keeps the heights pointer and does not copy the samples. Rows run along x, columns
    // along z, and up axis 1 is y.
    PhysicsKitHeightFieldShape(int rows, int columns, const int16_t* heights, float rowScale, float heightScale, float columnScale)
        : shape(rows, columns, heights, 1.0f, 0.0f, kHeightFieldFullHeight, 1, PHY_SHORT, true)
    {
        // Raw samples are scaled so that 32766 reaches heightScale: with 600, a sample of 16383
        // stands at 300.
        shape.setLocalScaling(btVector3(rowScale, heightScale / kHeightFieldFullHeight, columnScale));
        // Bullet centres the field on the middle of its grid and of the height range.
        centre = btVector3(0.5f * (float)(rows - 1) * rowScale, 0.5f * heightScale, 0.5f * (float)(columns - 1) * columnScale);
    }

    btHeightfieldTerrainShape shape;
    // Offset from the first sample to Bullet's origin: 3 rows spaced 2 apart and a height of 600
    // give x = 2, y = 300.
    btVector3 centre;
};

PhysicsKitHeightField* PhysicsKitHeightField::Create(PhysicsKitSDK&, const PhysicsKitHeightFieldDesc& desc)
{
    if (!HeightFieldDescUsable(desc))
        return nullptr;
    PhysicsKitHeightField* field = new PhysicsKitHeightField();
    field->Load(desc);
    ++s_LiveHeightFields;
    return field;
}

void PhysicsKitHeightField::Release(PhysicsKitHeightField* field)
{
    if (field == nullptr)
        return;
    delete field;
    --s_LiveHeightFields;
}

int PhysicsKitHeightField::LiveCount()
{
    return s_LiveHeightFields;
}

PhysicsKitHeightField::~PhysicsKitHeightField()
{
    delete[] m_Heights;
    delete[] m_Materials;
}

bool PhysicsKitHeightField::Reload(const PhysicsKitHeightFieldDesc& desc)
{
    // Checked before Load touches anything, which is what keeps a refused field unchanged.
    if (!HeightFieldDescUsable(desc))
        return false;
    return Load(desc);
}

bool PhysicsKitHeightField::Load(const PhysicsKitHeightFieldDesc& desc)
{
    const size_t count = (size_t)desc.rowCount * desc.columnCount;
    // An unchanged size keeps the arrays, so existing shapes go on reading them. A new size frees
    // them, so shapes made earlier must be released before such a reload. A new field starts at 0
    // rows and always allocates here.
    if (desc.rowCount != m_Rows || desc.columnCount != m_Columns)
    {
        delete[] m_Heights;
        delete[] m_Materials;
        m_Heights = new int16_t[count];
        m_Materials = new uint8_t[count];
        m_Rows = desc.rowCount;
        m_Columns = desc.columnCount;
    }
    WriteBlock(0, 0, m_Rows, m_Columns, desc.samples, m_Columns * 4);
    return true;
}

bool PhysicsKitHeightField::WriteBlock(uint32_t startRow, uint32_t startColumn, uint32_t rows, uint32_t columns,
                                       const void* samples, uint32_t rowStrideBytes)
{
    // The starts are tested first so that the subtractions cannot wrap: with 10 rows and a start
    // of 8, at most 2 rows fit. A block of no rows or columns passes and writes nothing.
    if (samples == nullptr || startRow > m_Rows || startColumn > m_Columns || rows > m_Rows - startRow ||
        columns > m_Columns - startColumn || (uint64_t)rowStrideBytes < (uint64_t)columns * 4)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(samples);
    for (uint32_t r = 0; r < rows; r++)
    {
        const uint8_t* row = bytes + (size_t)r * rowStrideBytes;
        for (uint32_t c = 0; c < columns; c++)
        {
            int16_t height;
            memcpy(&height, row + (size_t)c * 4, 2);
            // Neighbouring rows lie next to each other: in a field of 3 rows, row 1 of column 2 is
            // element 1 + 2 * 3 = 7.
            const size_t index = (size_t)(startRow + r) + (size_t)(startColumn + c) * m_Rows;
            m_Heights[index] = height;
            // The material is the low seven bits of the sample's fourth byte, so 0x81 is stored as
            // 1.
            m_Materials[index] = row[(size_t)c * 4 + 3] & 0x7F;
        }
    }
    return true;
}

int16_t PhysicsKitHeightField::GetHeight(uint32_t row, uint32_t column) const
{
    // Outside the field this gives 0, which a stored height can also be.
    return row < m_Rows && column < m_Columns ? m_Heights[(size_t)row + (size_t)column * m_Rows] : 0;
}

int PhysicsKitHeightField::GetMaterialIndex(uint32_t row, uint32_t column) const
{
    return row < m_Rows && column < m_Columns ? m_Materials[(size_t)row + (size_t)column * m_Rows] : 0;
}

PhysicsKitHeightFieldShape* PhysicsKitHeightField::CreateShape(float rowScale, float heightScale, float columnScale) const
{
    if (m_Heights == nullptr)
        return nullptr;
    return new PhysicsKitHeightFieldShape((int)m_Rows, (int)m_Columns, m_Heights, rowScale, heightScale, columnScale);
}

void PhysicsKitHeightField::ReleaseShape(PhysicsKitHeightFieldShape* shape)
{
    delete shape;
}

btCollisionShape* PhysicsKitHeightField::GetCollisionShape(PhysicsKitHeightFieldShape* shape)
{
    return shape != nullptr ? &shape->shape : nullptr;
}

void PhysicsKitHeightField::GetCentre(const PhysicsKitHeightFieldShape* shape, float centre[3])
{
    for (int i = 0; i < 3; ++i)
        centre[i] = shape != nullptr ? float(shape->centre[i]) : 0.0f;
}

bool PhysicsKitHeightField::RaycastShape(const PhysicsKitHeightFieldShape* shape, const float origin[3], const float from[3],
                                         const float to[3], float& fraction, float normal[3])
{
    if (shape == nullptr)
        return false;
    btCollisionShape* collisionShape = const_cast<btHeightfieldTerrainShape*>(&shape->shape);
    btCollisionObject object;
    object.setCollisionShape(collisionShape);
    // Bullet's origin is the middle of the field, so the centre offset is added to bring the first
    // sample to origin.
    btTransform pose(btQuaternion::getIdentity(), btVector3(origin[0], origin[1], origin[2]) + shape->centre);
    object.setWorldTransform(pose);
    const btVector3 start(from[0], from[1], from[2]), end(to[0], to[1], to[2]);
    btCollisionWorld::ClosestRayResultCallback result(start, end);
    btTransform startTransform(btQuaternion::getIdentity(), start), endTransform(btQuaternion::getIdentity(), end);
    btCollisionWorld::rayTestSingle(startTransform, endTransform, &object, collisionShape, pose, result);
    // On a miss, fraction and normal keep whatever the caller had in them.
    if (!result.hasHit())
        return false;
    fraction = float(result.m_closestHitFraction);
    btVector3 n = result.m_hitNormalWorld;
    // Normalizing a zero vector would divide by zero, so it is passed on as it is.
    if (n.length2() > 0.0f)
        n.normalize();
    normal[0] = float(n.x());
    normal[1] = float(n.y());
    normal[2] = float(n.z());
    return true;
}
