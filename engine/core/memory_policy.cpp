#include "engine/core/memory_policy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepFreedMemory() {
#if defined(__GLIBC__)
  // glibc gives free memory at a heap's top back past 128 KiB by default
  // (for a worker thread's heap, with a call that takes milliseconds for a
  // few megabytes), and serves blocks from 128 KiB up with a mapping of
  // their own that each free unmaps. Both are raised out of a scene's
  // reach; the mapping threshold to its largest setting, which still holds
  // a full-screen picture.
  constexpr int kTrimAbove = 1 << 30;
  constexpr int kMapFrom = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kTrimAbove);
  mallopt(M_MMAP_THRESHOLD, kMapFrom);
#endif
}

}  // namespace engine
