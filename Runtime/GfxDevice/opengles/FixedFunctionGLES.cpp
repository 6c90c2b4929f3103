/*
 * Drives the fixed-function side of GL ES 1.x: lighting, materials, fog, texture units, texture
 * matrices and immediate-mode batches. Setters such as SetColor and EnableFog compare their input
 * with the copy in m_State or m_FogParams and call GL when it differs, so a copy must match what
 * GL holds or carry an impossible value that forces the next send. Texture transforms work
 * differently: SetTextureTransform records them, and BeforeDrawCall turns them into GL matrices
 * right before a draw, when world and view are known. ImmediateEnd runs that step itself before
 * drawing its batch.
 */
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

bool SameColor(const float a[4], const float b[4])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

void CopyColorGLES(float out[4], const float in[4])
{
    memcpy(out, in, sizeof(float) * 4);
}

int TextureUnitsGLES()
{
    return std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES));
}

GLenum FogModeGLES(int mode)
{
    switch (mode)
    {
    case kFogExp: return GL_EXP;
    case kFogExp2: return GL_EXP2;
    default: return GL_LINEAR;
    }
}

// Material colours go to GL with alpha 1, except diffuse; the copy is what was sent.
void SendMaterialColor(GLenum name, const float color[4], float copy[4], bool keepAlpha)
{
    if (SameColor(color, copy))
        return;
    copy[0] = color[0];
    copy[1] = color[1];
    copy[2] = color[2];
    copy[3] = keepAlpha ? color[3] : 1.0f;
    gGL.glMaterialfv(GL_FRONT_AND_BACK, name, copy);
}
}

void GfxDeviceGLES::SetLighting(bool on, bool, ColorMaterialMode colorMaterial)
{
    DeviceStateGLES& s = m_State;
    const int lighting = on ? 1 : 0;
    if (lighting != s.lighting)
    {
        if (on)
            gGL.glEnable(GL_LIGHTING);
        else
            gGL.glDisable(GL_LIGHTING);
        s.lighting = lighting;
    }
    if (int(colorMaterial) != s.colorMaterial)
    {
        if (colorMaterial != kColorMatDisabled && colorMaterial != kColorMatAmbientAndDiffuse)
            LogStringMode("Unsupported color material mode (only AmbientAndDiffuse is supported by OpenGLES)!", kError);
        if (colorMaterial != kColorMatDisabled)
            gGL.glEnable(GL_COLOR_MATERIAL);
        else
        {
            gGL.glDisable(GL_COLOR_MATERIAL);
            // While colour material was on, GL replaced the material's ambient and diffuse with
            // vertex colours. The copies no longer match GL, and -1 makes SetMaterial send both
            // again.
            for (int i = 0; i < 4; ++i)
                s.matAmbient[i] = s.matDiffuse[i] = -1.0f;
        }
        s.colorMaterial = colorMaterial;
    }
}

void GfxDeviceGLES::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                                const float emissive[4], float shininess)
{
    DeviceStateGLES& s = m_State;
    SendMaterialColor(GL_AMBIENT, ambient, s.matAmbient, false);
    SendMaterialColor(GL_DIFFUSE, diffuse, s.matDiffuse, true);
    SendMaterialColor(GL_SPECULAR, specular, s.matSpecular, false);
    SendMaterialColor(GL_EMISSION, emissive, s.matEmissive, false);
    if (shininess != s.matShininess)
    {
        // Shininess comes in as 0 to 1 and GL takes 0 to 128, so 0.5 becomes 64, and values
        // outside are clamped. The copy keeps the unclamped value, so the same input is recognised
        // next time.
        s.matShininess = shininess;
        gGL.glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(std::max(shininess, 0.0f), 1.0f) * 128.0f);
    }
    // Colour material overwrites these in GL, so the next call sends them again.
    if (s.colorMaterial == kColorMatEmission)
    {
        for (int i = 0; i < 4; ++i)
            s.matEmissive[i] = -1.0f;
    }
    else if (s.colorMaterial == kColorMatDisabled || s.colorMaterial == kColorMatAmbientAndDiffuse)
    {
        for (int i = 0; i < 4; ++i)
            s.matAmbient[i] = s.matDiffuse[i] = -1.0f;
    }
}

void GfxDeviceGLES::SetColor(const float color[4])
{
    if (SameColor(color, m_State.color))
        return;
    gGL.glColor4f(color[0], color[1], color[2], color[3]);
    CopyColorGLES(m_State.color, color);
    ImmediateColor(color[0], color[1], color[2], color[3]);
}

