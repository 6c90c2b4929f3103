#pragma once

class Camera;
struct ShadowCullData;
struct Vector3f;

// The camera, its position and view direction, and the six planes lights are culled against:
// left, right, bottom and top of the world-to-clip matrix (the standard projection when the
// camera's is not a plain perspective seen from its position), near and far from the transform.
void SetupShadowCullData(Camera& camera, const Vector3f& cameraPosition, ShadowCullData& outData);
