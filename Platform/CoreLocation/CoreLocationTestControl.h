#pragma once

struct CLLocation;
struct CLHeading;

// The test-control side of CoreLocation. The Post calls may come from any thread; each is
// delivered from the main run loop as one handled source.
void SetLocationServicesEnabled(bool enabled);
void SetHeadingAvailable(bool available);
// To every manager updating locations.
void PostLocation(const CLLocation& location);
// To every manager updating headings.
void PostHeading(const CLHeading& heading);
// To every manager updating locations or headings.
void PostLocationFailure(int errorCode);
// What the last heading-calibration question was answered; false before any.
bool LastHeadingCalibrationAnswer();
void ResetCoreLocationForTests();
