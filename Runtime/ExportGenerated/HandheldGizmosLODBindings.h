#pragma once

#include <stdint.h>

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Rectf;
struct Vector3f;
struct ColorRGBAf;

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
