#pragma once

class Camera;
class RenderTexture;
class Shader;
struct ColorRGBAf;

// The depth and depth-normals textures a camera renders before its scene for the shaders that
// read them, held from the start of its render to the end.
class CameraDepthTextures
{
public:
    explicit CameraDepthTextures(Camera& camera) : m_Camera(camera), m_Depth(nullptr), m_DepthNormals(nullptr) {}
    ~CameraDepthTextures() { Release(); }
    CameraDepthTextures(const CameraDepthTextures&) = delete;
    CameraDepthTextures& operator=(const CameraDepthTextures&) = delete;

    void Update();
    void Release();
    RenderTexture* GetDepth() const { return m_Depth; }
    RenderTexture* GetDepthNormals() const { return m_DepthNormals; }
    // The camera's visible nodes drawn with the shader into a fresh temporary texture in the slot,
    // then published as the global texture property; nothing without a shader.
    void RenderDepthTexture(RenderTexture*& slot, int colorFormat, Shader* shader, const ColorRGBAf& clearColor, const char* property);

private:
    Camera& m_Camera;
    RenderTexture* m_Depth;
    RenderTexture* m_DepthNormals;
};
