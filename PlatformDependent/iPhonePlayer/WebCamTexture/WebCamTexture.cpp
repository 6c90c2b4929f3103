/*
 * Moves camera pictures into a texture in two copies. The capture queue hands a frame to
 * MyAVController, which copies it into m_Frame under m_Lock and sets m_Updated; UpdateVideoFrame
 * takes the same lock, copies m_Frame into the texture's own buffer and uploads it. Play looks the
 * camera up by name and creates the controller when there is none, Pause stops the session but
 * keeps it, and Stop and the destructor stop and free it. The session calls back into the
 * controller, so it has to be stopped before the controller is deleted.
 */
#include "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.h"

#include <stdlib.h>

#include <mutex>

#include "Platform/AVFoundation/AVCaptureSession.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
struct CapturePreset
{
    int width, height;
    AVCaptureSessionPreset preset;
};
const CapturePreset kCapturePresets[] = {
    { 192, 144, AVCaptureSessionPresetLow },
    { 480, 360, AVCaptureSessionPresetMedium },
    { 640, 480, AVCaptureSessionPreset640x480 },
    { 1280, 720, AVCaptureSessionPreset1280x720 },
};

// Suffixes pile up on the name tried last until no earlier device has it. Three cameras called Cam
// become Cam, Cam 1 and Cam 1 2: the third finds Cam taken, then Cam 1, and appends 2 to that.
std::string MakeUniqueDeviceName(const std::vector<WebCamDevice>& earlier, const std::string& name)
{
    std::string tried = name;
    for (int attempt = 1;; ++attempt)
    {
        bool taken = false;
        for (const WebCamDevice& device : earlier)
            taken = taken || device.name == tried;
        if (!taken)
            return tried;
        tried += " " + std::to_string(attempt);
    }
}
} // namespace

// The capture side of one camera texture: the session, and the last frame the capture queue
// copied, under the lock the main thread takes it under. Script reads see only the texture's own
// buffer, which the main thread alone writes.
class MyAVController : public AVCaptureVideoDataOutputSampleBufferDelegate
{
public:
    MyAVController() : m_Session(nullptr), m_Preset(-1) {}
    ~MyAVController() override { delete m_Session; }

    // Meant for a new controller: m_Session is overwritten here without freeing an older session.
    void InitCapture(int deviceIndex, int width, int, int fps)
    {
        m_Frame.clear();
        m_FrameWidth = m_FrameHeight = 0;
        m_Session = new AVCaptureSession();
        m_Session->AddDeviceInput(deviceIndex);
        // A rate of 30 gives an interval of 1/30; zero or less gives 0.0.
        m_Session->AddVideoDataOutput(this, "cameraQueue", fps > 0 ? 1.0 / fps : 0.0, kCVPixelFormatType_32BGRA);
        int best = -1;
        // Picks the supported preset nearest in width; height plays no part. With all four
        // supported, a width of 800 is 608, 320, 160 and 480 away from the rows, so 640x480 wins.
        // The strict comparison leaves a tie with the earlier row: 960 is 320 from both 640 and
        // 1280 and gets 640x480.
        for (int row = 0; row < 4; ++row)
        {
            const bool candidate = best < 0 || abs(width - kCapturePresets[row].width) < abs(width - kCapturePresets[best].width);
            if (candidate && m_Session->CanSetSessionPreset(kCapturePresets[row].preset))
                best = row;
        }
        if (best >= 0)
        {
            m_Session->SetSessionPreset(kCapturePresets[best].preset);
            m_Preset = kCapturePresets[best].preset;
        }
        else
            m_Preset = m_Session->GetSessionPreset();
    }

    void CaptureOutputDidOutputSampleBuffer(const CVPixelBuffer& frame) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // The first frame sizes the capture; a frame of another size does not fit the texture.
        if (!m_Frame.empty() && (frame.width != m_FrameWidth || frame.height != m_FrameHeight))
            return;
        m_FrameWidth = frame.width;
        m_FrameHeight = frame.height;
        m_Frame.resize((size_t)frame.width * frame.height);
        // Rows of the camera's buffer may be padded, so the source takes its pitch from
        // bytesPerRow, while m_Frame is packed at width * 4.
        ImageRef source(frame.width, frame.height, (int)frame.bytesPerRow, kTexFormatBGRA32, const_cast<uint8_t*>(frame.baseAddress));
        ImageRef destination(frame.width, frame.height, frame.width * 4, kTexFormatBGRA32, m_Frame.data());
        destination.BlitImage(source, kImageBlitCopy);
        m_Updated = true;
    }

    AVCaptureSession* m_Session;
    int m_Preset;
    std::mutex m_Lock;
    std::vector<uint32_t> m_Frame;
    // Guarded by m_Lock: set by the capture queue after a copy, cleared by UpdateVideoFrame after
    // the upload, so one frame is not uploaded twice.
    bool m_Updated = false;
    int m_FrameWidth = 0, m_FrameHeight = 0;
};

