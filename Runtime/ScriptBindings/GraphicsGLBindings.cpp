/*
 * Turns script calls for drawing meshes, textures and immediate geometry into work for the
 * graphics device. Mesh draws take two ways: the queued ones build an IntermediateRenderer and
 * register it with a camera, the immediate ones draw at once and depend on an earlier SetPass
 * having left its channels behind. The GL calls act on the one current device, so matrices and
 * other state set by one call are seen by the next. Begin comes before the vertices it describes,
 * and a matrix push is paired with a pop.
 */
#include "Runtime/ExportGenerated/GraphicsGLBindings.h"

#include <string.h>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/MaterialBindingState.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GUI/GUIStyle.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Graphics/MatrixStack/MatrixStack.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The channels of the last successful SetPass; logs and gives null before one.
const ChannelAssigns* GraphicsRememberedChannelsOrLog()
{
    const ChannelAssigns* channels = GetRememberedPassChannels();
    if (channels == NULL)
        ErrorString("DrawMesh requires material.SetPass before!");
    return channels;
}

// The matrix and the pose request both end here; they differ in how the matrix was made. A camera
// that does not resolve is passed on as null without an exception.
void QueueMeshDraw(const ScriptingMeshDrawRequest& request, const Matrix4x4f& matrix, bool castShadows, bool receiveShadows)
{
    Camera* camera = ScriptingWrapperToObject<Camera>(request.camera);
    Mesh* mesh = ScriptingWrapperToObject<Mesh>(request.mesh);
    // The material is taken by its instance ID without loading it.
    PPtr<Vorna::Material> material(GetScriptingWrapperInstanceID(request.material));
    IntermediateRenderer* renderer =
        new IntermediateRenderer(matrix, mesh, material, request.layer, castShadows, receiveShadows, request.subMeshIndex);
    // A null block means none.
    if (request.properties != NULL)
    {
        if (const MaterialPropertyBlock* block = ScriptingWrapperToPropertyBlock(request.properties))
            renderer->SetPropertyBlock(*block);
    }
    // Registered last, when the property block is already in place. The renderer is handed over
    // here and is not deleted by this function.
    AddIntermediateRenderer(renderer, camera);
}
} // namespace

void Graphics_Internal_DrawMeshMatrix(const ScriptingMeshDrawMatrixRequest* request, MonoBoolean castShadows, MonoBoolean receiveShadows)
{
    Matrix4x4f matrix;
    // The elements are copied in the order the request holds them, without transposing, and the
    // request's member sets the byte count.
    memcpy(matrix.GetPtr(), request->matrix, sizeof(request->matrix));
    QueueMeshDraw(*request, matrix, castShadows != 0, receiveShadows != 0);
}

void Graphics_Internal_DrawMeshTR(const ScriptingMeshDrawPoseRequest* request, MonoBoolean castShadows, MonoBoolean receiveShadows)
{
    Matrix4x4f matrix;
    // The pose supplies a translation and a rotation; no scale goes into the matrix.
    matrix.SetTR(Vector3f(request->position[0], request->position[1], request->position[2]),
                 Quaternionf(request->rotation[0], request->rotation[1], request->rotation[2], request->rotation[3]));
    QueueMeshDraw(*request, matrix, castShadows != 0, receiveShadows != 0);
}

void Graphics_INTERNAL_CALL_Internal_DrawMeshNow1(MonoObject* mesh, const Vector3f* position, const Quaternionf* rotation)
{
    // The channels are tested before the mesh, so without a SetPass the call logs and returns, and
    // a null mesh raises nothing.
    const ChannelAssigns* channels = GraphicsRememberedChannelsOrLog();
    if (channels == NULL)
        return;
    Mesh* native = ScriptingWrapperToObjectOrRaise<Mesh>(mesh);
    // Raising does not leave this function by itself, so the null result has to end it before the
    // mesh is dereferenced.
    if (native == NULL)
        return;
    Matrix4x4f matrix;
    matrix.SetTR(*position, *rotation);
    // This call names no submesh, so -1 stands where Internal_DrawMeshNow2 passes the script's
    // index.
    DrawMeshWithMatrix(*channels, *native, matrix, -1, 1);
}

void Graphics_INTERNAL_CALL_Internal_DrawMeshNow2(MonoObject* mesh, const Matrix4x4f* matrix, int subMeshIndex)
{
    const ChannelAssigns* channels = GraphicsRememberedChannelsOrLog();
    if (channels == NULL)
        return;
    Mesh* native = ScriptingWrapperToObjectOrRaise<Mesh>(mesh);
    if (native == NULL)
        return;
    DrawMeshWithMatrix(*channels, *native, *matrix, subMeshIndex, 2);
}

void Graphics_DrawTexture(const ScriptingTextureDrawRequest* request)
{
    Texture* texture = ScriptingWrapperToObject<Texture>(request->texture);
    // The borders go in the order left, right, top, bottom. The material is resolved to an object
    // here, unlike in the queued mesh draws, which pass its ID.
    GUIStyleGlobals::DrawGUIPicture(request->screenRect, texture, request->sourceRect, request->leftBorder, request->rightBorder,
                                    request->topBorder, request->bottomBorder, request->color,
                                    ScriptingWrapperToObject<Vorna::Material>(request->material));
}

void Graphics_SetupVertexLights(MonoArray* lights)
{
    const int count = GetScriptingArrayLength(lights);
    // Positions are kept: a light that does not resolve stays as a null entry and is counted, so
    // two live lights around a dead one are passed as three entries.
    std::vector<const Light*> natives(count);
    for (int i = 0; i < count; i++)
        natives[i] = ScriptingWrapperToObject<Light>(mono_array_get(lights, MonoObject*, i));
    SetupVertexLights(natives.data(), count);
}

