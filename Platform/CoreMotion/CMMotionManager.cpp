/*
 * Keeps the state of motion managers and hands them posted samples. Each manager owns an Impl, and
 * a process-wide registry lists the live ones beside the availability settings. Post calls copy a
 * sample into every Impl whose updates of that kind are active, and the getters copy the latest
 * one out. The registry's single mutex guards both the settings and all Impls, so posting and
 * reading may happen on different threads.
 */
#include "Platform/CoreMotion/CMMotionManager.h"

#include "Platform/CoreMotion/CoreMotionTestControl.h"

#include <algorithm>
#include <mutex>
#include <vector>

// The has flags tell whether a sample arrived since updates last started; gyro and motion mean
// nothing without them.
struct CMMotionManager::Impl
{
    bool gyroActive = false;
    bool motionActive = false;
    bool accelerometerActive = false;
    double gyroInterval = 0.01;
    double motionInterval = 0.01;
    bool hasGyro = false;
    bool hasMotion = false;
    CMGyroData gyro = {};
    CMDeviceMotion motion = {};
};

namespace
{
// present only decides whether create succeeds; managers already made go on working without it.
// created counts up and does not fall when a manager is destroyed.
struct Registry
{
    std::mutex mutex;
    bool present = true;
    bool gyroAvailable = false;
    int created = 0;
    std::vector<CMMotionManager::Impl*> live;
};

Registry& GetRegistry()
{
    // Not destroyed at exit, so a manager that outlives other statics still finds the mutex.
    static Registry* registry = new Registry;
    return *registry;
}
}

CMMotionManager::CMMotionManager() : m_Impl(new Impl) {}

std::unique_ptr<CMMotionManager> CMMotionManager::create()
{
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.present)
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<CMMotionManager> manager(new CMMotionManager);
    r.live.push_back(manager->m_Impl.get());
    ++r.created;
    return manager;
}

// The Impl leaves the list under the lock, and m_Impl frees it only after this body ends, so a
// concurrent Post cannot reach a freed Impl.
CMMotionManager::~CMMotionManager()
{
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.erase(std::remove(r.live.begin(), r.live.end(), m_Impl.get()), r.live.end());
}

bool CMMotionManager::isGyroAvailable() const
{
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.gyroAvailable;
}

// Holds the registry mutex to the end of the enclosing scope. The mutex is not recursive: code
// that uses this must not call another function that locks it.
#define MOTION_LOCKED std::lock_guard<std::mutex> lock(GetRegistry().mutex)

bool CMMotionManager::isGyroActive() const
{
    MOTION_LOCKED;
    return m_Impl->gyroActive;
}

bool CMMotionManager::isDeviceMotionActive() const
{
    MOTION_LOCKED;
    return m_Impl->motionActive;
}

bool CMMotionManager::isAccelerometerActive() const
{
    MOTION_LOCKED;
    return m_Impl->accelerometerActive;
}

void CMMotionManager::startGyroUpdates()
{
    MOTION_LOCKED;
    // Without a gyroscope the start has no effect, and making one available later does not
    // activate the manager: updates must be started again.
    m_Impl->gyroActive = GetRegistry().gyroAvailable;
}

void CMMotionManager::stopGyroUpdates()
{
    MOTION_LOCKED;
    m_Impl->gyroActive = false;
    // Forgets the last sample, so after a restart gyroData returns false until a new one is
    // posted.
    m_Impl->hasGyro = false;
}

void CMMotionManager::startDeviceMotionUpdates()
{
    MOTION_LOCKED;
    // Device motion depends on the same gyroscope setting; it has no switch of its own.
    m_Impl->motionActive = GetRegistry().gyroAvailable;
}

void CMMotionManager::stopDeviceMotionUpdates()
{
    MOTION_LOCKED;
    m_Impl->motionActive = false;
    m_Impl->hasMotion = false;
}

void CMMotionManager::stopAccelerometerUpdates()
{
    MOTION_LOCKED;
    m_Impl->accelerometerActive = false;
}

double CMMotionManager::gyroUpdateInterval() const
{
    MOTION_LOCKED;
    return m_Impl->gyroInterval;
}

void CMMotionManager::setGyroUpdateInterval(double seconds)
{
    MOTION_LOCKED;
    // Stored for the getter only: posted samples are delivered at once, whatever the interval.
    m_Impl->gyroInterval = seconds;
}

double CMMotionManager::deviceMotionUpdateInterval() const
{
    MOTION_LOCKED;
    return m_Impl->motionInterval;
}

void CMMotionManager::setDeviceMotionUpdateInterval(double seconds)
{
    MOTION_LOCKED;
    m_Impl->motionInterval = seconds;
}

// out is left untouched when there is no sample.
bool CMMotionManager::gyroData(CMGyroData& out) const
{
    MOTION_LOCKED;
    if (m_Impl->hasGyro)
        out = m_Impl->gyro;
    return m_Impl->hasGyro;
}

bool CMMotionManager::deviceMotion(CMDeviceMotion& out) const
{
    MOTION_LOCKED;
    if (m_Impl->hasMotion)
        out = m_Impl->motion;
    return m_Impl->hasMotion;
}

void SetCoreMotionPresent(bool present)
{
    MOTION_LOCKED;
    GetRegistry().present = present;
}

void SetGyroAvailable(bool available)
{
    MOTION_LOCKED;
    GetRegistry().gyroAvailable = available;
}

void PostGyroData(const CMGyroData& data)
{
    MOTION_LOCKED;
    // Only the newest sample is kept: two posts between reads leave the second.
    for (CMMotionManager::Impl* impl : GetRegistry().live)
        if (impl->gyroActive)
        {
            impl->gyro = data;
            impl->hasGyro = true;
        }
}

void PostDeviceMotion(const CMDeviceMotion& motion)
{
    MOTION_LOCKED;
    for (CMMotionManager::Impl* impl : GetRegistry().live)
        if (impl->motionActive)
        {
            impl->motion = motion;
            impl->hasMotion = true;
        }
}

int LiveMotionManagerCount()
{
    MOTION_LOCKED;
    return int(GetRegistry().live.size());
}

int CreatedMotionManagerCount()
{
    MOTION_LOCKED;
    return GetRegistry().created;
}

// Also leaves the created count and each manager's active flags as they are, so tests should
// compare counts from before and after.
void ResetCoreMotionForTests()
{
    MOTION_LOCKED;
    GetRegistry().present = true;
    GetRegistry().gyroAvailable = false;
}
