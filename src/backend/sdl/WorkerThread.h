#pragma once
// The backend's worker threads (decoding pictures and sounds ahead, opening and closing the
// sound output): SDL threads, so that SDL frees what it keeps per thread when each one ends,
// with a stack of their own size. The default of eight megabytes a thread is mostly never
// touched, yet each one is mapped, and unmapping it again when the thread is joined costs
// milliseconds that a start or a quit then waits for.
#include <SDL.h>

namespace backend {

constexpr size_t WORKER_STACK_BYTES = 512 * 1024;  // libjpeg, libpng, libvorbis and SDL's audio need far less

inline SDL_Thread* StartWorker(SDL_ThreadFunction run, const char* name, void* data) {
  return SDL_CreateThreadWithStackSize(run, name, WORKER_STACK_BYTES, data);
}

}  // namespace backend
