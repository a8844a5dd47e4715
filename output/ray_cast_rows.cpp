/*
 * Turns traced rows into finished pixels, with a pool of workers and the calling thread as the
 * only writer of the picture. A worker claims a row number, waits until it lies within the allowed
 * lead, traces into its own buffer and hands that over under the mutex; the writer takes buffers
 * strictly by row number. One condition variable wakes the writer when a row is filled, the other
 * wakes workers when the lead moves on. The pool is joined before returning, since the workers use
 * this function's locals.
 */
#include "output/ray_cast_rows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/parallel_for.h"

int TevRayCastThreadCount(int wanted) {
  if (wanted > 0) return wanted;
  return static_cast<int>(TevCoreCount());
}

bool TevRayCastRows(const TevRayCaster& caster, const TevRenderCamera& camera, bool antiAlias, TevImage* picture,
                    const TevRayCastHooks& hooks) {
  const int width = camera.width, height = camera.height;
  if (width <= 0 || height <= 0 || picture->width < width || picture->height < height) return false;
  const size_t rowDoubles = static_cast<size_t>(width) * 3;

  // Rows handed out in order; each filled row waits for the writer, which
  // frees a row once the next one has used it for its average.
  std::vector<std::unique_ptr<double[]>> rows(static_cast<size_t>(height));
  std::vector<char> ready(static_cast<size_t>(height), 0);
  std::mutex mutex;
  std::condition_variable filled;
  std::atomic<int> next{0};
  std::atomic<bool> stopping{false};
  std::condition_variable room;
  int written = 0;  // rows the writer took; workers keep within a few of it
  int count = std::min(TevRayCastThreadCount(hooks.threads), height);
  // Rows cost very different times (sky against shadowed walls): workers
  // may run far ahead of a slow row, up to 32 MB of raw colours, so one
  // row never holds the others.
  const size_t rowsIn32Mb = (size_t{32} << 20) / (rowDoubles * sizeof(double));
  // At a width of 1000 a row takes 24000 bytes, so 1398 rows fit in 32 MB; with 8 threads the lead
  // is at least 18 rows, however wide the picture.
  const int ahead = std::max(2 * count + 2, static_cast<int>(std::min(static_cast<size_t>(height), rowsIn32Mb)));

  auto work = [&] {
    TevRayThread thread = caster.NewThread();
    for (;;) {
      int y = next.fetch_add(1);
      if (y >= height || stopping.load()) return;
      {
        std::unique_lock<std::mutex> lock(mutex);
        room.wait(lock, [&] { return y < written + ahead || stopping.load(); });
      }
      if (stopping.load()) return;
      auto raw = std::make_unique<double[]>(rowDoubles);
      caster.TraceRow(y, thread, raw.get());
      {
        std::lock_guard<std::mutex> lock(mutex);
        rows[static_cast<size_t>(y)] = std::move(raw);
        ready[static_cast<size_t>(y)] = 1;
      }
      filled.notify_all();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pool.emplace_back(work);

  bool stopped = false;
  std::unique_ptr<double[]> previous;
  for (int y = 0; y < height && !stopped; ++y) {
    std::unique_ptr<double[]> current;
    {
      std::unique_lock<std::mutex> lock(mutex);
      filled.wait(lock, [&] { return ready[static_cast<size_t>(y)] != 0; });
      current = std::move(rows[static_cast<size_t>(y)]);
      written = y + 1;
    }
    room.notify_all();
    for (int x = 0; x < width; ++x) {
      const double* c = &current[3 * static_cast<size_t>(x)];
      double shown[3] = {c[0], c[1], c[2]};
      // The top row and left column have no earlier neighbours and keep their raw colour. What is
      // kept in previous is the raw row, so averages never feed into later averages.
      if (antiAlias && previous && x > 0) {
        const double* a = &previous[3 * static_cast<size_t>(x - 1)];
        const double* b = &previous[3 * static_cast<size_t>(x)];
        const double* l = c - 3;
        for (int i = 0; i < 3; ++i) shown[i] = 0.25 * (a[i] + b[i] + l[i] + c[i]);
      }
      int channel[3];
      for (int i = 0; i < 3; ++i) channel[i] = static_cast<int>(std::clamp(shown[i], 0.0, 255.0));
      picture->SetPixel(x, y, TevArgb(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]),
                                      static_cast<uint8_t>(channel[2])));
    }
    previous = std::move(current);
    // An odd row completes a pair: y = 5 reports rows 4 and 5. The last row of an odd height is
    // reported after the join.
    if ((y & 1) && hooks.rowsDone) hooks.rowsDone(y - 1, 2);
    if (hooks.stop && hooks.stop()) stopped = true;
  }
  {
    // Set under the mutex: a worker that has just found its wait condition false could otherwise
    // miss the wake-up below, sleep on and block the join.
    std::lock_guard<std::mutex> lock(mutex);
    stopping.store(true);
  }
  room.notify_all();
  for (std::thread& t : pool) t.join();
  if (!stopped && (height & 1) && hooks.rowsDone) hooks.rowsDone(height - 1, 1);
  return stopped;
}
