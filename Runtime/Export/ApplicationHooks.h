#pragma once

#include <string>

// What Application's natives ask of the platform; the shell fills it. A null member does nothing.
struct ApplicationHooks
{
    void (*openURL)(const std::string& url);
};
ApplicationHooks& GetApplicationHooks();
