#pragma once

class Matrix4x4f;

// Transforms the interleaved vertices [begin, end) (position at 0, normal at 12, one stride) by
// the matrix and appends packed records: position, normal, the copy block read at copySource,
// tangent read at tangentSource (xyz transformed, w copied). Runs at least one vertex.
typedef void (*TransformVerticesFunction)(const void* begin, const void* end, const void* copySource, const Matrix4x4f& matrix,
                                          void* output, int stride, const void* tangentSource);

enum { kTransformVertexKernelCount = 18 };

// Index 6 g + w: g 0 positions, 1 with normals, 2 with normals and tangents; w the copy block in
// 32-bit words (colour 1, uv 2, uv2 2).
extern const TransformVerticesFunction TransformVertexKernelTable[kTransformVertexKernelCount];
