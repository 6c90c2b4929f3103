// The camera's matrices, its projection's planes and the conversions between world, viewport and screen points.

#include "Runtime/Camera/Camera.h"

#include <math.h>

#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"

// Matrices.

const Matrix4x4f& Camera::GetProjectionMatrix() const
{
    // Rebuilt on demand, and just for an implicit projection; a matrix set by SetProjectionMatrix
    // is returned as stored. For an orthographic size of 5 and aspect 2, the volume spans -10 to
    // 10 in x and -5 to 5 in y.
    if (m_DirtyProjectionMatrix && m_ImplicitProjectionMatrix)
    {
        if (m_Orthographic)
            m_ProjectionMatrix.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize,
                                        m_OrthographicSize, m_NearClip, m_FarClip);
        else
            m_ProjectionMatrix.SetPerspective(m_FieldOfView, m_Aspect, m_NearClip, m_FarClip);
        m_DirtyProjectionMatrix = 0;
    }
    return m_ProjectionMatrix;
}

const Matrix4x4f& Camera::GetWorldToCameraMatrix() const
{
    if (m_DirtyWorldToCameraMatrix && m_ImplicitWorldToCameraMatrix)
    {
        // Mirrors z because view space looks down -z while the transform faces +z: a point 3 units
        // ahead ends up at z = -3. Without a transform, the matrix is this mirror alone.
        m_WorldToCameraMatrix.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        if (Transform* transform = CameraPrivate::TransformOf(*this))
            m_WorldToCameraMatrix *= transform->GetInverseWorldMatrixWithoutScale();
        m_DirtyWorldToCameraMatrix = 0;
    }
    return m_WorldToCameraMatrix;
}

const Matrix4x4f& Camera::GetWorldToClipMatrix() const
{
    // Calling GetProjectionMatrix or GetWorldToCameraMatrix directly clears their flags without
    // updating the product. Code that dirties either matrix must therefore raise
    // m_DirtyWorldToClipMatrix as well.
    if (m_DirtyWorldToClipMatrix || m_DirtyProjectionMatrix || m_DirtyWorldToCameraMatrix)
    {
        MultiplyMatrices4x4(GetProjectionMatrix(), GetWorldToCameraMatrix(), m_WorldToClipMatrix);
        m_DirtyWorldToClipMatrix = 0;
    }
    return m_WorldToClipMatrix;
}

// Inverts the view matrix on each call. The z mirror is carried along, so the z axis of the result
// points backwards and callers negate it to get depth.
Matrix4x4f Camera::GetCameraToWorldMatrix() const
{
    Matrix4x4f result;
    InvertMatrix4x4(GetWorldToCameraMatrix(), result);
    return result;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4f& matrix)
{
    m_WorldToCameraMatrix = matrix;
    // Stops the getter from overwriting the matrix from the transform until
    // ResetWorldToCameraMatrix is called.
    m_ImplicitWorldToCameraMatrix = 0;
    m_DirtyWorldToClipMatrix = 1;
}

void Camera::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_ProjectionMatrix = matrix;
    m_ImplicitProjectionMatrix = 0;
    m_DirtyWorldToClipMatrix = 1;
}

void Camera::ResetWorldToCameraMatrix()
{
    m_ImplicitWorldToCameraMatrix = 1;
    MarkViewDirty();
}

void Camera::ResetProjectionMatrix()
{
    m_ImplicitProjectionMatrix = 1;
    MarkProjectionDirty();
}

namespace
{
// Detects skewed or off-centre projections, for which the simple plane distances do not hold. The
// comparison is exact, so even a tiny entry counts.
bool HasOffDiagonal3x3(const Matrix4x4f& m)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c && m.Get(r, c) != 0.0f)
                return true;
    return false;
}

// Row 4 plus sign times row 3, as the plane (xyz, w).
void DepthPlane(const Matrix4x4f& m, float sign, Vector3f& normal, float& w)
{
    normal = Vector3f(m.Get(3, 0) + sign * m.Get(2, 0), m.Get(3, 1) + sign * m.Get(2, 1), m.Get(3, 2) + sign * m.Get(2, 2));
    w = m.Get(3, 3) + sign * m.Get(2, 3);
}
} // namespace

