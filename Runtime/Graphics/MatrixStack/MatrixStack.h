#pragma once

#include "Runtime/Math/Matrix4x4.h"

class GfxDevice;

// A fixed-depth stack of saved matrices: Push saves at the current depth, Pop steps back and
// GetMatrix gives the matrix saved at the depth reached.
class MatrixStack
{
public:
    enum { kSlotCount = 16 };

    MatrixStack() { Reset(); }

    void Reset();
    void Push(const Matrix4x4f& matrix);
    void Pop();
    const Matrix4x4f& GetMatrix() const { return m_Matrices[m_Depth - 1]; }
    int GetDepth() const { return m_Depth; }

private:
    Matrix4x4f m_Matrices[kSlotCount];
    int m_Depth;
};

// The process-wide stacks for the graphics device's view, world and projection matrices.
MatrixStack& GetViewMatrixStack();
MatrixStack& GetWorldMatrixStack();
MatrixStack& GetProjectionMatrixStack();

// Saves the device's view, world and projection matrices on the three stacks.
void PushDeviceMatrices(GfxDevice& device);
// Pops all three stacks and sets the device's matrices from what they then hold, even when a
// stack was already empty.
void PopDeviceMatrices(GfxDevice& device);
