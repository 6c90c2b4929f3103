#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

enum AVCaptureDevicePosition
{
    AVCaptureDevicePositionUnspecified = 0,
    AVCaptureDevicePositionBack = 1,
    AVCaptureDevicePositionFront = 2,
};

enum AVCaptureSessionPreset
{
    AVCaptureSessionPresetNone = -1,
    AVCaptureSessionPresetLow = 0,
    AVCaptureSessionPresetMedium = 1,
    AVCaptureSessionPreset640x480 = 2,
    AVCaptureSessionPreset1280x720 = 3,
    AVCaptureSessionPresetHigh = 4,
};

// 'BGRA': 32-bit pixels in the byte order blue, green, red, alpha.
const uint32_t kCVPixelFormatType_32BGRA = 1111970369;

// One camera as the platform would report it. Without any, there is no capture-device class.
struct AVCaptureDeviceSetting
{
    std::string localizedName;
    AVCaptureDevicePosition position = AVCaptureDevicePositionBack;
    // The presets a session on this camera accepts (indexed by AVCaptureSessionPreset); all by default.
    bool acceptsPreset[5] = { true, true, true, true, true };
    // A picture a running session delivers as its frames (BGRA rows, bottom-up); none when empty.
    int stillWidth = 0, stillHeight = 0;
    std::vector<uint8_t> stillBGRA;
};

struct AVFoundationSettings
{
    std::vector<AVCaptureDeviceSetting> videoDevices;
};
AVFoundationSettings& GetAVFoundationSettings();

// Whether the platform has a capture-device class at all (some camera is configured).
bool AVCaptureDeviceClassAvailable();
struct AVCaptureDeviceInfo
{
    std::string localizedName;
    AVCaptureDevicePosition position;
};
// The video devices in the platform's order.
std::vector<AVCaptureDeviceInfo> AVCaptureDevicesWithMediaTypeVideo();

// A locked frame: valid only inside the delegate call.
struct CVPixelBuffer
{
    const uint8_t* baseAddress;
    int width, height;
    size_t bytesPerRow;
    uint32_t pixelFormat;
};

class AVCaptureVideoDataOutputSampleBufferDelegate
{
public:
    virtual ~AVCaptureVideoDataOutputSampleBufferDelegate() {}
    // On the output's queue, one call at a time.
    virtual void CaptureOutputDidOutputSampleBuffer(const CVPixelBuffer& frame) = 0;
};

class AVCaptureQueue;

// A session with one device input and one video-data output; frames reach the delegate on a
// serial queue thread of the given name while the session runs.
class AVCaptureSession
{
public:
    AVCaptureSession();
    // Stops the session and its queue; no delegate call runs after it returns.
    ~AVCaptureSession();
    AVCaptureSession(const AVCaptureSession&) = delete;
    AVCaptureSession& operator=(const AVCaptureSession&) = delete;

    // False (no input added) when there is no device at the index.
    bool AddDeviceInput(int deviceIndex);
    // Late frames are always discarded; the delegate must outlive the session's running.
    void AddVideoDataOutput(AVCaptureVideoDataOutputSampleBufferDelegate* delegate, const char* queueName, double minFrameDuration,
                            uint32_t pixelFormat);

    bool CanSetSessionPreset(AVCaptureSessionPreset preset) const;
    void SetSessionPreset(AVCaptureSessionPreset preset);
    AVCaptureSessionPreset GetSessionPreset() const { return m_Preset; }

    void StartRunning();
    // Returns after any delegate call in progress has finished.
    void StopRunning();
    bool IsRunning() const;

    int GetDeviceIndex() const { return m_DeviceIndex; }
    double GetMinFrameDuration() const { return m_MinFrameDuration; }
    uint32_t GetPixelFormat() const { return m_PixelFormat; }

private:
    friend int AVCaptureInjectFrame(int, int, int, const uint8_t*, size_t);
    friend void AVCaptureWaitForDeliveries();

    int m_DeviceIndex;
    AVCaptureSessionPreset m_Preset;
    double m_MinFrameDuration;
    uint32_t m_PixelFormat;
    AVCaptureQueue* m_Queue;
};