// Recovers the near distance from an explicit matrix, and falls back to m_NearClip for implicit,
// skewed or degenerate ones.
float Camera::GetProjectionNear() const
{
    if (m_ImplicitProjectionMatrix || HasOffDiagonal3x3(m_ProjectionMatrix))
        return m_NearClip;
    Vector3f normal;
    float w;
    // For near 1 and far 3, the z row is (0, 0, -2, -3) and the w row (0, 0, -1, 0). Their sum has
    // normal length 3 and w = -3, so the result is 3 / 3 = 1.
    DepthPlane(m_ProjectionMatrix, 1.0f, normal, w);
    const float length = Magnitude(normal);
    return length > 0.0f ? -w / length : m_NearClip;
}

float Camera::GetProjectionFar() const
{
    if (m_ImplicitProjectionMatrix || HasOffDiagonal3x3(m_ProjectionMatrix))
        return m_FarClip;
    Vector3f normal;
    float w;
    // With the same matrix, the difference has normal length 1 and w = 3, giving a far distance of
    // 3.
    DepthPlane(m_ProjectionMatrix, -1.0f, normal, w);
    const float length = Magnitude(normal);
    return length > 0.0f ? w / length : m_FarClip;
}

// Works on a copy, so the camera's cached projection is unchanged. The two planes must differ,
// because the depth terms divide by their distance.
Matrix4x4f Camera::GetProjectionMatrixWithPlanes(float nearPlane, float farPlane) const
{
    Matrix4x4f result;
    if (!m_ImplicitProjectionMatrix)
    {
        // An explicit projection keeps its x and y rows; only its depth mapping changes.
        result = m_ProjectionMatrix;
        // Near 1 and far 3 give c = -2 and d = -3. View z = -1 then maps to (2 - 3) / 1 = -1, and
        // z = -3 to (6 - 3) / 3 = 1.
        const float c = -(farPlane + nearPlane) / (farPlane - nearPlane);
        const float d = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
        result.Get(2, 2) = c;
        result.Get(2, 3) = d;
        return result;
    }
    if (m_Orthographic)
        result.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize, m_OrthographicSize,
                        nearPlane, farPlane);
    else
        result.SetPerspective(m_FieldOfView, m_Aspect, nearPlane, farPlane);
    return result;
}

Matrix4x4f Camera::GetSkyboxProjectionMatrix(float nearPlane) const
{
    return GetProjectionMatrixWithPlanes(nearPlane, m_FarClip);
}

Vector3f Camera::GetPosition() const
{
    Transform* transform = CameraPrivate::TransformOf(*this);
    return transform ? transform->GetPosition() : Vector3f::zero;
}

// Conversions.

Vector3f Camera::WorldToScreenPoint(const Vector3f& point, bool* canProject) const
{
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    Vector3f clip;
    const bool ok = GetWorldToClipMatrix().ProjectPoint(point, clip);
    if (canProject)
        *canProject = ok;
    if (!ok)
        return Vector3f::zero;
    const Vector3f axisZ = GetCameraToWorldMatrix().GetAxisZ();
    // A clip x of 0.5 in an 800 pixel wide viewport at 0 lands on pixel 600. The returned z is the
    // distance along the viewing direction in world units, not a depth buffer value, and is
    // negative behind the camera.
    return Vector3f(viewport.x + (clip.x + 1.0f) * viewport.width * 0.5f, viewport.y + (clip.y + 1.0f) * viewport.height * 0.5f,
                    -Dot(axisZ, point - GetPosition()));
}

