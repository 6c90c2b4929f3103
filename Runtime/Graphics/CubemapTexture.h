#pragma once

#include "Runtime/Graphics/Texture2D.h"

// A Texture2D of six square power-of-two faces: +X, -X, +Y, -Y, +Z, -Z.
class Cubemap : public Texture2D
{
    REGISTER_DERIVED_CLASS(Cubemap, Texture2D, 89)

public:
    Cubemap(MemLabelId label, ObjectCreationMode mode);

    int GetDimension() const override { return kTexDimCUBE; }
    void UploadTexture(bool recreate) override;
    // The image count is always 6.
    bool InitTexture(int width, int height, int format, int flags = kMipMapFlag, int imageCount = 6) override;
};

int RegisterClass_Cubemap();
