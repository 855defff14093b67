#pragma once
// The app's life between the command line and the exit: the engine's configuration, the scenes
// and the start scene, and the frame loop of a windowed run.
#include <filesystem>
#include <vector>

#include "app/launch/LaunchOptions.h"
#include "engine/Engine.h"

namespace app {

class SingleInstance;

// A run in a window without --seed draws a fresh seed, so that nothing a child could learn by
// heart (the gate's numbers, the exam's cards) comes back at the next start; a headless run
// keeps the fixed one, so that its scripts repeat. StartApp logs it ("Random seed: N") for
// --seed N to replay the run.
void ChooseRunSeed(LaunchOptions& options);
engine::EngineConfig MakeEngineConfig(const LaunchOptions& options);
// The picture files the start scene decodes while it is built (once for each decode), for a
// backend that can decode them ahead; empty for start scenes that do not list theirs.
std::vector<std::filesystem::path> StartScenePictureFiles(const LaunchOptions& options);
// Reads the product configuration, registers the scenes and loads the start scene
// (options.startScene, normally 0). `instance`, the data folder's lock (none without a data
// folder), hears later starts for the window. False (after one error line naming the file and
// the fault) when the configuration is unusable.
bool StartApp(engine::Engine& engine, const LaunchOptions& options, SingleInstance* instance = nullptr);
// Runs frames until the app or the window asks to quit, SIGINT/SIGTERM arrives, the frame limit
// is reached or, with exitAfterFirstFrame, the first frame has been presented.
void RunFrameLoop(engine::Engine& engine, const LaunchOptions& options);

}  // namespace app
