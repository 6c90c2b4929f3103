/*
 * Keeps the script side's gizmo calls callable with entry points that draw nothing and store
 * nothing, and passes the backup-flag calls to the device layer.
 */
#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Mono/ScriptingUtility.h"

void iPhone_SetNoBackupFlag(MonoString* path) { SetNoBackupAttribute(ScriptingStringToStdString(path).c_str()); }
void iPhone_ResetNoBackupFlag(MonoString* path) { ResetNoBackupAttribute(ScriptingStringToStdString(path).c_str()); }

// The draw calls and both setters ignore their arguments, so a script with gizmo code runs on with
// no visible effect.
void Gizmos_INTERNAL_CALL_DrawLine(const Vector3f*, const Vector3f*) {}
void Gizmos_INTERNAL_CALL_DrawWireSphere(const Vector3f*, float) {}
void Gizmos_INTERNAL_CALL_DrawSphere(const Vector3f*, float) {}
void Gizmos_INTERNAL_CALL_DrawWireCube(const Vector3f*, const Vector3f*) {}
void Gizmos_INTERNAL_CALL_DrawCube(const Vector3f*, const Vector3f*) {}
void Gizmos_INTERNAL_CALL_DrawIcon(const Vector3f*, MonoString*, MonoBoolean) {}
void Gizmos_INTERNAL_CALL_DrawGUITexture(const Rectf*, MonoObject*, int, int, int, int, MonoObject*) {}
void Gizmos_INTERNAL_CALL_DrawFrustum(const Vector3f*, float, float, float, float) {}
void Gizmos_INTERNAL_set_color(const ColorRGBAf*) {}
void Gizmos_INTERNAL_set_matrix(const Matrix4x4f*) {}

// Independent of the setter: after red is set, this still gives opaque white.
void Gizmos_INTERNAL_get_color(ColorRGBAf* value)
{
    *value = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
}

// Gives identity whatever matrix was set before.
void Gizmos_INTERNAL_get_matrix(Matrix4x4f* value)
{
    *value = Matrix4x4f::identity;
}
