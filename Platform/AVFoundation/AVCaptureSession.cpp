/*
 * Feeds camera frames to a delegate on a thread belonging to the session's queue.
 * AVCaptureInjectFrame finds the listed sessions that read the device and gives each running queue
 * a copy; the thread delivers it or, while none waits, repeats the device's still picture. One
 * mutex guards the session list, another the state of each queue. The device input has to be added
 * before the output, because the queue copies the still when it is built.
 */
#include "Platform/AVFoundation/AVCaptureSession.h"
#include "Platform/AVFoundation/AVCaptureTestControl.h"

#include <pthread.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// The serial queue of one session: at most one frame waits (a newer one replaces it).
class AVCaptureQueue
{
public:
    AVCaptureQueue(AVCaptureVideoDataOutputSampleBufferDelegate* delegate, const char* name, double minFrameDuration,
                   const AVCaptureDeviceSetting* device)
        : m_Delegate(delegate), m_Name(name != nullptr ? name : ""), m_MinFrameDuration(minFrameDuration)
    {
        // A still is taken only when its pixels cover the whole picture: 640 by 480 needs 1228800
        // bytes. Otherwise m_Still stays empty and only injected frames are delivered.
        if (device != nullptr && device->stillWidth > 0 && device->stillHeight > 0 &&
            device->stillBGRA.size() >= (size_t)device->stillWidth * device->stillHeight * 4)
        {
            m_StillWidth = device->stillWidth;
            m_StillHeight = device->stillHeight;
            m_Still = device->stillBGRA;
        }
        // Started last, because Run reads the still and its size, which are written above without
        // the lock.
        m_Thread = std::thread(&AVCaptureQueue::Run, this);
    }

    ~AVCaptureQueue()
    {
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            // Set under the lock, so the thread cannot test it, miss the notification and then
            // sleep on.
            m_Quit = true;
            m_Wake.notify_all();
        }
        // Waits out a delegate call in progress, so the queue has to be destroyed from another
        // thread than its own.
        m_Thread.join();
    }

    void SetRunning(bool running)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Running = running;
        if (!running)
        {
            m_HasPending = false;
            // On return no delegate call is running and none follows until a restart. A delegate
            // that stops its own session skips the wait, which would be for itself.
            if (std::this_thread::get_id() != m_Thread.get_id())
                m_Idle.wait(lock, [this] { return !m_InCall; });
        }
        m_Wake.notify_all();
    }

    bool IsRunning()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Running;
    }

    bool Enqueue(int width, int height, const uint8_t* bgra, size_t bytesPerRow)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Running)
            return false;
        // Copies full rows, the last one included: 480 rows of 2560 bytes read 1228800 bytes, so
        // the source must hold its padding to the end.
        m_Pending.assign(bgra, bgra + bytesPerRow * (size_t)height);
        m_PendingWidth = width;
        m_PendingHeight = height;
        m_PendingRowBytes = bytesPerRow;
        m_HasPending = true;
        m_Wake.notify_all();
        return true;
    }

    void WaitUntilDelivered()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        // m_HasPending falls before the delegate is called, so m_InCall is needed to cover the
        // frame being delivered.
        m_Idle.wait(lock, [this] { return (!m_HasPending || !m_Running) && !m_InCall; });
    }

