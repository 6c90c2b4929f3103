/*
 * Declares the plain functions that managed rendering calls land on, together with the argument
 * records some of them receive by pointer. The records are read as managed memory, so field order,
 * types and sizes must stay equal on both sides; reordering one side alone makes the other read
 * wrong fields. Vectors, matrices and float colours cross as pointers, engine objects as
 * MonoObject wrappers, and flags as MonoBoolean.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Mono/MonoTypes.h"

// Forward declarations are enough for these types because they appear here just behind pointers.
// Rectf and ColorRGBA32 need their full headers, since the texture record embeds them by value.
class Matrix4x4f;
struct Quaternionf;
struct ScriptingRenderBuffer;
struct Vector3f;

// Graphics.DrawTexture's argument record, in the managed declaration order.
struct ScriptingTextureDrawRequest
{
    Rectf screenRect;
    MonoObject* texture;
    Rectf sourceRect;
    int leftBorder;
    int rightBorder;
    int topBorder;
    int bottomBorder;
    // With 8-byte pointers the 4-byte colour is followed by 4 bytes of padding, so that the
    // material pointer is aligned.
    ColorRGBA32 color;
    MonoObject* material;
};

// Graphics.DrawMesh's argument records, in the managed declaration order: the shared head, then
// the matrix or the rotation and position.
struct ScriptingMeshDrawRequest
{
    MonoObject* properties;
    MonoObject* material;
    MonoObject* mesh;
    MonoObject* camera;
    int layer;
    int subMeshIndex;
};
// The inherited head comes first in memory. With 8-byte pointers it takes 4 * 8 + 2 * 4 = 40
// bytes, so the matrix starts at offset 40.
struct ScriptingMeshDrawMatrixRequest : ScriptingMeshDrawRequest
{
    float matrix[16];
};
struct ScriptingMeshDrawPoseRequest : ScriptingMeshDrawRequest
{
    // Rotation comes before position here, the reverse of the parameter order of
    // Internal_DrawMeshNow1 below.
    float rotation[4];
    float position[3];
};

// Native side of the internal calls of Graphics (the immediate draws and vertex lights) and GL.

void Graphics_Internal_DrawMeshMatrix(const ScriptingMeshDrawMatrixRequest* request, MonoBoolean castShadows, MonoBoolean receiveShadows);
void Graphics_Internal_DrawMeshTR(const ScriptingMeshDrawPoseRequest* request, MonoBoolean castShadows, MonoBoolean receiveShadows);
void Graphics_INTERNAL_CALL_Internal_DrawMeshNow1(MonoObject* mesh, const Vector3f* position, const Quaternionf* rotation);
void Graphics_INTERNAL_CALL_Internal_DrawMeshNow2(MonoObject* mesh, const Matrix4x4f* matrix, int subMeshIndex);
void Graphics_DrawTexture(ScriptingTextureDrawRequest* request);
void Graphics_SetupVertexLights(MonoArray* lights);
// The blits and render targets (RenderTargetBindings.cpp).
void Graphics_Blit(MonoObject* source, MonoObject* destination);
void Graphics_Internal_BlitMaterial(MonoObject* source, MonoObject* destination, MonoObject* material, int pass, MonoBoolean setRenderTarget);
void Graphics_Internal_BlitMultiTap(MonoObject* source, MonoObject* destination, MonoObject* material, MonoArray* offsets);
void Graphics_GetActiveColorBuffer(ScriptingRenderBuffer* buffer);
void Graphics_GetActiveDepthBuffer(ScriptingRenderBuffer* buffer);
void Graphics_Internal_SetRT(MonoObject* texture);
// One colour buffer is paired with one depth buffer; the next function takes an array of colour
// buffers, still with a single depth buffer.
void Graphics_Internal_SetRTBuffer(const ScriptingRenderBuffer* colorBuffer, const ScriptingRenderBuffer* depthBuffer);
void Graphics_Internal_SetRTBuffers(MonoArray* colorBuffers, const ScriptingRenderBuffer* depthBuffer);

void GL_Begin(int mode);
void GL_End();
void GL_Vertex3(float x, float y, float z);
void GL_INTERNAL_CALL_Vertex(const Vector3f* vertex);
void GL_INTERNAL_CALL_Color(const ColorRGBAf* color);
void GL_TexCoord2(float x, float y);
void GL_TexCoord3(float x, float y, float z);
void GL_INTERNAL_CALL_TexCoord(const Vector3f* coordinate);
void GL_MultiTexCoord2(int unit, float x, float y);
void GL_MultiTexCoord3(int unit, float x, float y, float z);
void GL_INTERNAL_CALL_MultiTexCoord(int unit, const Vector3f* coordinate);
void GL_LoadOrtho();
void GL_LoadPixelMatrix();
void GL_LoadPixelMatrixArgs(float left, float right, float bottom, float top);
void GL_LoadIdentity();
void GL_INTERNAL_CALL_LoadProjectionMatrix(const Matrix4x4f* matrix);
// Matrix results are written through a pointer the caller supplies, here and in
// GetGPUProjectionMatrix.
void GL_INTERNAL_get_modelview(Matrix4x4f* matrix);
void GL_INTERNAL_set_modelview(const Matrix4x4f* matrix);
void GL_INTERNAL_CALL_MultMatrix(const Matrix4x4f* matrix);
void GL_PushMatrix();
void GL_PopMatrix();
void GL_INTERNAL_CALL_GetGPUProjectionMatrix(const Matrix4x4f* projection, MonoBoolean renderIntoTexture, Matrix4x4f* result);
void GL_INTERNAL_CALL_Viewport(const Rectf* rect);
void GL_INTERNAL_CALL_Clear(MonoBoolean clearDepth, MonoBoolean clearColor, const ColorRGBAf* color);
void GL_ClearWithSkybox(MonoBoolean clearDepth, MonoObject* camera);
void GL_SetRevertBackfacing(MonoBoolean revert);
void GL_InvalidateState();
void GL_IssuePluginEvent(int eventID);
