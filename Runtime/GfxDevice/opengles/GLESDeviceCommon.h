/*
 * Shares small state calls between devices by reaching the deriving class through static_cast.
 * Device therefore has to derive from GLESDeviceCommon<Device> and give this base access to its
 * m_State and its ApplyFrontFace. Values are stored as they are sent, so the getters answer
 * without asking GL.
 */
#pragma once

#include <string.h>

#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"

// The calls both GL ES devices make alike over their own state cache (Device::m_State: viewport,
// scissor and its rectangle, the user's back-face flag) and their own front-face update.
template<class Device>
class GLESDeviceCommon : public GfxDevice
{
public:
    void SetUserBackfaceMode(bool enable) override
    {
        const uint8_t flag = enable ? 1 : 0;
        if (State().userBackface == flag)
            return;
        // Stored first, so that ApplyFrontFace finds the new flag in m_State.
        State().userBackface = flag;
        static_cast<Device*>(this)->ApplyFrontFace();
    }

    void SetViewport(int x, int y, int width, int height) override
    {
        State().viewport[0] = x;
        State().viewport[1] = y;
        State().viewport[2] = width;
        State().viewport[3] = height;
        gGL.glViewport(x, y, width, height);
    }

    void GetViewport(int* outValues) const override { memcpy(outValues, State().viewport, sizeof(State().viewport)); }

    void SetScissorRect(int x, int y, int width, int height) override
    {
        // Setting a rectangle also turns the test on. Anything but 1 enables it, which covers an
        // unknown state as well as off.
        if (State().scissor != 1)
        {
            gGL.glEnable(GL_SCISSOR_TEST);
            State().scissor = 1;
        }
        State().scissorRect[0] = x;
        State().scissorRect[1] = y;
        State().scissorRect[2] = width;
        State().scissorRect[3] = height;
        gGL.glScissor(x, y, width, height);
    }

    void GetScissorRect(int values[4]) const override { memcpy(values, State().scissorRect, sizeof(State().scissorRect)); }
    bool IsScissorEnabled() const override { return State().scissor == 1; }

    void DeleteVBO(VBO* vbo) override
    {
        if (vbo == nullptr)
            return;
        // Taken off the list before it is destroyed, so the list is not left with a dead pointer.
        RemoveVBOFromList(vbo);
        delete vbo;
    }

    // The caller's buffer needs width * height * 4 bytes; a 2 by 2 grab fills 16.
    bool CaptureScreenshot(int left, int bottom, int width, int height, uint8_t* rgba32) override
    {
        gGL.glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
        return true;
    }

    void PresentFrame() override { PresentToScreen(); }
    void FinishRendering() override { gGL.glFinish(); }

private:
    auto& State() { return static_cast<Device*>(this)->m_State; }
    const auto& State() const { return static_cast<const Device*>(this)->m_State; }
};
