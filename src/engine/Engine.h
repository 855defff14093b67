#pragma once
// The engine: owns the backend, the scenes and their objects, time, input, the timed-sequence
// scheduler, resources, preferences and the random generator, and runs the frame loop:
//
//   input -> Start (new components) -> Update -> timed sequences and Invoke calls ->
//   animation steps -> back key -> LateUpdate -> render -> end-of-frame waits -> destroys ->
//   scene load
//
// Exactly one engine is current at a time (Engine::Current()); tests make their own.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/FrameRecording.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Portability.h"
#include "engine/Random.h"
#include "engine/Renderable.h"
#include "engine/Scene.h"
#include "engine/SequenceScheduler.h"
#include "engine/Time.h"

namespace engine {

class AnimationStepper;
class BackKeyReceiver;
class Camera;
class Component;
class InputProcessor;
class PreferenceStore;
class ResourceStore;
class SceneObject;

struct EngineConfig {
  std::filesystem::path assetsDir;  // the resource tree
  std::filesystem::path dataDir;    // preferences and other per-user files; empty: in memory
  std::filesystem::path cacheDir;   // per-user files that can be made again; empty: none kept
  DeviceSettings device;
  std::uint64_t seed = 1;
  bool renderEveryFrame = true;  // headless runs render only the frames they capture
  // A frame whose render commands equal the last presented frame's is not drawn again.
  bool skipUnchangedFrames = true;
};

class Engine {
 public:
  Engine(Backend backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // ---- frame loop ----
  void Frame();
  // Runs frames until Quit (or the platform's quit request).
  void Run();
  void Quit() { _quit = true; }
  bool QuitRequested() const;
  // Renders the current state now (used by screenshots of headless runs).
  void RenderNow();
  // Frames rasterised and presented so far (a frame equal to the last one presented is not).
  long long FramesDrawn() const { return _framesDrawn; }

  // ---- scenes ----
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  std::vector<int> RegisteredScenes() const;  // build indexes, in registration order
  // Replaces the current scene at the end of this frame.
  void LoadScene(int buildIndex);
  // Loads a scene at once (start-up and tests).
  void LoadSceneNow(int buildIndex);
  Scene& ActiveScene() { return *_activeScene; }
  Scene& PersistentScene() { return *_persistentScene; }
  bool IsSceneLoadPending() const { return _pendingScene >= 0; }

  // ---- objects ----
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame (or after `delaySecs` of scaled time).
  void Destroy(SceneObject* object, float delaySecs = 0);
  void Destroy(Component* component);
  // An active object by name, or by path "Root/Child" (also a path suffix "Child/Grand").
  SceneObject* Find(std::string_view nameOrPath) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into `found` (emptied first), for a caller that keeps it and so allocates nothing.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;

  // While a build scope is open (scene builders, object templates), Awake and OnEnable of new
  // components wait until the outermost scope closes, so that their fields are set first.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& _engine;
  };

  // ---- services ----
  TimeState& GetTime() { return _time; }
  Input& GetInput() { return _input; }
  Random& GetRandom() { return _random; }
  ResourceStore& Resources() { return *_resources; }
  PreferenceStore& Prefs() { return *_prefs; }
  SequenceScheduler& Sequences() { return _sequences; }
  Backend& GetBackend() { return _backend; }
  const EngineConfig& Config() const { return _config; }
  DeviceSettings& GetDeviceSettings() { return _config.device; }
  int SleepTimeout() const { return _sleepTimeout; }
  void SetSleepTimeout(int timeout);
  Vector2 ScreenSizePx() const;
  float Dpi() const;

  // ---- registries (kept while enabled on active objects) ----
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<Renderable*>& Renderables() const { return _renderables; }
  const std::vector<Component*>& AllComponents() const { return _components; }