void GfxDeviceGLES::SetAmbient(const float ambient[4])
{
    if (SameColor(ambient, m_State.ambient))
        return;
    gGL.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    CopyColorGLES(m_State.ambient, ambient);
}

void GfxDeviceGLES::DisableLights(int startLight)
{
    const int end = std::min(gGraphicsCaps.maxLights, int(kMaxLightsGLES));
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = std::max(startLight, 0); i < end; ++i)
    {
        if (m_State.lights[i].enabled == 0)
            continue;
        gGL.glLightfv(GL_LIGHT0 + GLenum(i), GL_DIFFUSE, black);
        gGL.glDisable(GL_LIGHT0 + GLenum(i));
        m_State.lights[i].enabled = 0;
    }
}

// GL transforms a light's position and spot direction by the modelview matrix current at this
// call. They are therefore sent each time, without a copy, and the matrix they belong to must be
// loaded first.
void GfxDeviceGLES::SetLight(int light, const VertexLightDesc& data)
{
    if (light < 0 || light >= std::min(gGraphicsCaps.maxLights, int(kMaxLightsGLES)))
        return;
    LightStateGLES& l = m_State.lights[light];
    const GLenum id = GL_LIGHT0 + GLenum(light);
    if (l.enabled != 1)
    {
        gGL.glEnable(id);
        l.enabled = 1;
    }
    if (data.position[3] != 0.0f)
        gGL.glLightfv(id, GL_POSITION, data.position);
    else
    {
        // A w of 0 marks a directional light. The position then holds the direction the light
        // travels, while GL wants the vector towards the light: (0, -1, 0), shining down, is sent
        // as (0, 1, 0).
        const GLfloat direction[4] = {-data.position[0], -data.position[1], -data.position[2], 0.0f};
        gGL.glLightfv(id, GL_POSITION, direction);
    }
    if (data.spotAngle != -1.0f)
        gGL.glLightfv(id, GL_SPOT_DIRECTION, data.spotDirection);
    gGL.glLightfv(id, GL_DIFFUSE, data.color);
    gGL.glLightfv(id, GL_SPECULAR, data.color);
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    gGL.glLightfv(id, GL_AMBIENT, black);
    if (data.quadAtten != l.quadAtten)
    {
        // GL divides the light by constant + linear * d + quadratic * d * d. With constant 1 and
        // linear at GL's default of 0, a quadAtten of 0.25 halves the light at distance 2.
        gGL.glLightf(id, GL_CONSTANT_ATTENUATION, 1.0f);
        gGL.glLightf(id, GL_QUADRATIC_ATTENUATION, data.quadAtten);
        l.quadAtten = data.quadAtten;
    }
    if (data.spotAngle != l.spotAngle)
    {
        // An angle of -1 means no cone, which GL expresses as cutoff 180. Otherwise spotAngle is
        // the full cone and GL takes half of it: 60 gives cutoff 30 and exponent 18 - 6 = 12, and
        // a narrower cone gets a higher exponent.
        if (data.spotAngle == -1.0f)
            gGL.glLightf(id, GL_SPOT_CUTOFF, 180.0f);
        else
        {
            gGL.glLightf(id, GL_SPOT_CUTOFF, data.spotAngle * 0.5f);
            gGL.glLightf(id, GL_SPOT_EXPONENT, 18.0f - data.spotAngle * 0.1f);
        }
        l.spotAngle = data.spotAngle;
    }
}

// GL_FOG is enabled inside the mode branch alone, which works because DisableFog stores
// kFogDisabled and so makes the next real mode differ. The caller must pass a real mode, as
// FogModeGLES maps unknown ones to GL_LINEAR.
void GfxDeviceGLES::EnableFog(const FogParams& fog)
{
    FogParams& f = m_FogParams;
    if (fog.mode != f.mode)
    {
        gGL.glFogf(GL_FOG_MODE, GLfloat(FogModeGLES(fog.mode)));
        gGL.glEnable(GL_FOG);
        f.mode = fog.mode;
    }
    if (fog.start != f.start)
    {
        gGL.glFogf(GL_FOG_START, fog.start);
        f.start = fog.start;
    }
    if (fog.end != f.end)
    {
        gGL.glFogf(GL_FOG_END, fog.end);
        f.end = fog.end;
    }
    if (fog.density != f.density)
    {
        gGL.glFogf(GL_FOG_DENSITY, fog.density);
        f.density = fog.density;
    }
    if (!SameColor(fog.color, f.color))
    {
        gGL.glFogfv(GL_FOG_COLOR, fog.color);
        CopyColorGLES(f.color, fog.color);
    }
}

