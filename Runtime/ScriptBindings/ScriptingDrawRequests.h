#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Mono/MonoTypes.h"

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
struct ScriptingMeshDrawMatrixRequest : ScriptingMeshDrawRequest
{
    float matrix[16];
};
struct ScriptingMeshDrawPoseRequest : ScriptingMeshDrawRequest
{
    float rotation[4];
    float position[3];
};
