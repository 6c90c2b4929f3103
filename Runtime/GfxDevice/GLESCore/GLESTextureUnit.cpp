/*
 * Returns a texture unit's cached state to unknown, with an identity matrix.
 */
#include "Runtime/GfxDevice/GLESCore/GLESTextureUnit.h"

void GLESTextureUnit::Reset()
{
    texID = -1;
    texGen = -1;
    matrix.SetIdentity();
    bias = 1000000.0f;
    identityMatrix = 1;
    needsPosition = 0;
    needsNormal = 0;
}
