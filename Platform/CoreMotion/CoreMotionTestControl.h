#pragma once

struct CMGyroData;
struct CMDeviceMotion;

// The test-control side of CoreMotion. The Post calls may come from any thread: they stand for
// the sensor's own queue and reach every live manager whose updates of that kind run.

// Whether the framework is there (default true) and whether managers report a gyroscope
// (default false: the machine has none).
void SetCoreMotionPresent(bool present);
void SetGyroAvailable(bool available);
void PostGyroData(const CMGyroData& data);
void PostDeviceMotion(const CMDeviceMotion& motion);
// Live managers and how many were ever created.
int LiveMotionManagerCount();
int CreatedMotionManagerCount();
// Settings back to their defaults; the managers already made stay.
void ResetCoreMotionForTests();
