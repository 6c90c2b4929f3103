#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include "Classes/MoviePlayback.h"

#include <algorithm>
#include <vector>

#include "Classes/EAGLSurface.h"
#include "Classes/ShellState.h"
#include "Platform/AudioKit/System.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/MediaPlayer/MPMoviePlayerController.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/Input/TimeManager.h"

namespace
{
const double kHeadlessStep = 1.0 / 30.0;
MPMoviePlayerController* s_Stepped = nullptr;
double s_LastClock = 0;

struct MovieTexture
{
    EAGLContext* context = nullptr;
    GLuint texture = 0, program = 0;
    int width = 0, height = 0;
};
MovieTexture s_Texture;

int PowerOfTwoAtLeast(int n)
{
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

GLuint CompileShader(GLenum kind, const char* text)
{
    GLuint shader = gGL.glCreateShader(kind);
    gGL.glShaderSource(shader, 1, &text, nullptr);
    gGL.glCompileShader(shader);
    return shader;
}

GLuint MakeProgram()
{
    static const char* const kVertex =
        "attribute vec2 p; attribute vec2 c; varying vec2 uv; void main() { uv = c; gl_Position = vec4(p, 0.0, 1.0); }";
    static const char* const kFragment =
        "precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }";
    GLuint program = gGL.glCreateProgram();
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertex), fragment = CompileShader(GL_FRAGMENT_SHADER, kFragment);
    gGL.glAttachShader(program, vertex);
    gGL.glAttachShader(program, fragment);
    gGL.glBindAttribLocation(program, 0, "p");
    gGL.glBindAttribLocation(program, 1, "c");
    gGL.glLinkProgram(program);
    gGL.glDeleteShader(vertex);
    gGL.glDeleteShader(fragment);
    return program;
}

// The picture as a texture of power-of-two size (ES 1.1 has no other), its rows top first.
void Upload(const std::vector<uint8_t>& rgba, int width, int height, bool es2)
{
    EAGLContext* context = GetShellState().context.get();
    if (s_Texture.context != context)
        s_Texture = MovieTexture();
    s_Texture.context = context;
    if (s_Texture.texture == 0)
        gGL.glGenTextures(1, &s_Texture.texture);
    if (es2 && s_Texture.program == 0)
        s_Texture.program = MakeProgram();
    gGL.glActiveTexture(GL_TEXTURE0);
    gGL.glBindTexture(GL_TEXTURE_2D, s_Texture.texture);
    const int w = PowerOfTwoAtLeast(width), h = PowerOfTwoAtLeast(height);
    if (w != s_Texture.width || h != s_Texture.height)
    {
        gGL.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGL.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        s_Texture.width = w;
        s_Texture.height = h;
    }
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gGL.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void Draw(int width, int height, bool es2)
{
    const float u = float(width) / float(s_Texture.width), v = float(height) / float(s_Texture.height);
    const float positions[] = { -1, 1, -1, -1, 1, 1, 1, -1 };
    const float coordinates[] = { 0, 0, 0, v, u, 0, u, v };
    if (gGL.glBindFramebuffer)
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebufferName);
    else if (gGL.glBindFramebufferOES)
        gGL.glBindFramebufferOES(GL_FRAMEBUFFER_OES, ScreenFramebufferName);
    gGL.glViewport(0, 0, width, height);
    const GLenum off[] = { GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER };
    for (GLenum capability : off)
        gGL.glDisable(capability);
    gGL.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (gGL.glBindVertexArrayOES)
        gGL.glBindVertexArrayOES(0);
    if (es2)
    {
        gGL.glUseProgram(s_Texture.program);
        gGL.glUniform1i(gGL.glGetUniformLocation(s_Texture.program, "t"), 0);
        gGL.glEnableVertexAttribArray(0);
        gGL.glEnableVertexAttribArray(1);
        gGL.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions);
        gGL.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        gGL.glDisableVertexAttribArray(0);
        gGL.glDisableVertexAttribArray(1);
        return;
    }
    const GLenum matrices[] = { GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE };
    for (GLenum matrix : matrices)
    {
        gGL.glMatrixMode(matrix);
        gGL.glLoadIdentity();
    }
    const GLenum fixedOff[] = { GL_LIGHTING, GL_FOG, GL_ALPHA_TEST };
    for (GLenum capability : fixedOff)
        gGL.glDisable(capability);
    gGL.glEnable(GL_TEXTURE_2D);
    gGL.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gGL.glClientActiveTexture(GL_TEXTURE0);
    gGL.glDisableClientState(GL_COLOR_ARRAY);
    gGL.glDisableClientState(GL_NORMAL_ARRAY);
    gGL.glEnableClientState(GL_VERTEX_ARRAY);
    gGL.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    gGL.glVertexPointer(2, GL_FLOAT, 0, positions);
    gGL.glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

AudioKit::System* GameAudioSystem()
{
    AudioManager* manager = GetAudioManagerPtr();
    return manager ? manager->GetKitSystem() : nullptr;
}

} // namespace

double EngineRealClock()
{
    TimeManager* time = GetTimeManagerPtr();
    return time ? time->GetRealtime() : GetTimeSinceStartup();
}

void InstallMoviePlayback()
{
    SetMovieAudioSystemSource(&GameAudioSystem);
}

bool PlayMovieFrame()
{
    MPMoviePlayerController* movie = MPMoviePlayerController::current();
    if (movie == nullptr)
    {
        s_Stepped = nullptr;
        return false;
    }
    const double now = EngineRealClock();
    // The movie's clock is the player's real clock (stepped by the test hooks when they step it);
    // headless without a stepped clock it moves a thirtieth of a second a frame, so that counted
    // runs show the same pictures each time.
    const bool steppedClock = GetTimeManagerHooks().realClock != nullptr;
    double step = 0;
    if (movie == s_Stepped)
        step = GetUIKitSettings().showWindow || steppedClock ? std::clamp(now - s_LastClock, 0.0, 0.25) : kHeadlessStep;
    s_Stepped = movie;
    s_LastClock = now;
    if (!movie->advance(step))
    {
        s_Stepped = nullptr;
        return false;
    }
    // The sound output moves on by the same time, as the game's frames move it.
    AudioKit::AdvanceOutputTime(step);
    if (AudioKit::System* system = GameAudioSystem())
        system->update();

    const ShellState& shell = GetShellState();
    const EAGLSurface& surface = GetMainSurface();
    const int width = int(surface.width), height = int(surface.height);
    if (!shell.context || width < 1 || height < 1 || !IsGfxDevice())
        return true;
    EAGLContextScope scope(shell.context.get());
    if (!scope.Ok())
        return true;
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    movie->composeFrame(width, height, rgba.data());
    const bool es2 = shell.context->API() == kEAGLRenderingAPIOpenGLES2;
    Upload(rgba, width, height, es2);
    Draw(width, height, es2);
    GetGfxDevice().InvalidateState();
    PresentMainSurface();
    return true;
}
