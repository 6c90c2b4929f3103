#pragma once

#include <vector>

class Camera;
class RenderTexture;
class Texture;
class Vector2f;
namespace Vorna { class Component; class Material; }

typedef void (*ImageFilterFunction)(Vorna::Component* component, RenderTexture* source, RenderTexture* destination);

// One full-screen effect of a camera.
struct ImageFilter
{
    Vorna::Component* component;
    ImageFilterFunction renderFunction;
    bool transformsToLDR;
    bool afterOpaque;
};

// A camera's image effects: the opaque-stage and the final chains with the two textures the
// camera renders through.
class ImageFilters
{
public:
    ImageFilters();
    ~ImageFilters();
    ImageFilters(const ImageFilters&) = delete;
    ImageFilters& operator=(const ImageFilters&) = delete;

    // Ordered by the component's position among its game object's components.
    void Add(const ImageFilter& filter);
    void Remove(Vorna::Component* component, ImageFilterFunction renderFunction);
    bool HasOpaqueFilters() const { return !m_OpaqueFilters.empty(); }
    bool HasFinalFilters() const { return !m_FinalFilters.empty(); }
    const std::vector<ImageFilter>& GetOpaqueFilters() const { return m_OpaqueFilters; }
    const std::vector<ImageFilter>& GetFinalFilters() const { return m_FinalFilters; }

    void Prepare(bool usesIntermediate, bool hdr);
    RenderTexture* GetFirstTexture() const { return m_FirstTexture; }
    RenderTexture* GetSecondTexture() const { return m_SecondTexture; }
    RenderTexture* GetCurrentTarget() const { return m_CurrentTarget; }
    RenderTexture* GetCurrentColorTexture(bool usesIntermediate, bool grabbed) const;

    // False when a filter destroyed the camera: nothing of it may be touched any more.
    bool RunStage(Camera& camera, RenderTexture* target, bool opaqueStage);

private:
    bool DoRender(Camera& camera, RenderTexture* target, bool usesIntermediate, bool opaqueStage, bool grabbed, bool ldrPending);
    void ReleaseTemporaries();

    std::vector<ImageFilter> m_OpaqueFilters;
    std::vector<ImageFilter> m_FinalFilters;
    RenderTexture* m_FirstTexture;
    RenderTexture* m_SecondTexture;
    RenderTexture* m_CurrentTarget;
};

// A temporary texture of the current camera's pixel size.
RenderTexture* GetImageFilterTexture(bool withDepth, bool hdr, bool linear);
void SetImageFilterRenderTarget(RenderTexture* texture, unsigned flags);
// Pass -1 draws every pass of the material.
void Blit(Texture* source, RenderTexture* destination, Vorna::Material* material, int pass, bool setRenderTarget);
void BlitCopy(Texture* source, RenderTexture* destination);
void BlitMultiTap(Texture* source, RenderTexture* destination, Vorna::Material* material, int tapCount,
                             const Vector2f* offsets);
void DrawFullScreenQuad(bool flip, float uMax, float vMax);
// The "Internal-BlitCopy.shader" material; null (after one logged error) when it is missing.
Vorna::Material* GetBlitCopyMaterial();