// Unprojects the pixel at one fixed depth, then slides that point along the view ray until its
// distance from the camera is point.z.
Vector3f Camera::ScreenToWorldPoint(const Vector3f& point, bool* canProject) const
{
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    // Set to false up front so that each early return reports failure.
    if (canProject)
        *canProject = false;
    Matrix4x4f clipToWorld;
    InvertMatrix4x4(GetWorldToClipMatrix(), clipToWorld);
    // Pixel 600 of 800 gives 0.5. A viewport with no width or height maps to -1 instead of
    // dividing by zero.
    const Vector3f ndc(viewport.width != 0 ? (point.x - viewport.x) * 2.0f / viewport.width - 1.0f : -1.0f,
                       viewport.height != 0 ? (point.y - viewport.y) * 2.0f / viewport.height - 1.0f : -1.0f, 0.95f);
    Vector3f world;
    if (!clipToWorld.ProjectPoint(ndc, world))
        return Vector3f::zero;
    const Vector3f position = GetPosition();
    const Vector3f axisZ = GetCameraToWorldMatrix().GetAxisZ();
    const float distance = -Dot(axisZ, world - position);
    // The perspective branch divides by this distance, so a value near zero counts as failure.
    if (fabsf(distance) < 0.000001f)
        return Vector3f::zero;
    if (canProject)
        *canProject = true;
    const Matrix4x4f& projection = GetProjectionMatrix();
    // An affine projection has the last row (0, 0, 0, 1); any other row means w varies with the
    // point and rays meet at the camera.
    const bool perspective = projection.Get(3, 0) != 0.0f || projection.Get(3, 1) != 0.0f || projection.Get(3, 2) != 0.0f ||
                             projection.Get(3, 3) != 1.0f;
    // If the unprojected point lies at distance 20 and point.z is 5, the factor is 0.25, a quarter
    // of the way out from the camera.
    if (perspective)
        return position + (world - position) * (point.z / distance);
    // Orthographic rays are parallel to the axis. Going from distance 20 to 5 adds 15 times axisZ,
    // which points back towards the camera.
    return world + axisZ * (distance - point.z);
}

Vector3f Camera::ViewportToScreenPoint(const Vector3f& point) const
{
    const Rectf r = GetScreenViewportRect();
    return Vector3f(point.x * r.width + r.x, point.y * r.height + r.y, point.z);
}

Vector3f Camera::ScreenToViewportPoint(const Vector3f& point) const
{
    const Rectf r = GetScreenViewportRect();
    // An empty viewport yields 0 rather than a division by zero.
    return Vector3f(r.width != 0.0f ? (point.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (point.y - r.y) / r.height : 0.0f, point.z);
}

Vector3f Camera::WorldToViewportPoint(const Vector3f& point) const
{
    return ScreenToViewportPoint(WorldToScreenPoint(point));
}

Vector3f Camera::ViewportToWorldPoint(const Vector3f& point) const
{
    return ScreenToWorldPoint(ViewportToScreenPoint(point));
}

// Unprojects the pixel at the near clip distance and one unit deeper. The ray starts at the nearer
// point, not at the camera, which also makes it right for orthographic views.
Ray Camera::ScreenPointToRay(const Vector3f& point) const
{
    bool okA = false, okB = false;
    const Vector3f a = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip), &okA);
    const Vector3f b = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip + 1.0f), &okB);
    if (!okA || !okB)
        return Ray(GetPosition(), Vector3f(0.0f, 0.0f, 1.0f));
    const Vector3f direction = b - a;
    const float length = Magnitude(direction);
    // When the points nearly coincide, the direction is zero, so callers cannot count on unit
    // length.
    return Ray(a, length > 1e-5f ? direction / length : Vector3f::zero);
}

Ray Camera::ViewportPointToRay(const Vector3f& point) const
{
    return ScreenPointToRay(ViewportToScreenPoint(point));
}

// Measures between the two lower corners of the viewport, both unprojected at the far clip
// distance.
float Camera::GetFarPlaneWorldWidth() const
{
    const Rectf r = GetScreenViewportRect();
    const Vector3f left = ScreenToWorldPoint(Vector3f(r.x, r.y, m_FarClip));
    const Vector3f right = ScreenToWorldPoint(Vector3f(r.x + r.width, r.y, m_FarClip));
    return Magnitude(right - left);
}

namespace CameraPrivate
{

// Returns NULL for a camera without a game object or transform, so callers must check. The cast is
// there because the lookup starts from a const camera.
Transform* TransformOf(const Camera& camera)
{
    Vorna::GameObject* gameObject = const_cast<Camera&>(camera).GetGameObject();
    return gameObject ? gameObject->QueryComponent<Transform>() : NULL;
}

} // namespace CameraPrivate
