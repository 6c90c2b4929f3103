#pragma once

// The managed Resolution: the native record and a fourth word the managed struct carries.
struct ScriptingResolution
{
    int width;
    int height;
    int refreshRate;
    int reserved;
};
