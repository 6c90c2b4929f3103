/*
 * Holds one process-wide flag, initially false, that stays as last set.
 */
#include "Runtime/GfxDevice/VertexLitDrawing.h"

namespace
{
bool s_VertexLitDrawing = false;
}

void SetVertexLitDrawing(bool drawing)
{
    s_VertexLitDrawing = drawing;
}

bool IsVertexLitDrawing()
{
    return s_VertexLitDrawing;
}
