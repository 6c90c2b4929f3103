#pragma once

#include <string>

struct ColorRGBA32;
class UIView;
class UIViewController;

// Plays a movie full screen over the game, paused meanwhile: a path with "://" is a URL, one
// starting with "/" a file, any other a file under "Data/Raw/" of the bundle. Nothing while a
// movie plays or for an empty path. Always true.
bool PlayFullScreenMovie(const std::string& path, const ColorRGBA32& background, int controlMode, int scalingMode);
bool IsFullScreenMoviePlaying();

// What the movies need of the layers above. Null members do nothing (queries give null or "").
struct MoviePlayerHooks
{
    // The player loop's pause: 2 pauses (sending "OnApplicationPause" true), 0 resumes.
    void (*setPlayerPause)(int state);
    UIView* (*getGLView)();
    UIViewController* (*getRootViewController)();
    void (*closeKeyboard)();
    std::string (*getBundlePath)();
    // The real clock for the gap between movies and the cancel delay; null: the system's.
    double (*realClock)();
};
void SetMoviePlayerHooks(const MoviePlayerHooks& hooks);
// Forgets the last finish time and any movie in progress (tests).
void ResetMoviePlayerForTests();
