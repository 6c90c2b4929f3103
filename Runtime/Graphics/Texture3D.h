#pragma once

#include "Runtime/Graphics/Texture2D.h"

// A Texture2D whose images are the slices of a power-of-two volume.
class Texture3D : public Texture2D
{
    REGISTER_DERIVED_CLASS(Texture3D, Texture2D)

public:
    Texture3D(MemLabelId label, ObjectCreationMode mode);

    int GetDimension() const override { return kTexDim3D; }
    void UploadTexture(bool recreate) override;
    // The image count is the depth.
    bool InitTexture(int width, int height, int format, int flags = kMipMapFlag, int depth = 1) override;
    int GetDepth() const { return m_ImageCount; }
};

int RegisterClass_Texture3D();
