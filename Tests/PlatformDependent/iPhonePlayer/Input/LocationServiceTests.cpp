/*
 * Drives the static location service through simulated CoreLocation events and checks what it
 * reports for location and compass. A test posts a fix, heading or failure, and Deliver then runs
 * the main run loop so that the posted event reaches the service before anything is checked.
 * Location and compass each have a status of their own, and one failure changes both. Service,
 * simulated framework and screen manager are shared by the whole process, so the fixture resets
 * them around each test.
 */
#include "PlatformDependent/iPhonePlayer/Input/LocationService.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "Platform/CoreLocation/CLLocationManager.h"
#include "Platform/CoreLocation/CoreLocationTestControl.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"

#include <gtest/gtest.h>

namespace
{
class LocationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated frameworks are reset before the service, and the screen manager is created
        // last. TearDown takes the screen manager down first and then resets the rest, so no
        // status or setting carries over into the next test.
        ResetUIKitForTests();
        ResetCoreLocationForTests();
        LocationService::ResetForTests();
        CreateScreenManager();
    }
    void TearDown() override
    {
        DestroyScreenManager();
        LocationService::ResetForTests();
        ResetCoreLocationForTests();
        ResetUIKitForTests();
    }
    // Runs the main loop until a pass handles no source. The zero timeout keeps it from waiting,
    // and the last argument makes a pass return after one handled source, so several queued events
    // need several passes.
    void Deliver()
    {
        while (NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true) == kCFRunLoopRunHandledSource)
        {
        }
    }
    void Fix(double latitude, double longitude)
    {
        // After the coordinate come altitude 120.5, horizontal accuracy 10, vertical accuracy 15
        // and the time stamp, which the tests read back from LocationInfo.
        PostLocation(CLLocation{{latitude, longitude}, 120.5, 10, 15, 1.7e9});
        Deliver();
    }
    void Heading(double magnetic, double trueHeading)
    {
        PostHeading(CLHeading{magnetic, trueHeading, 1, 2, 3, 1.7e9 + 1});
        Deliver();
    }
};

TEST_F(LocationServiceTest, LocationRecordIsWhatScriptsRead)
{
    // The layout is fixed: an 8 byte time stamp, then five floats from offset 8, which end at 28
    // and are padded to 32 for the alignment of the time stamp. Reordering or widening a field
    // breaks its readers.
    EXPECT_EQ(0u, offsetof(LocationInfo, timestamp));
    EXPECT_EQ(8u, offsetof(LocationInfo, latitude));
    EXPECT_EQ(32u, sizeof(LocationInfo));
}

TEST_F(LocationServiceTest, StartWaitsForAFixThenRuns)
{
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetStatus());
    LocationService::Start(10, 5);
    EXPECT_EQ(kLocationServiceInitializing, LocationService::GetStatus());
    // A second start without a fix asks the OS again with the new settings.
    LocationService::Start(20, 8);
    EXPECT_EQ(kLocationServiceInitializing, LocationService::GetStatus());
    Fix(52.5, 13.25);
    EXPECT_EQ(kLocationServiceRunning, LocationService::GetStatus());
    const LocationInfo info = LocationService::GetLastData();
    EXPECT_FLOAT_EQ(52.5f, info.latitude);
    EXPECT_FLOAT_EQ(13.25f, info.longitude);
    EXPECT_FLOAT_EQ(120.5f, info.altitude);
    EXPECT_FLOAT_EQ(10, info.horizontalAccuracy);
    EXPECT_FLOAT_EQ(15, info.verticalAccuracy);
    EXPECT_EQ(1.7e9, info.timestamp);
    // Running: a start changes nothing.
    LocationService::Start(1, 1);
    EXPECT_EQ(kLocationServiceRunning, LocationService::GetStatus());
    LocationService::Stop();
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetStatus());
    // Stopped: fixes no longer arrive.
    Fix(1, 1);
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetStatus());
}

TEST_F(LocationServiceTest, StopWhileInitializingDoesNothing)
{
    LocationService::Start(10, 5);
    LocationService::Stop();
    EXPECT_EQ(kLocationServiceInitializing, LocationService::GetStatus());
    // The ignored stop has not cancelled the request, so this fix is still accepted and moves the
    // service to running.
    Fix(1, 2);
    EXPECT_EQ(kLocationServiceRunning, LocationService::GetStatus());
}

