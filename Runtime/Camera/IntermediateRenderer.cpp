/*
 * Ties the renderer's own scene node to it and its layer.
 */
#include "Runtime/Camera/IntermediateRenderer.h"

IntermediateRenderer::IntermediateRenderer(UInt32 layer)
    : BaseRenderer(kRendererIntermediate)
{
    m_Node.renderer = this;
    m_Node.layer = layer;
    m_Node.noWillRender = 1;
}
