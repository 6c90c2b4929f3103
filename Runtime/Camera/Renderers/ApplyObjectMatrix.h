#pragma once

class Matrix4x4f;
class Transform;

// Puts an object's world matrix and transform type on the device.
void ApplyObjectMatrix(const Matrix4x4f& matrix, int transformType);
// The transform's world matrix with its scale split off.
void ApplyTransformMatrix(const Transform& transform);