TEST_F(LocationServiceTest, FailureMarksLocationAndCompassFailed)
{
    SetHeadingAvailable(true);
    LocationService::Start(10, 5);
    LocationService::SetCompassEnabled(true);
    Heading(10, 10);
    EXPECT_TRUE(LocationService::IsCompassEnabled());
    // A single location failure also takes down a compass that was already delivering headings,
    // and the compass then reads as not enabled.
    PostLocationFailure(1);
    Deliver();
    EXPECT_EQ(kLocationServiceFailed, LocationService::GetStatus());
    EXPECT_EQ(kLocationServiceFailed, LocationService::GetCompassStatus());
    EXPECT_FALSE(LocationService::IsCompassEnabled());
    // Only a running service stops.
    LocationService::Stop();
    EXPECT_EQ(kLocationServiceFailed, LocationService::GetStatus());
    // A start after the failure asks again.
    LocationService::Start(10, 5);
    EXPECT_EQ(kLocationServiceInitializing, LocationService::GetStatus());
}

TEST_F(LocationServiceTest, LastDataBeforeAFixIsZerosAfterTheConsoleNote)
{
    // Text still buffered in stdout would otherwise be written into the capture that starts next.
    fflush(stdout);
    testing::internal::CaptureStdout();
    const LocationInfo info = LocationService::GetLastData();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Location service updates are not enabled. Check "
                                          "Handheld.locationServiceStatus before querying last location.\n"));
    EXPECT_EQ(0, info.timestamp);
    EXPECT_EQ(0, info.latitude);
}

TEST_F(LocationServiceTest, EnabledByUserIsTheOSAnswer)
{
    EXPECT_FALSE(LocationService::IsEnabledByUser());
    SetLocationServicesEnabled(true);
    EXPECT_TRUE(LocationService::IsEnabledByUser());
}

// One heading as the OS reports it, with the two values expected after the turn for the screen
// orientation.
struct HeadingCase
{
    int orientation;
    double magnetic;
    double trueHeading;
    float expectedMagnetic;
    float expectedTrue;
};

class CompassHeadingTest : public LocationServiceTest, public ::testing::WithParamInterface<HeadingCase>
{
};

TEST_P(CompassHeadingTest, HeadingIsTurnedByTheScreenOrientation)
{
    const HeadingCase& c = GetParam();
    SetHeadingAvailable(true);
    GetScreenManager().SetScreenOrientation(c.orientation);
    LocationService::SetCompassEnabled(true);
    // Enabling alone is not enough: the compass is initializing until its first heading arrives.
    EXPECT_EQ(kLocationServiceInitializing, LocationService::GetCompassStatus());
    Heading(c.magnetic, c.trueHeading);
    EXPECT_EQ(kLocationServiceRunning, LocationService::GetCompassStatus());
    const HeadingData data = LocationService::GetLastHeading();
    EXPECT_FLOAT_EQ(c.expectedMagnetic, data.magneticHeading);
    EXPECT_FLOAT_EQ(c.expectedTrue, data.trueHeading);
    EXPECT_EQ(Vector3f(1, 2, 3), data.raw);
    EXPECT_FALSE(LastHeadingCalibrationAnswer());
}

// Orientation 1 adds 0 degrees, 2 adds 180, 3 adds 90 and 4 adds 270, and the result is wrapped
// into 0 to 360. For orientation 4, 100 + 270 = 370 becomes 10, and 350 + 270 = 620 becomes 260. A
// true heading of -1 wraps to 359 in the same way, and 359.5 stays as it is.
INSTANTIATE_TEST_SUITE_P(Orientations, CompassHeadingTest,
                         ::testing::Values(HeadingCase{3, 0, 0, 90, 90}, HeadingCase{2, 90, 90, 270, 270},
                                           HeadingCase{1, 10, -1, 10, 359}, HeadingCase{4, 100, 350, 10, 260},
                                           HeadingCase{1, 359.5, 0, 359.5f, 0}));

TEST_F(LocationServiceTest, CompassWithoutHardwareStaysStopped)
{
    LocationService::SetCompassEnabled(true);
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetCompassStatus());
    // Hardware that turns up later needs a new enable call, as the first one left the compass
    // stopped.
    SetHeadingAvailable(true);
    LocationService::SetCompassEnabled(true);
    Heading(1, 1);
    LocationService::SetCompassEnabled(false);
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetCompassStatus());
    // A heading posted after disabling must not bring the compass back to running.
    Heading(2, 2);
    EXPECT_EQ(kLocationServiceStopped, LocationService::GetCompassStatus());
}
}