void GfxDeviceGLES::DisableFog()
{
    if (m_FogParams.mode == kFogDisabled)
        return;
    gGL.glFogf(GL_FOG_DENSITY, 0.0f);
    gGL.glDisable(GL_FOG);
    m_FogParams.mode = kFogDisabled;
    // The 0 just sent is recorded too, so that EnableFog sends its density again.
    m_FogParams.density = 0.0f;
}

void GfxDeviceGLES::SetTexture(int unit, TextureID texture, TextureDimension)
{
    if (unit < 0 || unit >= TextureUnitsGLES())
        return;
    // The unit is activated even when the texture is bound already, since SetTextureParams relies
    // on unit 0 being active when it sets parameters on the bound texture.
    ActivateTextureUnit(unit);
    TextureUnitStateGLES& u = m_State.textures[unit];
    if (u.enabled && u.texID == int(texture.m_ID))
        return;
    gGL.glEnable(GL_TEXTURE_2D);
    gGL.glBindTexture(GL_TEXTURE_2D, texture.m_ID);
    u.enabled = 1;
    u.texID = int(texture.m_ID);
    UpdateTexGenMasks(unit);
}

void GfxDeviceGLES::SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap)
{
    SetTexture(0, texture, dim);
    ApplyTextureParamsGLES(GL_TEXTURE_2D, filter, wrap, anisoLevel, hasMipMap);
}

void GfxDeviceGLES::SetTextureBias(int unit, float bias)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES || m_State.textures[unit].bias == bias)
        return;
    if (gGraphicsCaps.hasMipLevelBias)
        gGL.glTexEnvf(GL_TEXTURE_FILTER_CONTROL_EXT, GL_TEXTURE_LOD_BIAS_EXT, bias);
    m_State.textures[unit].bias = bias;
}

// Records the transform for BeforeDrawCall; no matrix is sent here. Mode 1 builds coordinates from
// the normal, modes 2 and 3 from the position, which the two need flags note. A null matrix counts
// as identity whatever the flag says.
void GfxDeviceGLES::SetTextureTransform(int unit, TextureDimension, int texGen, bool identity, const float matrix[16])
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES)
        return;
    TextureUnitStateGLES& u = m_State.textures[unit];
    u.texGen = texGen;
    u.needsPosition = (texGen == 2 || texGen == 3) ? 1 : 0;
    u.needsNormal = texGen == 1 ? 1 : 0;
    if (identity || matrix == nullptr)
        u.matrix.SetIdentity();
    else
        u.matrix = Matrix4x4f(matrix);
    u.identityMatrix = identity || matrix == nullptr ? 1 : 0;
    UpdateTexGenMasks(unit);
}

bool GfxDeviceGLES::IsPositionRequiredForTexGenUnit(int unit) const
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES)
        return false;
    const TextureUnitStateGLES& u = m_State.textures[unit];
    return u.enabled && (u.texGen == 2 || u.texGen == 3);
}

bool GfxDeviceGLES::IsNormalRequiredForTexGenUnit(int unit) const
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES)
        return false;
    const TextureUnitStateGLES& u = m_State.textures[unit];
    return u.enabled && u.texGen == 1;
}

