/*
 * Funnels world matrices into one device call, so a transform's matrix reaches the device together
 * with the transform type that GetWorldMatrixSplitScale returned for it.
 */
#include "Runtime/Camera/Renderers/ApplyObjectMatrix.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Transform/Transform.h"

void ApplyObjectMatrix(const Matrix4x4f& matrix, int transformType)
{
    GetGfxDevice().SetWorldMatrixAndType(matrix, transformType);
}

void ApplyTransformMatrix(const Transform& transform)
{
    Matrix4x4f matrix;
    Matrix4x4f scale;
    float uniformScale = 1.0f;
    const int type = transform.GetWorldMatrixSplitScale(matrix, scale, uniformScale);
    ApplyObjectMatrix(matrix, type);
}