void GL_Begin(int mode)
{
    GfxPrimitiveType type;
    // The accepted numbers are OpenGL's own primitive constants. Any other value, such as 0 for
    // points, raises and returns before the device is told to begin.
    switch (mode)
    {
    case 4: type = kPrimitiveTriangles; break;
    case 5: type = kPrimitiveTriangleStripDeprecated; break;
    case 7: type = kPrimitiveQuads; break;
    case 1: type = kPrimitiveLines; break;
    default:
        RaiseVornaException("Invalid mode for GL.Begin");
        return;
    }
    GetGfxDevice().ImmediateBegin(type);
}

void GL_INTERNAL_CALL_Vertex(const Vector3f* vertex) { GetGfxDevice().ImmediateVertex(vertex->x, vertex->y, vertex->z); }
void GL_INTERNAL_CALL_Color(const ColorRGBAf* color) { GetGfxDevice().ImmediateColor(color->r, color->g, color->b, color->a); }
// The TexCoord calls set the coordinate for all texture units, the MultiTexCoord calls for the
// given one. Two-component forms fill the third with 0.
void GL_TexCoord2(float x, float y) { GetGfxDevice().ImmediateTexCoordAll(x, y, 0.0f); }
void GL_INTERNAL_CALL_TexCoord(const Vector3f* coordinate) { GetGfxDevice().ImmediateTexCoordAll(coordinate->x, coordinate->y, coordinate->z); }
void GL_MultiTexCoord2(int unit, float x, float y) { GetGfxDevice().ImmediateTexCoord(unit, x, y, 0.0f); }
void GL_INTERNAL_CALL_MultiTexCoord(int unit, const Vector3f* coordinate)
{
    GetGfxDevice().ImmediateTexCoord(unit, coordinate->x, coordinate->y, coordinate->z);
}

void GL_LoadOrtho() { LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false); }

void GL_LoadPixelMatrix()
{
    RenderManager* manager = GetRenderManagerPtr();
    // Without a render manager or a current camera the matrices stay as they are.
    if (Camera* camera = manager != NULL ? manager->GetCurrentCamera() : NULL)
        LoadPixelMatrix(camera->GetScreenViewportRect(), true, false);
}

void GL_LoadPixelMatrixArgs(float left, float right, float bottom, float top)
{
    // Rectf takes an origin and a size, not four edges: left 10, right 110, bottom 20 and top 70
    // become (10, 20, 100, 50). A top smaller than bottom gives a negative height.
    LoadPixelMatrix(Rectf(left, bottom, right - left, top - bottom), true, false);
}

void GL_LoadIdentity() { GetGfxDevice().SetViewMatrix(Matrix4x4f::identity); }
void GL_INTERNAL_CALL_LoadProjectionMatrix(const Matrix4x4f* matrix) { GetGfxDevice().SetProjectionMatrix(*matrix); }
// Reading and writing are not mirror images: the getter asks for world and view combined, the
// setter writes the view matrix.
void GL_INTERNAL_get_modelview(Matrix4x4f* matrix) { GetGfxDevice().GetWorldViewMatrix(*matrix); }
void GL_INTERNAL_set_modelview(const Matrix4x4f* matrix) { GetGfxDevice().SetViewMatrix(*matrix); }
// The matrix is handed over as the world matrix; no product with the current one is formed here.
void GL_INTERNAL_CALL_MultMatrix(const Matrix4x4f* matrix) { GetGfxDevice().SetWorldMatrix(*matrix); }
void GL_PushMatrix() { PushDeviceMatrices(GetGfxDevice()); }
void GL_PopMatrix() { PopDeviceMatrices(GetGfxDevice()); }

void GL_INTERNAL_CALL_GetGPUProjectionMatrix(const Matrix4x4f* projection, MonoBoolean renderIntoTexture, Matrix4x4f* result)
{
    *result = CalculateDeviceProjectionMatrix(*projection, true, ScriptingBoolToBool(renderIntoTexture));
}

void GL_INTERNAL_CALL_Viewport(const Rectf* rect) { SetGLViewport(*rect); }

void GL_INTERNAL_CALL_Clear(MonoBoolean clearDepth, MonoBoolean clearColor, const ColorRGBAf* color)
{
    UInt32 flags = 0;
    if (ScriptingBoolToBool(clearColor))
        flags |= kGfxClearColor;
    // Stencil goes with depth: clearDepth alone sets both flags, and clearColor alone leaves both
    // buffers untouched.
    if (ScriptingBoolToBool(clearDepth))
        flags |= kGfxClearDepth | kGfxClearStencil;
    // Draws still held back have to reach the device before the clear; issued after it, they would
    // appear on top of the cleared target.
    FlushDeferredDraws();
    GetGfxDevice().Clear(flags, color->GetPtr(), 1.0f, 0);
}

void GL_ClearWithSkybox(MonoBoolean clearDepth, MonoObject* camera)
{
    Camera::ClearWithSkyboxForScript(ScriptingBoolToBool(clearDepth), ScriptingWrapperToObject<Camera>(camera));
}

void GL_SetRevertBackfacing(MonoBoolean revert) { GetGfxDevice().SetUserBackfaceMode(ScriptingBoolToBool(revert)); }

void GL_InvalidateState()
{
    GfxDevice& device = GetGfxDevice();
    // The push and pop around the invalidation bring back the matrices the script had set.
    PushDeviceMatrices(device);
    device.InvalidateState();
    PopDeviceMatrices(device);
}

