#pragma once

// Textures the device renders into.
class RenderTexture
{
public:
    // The device can render into textures and scripts have not turned render textures off.
    static bool IsEnabled();

private:
    static bool s_Enabled;
};