private:
    void Run()
    {
        // Linux refuses thread names longer than 15 characters, so the name is cut.
        pthread_setname_np(pthread_self(), m_Name.substr(0, 15).c_str());
        // Without a positive duration the still repeats 30 times a second.
        const double interval = m_MinFrameDuration > 0 ? m_MinFrameDuration : 1.0 / 30.0;
        std::vector<uint8_t> frame;
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!m_Quit)
        {
            if (!m_HasPending)
            {
                if (m_Running && !m_Still.empty())
                {
                    // wait_for gives false when the interval passed with neither a quit nor a new
                    // frame; only then is the still due. m_Running is tested again because a stop
                    // may have come during the wait.
                    if (!m_Wake.wait_for(lock, std::chrono::duration<double>(interval), [this] { return m_Quit || m_HasPending; }) &&
                        m_Running)
                    {
                        Deliver(lock, m_Still, m_StillWidth, m_StillHeight, (size_t)m_StillWidth * 4);
                    }
                }
                else
                    m_Wake.wait(lock, [this] { return m_Quit || m_HasPending || (m_Running && !m_Still.empty()); });
                // Back to the loop's test, since the wait may have ended for a quit.
                continue;
            }
            // The swap takes the pixels without a copy and leaves m_Pending free for Enqueue to
            // refill while the delegate works on this frame.
            frame.swap(m_Pending);
            m_HasPending = false;
            Deliver(lock, frame, m_PendingWidth, m_PendingHeight, m_PendingRowBytes);
        }
    }

    // Entered and left with the lock held. It is released around the call, so the delegate may
    // stop the session and other threads may enqueue meanwhile.
    void Deliver(std::unique_lock<std::mutex>& lock, const std::vector<uint8_t>& pixels, int width, int height, size_t rowBytes)
    {
        m_InCall = true;
        lock.unlock();
        // The buffer borrows the pixels, which the queue reuses later; a delegate that needs them
        // after the call must copy them.
        CVPixelBuffer buffer{ pixels.data(), width, height, rowBytes, kCVPixelFormatType_32BGRA };
        if (m_Delegate != nullptr)
            m_Delegate->CaptureOutputDidOutputSampleBuffer(buffer);
        lock.lock();
        m_InCall = false;
        m_Idle.notify_all();
    }

    AVCaptureVideoDataOutputSampleBufferDelegate* m_Delegate;
    std::string m_Name;
    double m_MinFrameDuration;
    // Tightly packed rows of 4 bytes a pixel; not changed after construction.
    std::vector<uint8_t> m_Still;
    int m_StillWidth = 0, m_StillHeight = 0;

    std::mutex m_Mutex;
    // m_Wake rouses the queue's thread; m_Idle signals the end of a delegate call.
    std::condition_variable m_Wake, m_Idle;
    bool m_Running = false, m_Quit = false, m_InCall = false, m_HasPending = false;
    std::vector<uint8_t> m_Pending;
    int m_PendingWidth = 0, m_PendingHeight = 0;
    size_t m_PendingRowBytes = 0;
    std::thread m_Thread;
};

namespace
{
std::mutex& SessionsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The sessions are listed, not owned; SessionsMutex is held around each use.
std::vector<AVCaptureSession*>& Sessions()
{
    static std::vector<AVCaptureSession*> sessions;
    return sessions;
}

const AVCaptureDeviceSetting* DeviceAt(int index)
{
    const std::vector<AVCaptureDeviceSetting>& devices = GetAVFoundationSettings().videoDevices;
    return index >= 0 && (size_t)index < devices.size() ? &devices[index] : nullptr;
}
} // namespace

AVFoundationSettings& GetAVFoundationSettings()
{
    static AVFoundationSettings settings;
    return settings;
}

bool AVCaptureDeviceClassAvailable()
{
    return !GetAVFoundationSettings().videoDevices.empty();
}

std::vector<AVCaptureDeviceInfo> AVCaptureDevicesWithMediaTypeVideo()
{
    std::vector<AVCaptureDeviceInfo> devices;
    for (const AVCaptureDeviceSetting& device : GetAVFoundationSettings().videoDevices)
        devices.push_back(AVCaptureDeviceInfo{ device.localizedName, device.position });
    return devices;
}

AVCaptureSession::AVCaptureSession()
    : m_DeviceIndex(-1), m_Preset(AVCaptureSessionPresetHigh), m_MinFrameDuration(0), m_PixelFormat(0), m_Queue(nullptr)
{
    std::lock_guard<std::mutex> lock(SessionsMutex());
    Sessions().push_back(this);
}

