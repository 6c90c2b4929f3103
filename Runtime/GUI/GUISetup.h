#pragma once

#include "Runtime/Mono/MonoTypes.h"

struct InputEvent;
struct TouchMouseEvent;

// Fills the GUI's members of the script behaviour, script manager, engine set-up and player
// loop hook tables.
void InstallGUIHooks();
// The platform layer's emulated mouse event, queued as an input event of its kind (the shell
// hands it the port layer's emulated mouse).
void QueueTouchMouseEvent(const TouchMouseEvent& touch);

// The managed Event's record, in place after its object header; null for null.
InputEvent* GetManagedEventRecord(MonoObject* managedEvent);
