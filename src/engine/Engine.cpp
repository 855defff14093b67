/*
 * Runs the frame loop and drives scenes, components and deferred work. Frame takes input, then
 * runs starts, updates, sequences, invokes, animation steps, the back key, late updates and
 * rendering; after that it carries out queued destroys and a requested scene load. Components
 * enter through OnComponentAttached and ActivateComponent, which file them in the typed lists that
 * the frame walks, and DeactivateComponent takes them out. Destroy and LoadScene only record a
 * request, so objects stay in place while the loops run. Component callbacks go through Safely, so
 * one that throws does not stop the frame.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/Camera.h"
#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/PrivateFiles.h"
#include "engine/Renderable.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace engine {
namespace {
// The engine constructed last, or null without one. Each engine remembers the one before it and
// puts it back when destructed, so nested engines must go in reverse order of construction.
Engine* gCurrent = nullptr;

// A stable sort that never allocates (std::stable_sort takes a buffer from the heap): the
// lists sorted every frame are short and stay sorted from one frame to the next.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
  // Grows a sorted front part by one item per round. For [1,3,2] the last round holds 2, moves 3
  // right, stops at 1 and gives [1,2,3]. Because `less` must be strict, equal items never pass
  // each other; on a list already in order each round makes one comparison.
  for (size_t i = 1; i < items.size(); ++i) {
    T item = items[i];
    size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}
}  // namespace

Engine::Engine(Backend backend, EngineConfig config) : _backend(std::move(backend)), _config(std::move(config)) {
  // Set before the stores and scenes are built, so code they run can already reach this engine
  // through Current().
  _previous = gCurrent;
  gCurrent = this;
  _random.Seed(_config.seed);
  // Comes before the preference store is given a file in this folder. An empty dataDir skips this
  // and gives a store without a file.
  if (!_config.dataDir.empty()) SecurePrivateFolder(_config.dataDir);
  _resources = std::make_unique<ResourceStore>(_config.assetsDir, _backend.images.get(), _backend.audio.get());
  _prefs = _config.dataDir.empty() ? std::make_unique<PreferenceStore>()
                                   : std::make_unique<PreferenceStore>(_config.dataDir / "preferences.sqlite");
  _persistentScene = std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad");
  _activeScene = std::make_unique<Scene>(*this, -1, "Untitled");
  Log::SetTimeSource([this] { return _logClockSecs.load(std::memory_order_relaxed); });
}

Engine::~Engine() {
  // Sequences go first, so none resumes while the scenes are taken down, and are cleared again
  // below because OnDisable and OnDestroy may start new ones. The preferences are flushed only
  // after the scenes are gone, so what those callbacks write is still saved.
  _sequences.Clear();
  for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
    while (scene->RootCount() > 0) DestroyNow(scene->Root(scene->RootCount() - 1));
  }
  // Both the last write and the close (which copies the log into the database) wait on the disk;
  // the backend's teardown waits on others (the window system, the sound output's thread).
  if (_prefs->Persistent() && HAS_THREADS) {
    _closingPrefs = JoiningThread([prefs = std::move(_prefs)] { prefs->Flush(); });
  } else {
    _prefs->Flush();
  }
  _sequences.Clear();
  // The time source captured `this`, so it must not outlive the engine.
  Log::SetTimeSource(nullptr);
  gCurrent = _previous;
}

// Needs a living engine, as the pointer is not checked; CurrentOrNull is for callers that may run
// without one.
Engine& Engine::Current() { return *gCurrent; }
Engine* Engine::CurrentOrNull() { return gCurrent; }

// ---------------------------------------------------------------- frame loop

template <class F>
void Engine::Safely(Component* component, const char* phase, F&& call) {
  // `component` must not be null, since both handlers use it to name the failure. The exception
  // ends here, and state set before the call stays: a component whose Awake threw counts as awoken
  // and is not tried again.
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(component->TypeName()) + "." + phase + " failed on " + component->Owner().Path() + ": " +
               e.what());
  } catch (...) {
    Log::Error(std::string(component->TypeName()) + "." + phase + " failed on " + component->Owner().Path());
  }
}

void Engine::Frame() {
  if (_backend.clock) {
    _backend.clock->BeginFrame();
    _time.Advance(_backend.clock->NowSecs());
  } else {
    // Without a clock every frame counts as a sixtieth of a second, whatever time really passed.
    _time.Advance(_time.realtimeSinceStartup + 1.0 / 60.0);
  }
  // The log's time source reads this atomic copy rather than _time. Relaxed order is enough
  // because no other data is published with it.
  _logClockSecs.store(_time.realtimeSinceStartup, std::memory_order_relaxed);
  if (_backend.platform) _backend.platform->PollEvents(_input);
  _input.BeginFrame();
  // The back key belongs to the receivers alone: taken here, before anyone could poll it.
  const bool backKeyDown = _input.ClaimKeyDown(KeyCode::Escape);

  InsertionSort(_inputProcessors, [](InputProcessor* a, InputProcessor* b) { return a->InputOrder() < b->InputOrder(); });
  for (size_t i = 0; i < _inputProcessors.size(); ++i) {
    InputProcessor* p = _inputProcessors[i];
    // Register fills this list from components only, so the cast back finds the component that
    // Safely needs. The same holds for the animation steppers and back key receivers.
    auto* c = dynamic_cast<Component*>(p);
    Safely(c, "ProcessInput", [p] { p->ProcessInput(); });
  }

  RunStarts();
  // The count is taken once, so components added by an Update wait for the next frame. Indexes are
  // used because an append may move the vector's storage, and a slot is null once its component
  // has been destroyed.
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _components[i];
    if (c && c->_started && c->IsActiveAndEnabled()) Safely(c, "Update", [c] { c->Update(); });
  }

  _sequences.ResumeFrameWaits();
  RunInvokes();

  for (size_t i = 0; i < _animationSteppers.size(); ++i) {
    AnimationStepper* s = _animationSteppers[i];
    Safely(dynamic_cast<Component*>(s), "StepAnimation", [s] { s->StepAnimation(); });
  }

  // Comes after the updates and animation steps, so the receivers are those still enabled once
  // these have run.
  if (backKeyDown) DispatchBackKey();

  const size_t lateCount = _components.size();
  for (size_t i = 0; i < lateCount; ++i) {
    Component* c = _components[i];
    if (c && c->_started && c->IsActiveAndEnabled()) Safely(c, "LateUpdate", [c] { c->LateUpdate(); });
  }

  if (_config.renderEveryFrame) Render();
  // The order of these three matters: sequences waiting for the end of the frame may still request
  // destroys or a scene load, and requested destroys are done before the old scene is taken down.
  _sequences.ResumeEndOfFrame();
  ProcessDestroys();
  ProcessSceneLoad();

  // Closes the gaps left by destroyed components, once no loop over the list is running. [A, null,
  // C] becomes [A, C] and C's index goes from 2 to 1; without that update, destroying C would
  // clear the wrong slot. Writing while reading works because `out` never passes the read
  // position.
  if (_componentsDirty) {
    _componentsDirty = false;
    size_t out = 0;
    for (Component* c : _components) {
      if (!c) continue;
      c->_registryIndex = static_cast<int>(out);
      _components[out++] = c;
    }
    _components.resize(out);
  }
}

void Engine::Run() {
  while (!QuitRequested()) Frame();
}

bool Engine::QuitRequested() const {
  return _quit || (_backend.platform && _backend.platform->QuitRequested());
}

void Engine::RunStarts() {
  // A Start that adds components appends them; they start in the next frame.
  const size_t count = _pendingStart.size();
  // A Start may append to the list and move its storage, so each round indexes it afresh.
  for (size_t i = 0; i < count; ++i) {
    Component* c = _pendingStart[i];
    if (!c->_started && c->IsActiveAndEnabled()) {
      // Set before the call, so a Start that throws is not repeated. Components that are disabled
      // or inactive keep their place in the list until a frame finds them ready.
      c->_started = true;
      Safely(c, "Start", [c] { c->Start(); });
    }
  }
  std::erase_if(_pendingStart, [](Component* c) { return c->_started; });
}

void Engine::RunInvokes() {
  if (_invokes.empty() && _delayedDestroys.empty()) return;
  const double now = _time.time;
  // One due call at a time, so that a call cancelled by an earlier one does not run.
  const std::uint64_t endSerial = _nextInvokeSerial;
  // Takes due calls in the order they were scheduled, not by due time, and searches again from the
  // front after each. The serial limit leaves calls scheduled during this run to a later frame;
  // without it, a handler that invokes itself with no delay would loop forever.
  for (;;) {
    auto it = std::find_if(_invokes.begin(), _invokes.end(),
                           [&](const PendingInvoke& p) { return p.dueTime <= now && p.serial < endSerial; });
    if (it == _invokes.end()) break;
    // Moved out and erased before the handler runs, because the handler may schedule or cancel
    // calls and so change the vector.
    PendingInvoke call = std::move(*it);
    _invokes.erase(it);
    Component* target = call.target;
    Safely(target, "Invoke", [&] { target->ReceiveMessage(call.name, {}); });
  }
  std::vector<DelayedDestroy> ready;
  for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
    if (it->dueTime <= now) {
      ready.push_back(*it);
      it = _delayedDestroys.erase(it);
    } else {
      ++it;
    }
  }
  // The handle gives null for an object that is already gone, which is then passed over.
  for (auto& d : ready)
    if (SceneObject* o = d.object.Get()) RequestDestroy(o);
}

void Engine::ScheduleInvoke(Component* target, std::string_view name, float delaySecs) {
  // A negative delay counts as none: at time 10, a delay of -1 is due at 10, not 9.
  _invokes.push_back({target, std::string(name), _time.time + std::max(0.0f, delaySecs), _nextInvokeSerial++});
}

void Engine::CancelInvoke(const Component* target, std::string_view name) {
  // An empty name matches every pending call of the target; DestroyComponentNow relies on this.
  std::erase_if(_invokes, [&](const PendingInvoke& p) { return p.target == target && (name.empty() || p.name == name); });
}

bool Engine::IsInvoking(const Component* target, std::string_view name) const {
  return std::any_of(_invokes.begin(), _invokes.end(),
                     [&](const PendingInvoke& p) { return p.target == target && (name.empty() || p.name == name); });
}

// ---------------------------------------------------------------- rendering

void Engine::RenderNow() { Render(); }

// Records the whole frame first and presents it afterwards, so it can be compared with the one on
// screen. Cameras are drawn by ascending depth, and cameras of equal depth keep their order in the
// list.
void Engine::Render() {
  Renderer* output = _backend.renderer.get();
  if (!output) return;
  // Two recordings take turns: the one last presented is kept for comparison and the other is
  // overwritten. A skipped frame leaves the index alone, so the same spare is used again next
  // time.
  const int current = _presentedRecording == 0 ? 1 : 0;
  FrameRecording& frame = _recordings[current];
  frame.Start(*output, Texture::Generation());
  InsertionSort(_cameras, [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : _cameras) {
    const Vector2 target = camera->TargetSizePx();
    frame.SetTarget(camera->targetTexture ? camera->targetTexture->Id() : 0);
    const Rect px = camera->PixelRect();
    // Turns the bottom-left origin of PixelRect into a top-left one: in a target 720 high, a
    // viewport at y 100 with height 200 starts 420 from the top. Adding 0.5 rounds the size to the
    // nearest pixel.
    const RectInt viewport{static_cast<int>(px.x), static_cast<int>(target.y - px.y - px.height),
                           static_cast<int>(px.width + 0.5f), static_cast<int>(px.height + 0.5f)};
    frame.SetClipRect(viewport);
    if (camera->clearFlags == Camera::ClearFlags::SolidColor) frame.Clear(camera->backgroundColor);
    _drawList.clear();
    for (Renderable* r : _renderables)
      if (camera->cullingMask & (1u << r->Owner().Layer()))
        _drawList.push_back({r, r->GetSortKey(), static_cast<int>(_drawList.size())});
    // std::sort does not keep equal items in order, so the position in the list decides between
    // equal keys. Otherwise overlapping renderables could swap from frame to frame.
    std::sort(_drawList.begin(), _drawList.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    RenderContext ctx{frame, *camera, target, viewport};
    for (const DrawItem& item : _drawList) {
      Renderable* r = item.renderable;
      // Set again for each item, so a clip rectangle narrowed by one renderable does not cut the
      // next.
      frame.SetClipRect(viewport);
      Safely(r, "Render", [&] { r->Render(ctx); });
    }
  }
  frame.SetTarget(0);
  frame.SetClipRect(std::nullopt);
  const bool lost = _backend.platform && _backend.platform->TakeScreenLost();
  // Skips presenting only when an earlier frame was presented, the platform does not report the
  // screen lost and the recordings match. A skipped frame is not counted in _framesDrawn.
  if (_config.skipUnchangedFrames && _presentedRecording >= 0 && !lost &&
      frame.SameFrameAs(_recordings[_presentedRecording]))
    return;
  frame.Present();
  _presentedRecording = current;
  ++_framesDrawn;
}

// ---------------------------------------------------------------- components

void Engine::OnComponentAttached(Component* c) {
  // The index is the component's slot in _components, which DestroyComponentNow later clears
  // without a search.
  c->_registryIndex = static_cast<int>(_components.size());
  _components.push_back(c);
  if (_buildDepth > 0) {
    _pendingAwake.push_back(c);
    return;
  }
  if (c->Owner().ActiveInHierarchy()) ActivateComponent(c);
}

// Brings a component as far through its life cycle as its state allows, and may be called
// repeatedly: the flags keep Awake to one run and OnEnable to one per enabling. Each flag is set
// before its callback, so a callback that leads back here does not run it twice.
void Engine::ActivateComponent(Component* c) {
  if (c->_destroyRequested) return;
  if (_buildDepth > 0 && !c->_awoken) return;  // waits for the build scope to close
  if (!c->_awoken) {
    c->_awoken = true;
    Safely(c, "Awake", [c] { c->Awake(); });
  }
  // Everything is tested again because Awake may have disabled the component, deactivated its
  // object or requested its destruction.
  if (c->_enabled && c->Owner().ActiveInHierarchy() && !c->_enableDelivered && !c->_destroyRequested) {
    c->_enableDelivered = true;
    Register(c);
    Safely(c, "OnEnable", [c] { c->OnEnable(); });
  }
  // Queued even while disabled; RunStarts holds the entry until the component is enabled on an
  // active object.
  if (!c->_started && std::find(_pendingStart.begin(), _pendingStart.end(), c) == _pendingStart.end())
    _pendingStart.push_back(c);
}

void Engine::DeactivateComponent(Component* c) {
  // Without a delivered OnEnable there is nothing to undo, so the two callbacks stay paired. The
  // flag is cleared before OnDisable, so a nested call ends here.
  if (!c->_enableDelivered) return;
  c->_enableDelivered = false;
  Unregister(c);
  Safely(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::Register(Component* c) {
  // One component may be of several of these kinds, so every cast is tried. Unregister must cover
  // the same lists, or a destroyed component would stay behind as a dangling pointer.
  if (auto* cam = dynamic_cast<Camera*>(c)) _cameras.push_back(cam);
  if (auto* r = dynamic_cast<Renderable*>(c)) _renderables.push_back(r);
  if (auto* p = dynamic_cast<InputProcessor*>(c)) _inputProcessors.push_back(p);
  if (auto* s = dynamic_cast<AnimationStepper*>(c)) _animationSteppers.push_back(s);
  if (auto* b = dynamic_cast<BackKeyReceiver*>(c)) _backKeyReceivers.push_back(b);
}

void Engine::Unregister(Component* c) {
  if (auto* cam = dynamic_cast<Camera*>(c)) std::erase(_cameras, cam);
  if (auto* r = dynamic_cast<Renderable*>(c)) std::erase(_renderables, r);
  if (auto* p = dynamic_cast<InputProcessor*>(c)) std::erase(_inputProcessors, p);
  if (auto* s = dynamic_cast<AnimationStepper*>(c)) std::erase(_animationSteppers, s);
  if (auto* b = dynamic_cast<BackKeyReceiver*>(c)) std::erase(_backKeyReceivers, b);
}

void Engine::DispatchBackKey() {
  // The newest receiver that takes presses, and every one that hears them all, in their order.
  auto newest = std::find_if(_backKeyReceivers.rbegin(), _backKeyReceivers.rend(),
                             [](const BackKeyReceiver* r) { return !r->HearsEveryBackKey(); });
  // The receivers are copied first because a handler may enable or disable others and so change
  // the list. With A, B and then C, where only C hears every press, B and C are called and A is
  // not.
  std::vector<BackKeyReceiver*> called;
  for (BackKeyReceiver* r : _backKeyReceivers)
    if (r->HearsEveryBackKey() || (newest != _backKeyReceivers.rend() && r == *newest)) called.push_back(r);
  for (BackKeyReceiver* r : called) {
    // One that an earlier call disabled or destroyed is left out.
    if (std::find(_backKeyReceivers.begin(), _backKeyReceivers.end(), r) == _backKeyReceivers.end()) continue;
    Safely(dynamic_cast<Component*>(r), "OnBackKey", [r] { r->OnBackKey(); });
  }
}

Engine::BuildScope::BuildScope(Engine& engine) : _engine(engine) { ++_engine._buildDepth; }

Engine::BuildScope::~BuildScope() {
  // Scopes may be nested; only the outermost one wakes the components, when everything built
  // inside it is in place.
  if (--_engine._buildDepth == 0) _engine.FlushAwake();
}

void Engine::FlushAwake() {
  std::vector<Component*> pending;
  // An Awake may open and close a build scope of its own. Swapping the list out gives that nested
  // flush a fresh one and leaves this loop's list unchanged.
  pending.swap(_pendingAwake);
  for (Component* c : pending) {
    if (c->_registryIndex < 0 || c->_destroyRequested) continue;
    if (c->Owner().ActiveInHierarchy()) ActivateComponent(c);
  }
}

// ---------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  return _activeScene->CreateObject(std::move(name), parent);
}

void Engine::Destroy(SceneObject* object, float delaySecs) {
  if (!object) return;
  if (delaySecs > 0) {
    _delayedDestroys.push_back({Handle<SceneObject>(object), _time.time + delaySecs});
    return;
  }
  RequestDestroy(object);
}

// Marks the whole subtree at once but queues only its top, since DestroyNow takes the children
// along. A second request for a marked object does nothing.
void Engine::RequestDestroy(SceneObject* object) {
  if (object->_destroyRequested) return;
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->_destroyRequested = true;
    for (auto& child : o->_children) stack.push_back(child.get());
  }
  _destroyQueue.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->_destroyRequested) return;
  component->_destroyRequested = true;
  _componentDestroyQueue.push_back(component);
}

void Engine::ProcessDestroys() {
  // OnDisable and OnDestroy may request further destroys, so the queues are swapped out and the
  // loop repeats until both stay empty. The handles cover an object that went with its parent
  // earlier in the same pass.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    std::vector<Handle<SceneObject>> objects = std::exchange(_destroyQueue, {});
    std::vector<Handle<Component>> components = std::exchange(_componentDestroyQueue, {});
    for (auto& c : components)
      if (Component* live = c.Get()) DestroyComponentNow(live);
    for (auto& o : objects)
      if (SceneObject* live = o.Get()) DestroyNow(live);
  }
}

// Frees the component at the end, so `c` must not be used afterwards. OnDisable runs before
// OnDestroy, and OnDestroy only if Awake ran.
void Engine::DestroyComponentNow(Component* c) {
  SceneObject& owner = c->Owner();
  DeactivateComponent(c);
  _sequences.StopAll(c);
  CancelInvoke(c, {});
  if (c->_awoken) {
    Safely(c, "OnDestroy", [c] { c->OnDestroy(); });
    _sequences.StopAll(c);  // what OnDestroy started dies with it
    CancelInvoke(c, {});
  }
  if (c->_registryIndex >= 0) {
    // The slot is set to null instead of erased, because the other components hold their own index
    // into this list and a loop over it may be running. Frame closes the gap later.
    _components[static_cast<size_t>(c->_registryIndex)] = nullptr;
    _componentsDirty = true;
  }
  c->_registryIndex = -1;
  std::erase(_pendingStart, c);
  std::erase(_pendingAwake, c);
  auto& list = owner._components;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      list.erase(it);
      break;
    }
  }
}

void Engine::DestroyNow(SceneObject* object) {
  // Going from the last child to the first keeps the remaining indexes valid as children detach.
  // Children go first, then the object's own components.
  for (int i = object->ChildCount() - 1; i >= 0; --i) DestroyNow(object->Child(i));
  while (!object->_components.empty()) DestroyComponentNow(object->_components.back().get());
  // Takes ownership from the parent, so the object is freed when this function returns.
  std::unique_ptr<SceneObject> dying = object->DetachFromParent();
}

SceneObject* Engine::Find(std::string_view nameOrPath) const {
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (const Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
    for (SceneObject* o : AllObjects(*scene, false)) {
      if (!isPath) {
        if (o->Name() == nameOrPath) return o;
        continue;
      }
      const std::string path = o->Path();
      if (path == nameOrPath) return o;
      // A path also matches as the tail of a longer one, but only at a slash: "Panel/Button" finds
      // "Root/Panel/Button" and not "Root/SidePanel/Button", where the character before the tail
      // is "e". Only active objects are searched, those of the active scene first.
      if (path.size() > nameOrPath.size() && path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
          path[path.size() - nameOrPath.size() - 1] == '/')
        return o;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const Scene* scene : {_activeScene.get(), _persistentScene.get()})
    for (SceneObject* o : AllObjects(*scene, false))
      if (o->Tag() == tag) found.push_back(o);
  return found;
}

std::vector<SceneObject*> Engine::AllObjects(const Scene& scene, bool includeInactive) {
  std::vector<SceneObject*> all;
  std::vector<SceneObject*> stack;
  // Pushed in reverse so that the first root is popped first; with the children pushed likewise,
  // the list comes out parent before child and siblings in order. An inactive object that is left
  // out takes its whole subtree with it.
  for (int i = scene.RootCount() - 1; i >= 0; --i) stack.push_back(scene.Root(i));
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    all.push_back(o);
    for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->Child(i));
  }
  return all;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces the earlier entry.
  std::erase_if(_sceneEntries, [buildIndex](const SceneEntry& e) { return e.buildIndex == buildIndex; });
  _sceneEntries.push_back({buildIndex, std::move(name), std::move(builder)});
}

std::vector<int> Engine::RegisteredScenes() const {
  std::vector<int> indexes;
  for (const SceneEntry& entry : _sceneEntries) indexes.push_back(entry.buildIndex);
  return indexes;
}

// A later request in the same frame replaces an earlier one, and a negative index leaves nothing
// to load.
void Engine::LoadScene(int buildIndex) { _pendingScene = buildIndex; }

void Engine::ProcessSceneLoad() {
  if (_pendingScene < 0) return;
  const int index = _pendingScene;
  // Cleared before loading, so a LoadScene called while the new scene is built is kept for the
  // next frame.
  _pendingScene = -1;
  LoadSceneNow(index);
}

void Engine::LoadSceneNow(int buildIndex) {
  auto entry = std::find_if(_sceneEntries.begin(), _sceneEntries.end(),
                            [buildIndex](const SceneEntry& e) { return e.buildIndex == buildIndex; });
  // Checked before anything is destroyed, so an unknown index leaves the current scene running.
  if (entry == _sceneEntries.end()) {
    Log::Error("Scene " + std::to_string(buildIndex) + " is not registered");
    return;
  }
  while (_activeScene->RootCount() > 0) DestroyNow(_activeScene->Root(_activeScene->RootCount() - 1));
  _activeScene = std::make_unique<Scene>(*this, buildIndex, entry->name);
  // Copied because registering a scene may move or erase the entries and leave `entry` dangling.
  SceneBuilder builder = entry->builder;  // the builder may register scenes
  // What stays on screen across the load (an advertisement over the app) was there before the
  // new scene and stays over it: it keeps the back key from the receivers the scene brings.
  const std::vector<BackKeyReceiver*> staying = _backKeyReceivers;
  {
    BuildScope scope(*this);
    builder(*_activeScene);
  }
  // Must follow the scope's end, where the new components awake and register. DispatchBackKey
  // looks for the newest from the back, so with Ad staying and Menu new, [Ad, Menu] becomes [Menu,
  // Ad] and Ad is asked first.
  std::stable_partition(_backKeyReceivers.begin(), _backKeyReceivers.end(), [&staying](const BackKeyReceiver* r) {
    return std::find(staying.begin(), staying.end(), r) == staying.end();
  });
}

// ---------------------------------------------------------------- device

void Engine::SetSleepTimeout(int timeout) {
  _sleepTimeout = timeout;
  if (_backend.platform) _backend.platform->SetSleepTimeout(timeout);
}

// The platform's size comes first, then the renderer's output; the fixed size serves an engine
// that has neither.
Vector2 Engine::ScreenSizePx() const {
  if (_backend.platform) return _backend.platform->ScreenSizePx();
  if (_backend.renderer) return _backend.renderer->OutputSizePx();
  return {1280, 720};
}

float Engine::Dpi() const { return _backend.platform ? _backend.platform->Dpi() : 96.0f; }

}  // namespace engine