// Loads the texture matrix of each enabled unit, so it must run after the world, view and texture
// state of the draw are final.
void GfxDeviceGLES::BeforeDrawCall(bool)
{
    bool textureMatrixMode = false;
    auto textureMode = [&]() {
        if (!textureMatrixMode)
            gGL.glMatrixMode(GL_TEXTURE);
        textureMatrixMode = true;
    };
    const int units = TextureUnitsGLES();
    for (int i = 0; i < units; ++i)
    {
        TextureUnitStateGLES& u = m_State.textures[i];
        if (!u.enabled)
            continue;
        const int mode = u.texGen;
        if (mode == 0 || mode == 2 || mode == -1)
        {
            // identityLoaded says that GL already holds identity for this unit. The paths that
            // load another matrix clear it, or a later identity transform would be skipped
            // wrongly.
            if (u.identityMatrix && u.identityLoaded)
                continue;
            ActivateTextureUnit(i);
            textureMode();
            if (u.identityMatrix)
                gGL.glLoadIdentity();
            else
                gGL.glLoadMatrixf(u.matrix.GetPtr());
            u.identityLoaded = u.identityMatrix;
        }
        else if (mode == 1)
        {
            ActivateTextureUnit(i);
            u.identityLoaded = 0;
            Matrix4x4f m;
            MultiplyMatrices4x4(m_View, m_World, m);
            // Normals need no translation. Dividing by the first axis's length undoes a uniform
            // scale, and the 0.5 terms move -1..1 to 0..1. With scale 2, length is 2 and the
            // factor 0.25: a normal x of 1 becomes 2, then 2 * 0.25 + 0.5 = 1, while -1 gives 0. A
            // zero length gives factor 0, so the coordinates land at 0.5 and nothing is divided by
            // zero.
            m[12] = m[13] = m[14] = 0.0f;
            const float length = sqrtf(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
            const float scale = length > 0.0f ? 0.5f / length : 0.0f;
            Matrix4x4f sphere;
            sphere.SetIdentity();
            sphere.Get(0, 0) = scale;
            sphere.Get(1, 1) = scale;
            sphere.Get(2, 2) = 0.0f;
            sphere.Get(0, 3) = 0.5f;
            sphere.Get(1, 3) = 0.5f;
            Matrix4x4f product = u.matrix * (sphere * m);
            textureMode();
            gGL.glLoadMatrixf(product.GetPtr());
        }
        else if (mode == 3)
        {
            ActivateTextureUnit(i);
            u.identityLoaded = 0;
            Matrix4x4f worldView;
            MultiplyMatrices4x4(m_View, m_World, worldView);
            // Mode 3 takes the position to view space before the unit's own matrix, where mode 2
            // above applies that matrix alone.
            Matrix4x4f product = u.matrix * worldView;
            textureMode();
            gGL.glLoadMatrixf(product.GetPtr());
        }
        else
        {
            ActivateTextureUnit(i);
            textureMode();
            gGL.glLoadIdentity();
            u.identityLoaded = 1;
            LogStringMode("TexGen cube modes are not supported by OpenGLES!", kError);
        }
    }
    // SetWorldMatrix loads its matrix without selecting a mode, so modelview has to be current
    // again.
    if (textureMatrixMode)
        gGL.glMatrixMode(GL_MODELVIEW);
}

void GfxDeviceGLES::ImmediateEnd()
{
    const size_t n = m_ImmediateBatch.vertices.size();
    if (n == 0)
        return;
    const ImmediateVertexGLES* base = m_ImmediateBatch.vertices.data();
    const GLsizei stride = GLsizei(sizeof(ImmediateVertexGLES));
    // With no array buffer bound, GL reads the pointers below as addresses in the batch's own
    // memory.
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.glEnableClientState(GL_VERTEX_ARRAY);
    gGL.glVertexPointer(3, GL_FLOAT, stride, base->position);
    gGL.glEnableClientState(GL_NORMAL_ARRAY);
    gGL.glNormalPointer(GL_FLOAT, stride, base->normal);
    gGL.glEnableClientState(GL_COLOR_ARRAY);
    gGL.glColorPointer(4, GL_UNSIGNED_BYTE, stride, base->color);
    for (int unit = 0; unit < TextureUnitsGLES(); ++unit)
    {
        gGL.glClientActiveTexture(GL_TEXTURE0 + GLenum(unit));
        gGL.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        gGL.glTexCoordPointer(2, GL_FLOAT, stride, base->texCoords[unit]);
    }

    BeforeDrawCall(true);

    const int count = int(n);
    int primitives = 0;
    bool drawn = true;
    switch (m_ImmediateBatch.mode)
    {
    case kPrimitiveTriangles:
        gGL.glDrawArrays(GL_TRIANGLES, 0, count);
        primitives = count / 3;
        break;
    case kPrimitiveTriangleStripDeprecated:
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        primitives = std::max(count - 2, 0);
        break;
    case kPrimitiveQuads:
        // GL ES has no quads, so every four vertices become two triangles through the prepared
        // index list: 8 vertices give 12 indices and 4 primitives, which is count / 2. The batch
        // must not exceed the kImmediateQuadCountGLES quads that list was filled for.
        gGL.glDrawElements(GL_TRIANGLES, GLsizei(count / 4 * 6), GL_UNSIGNED_SHORT, m_State.quadIndices);
        primitives = count / 2;
        break;
    case kPrimitiveLines:
        gGL.glDrawArrays(GL_LINES, 0, count);
        primitives = count / 2;
        break;
    default:
        // An unknown mode draws nothing and adds no statistics, yet the batch is still emptied
        // below.
        drawn = false;
        break;
    }
    if (drawn)
        m_Stats.AddDrawCall(primitives, count, 0, 0);
    // The arrays point into the batch, so they are turned off before it is emptied.
    DisableClientArraysGLES();
    m_ImmediateBatch.vertices.clear();
}
