#pragma once

#include <string>

// What the device would answer, as settings. An empty text (or a scale of 0) takes the default:
// - machine: the model identifier ("hw.machine"): "x86_64";
// - deviceName: the host name; deviceModel: "PC";
// - systemName and systemVersion: the kernel's name and release (uname);
// - processorType: the machine's architecture (uname);
// - networkInterface: the interface whose hardware address makes the device identifier: the
//   first non-loopback interface with a six-byte address, else "en0";
// - screenScale: 1.
struct DeviceSettings
{
    std::string machine;
    std::string deviceName;
    std::string deviceModel;
    std::string systemName;
    std::string systemVersion;
    std::string processorType;
    std::string networkInterface;
    float screenScale = 0.0f;
};

// The settings in force, defaults filled in.
DeviceSettings GetDeviceSettings();
// Replaces the settings and forgets every cached answer.
void SetDeviceSettings(const DeviceSettings& settings);
// Forgets the cached answers (generation, language, memory size, identifier), so they are
// worked out again from the settings and the environment.
void ResetDeviceInfoCaches();

int GetDeviceGeneration();
float GetDeviceDPI();
// The language code of the first preferred language (40 when it is not listed).
int GetSystemLanguage();

std::string GetDeviceName();
std::string GetDeviceModel();
std::string GetSystemName();
std::string GetSystemVersion();
// "<system name> <system version>".
std::string GetOperatingSystem();
std::string GetProcessorType();
// Physical memory in MiB; 0 when the system does not say.
int GetSystemMemorySize();
// 32 lower-case hex digits, or empty when the interface's address cannot be read.
std::string GetDeviceUniqueIdentifier();

enum NetworkReachability
{
    kNotReachable = 0,
    kReachableViaCarrierDataNetwork = 1,
    kReachableViaLocalAreaNetwork = 2,
};
int GetInternetReachability();

void SetScreenCanDarken(bool canDarken);
bool GetScreenCanDarken();

// The system version is at least minimum and below maximum, digit runs compared as numbers.
bool IsOSVersionInRange(const char* minimum, const char* maximum);
// Ordering of two version texts with digit runs compared as numbers: -1, 0 or 1.
int CompareVersionNumeric(const char* a, const char* b);

// Sets (one byte 1) or removes the backup-exclusion attribute; the OS call's result (0 or -1).
int SetNoBackupAttribute(const char* path);
int ResetNoBackupAttribute(const char* path);

std::string GetSystemCopyBuffer();
void SetSystemCopyBuffer(const std::string& text);
