#pragma once

#include <vector>

class CAEAGLLayer;

// The test-control side of EAGL.

// What the layer last presented off-screen: RGBA bytes, bottom row first. False when it has
// not been presented, or was presented into a desktop window.
bool EAGLReadPresentedPixels(const CAEAGLLayer& layer, std::vector<unsigned char>* rgba, int* width, int* height);
// How many times presentRenderbuffer has shown the layer.
int EAGLPresentedFrameCount(const CAEAGLLayer& layer);
