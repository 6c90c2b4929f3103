/*
 * Delivers posted locations, headings and failures to the delegates of live managers. Managers add
 * themselves to a shared list when constructed and leave it when destroyed. A Post call queues a
 * closure on the main run loop, and the closure walks that list when it runs. Whether a manager is
 * updating is therefore judged at delivery: one stopped in between misses the event.
 */
#include "Platform/CoreLocation/CLLocationManager.h"

#include "Platform/CoreLocation/CoreLocationTestControl.h"
#include "Platform/UIKit/NSRunLoop.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace
{
// Atomic, unlike the calibration answer, which is written by main run loop deliveries.
std::atomic<bool> gServicesEnabled{false};
std::atomic<bool> gHeadingAvailable{false};
bool gLastCalibrationAnswer = false;

// Main thread only.
std::vector<CLLocationManager*>& Managers()
{
    // Allocated once and not destroyed, so a manager that dies during static destruction can still
    // remove itself.
    static std::vector<CLLocationManager*>* managers = new std::vector<CLLocationManager*>;
    return *managers;
}

// Each manager may go away while an earlier one's delegate runs.
void ForEachManager(const std::function<void(CLLocationManager&)>& call)
{
    // The copy keeps the loop valid when a delegate creates or destroys managers. Each pointer is
    // looked up in the live list before use; managers added meanwhile wait for the next event.
    const std::vector<CLLocationManager*> snapshot = Managers();
    for (CLLocationManager* manager : snapshot)
        if (std::find(Managers().begin(), Managers().end(), manager) != Managers().end() && manager->delegate())
            call(*manager);
}
}

CLLocationManager::CLLocationManager()
{
    Managers().push_back(this);
}

CLLocationManager::~CLLocationManager()
{
    Managers().erase(std::remove(Managers().begin(), Managers().end(), this), Managers().end());
}

void CLLocationManager::startUpdatingLocation()
{
    m_UpdatingLocation = true;
    // Counts calls, not transitions: starting twice without a stop gives 2.
    ++m_LocationStarts;
}

bool CLLocationManager::locationServicesEnabled()
{
    return gServicesEnabled;
}

bool CLLocationManager::headingAvailable()
{
    return gHeadingAvailable;
}

void SetLocationServicesEnabled(bool enabled)
{
    gServicesEnabled = enabled;
}

void SetHeadingAvailable(bool available)
{
    gHeadingAvailable = available;
}

void PostLocation(const CLLocation& location)
{
    // The location is captured by value because the closure can run after the caller's object is
    // gone.
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [location] {
            ForEachManager([&](CLLocationManager& m) {
                if (m.isUpdatingLocation())
                    m.delegate()->locationManagerDidUpdateToLocation(m, location);
            });
        },
        false);
}

void PostHeading(const CLHeading& heading)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [heading] {
            ForEachManager([&](CLLocationManager& m) {
                if (!m.isUpdatingHeading())
                    return;
                // The question is asked before each heading is delivered. With several managers,
                // the answer of the last one asked remains.
                gLastCalibrationAnswer = m.delegate()->locationManagerShouldDisplayHeadingCalibration(m);
                m.delegate()->locationManagerDidUpdateHeading(m, heading);
            });
        },
        false);
}

void PostLocationFailure(int errorCode)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [errorCode] {
            ForEachManager([&](CLLocationManager& m) {
                if (m.isUpdatingLocation() || m.isUpdatingHeading())
                    m.delegate()->locationManagerDidFailWithError(m, errorCode);
            });
        },
        false);
}

bool LastHeadingCalibrationAnswer()
{
    return gLastCalibrationAnswer;
}

// Managers stay registered, with their update flags and start counts unchanged.
void ResetCoreLocationForTests()
{
    gServicesEnabled = false;
    gHeadingAvailable = false;
    gLastCalibrationAnswer = false;
}
