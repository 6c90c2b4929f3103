#pragma once

#include <stddef.h>
#include <stdint.h>

// Tests hand frames to the running sessions on a camera; each is delivered on the session's
// queue thread. Returns the number of running sessions that took the frame.
int AVCaptureInjectFrame(int deviceIndex, int width, int height, const uint8_t* bgra, size_t bytesPerRow);
// Waits until every queue has delivered what it was given.
void AVCaptureWaitForDeliveries();
// Sessions alive (created and not destroyed).
int AVCaptureLiveSessionCount();
