#pragma once

#include <string>
#include <vector>

#include "Runtime/Graphics/BaseVideoTexture.h"

class MyAVController;

// One camera as scripts see it: flags bit 0 is set for a front-facing camera.
struct WebCamDevice
{
    std::string name;
    int flags;
};
// The cameras in the platform's order, names made unique; empty (logged) without capture support.
std::vector<WebCamDevice> GetWebCamDevices();
// The index of the camera of that name (empty: the first); -1 after logging when there is none.
int FindCaptureDevice(const std::string& name);

// The live picture of one camera, captured at a requested size and frame rate.
class WebCamTexture : public BaseVideoTexture
{
    REGISTER_DERIVED_CLASS(WebCamTexture, BaseVideoTexture)

public:
    WebCamTexture(MemLabelId label, ObjectCreationMode mode);
    ~WebCamTexture() override;

    void UpdateVideoFrame() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    int GetBufferTextureFormat() const override;

    void SetRequestedWidth(int width) { m_RequestedWidth = width; }
    int GetRequestedWidth() const { return m_RequestedWidth; }
    void SetRequestedHeight(int height) { m_RequestedHeight = height; }
    int GetRequestedHeight() const { return m_RequestedHeight; }
    void SetRequestedFPS(float fps) { m_RequestedFPS = fps; }
    float GetRequestedFPS() const { return m_RequestedFPS; }
    void SetDevice(const std::string& name) { m_DeviceName = name; }
    // The stored name, else the first camera's, else "no camera available.".
    std::string GetDeviceName() const;
    bool IsCaptureCreated() const { return m_CaptureCreated; }
    // The session preset chosen when capture was created (-1 without capture).
    int GetCapturePreset() const;

private:
    void CreateCaptureController();
    void DestroyCaptureController();

    int m_RequestedWidth;
    int m_RequestedHeight;
    float m_RequestedFPS;
    std::string m_DeviceName;
    bool m_CaptureCreated;
    MyAVController* m_Controller;
};

int RegisterClass_WebCamTexture();
