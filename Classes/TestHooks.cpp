#include "Classes/TestHooks.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Classes/EngineEntries.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "PlatformDependent/iPhonePlayer/OpenURL.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIStyle.h"
#include "Runtime/GUI/TextUtil.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Runtime/ScriptBindings/EngineServiceHooks.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
double s_ClockBase = 0.0;
double s_ClockStep = 0.0;
int s_ClockBaseFrame = 0;

double SteppedClock()
{
    return s_ClockBase + double(GetPlayerFrameCount() - s_ClockBaseFrame) * s_ClockStep;
}

// From now on the clock advances by the step per frame, starting where it stands.
bool SetRealClockStep(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0)
        return false;
    TimeManagerHooks& hooks = GetTimeManagerHooks();
    s_ClockBase = hooks.realClock ? hooks.realClock() : GetTimeSinceStartup();
    s_ClockBaseFrame = GetPlayerFrameCount();
    s_ClockStep = seconds;
    hooks.realClock = &SteppedClock;
    return true;
}

bool PostTouch(int finger, int phase, float x, float y)
{
    if (phase < UITouchPhaseBegan || phase > UITouchPhaseCancelled || !std::isfinite(x) || !std::isfinite(y))
        return false;
    InjectedTouch touch;
    touch.finger = finger;
    touch.phase = UITouchPhase(phase);
    touch.location = CGPointMake(x, y);
    PostTouchEvent({touch});
    return true;
}

// The mouse pointer moved to a point of the key window (points, y down) without a touch, as a
// desktop mouse moves; the buttons are keys.
bool PostMouse(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [x, y] {
            InputManager* input = GetInputManagerPtr();
            ScreenManager* screen = GetScreenManagerPtr();
            if (input == NULL || screen == NULL)
                return;
            const float scale = GetScreenScale();
            input->SetMousePosition(Vector2f(x * scale, float(screen->GetHeight()) - y * scale));
        },
        false);
    return true;
}

// A key as the input manager numbers it, pressed or released in the window.
bool PostKey(int key, MonoBoolean down)
{
    if (key <= 0 || key >= kKeyCount)
        return false;
    PostWindowKey(key, down != 0);
    return true;
}

void PostText(MonoString* text)
{
    if (text == NULL)
        return;
    char* utf8 = mono_string_to_utf8(text);
    PostKeyboardText(utf8);
    mono_free(utf8);
}

double GUIPixelsDrawn()
{
    return GetGUIPixelsDrawn();
}

// The texts drawn since the record began, a line each: box, placed text and its kept part (x, y,
// width, height in the GUI matrix's space), the colour (r, g, b, a), the font's size on the screen
// (its em in pixels, scaled by the GUI matrix's vertical scale), then the text, its line breaks as
// spaces.
std::vector<UInt16> s_DrawnTexts;

void AppendDrawnNumbers(const float* values, int count)
{
    char line[32];
    for (int i = 0; i < count; ++i)
    {
        const int n = std::snprintf(line, sizeof(line), "%.2f ", values[i]);
        s_DrawnTexts.insert(s_DrawnTexts.end(), line, line + n);
    }
}

void RecordDrawnText(const GUIStyleGlobals::DrawnText& drawn)
{
    const Rectf* rects[] = { &drawn.box, &drawn.placed, &drawn.kept };
    for (const Rectf* r : rects)
    {
        const float values[] = { r->x, r->y, r->width, r->height };
        AppendDrawnNumbers(values, 4);
    }
    const float colour[] = { drawn.color.r, drawn.color.g, drawn.color.b, drawn.color.a };
    AppendDrawnNumbers(colour, 4);
    // The length the matrix gives a vertical step of the GUI's space.
    const Matrix4x4f& matrix = GUIClip::GetMatrix();
    const float scale = std::sqrt(matrix.Get(0, 1) * matrix.Get(0, 1) + matrix.Get(1, 1) * matrix.Get(1, 1));
    const float size[] = { drawn.size * scale };
    AppendDrawnNumbers(size, 1);
    for (int i = 0; i < drawn.text->length; ++i)
    {
        const UInt16 unit = drawn.text->data[i];
        s_DrawnTexts.push_back(unit == '\n' || unit == '\r' ? UInt16(' ') : unit);
    }
    s_DrawnTexts.push_back('\n');
}

void RecordTexts(MonoBoolean on)
{
    s_DrawnTexts.clear();
    GUIStyleGlobals::SetTextObserver(on ? &RecordDrawnText : nullptr);
}

MonoString* TakeDrawnTexts()
{
    // The UTF-16 string maker does not step into the runtime itself, and a collection its
    // allocation starts needs the thread inside.
    ScriptRuntimeStep step;
    MonoString* taken = mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(s_DrawnTexts.data()),
                                              int32_t(s_DrawnTexts.size()));
    s_DrawnTexts.clear();
    return taken;
}

int OpenedURLCount()
{
    return int(GetOpenedURLs().size());
}

void RegisterWithTestHooks()
{
    RegisterAllInternalCallsFromExport();
    mono_add_internal_call("VornaTestHooks::INTERNAL_SetRealClockStep", reinterpret_cast<const void*>(&SetRealClockStep));
    mono_add_internal_call("VornaTestHooks::INTERNAL_PostTouch", reinterpret_cast<const void*>(&PostTouch));
    mono_add_internal_call("VornaTestHooks::INTERNAL_PostKey", reinterpret_cast<const void*>(&PostKey));
    mono_add_internal_call("VornaTestHooks::INTERNAL_PostMouse", reinterpret_cast<const void*>(&PostMouse));
    mono_add_internal_call("VornaTestHooks::INTERNAL_PostText", reinterpret_cast<const void*>(&PostText));
    mono_add_internal_call("VornaTestHooks::INTERNAL_GUIPixelsDrawn", reinterpret_cast<const void*>(&GUIPixelsDrawn));
    mono_add_internal_call("VornaTestHooks::INTERNAL_OpenedURLCount", reinterpret_cast<const void*>(&OpenedURLCount));
    mono_add_internal_call("VornaTestHooks::INTERNAL_RecordTexts", reinterpret_cast<const void*>(&RecordTexts));
    mono_add_internal_call("VornaTestHooks::INTERNAL_TakeDrawnTexts", reinterpret_cast<const void*>(&TakeDrawnTexts));
}
} // namespace

void InstallTestHooks()
{
    SetRegisterAllInternalCallsFunction(&RegisterWithTestHooks);
}
