/*
 * Gives the kit and its callers their shared vocabulary: result codes, flag bits, enumerations,
 * callback signatures and the plain records that cross between them. System_Create is the entry
 * point. Calls report through a Result, while values such as Mode and TimeUnit travel as plain
 * integers and are checked by the methods that receive them. Sound, Channel and the other object
 * classes are only declared here, so code that calls their methods needs their own headers too.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

// The audio kit: sounds, channels, channel groups, DSP units and 3D reverbs mixed in software by
// one System. Numbers (results, mode bits, types, formats) are the kit's published values.
namespace AudioKit
{
typedef int Result;

// Zero is the one success value, so a check is a comparison with kOK. The numbers have gaps, so a
// result can't serve directly as an index into a dense table.
enum
{
    kOK = 0,
    kErrAlreadyLocked = 1,
    kErrBadCommand = 2,
    kErrChannelAlloc = 10,
    kErrUnsupportedSpeakerMode = 11,
    kErrDSPConnection = 14,
    kErrFileBad = 19,
    kErrFileCouldNotSeek = 20,
    kErrFileEOF = 22,
    kErrFileNotFound = 23,
    kErrFormat = 25,
    kErrInitialized = 33,
    kErrInternal = 35,
    kErrInvalidHandle = 36,
    kErrInvalidParam = 37,
    kErrMemory = 43,
    kErrNeedsSoftware = 50,
    kErrNotReady = 54,
    kErrOutputInit = 60,
    kErrRecord = 66,
    kErrUninitialized = 71,
    kErrUnsupported = 72,
};

// Text for a result code.
const char* ResultString(Result result);

// Bits are combined with |, so 0x12 means a normal loop in 3D. The three loop bits form one group
// and kMode2D with kMode3D another; Channel::setMode replaces a group as a whole. kModeDefault has
// no bits, so testing for it with & can't succeed.
enum Mode : unsigned
{
    kModeDefault = 0x0,
    kModeLoopOff = 0x1,
    kModeLoopNormal = 0x2,
    kModeLoopBidi = 0x4,
    kMode2D = 0x8,
    kMode3D = 0x10,
    kModeHardware = 0x20,
    kModeSoftware = 0x40,
    kModeCreateStream = 0x80,
    kModeCreateSample = 0x100,
    kModeCreateCompressedSample = 0x200,
    kModeOpenUser = 0x400,
    kModeOpenMemory = 0x800,
    kModeOpenRaw = 0x1000,
    kModeMPEGSearch = 0x8000,
    kModeIgnoreTags = 0x2000000,
    kMode3DCustomRolloff = 0x4000000,
};

enum SoundType
{
    kSoundTypeUnknown = 0,
    kSoundTypeAIFF = 2,
    kSoundTypeGCADPCM = 9,
    kSoundTypeIT = 10,
    kSoundTypeMOD = 12,
    kSoundTypeMPEG = 13,
    kSoundTypeOggVorbis = 14,
    kSoundTypeRaw = 16,
    kSoundTypeS3M = 17,
    kSoundTypeUser = 19,
    kSoundTypeWAV = 20,
    kSoundTypeXM = 21,
    kSoundTypeXMA = 22,
    kSoundTypeAudioQueue = 24,
};

// Values 1 to 4 happen to equal the sample size in bytes, but kFormatPCMFloat is 5, so the value
// must not stand in for a size. Channel.cpp asks BytesPerSample instead.
enum SoundFormat
{
    kFormatNone = 0,
    kFormatPCM8 = 1,
    kFormatPCM16 = 2,
    kFormatPCM24 = 3,
    kFormatPCM32 = 4,
    kFormatPCMFloat = 5,
};

// Units for positions. In a 16-bit stereo sound at 48000 Hz, frame 4800 is 100 ms or 19200 PCM
// bytes. Channel::setPosition and getPosition refuse kTimeUnitRawBytes.
enum TimeUnit
{
    kTimeUnitMS = 1,
    kTimeUnitPCM = 2,
    kTimeUnitPCMBytes = 4,
    kTimeUnitRawBytes = 8,
};

// The value is not a channel count: quad is 3 and 5.1 is 5.
enum SpeakerMode
{
    kSpeakerModeRaw = 0,
    kSpeakerModeMono = 1,
    kSpeakerModeStereo = 2,
    kSpeakerModeQuad = 3,
    kSpeakerModeSurround = 4,
    kSpeakerMode5Point1 = 5,
    kSpeakerMode7Point1 = 6,
    kSpeakerModeProLogic = 7,
};

enum OutputType
{
    kOutputAutodetect = 0,
    kOutputNoSound = 2,
    kOutputManual = 4,
    kOutputWavWriter = 5,
};

enum DSPType
{
    kDSPTypeLowPass = 3,
    kDSPTypeHighPass = 5,
    kDSPTypeEcho = 6,
    kDSPTypeDistortion = 8,
    kDSPTypeChorus = 12,
    kDSPTypeSFXReverb = 17,
};

// Chooses which of a channel's two clock limits Channel::setDelay changes.
enum DelayType
{
    kDelayDSPClockStart = 1,
    kDelayDSPClockEnd = 2,
};

enum SystemCallbackType
{
    kSystemCallbackDeviceListChanged = 0,
};

// Both are negative, which keeps them apart from ordinary channel numbers counted from zero.
enum
{
    kChannelFree = -1,
    kChannelReuse = -2,
};

enum Resampler
{
    kResamplerNoInterp = 0,
    kResamplerLinear = 1,
};

// Separate bits, so a driver with both capabilities reports 0x5.
enum
{
    kDriverCapsHardware = 0x1,
    kDriverCapsOutputMultichannel = 0x4,
};

// The callback types below take Sound and Channel by value. A signature may name an incomplete
// class, but defining or calling such a function needs the full class.
class System;
class Sound;
class Channel;
class ChannelGroup;
class DSP;
class Reverb3D;

struct Vector
{
    float x, y, z;
};

// First argument of a DSPReadCallback, so one read function can serve several units and tell them
// apart.
struct DSPState
{
    // The unit being run (a handle id); its user data holds what the creator put in the description.
    uint64_t instance;
    void* plugindata;
};

typedef Result (*PCMReadCallback)(Sound sound, void* data, unsigned int datalen);
typedef Result (*PCMSetPosCallback)(Sound sound, int subsound, unsigned int position, unsigned int postype);
typedef Result (*FileOpenCallback)(const char* name, int unicode, unsigned int* filesize, void** handle, void** userdata);
typedef Result (*FileCloseCallback)(void* handle, void* userdata);
typedef Result (*FileReadCallback)(void* handle, void* buffer, unsigned int sizebytes, unsigned int* bytesread, void* userdata);
typedef Result (*FileSeekCallback)(void* handle, unsigned int pos, void* userdata);
typedef Result (*SystemCallback)(System* system, int type, void* commanddata1, void* commanddata2);
// Returns a plain float where the other callbacks return a Result, so it has no way to report an
// error code.
typedef float (*RolloffCallback)(Channel channel, float distance);
typedef Result (*DSPReadCallback)(DSPState* state, float* inbuffer, float* outbuffer, unsigned int length, int inchannels, int outchannels);

// The extended sound-creation record. Zero it and set cbsize to its size.
struct CreateSoundExInfo
{
    int cbsize;
    unsigned int length;
    unsigned int fileoffset;
    int numchannels;
    int defaultfrequency;
    int format;
    unsigned int decodebuffersize;
    int initialsubsound;
    int numsubsounds;
    int inclusionlistnum;
    int* inclusionlist;
    PCMReadCallback pcmreadcallback;
    PCMSetPosCallback pcmsetposcallback;
    void* userdata;
    int suggestedsoundtype;
    int maxpolyphony;
    FileOpenCallback useropen;
    FileCloseCallback userclose;
    FileReadCallback userread;
    FileSeekCallback userseek;
    unsigned int initialseekposition;
    int initialseekpostype;
    unsigned int audioqueuepolicy;
    unsigned int minmidigranularity;
    const char* dlsname;
};
// Sixteen 4-byte fields and nine 8-byte pointers make 64 + 72 = 136 with no padding. A build with
// 4-byte pointers stops here, as does any added field.
static_assert(sizeof(CreateSoundExInfo) == 136, "the creation record is 136 bytes");

// Reverb properties: 20 fields of 4 bytes.
struct ReverbProperties
{
    int Instance;
    int Environment;
    float EnvSize;
    int Room;
    int RoomHF;
    int RoomLF;
    float DecayTime;
    float DecayHFRatio;
    float DecayLFRatio;
    int Reflections;
    float ReflectionsDelay;
    int Reverb;
    float ReverbDelay;
    float ModulationTime;
    float ModulationDepth;
    float HFReference;
    float LFReference;
    float Diffusion;
    float Density;
    unsigned int Flags;
};
// Catches a field added, removed or widened, since 20 x 4 must stay 80.
static_assert(sizeof(ReverbProperties) == 80, "the reverb record is 80 bytes");

struct DSPDescription
{
    char name[32];
    unsigned int version;
    // 0: the unit's output takes its input's channel count.
    int channels;
    DSPReadCallback read;
    void* userdata;
};

// The record the audio session is set up from at initialisation.
struct AudioSessionInfo
{
    int32_t sessionCategory;
    bool forceToSpeaker;
    bool mixWithOthers;
};

// Makes a system (not yet initialised).
Result System_Create(System** system);
} // namespace AudioKit
