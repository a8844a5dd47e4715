#pragma once
// The pixel loop of a ray-cast picture: rows are traced by a pool of
// threads (each row on its own, so the picture is the same bytes whatever
// the number of threads), each taking the next row as it finishes one and
// running ahead of a slow row by up to 32 MB of rows, and the calling
// thread writes them into the picture in order, top to bottom, averaging
// 2 x 2 raw colours when anti-aliasing is on, shows them two by two and
// asks after every row whether to stop. A stop keeps the rows written so far.
#include <functional>

#include "output/ray_caster.h"
#include "platform/image.h"

struct TevRayCastHooks {
  // Worker threads; 0 takes one per processor the process may use.
  int threads = 0;
  // Rows first .. first + count - 1 of the picture are ready to be shown.
  std::function<void(int first, int count)> rowsDone;
  // Asked after every row on the calling thread; true stops the render.
  std::function<bool()> stop;
};

// Casts the picture (camera width x height; picture must be at least that
// size); true when it was stopped.
bool TevRayCastRows(const TevRayCaster& caster, const TevRenderCamera& camera, bool antiAlias, TevImage* picture,
                    const TevRayCastHooks& hooks);

// The threads a render with that wish uses.
int TevRayCastThreadCount(int wanted);
