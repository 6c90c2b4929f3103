/*
 * Draws a skybox material as a huge cube centred on the camera, and stores the material reference
 * that a camera can carry. RenderSkybox saves the device matrices, installs its own world and
 * projection, then picks one of two drawing paths by the material's pass count and restores the
 * matrices at the end. Both paths read the same face table, but one uses its texture coordinates
 * and the other uses its positions as directions.
 */
#include "Runtime/Camera/Skybox.h"

#include <string.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
struct SkyboxVertex
{
    // Copied raw into the vertex chunk, so the order must stay position, then texture coordinate,
    // matching the channels RenderSkybox requests.
    float x, y, z, u, v;
};

// The first index is also the pass number for six-pass materials, so reordering faces would put
// textures on the wrong sides.
const SkyboxVertex kSkyboxFaces[6][4] = {
    { { -1, 1, 1, 0, 1 }, { 1, 1, 1, 1, 1 }, { 1, -1, 1, 1, 0 }, { -1, -1, 1, 0, 0 } },
    { { 1, 1, -1, 0, 1 }, { -1, 1, -1, 1, 1 }, { -1, -1, -1, 1, 0 }, { 1, -1, -1, 0, 0 } },
    { { 1, 1, 1, 0, 1 }, { 1, 1, -1, 1, 1 }, { 1, -1, -1, 1, 0 }, { 1, -1, 1, 0, 0 } },
    { { -1, 1, -1, 0, 1 }, { -1, 1, 1, 1, 1 }, { -1, -1, 1, 1, 0 }, { -1, -1, -1, 0, 0 } },
    { { -1, 1, -1, 0, 1 }, { 1, 1, -1, 1, 1 }, { 1, 1, 1, 1, 0 }, { -1, 1, 1, 0, 0 } },
    { { -1, -1, 1, 0, 1 }, { 1, -1, 1, 1, 1 }, { 1, -1, -1, 1, 0 }, { -1, -1, -1, 0, 0 } },
};

// An infinite far plane in place of the projection's depth rows.
void MakeFarPlaneInfinite(Matrix4x4f& projection, float nearPlane)
{
    // At distance d the depth is 0.999999 - 1.999999 * near / d: -1 at the near plane and just
    // under 1 however far away, so the cube is never clipped by the far plane.
    projection.Get(2, 2) = -0.999999f;
    projection.Get(3, 2) = -1.0f;
    projection.Get(2, 3) = -1.999999f * nearPlane;
}
} // namespace

template<class TransferFunction>
void Skybox::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_CustomSkybox, "m_CustomSkybox", kSimpleEditorMask);
}

IMPLEMENT_CLASS(Skybox)
IMPLEMENT_OBJECT_SERIALIZE(Skybox)

Vorna::Material* Skybox::GetMaterial() const
{
    return m_CustomSkybox.Resolve();
}

void Skybox::SetMaterial(Vorna::Material* material)
{
    m_CustomSkybox = material;
}

void Skybox::RenderSkybox(Vorna::Material* material, const Camera& camera)
{
    // Returns before the matrices are saved, so a null material leaves the device untouched.
    if (material == NULL)
        return;
    GfxDevice& device = GetGfxDevice();
    DeviceMatrices saved;
    SaveDeviceMatrices(saved);

    const float nearPlane = camera.GetNear() * 0.01f;
    const float scale = camera.GetFar() * 10.0f;
    // An orthographic camera starts from identity; the depth rows set next make w depend on z, so
    // the sky still gets perspective.
    Matrix4x4f projection = camera.GetOrthographic() ? Matrix4x4f::identity : camera.GetSkyboxProjectionMatrix(nearPlane);
    MakeFarPlaneInfinite(projection, nearPlane);

    Matrix4x4f world;
    world.SetScale(Vector3f(scale, scale, scale));
    world.SetPosition(camera.GetPosition());
    device.SetWorldMatrix(world);
    device.SetProjectionMatrix(projection);

    const int passCount = material->GetPassCount();
    if (passCount == 6)
    {
        const uint32_t channels = (1u << kShaderChannelVertex) | (1u << kShaderChannelTexCoord0);
        DynamicVBO& vbo = device.GetDynamicVBO();
        for (int face = 0; face < 6; ++face)
        {
            void* vertices = NULL;
            // A face whose chunk can't be had is skipped, and the others are still drawn.
            if (!vbo.GetChunk(channels, 4, 0, DynamicVBO::kDrawQuads, &vertices, NULL))
                continue;
            memcpy(vertices, kSkyboxFaces[face], sizeof(kSkyboxFaces[face]));
            vbo.ReleaseChunk(4, 0);
            const ChannelAssigns* assigns = material->SetPass(face);
            if (assigns != NULL)
                vbo.DrawChunk(*assigns, 2);
        }
    }
    else
    {
        // Each pass draws the whole cube, with the corner position as a three-component texture
        // coordinate; zero passes draw nothing.
        for (int pass = 0; pass < passCount; ++pass)
        {
            material->SetPass(pass);
            device.ImmediateBegin(kPrimitiveQuads);
            for (int face = 0; face < 6; ++face)
            {
                for (const SkyboxVertex& v : kSkyboxFaces[face])
                {
                    device.ImmediateTexCoordAll(v.x, v.y, v.z);
                    device.ImmediateVertex(v.x, v.y, v.z);
                }
            }
            device.ImmediateEnd();
        }
    }
    LoadDeviceMatrices(saved);
}
