#pragma once

#include <stdint.h>

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Rectf;
struct Vector3f;
struct ColorRGBAf;
struct Matrix4x4f;

// The record TouchScreenKeyboard's constructor hands over by value, in the managed field order.
struct TouchScreenKeyboardConstructorArguments
{
    MonoString* text;
    MonoString* textPlaceholder;
    uint32_t keyboardType;
    uint32_t autocorrection;
    uint32_t multiline;
    uint32_t secure;
    uint32_t alert;
};

// Native side of TouchScreenKeyboard: forwarders to the platform's one on-screen keyboard. The
// managed object's first field holds its keyboard record, 0 once destroyed. Main thread, except
// Destroy, which the finalizer thread may call: the record is then freed on the main thread.
void TouchScreenKeyboard_InternalConstructorHelper(MonoObject* self, TouchScreenKeyboardConstructorArguments arguments);
void TouchScreenKeyboard_Destroy(MonoObject* self);
MonoString* TouchScreenKeyboard_get_text(MonoObject* self);
void TouchScreenKeyboard_set_text(MonoObject* self, MonoString* text);
MonoBoolean TouchScreenKeyboard_get_active(MonoObject* self);
void TouchScreenKeyboard_set_active(MonoObject* self, MonoBoolean active);
MonoBoolean TouchScreenKeyboard_get_done(MonoObject* self);
int TouchScreenKeyboard_get_caret(MonoObject* self);
MonoBoolean TouchScreenKeyboard_get_hideInput();
void TouchScreenKeyboard_set_hideInput(MonoBoolean hide);
MonoBoolean TouchScreenKeyboard_get_visible();
Rectf TouchScreenKeyboard_get_area();
MonoBoolean TouchScreenKeyboard_get_autorotateToPortrait();
void TouchScreenKeyboard_set_autorotateToPortrait(MonoBoolean allowed);
MonoBoolean TouchScreenKeyboard_get_autorotateToPortraitUpsideDown();
void TouchScreenKeyboard_set_autorotateToPortraitUpsideDown(MonoBoolean allowed);
MonoBoolean TouchScreenKeyboard_get_autorotateToLandscapeLeft();
void TouchScreenKeyboard_set_autorotateToLandscapeLeft(MonoBoolean allowed);
MonoBoolean TouchScreenKeyboard_get_autorotateToLandscapeRight();
void TouchScreenKeyboard_set_autorotateToLandscapeRight(MonoBoolean allowed);
// Frees the records that other threads let go of; every keyboard call on the main thread runs it.
void ProcessPendingTouchScreenKeyboardReleases();

// Handheld: vibration, full-screen movies and the 32-bit display buffer setting.
void Handheld_Vibrate();
MonoBoolean Handheld_INTERNAL_CALL_PlayFullScreenMovie(MonoString* path, const ColorRGBAf* background, int controlMode, int scalingMode);
MonoBoolean Handheld_get_use32BitDisplayBuffer();
void Handheld_set_use32BitDisplayBuffer(MonoBoolean value);

// LODGroup (LODGroupBindings.cpp): the setters re-register a registered group.
void LODGroup_INTERNAL_get_localReferencePoint(MonoObject* self, Vector3f* value);
void LODGroup_INTERNAL_set_localReferencePoint(MonoObject* self, const Vector3f* value);
float LODGroup_get_size(MonoObject* self);
void LODGroup_set_size(MonoObject* self, float value);
int LODGroup_get_lodCount(MonoObject* self);

// iPhone: the device generation and the files' backup-exclusion attribute.
int iPhone_get_generation();
void iPhone_SetNoBackupFlag(MonoString* path);
void iPhone_ResetNoBackupFlag(MonoString* path);

// Gizmos: the player draws none; the colour reads white and the matrix the shared identity.
void Gizmos_INTERNAL_CALL_DrawLine(const Vector3f* from, const Vector3f* to);
void Gizmos_INTERNAL_CALL_DrawWireSphere(const Vector3f* center, float radius);
void Gizmos_INTERNAL_CALL_DrawSphere(const Vector3f* center, float radius);
void Gizmos_INTERNAL_CALL_DrawWireCube(const Vector3f* center, const Vector3f* size);
void Gizmos_INTERNAL_CALL_DrawCube(const Vector3f* center, const Vector3f* size);
void Gizmos_INTERNAL_CALL_DrawIcon(const Vector3f* center, MonoString* name, MonoBoolean allowScaling);
void Gizmos_INTERNAL_CALL_DrawGUITexture(const Rectf* screenRect, MonoObject* texture, int leftBorder, int rightBorder, int topBorder,
                                         int bottomBorder, MonoObject* material);
void Gizmos_INTERNAL_CALL_DrawFrustum(const Vector3f* center, float fov, float maxRange, float minRange, float aspect);
void Gizmos_INTERNAL_set_color(const ColorRGBAf* value);
void Gizmos_INTERNAL_set_matrix(const Matrix4x4f* value);
void Gizmos_INTERNAL_get_color(ColorRGBAf* value);
void Gizmos_INTERNAL_get_matrix(Matrix4x4f* value);