  // ---- Invoke ----
  void ScheduleInvoke(Component* target, std::string_view name, float delaySecs);
  void CancelInvoke(const Component* target, std::string_view name);  // empty name: all
  bool IsInvoking(const Component* target, std::string_view name) const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class BuildScope;

  void OnComponentAttached(Component* component);
  void ActivateComponent(Component* component);    // Awake (once) + OnEnable
  void DeactivateComponent(Component* component);  // OnDisable + stop sequences
  void Register(Component* component);
  void Unregister(Component* component);
  void RequestDestroy(SceneObject* object);
  void DestroyNow(SceneObject* object);
  void DestroyComponentNow(Component* component);
  void FlushAwake();
  void RunStarts();
  void ProcessDestroys();
  void ProcessSceneLoad();
  void RunInvokes();
  void DispatchBackKey();
  void Render();
  template <class F>
  void Safely(Component* component, const char* phase, F&& call);
  static std::vector<SceneObject*> AllObjects(const Scene& scene, bool includeInactive);

  struct TimeClock final : SequenceScheduler::Clock {
    const TimeState& time;
    explicit TimeClock(const TimeState& t) : time(t) {}
    int FrameCount() const override { return time.frameCount; }
    double ScaledTime() const override { return time.time; }
    double RealTime() const override { return time.realtimeSinceStartup; }
  };

  struct PendingInvoke {
    Component* target;
    std::string name;
    double dueTime;
    std::uint64_t serial;  // calls scheduled while due ones run wait for the next frame
  };
  struct DelayedDestroy {
    Handle<SceneObject> object;
    double dueTime;
  };
  struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };

  // The preferences' last write and close at the end, on a thread of its own: joined last, after
  // the backend has gone meanwhile.
  JoiningThread _closingPrefs;
  Backend _backend;
  EngineConfig _config;
  TimeState _time;
  TimeClock _timeClock{_time};
  Input _input;
  Random _random;
  SequenceScheduler _sequences{_timeClock};
  std::unique_ptr<ResourceStore> _resources;
  std::unique_ptr<PreferenceStore> _prefs;

  std::vector<SceneEntry> _sceneEntries;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _persistentScene;
  int _pendingScene = -1;

  std::vector<Component*> _components;  // creation order; null slots compacted per frame
  std::vector<Component*> _pendingStart;
  std::vector<Component*> _pendingAwake;
  int _buildDepth = 0;
  std::vector<Handle<SceneObject>> _destroyQueue;
  std::vector<Handle<Component>> _componentDestroyQueue;
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<PendingInvoke> _invokes;
  std::uint64_t _nextInvokeSerial = 0;
  std::vector<Camera*> _cameras;
  std::vector<Renderable*> _renderables;
  std::vector<InputProcessor*> _inputProcessors;
  std::vector<AnimationStepper*> _animationSteppers;
  std::vector<BackKeyReceiver*> _backKeyReceivers;  // oldest first (FramePhases.h)
  struct DrawItem {
    Renderable* renderable;
    Renderable::SortKey key;
    int order;  // registration order: equal keys keep it
  };
  std::vector<DrawItem> _drawList;  // reused every frame
  FrameRecording _recordings[2];     // this frame's render commands and the last presented frame's
  int _presentedRecording = -1;      // index of the last presented frame's, -1 before the first
  long long _framesDrawn = 0;
  bool _componentsDirty = false;
  bool _quit = false;
  int _sleepTimeout = -2;
  Engine* _previous = nullptr;
  // The log's clock: read by lines logged from worker threads, so never the frame's own field.
  std::atomic<double> _logClockSecs{0};
};

// Shorthands for the running engine.
inline void Destroy(SceneObject* object, float delaySecs = 0) { Engine::Current().Destroy(object, delaySecs); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Component* c : _components)
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->IsActiveAndEnabled()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  FindObjectsOfType(found, includeInactive);
  return found;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
  found.clear();
  for (Component* c : _components)
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->IsActiveAndEnabled()) found.push_back(t);
}

}  // namespace engine