std::vector<WebCamDevice> GetWebCamDevices()
{
    std::vector<WebCamDevice> devices;
    if (!AVCaptureDeviceClassAvailable())
    {
        LogStringMode("Video Capture is not available on this device. Make sure you are running iOS 4.0 or newer", kError);
        return devices;
    }
    // No entry may be skipped or reordered here: FindCaptureDevice returns a position in this
    // list, and AddDeviceInput receives it as the device index.
    for (const AVCaptureDeviceInfo& info : AVCaptureDevicesWithMediaTypeVideo())
    {
        const std::string name = MakeUniqueDeviceName(devices, info.localizedName);
        devices.push_back(WebCamDevice{ name, info.position == AVCaptureDevicePositionFront ? 1 : 0 });
    }
    return devices;
}

// The cameras are listed afresh on each call, so the index fits the devices present at that
// moment. It matches the names made unique, not the raw localized ones.
int FindCaptureDevice(const std::string& name)
{
    const std::vector<WebCamDevice> devices = GetWebCamDevices();
    if (name.empty())
    {
        if (!devices.empty())
            return 0;
        LogStringMode("No available webcams are found. Either there is no webcam connected, or they are all in use by other "
                      "applications (like Skype).", kError);
        return -1;
    }
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i].name == name)
            return (int)i;
    LogStringMode("Cannot find webcam device " + name + ".", kError);
    return -1;
}

WebCamTexture::WebCamTexture(MemLabelId label, ObjectCreationMode mode)
    : BaseVideoTexture(label, mode), m_RequestedWidth(0), m_RequestedHeight(0), m_RequestedFPS(0.0f), m_CaptureCreated(false),
      m_Controller(nullptr)
{
}

WebCamTexture::~WebCamTexture()
{
    DestroyCaptureController();
}

int WebCamTexture::GetBufferTextureFormat() const
{
    return kTexFormatBGRA32;
}

std::string WebCamTexture::GetDeviceName() const
{
    // A stored name is returned without checking that such a camera exists. Otherwise the answer
    // is the first camera, the same one FindCaptureDevice picks for an empty name.
    if (!m_DeviceName.empty())
        return m_DeviceName;
    const std::vector<WebCamDevice> devices = GetWebCamDevices();
    return devices.empty() ? "no camera available." : devices[0].name;
}

int WebCamTexture::GetCapturePreset() const
{
    return m_Controller != nullptr ? m_Controller->m_Preset : -1;
}

void WebCamTexture::CreateCaptureController()
{
    // The requested size and rate are read here and not again, so changing them or the device
    // takes effect after a Stop and a new Play. When no camera is found the flag stays false, and
    // the next Play tries again.
    const int device = FindCaptureDevice(m_DeviceName);
    if (device < 0)
        return;
    m_Controller = new MyAVController();
    m_Controller->InitCapture(device, m_RequestedWidth, m_RequestedHeight, (int)m_RequestedFPS);
    m_CaptureCreated = true;
}

// Call this without holding m_Lock: StopRunning waits for a copy in progress, and that copy needs
// the lock to finish. m_Controller and m_CaptureCreated are reset together because Play, Pause and
// Stop test the flag before they use the pointer.
void WebCamTexture::DestroyCaptureController()
{
    if (m_Controller == nullptr)
        return;
    // Stopping waits for a copy in progress; no copy starts after it.
    m_Controller->m_Session->StopRunning();
    delete m_Controller;
    m_Controller = nullptr;
    m_CaptureCreated = false;
}

void WebCamTexture::Play()
{
    if (!m_CaptureCreated)
        CreateCaptureController();
    if (m_CaptureCreated)
        m_Controller->m_Session->StartRunning();
    m_IsPlaying = true;
}

void WebCamTexture::Pause()
{
    if (m_CaptureCreated)
        m_Controller->m_Session->StopRunning();
    m_IsPlaying = false;
}

void WebCamTexture::Stop()
{
    if (m_CaptureCreated)
    {
        DestroyCaptureController();
        ReleaseVideoMemory();
    }
    m_IsPlaying = false;
}

void WebCamTexture::UpdateVideoFrame()
{
    if (m_Controller == nullptr)
        return;
    // Held through the copy and the upload, so the capture queue cannot overwrite m_Frame halfway
    // through.
    std::lock_guard<std::mutex> lock(m_Controller->m_Lock);
    if (!m_Controller->m_Updated)
        return;
    const int width = m_Controller->m_FrameWidth, height = m_Controller->m_FrameHeight;
    if (GetFrameBuffer() == nullptr)
        InitVideoMemory(width, height);
    // The buffer is tested again because InitVideoMemory may not have provided one. Leaving here
    // keeps m_Updated set, so the same frame is tried on the next call.
    if (GetFrameBuffer() == nullptr || width != GetDataWidth() || height != GetDataHeight())
        return;
    ImageRef source(width, height, width * 4, kTexFormatBGRA32, m_Controller->m_Frame.data());
    // The texture's rows can be longer than the picture, hence the pitch from GetBufferWidth
    // rather than from width.
    ImageRef destination(width, height, GetBufferWidth() * 4, kTexFormatBGRA32, GetFrameBuffer());
    destination.BlitImage(source, kImageBlitCopy);
    UploadFrame();
    m_Controller->m_Updated = false;
}

IMPLEMENT_CLASS(WebCamTexture)