AVCaptureSession::~AVCaptureSession()
{
    {
        std::lock_guard<std::mutex> lock(SessionsMutex());
        // Unlisted before the queue goes, so no injected frame can reach a queue being deleted.
        Sessions().erase(std::remove(Sessions().begin(), Sessions().end(), this), Sessions().end());
    }
    if (m_Queue != nullptr)
        m_Queue->SetRunning(false);
    delete m_Queue;
}

bool AVCaptureSession::AddDeviceInput(int deviceIndex)
{
    if (DeviceAt(deviceIndex) == nullptr)
        return false;
    // The session is listed already: frames injected from other threads read its input.
    std::lock_guard<std::mutex> lock(SessionsMutex());
    m_DeviceIndex = deviceIndex;
    return true;
}

void AVCaptureSession::AddVideoDataOutput(AVCaptureVideoDataOutputSampleBufferDelegate* delegate, const char* queueName,
                                          double minFrameDuration, uint32_t pixelFormat)
{
    // The first output stays; later calls change nothing.
    if (m_Queue != nullptr)
        return;
    m_MinFrameDuration = minFrameDuration;
    m_PixelFormat = pixelFormat;
    // Built outside the lock and then published under it, because AVCaptureInjectFrame reads
    // m_Queue from other threads.
    AVCaptureQueue* queue = new AVCaptureQueue(delegate, queueName, minFrameDuration, DeviceAt(m_DeviceIndex));
    std::lock_guard<std::mutex> lock(SessionsMutex());
    m_Queue = queue;
}

bool AVCaptureSession::CanSetSessionPreset(AVCaptureSessionPreset preset) const
{
    if (preset < AVCaptureSessionPresetLow || preset > AVCaptureSessionPresetHigh)
        return false;
    const AVCaptureDeviceSetting* device = DeviceAt(m_DeviceIndex);
    // Without an input each preset in range is accepted. The range test above also keeps the index
    // into acceptsPreset valid.
    return device == nullptr || device->acceptsPreset[preset];
}

void AVCaptureSession::SetSessionPreset(AVCaptureSessionPreset preset)
{
    if (CanSetSessionPreset(preset))
        m_Preset = preset;
}

void AVCaptureSession::StartRunning()
{
    // A session without input delivers nothing.
    if (m_Queue != nullptr && m_DeviceIndex >= 0)
        m_Queue->SetRunning(true);
}

void AVCaptureSession::StopRunning()
{
    if (m_Queue != nullptr)
        m_Queue->SetRunning(false);
}

bool AVCaptureSession::IsRunning() const
{
    return m_Queue != nullptr && m_Queue->IsRunning();
}

int AVCaptureInjectFrame(int deviceIndex, int width, int height, const uint8_t* bgra, size_t bytesPerRow)
{
    // Rows may be padded but not short: a width of 640 needs at least 2560 bytes.
    if (width <= 0 || height <= 0 || bgra == nullptr || bytesPerRow < (size_t)width * 4)
        return 0;
    // Held through the loop, so no session can leave the list and delete its queue while a frame
    // is handed over.
    std::lock_guard<std::mutex> lock(SessionsMutex());
    int taken = 0;
    for (AVCaptureSession* session : Sessions())
        if (session->GetDeviceIndex() == deviceIndex && session->m_Queue != nullptr && session->m_Queue->Enqueue(width, height, bgra, bytesPerRow))
            ++taken;
    // Counts the queues that accepted the frame, not deliveries: a newer frame or a stop can still
    // discard it.
    return taken;
}

void AVCaptureWaitForDeliveries()
{
    std::lock_guard<std::mutex> lock(SessionsMutex());
    for (AVCaptureSession* session : Sessions())
        if (session->m_Queue != nullptr)
            session->m_Queue->WaitUntilDelivered();
}

int AVCaptureLiveSessionCount()
{
    std::lock_guard<std::mutex> lock(SessionsMutex());
    return (int)Sessions().size();
}
