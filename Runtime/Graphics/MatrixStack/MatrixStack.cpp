/*
 * Saves and restores a device's view, world and projection matrices on three process-wide stacks,
 * each created on first use. PushDeviceMatrices and PopDeviceMatrices must be paired, since a pop
 * restores whatever the previous push stored.
 */
#include "Runtime/Graphics/MatrixStack/MatrixStack.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Utilities/LogAssert.h"

#define MatrixStackError(msg) LogStringMode(msg, kError)

void MatrixStack::Reset()
{
    m_Depth = 1;
    m_Matrices[0].SetIdentity();
}

void MatrixStack::Push(const Matrix4x4f& matrix)
{
    // The top slot stays free because GetMatrix reads slot m_Depth - 1 even at full depth. With 16
    // slots, 15 pushes fit; a further one is logged and dropped.
    if (m_Depth > kSlotCount - 1)
    {
        MatrixStackError("Matrix stack full depth reached");
        return;
    }
    m_Matrices[m_Depth - 1] = matrix;
    ++m_Depth;
}

void MatrixStack::Pop()
{
    // Depth never falls below 1, so GetMatrix has a valid index.
    if (m_Depth > 1)
        --m_Depth;
    else
        MatrixStackError("Matrix stack empty");
}

MatrixStack& GetViewMatrixStack()
{
    static MatrixStack stack;
    return stack;
}

MatrixStack& GetWorldMatrixStack()
{
    static MatrixStack stack;
    return stack;
}

MatrixStack& GetProjectionMatrixStack()
{
    static MatrixStack stack;
    return stack;
}

void PushDeviceMatrices(GfxDevice& device)
{
    GetViewMatrixStack().Push(device.GetViewMatrix());
    GetWorldMatrixStack().Push(device.GetWorldMatrix());
    GetProjectionMatrixStack().Push(device.GetProjectionMatrix());
}

void PopDeviceMatrices(GfxDevice& device)
{
    GetViewMatrixStack().Pop();
    GetWorldMatrixStack().Pop();
    GetProjectionMatrixStack().Pop();
    device.SetViewMatrix(GetViewMatrixStack().GetMatrix());
    device.SetWorldMatrix(GetWorldMatrixStack().GetMatrix());
    device.SetProjectionMatrix(GetProjectionMatrixStack().GetMatrix());
}
