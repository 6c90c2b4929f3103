#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Camera/RenderLoop.h"

// A stage loop that records what the dispatch hands it: one entry per call, with the records,
// and runs the renderable callbacks of the stage as the real loops do.
struct RecordedStage
{
    std::string loop; // "forward" or "vertex"
    std::string camera;
    bool opaque;
    int firstQueue;
    int endQueue;
    std::vector<RenderObjectData> objects;
};

std::vector<RecordedStage>& RecordedStages();
// Called from inside each recorded stage, after recording.
std::function<void(RenderLoop&)>& DuringStage();
// Installs both recording loops as the dispatch's loops; Uninstall puts the hooks back to none.
void InstallRecordingRenderLoops();
void UninstallRecordingRenderLoops();
