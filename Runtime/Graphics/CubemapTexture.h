#pragma once

#include "Runtime/Graphics/Texture2D.h"

struct ColorRGBAf;

// A Texture2D of six square power-of-two faces: +X, -X, +Y, -Y, +Z, -Z.
class Cubemap : public Texture2D
{
    REGISTER_DERIVED_CLASS(Cubemap, Texture2D)

public:
    Cubemap(MemLabelId label, ObjectCreationMode mode);

    int GetDimension() const override { return kTexDimCUBE; }
    void UploadTexture(bool recreate) override;
    // The image count is always 6.
    bool InitTexture(int width, int height, int format, int flags = kMipMapFlag, int imageCount = 6) override;

    // Script operations; the face is the image index, a face level is FaceLevelSize squared.
    int FaceLevelSize(int mip) const;
    bool GetFacePixels(int face, int mip, ColorRGBAf* destination) const;
    bool SetFacePixels(const ColorRGBAf* colors, int colorCount, int face, int mip);
    void ApplyFaces(bool updateMipmaps);
};

int RegisterClass_Cubemap();
