// The walk-through's preview of 50 frames along a camera path through the
// four-story benchmark building as perspective lines at 800 x 600, its
// scene collected once for the run, beside its floor: 50 line pictures of
// the same scene from the first frame's camera, drawn straight by the
// engine.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/render/render_building.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_cameras.h"
#include "output/render_engine.h"
#include "scene/camera_path_animation.h"
#include "scene/camera_path_animation_run.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kFrames = 50;

void SetUpSettings() {
  TevByteView s = TevGS().View3D();
  TevSettings3DViewDefaults(s);
  s.SetInt(TevSettings3D::ImageWidth, kWidth);
  s.SetInt(TevSettings3D::ImageHeight, kHeight);
}

// A line window as the frame's keeps it: one engine, its scene kept, the
// camera moved for each frame.
class LineView final : public TevCameraView {
 public:
  LineView() : engine_(TEV_RENDER_PERSPECTIVE_LINES) { TevBenchFillBuilding(engine_.Scene()); }
  void LookFrom(const TevCameraPose& pose, double storyElevation, bool) override {
    TevTakeRenderCamera(TevGS().View3D(), pose, storyElevation);
    engine_.SetupCamera();
    engine_.DrawPerspectiveLines(&picture_, TevArgb(0, 0, 0));
    benchmark::DoNotOptimize(picture_.pixels.data());
  }
  void SetTitle(const std::string&) override {}
  bool RayCast(bool*) override { return false; }
  bool WriteBmp(const std::string&, std::string*) override { return false; }
  bool Open() const override { return true; }
  void ForwardKeys(TevSurfaceHandler*) override {}
  void Close() override {}
  TEV_RENDER_ENGINE& Engine() { return engine_; }

 private:
  TEV_RENDER_ENGINE engine_;
  TevImage picture_;
};

void Walk(TEV_CAMERA_PATH_ENTITY& path) {
  for (double x : {-20.0, 0.0, 20.0, 40.0, 60.0}) path.AddKey({5, 0, 60, x, -40.0 + x / 4, 8});
}

void BM_WalkThroughPreview(benchmark::State& state) {
  SetUpSettings();
  TevDrawing drawing;
  TEV_CAMERA_PATH_ENTITY path(&drawing);
  Walk(path);
  std::unique_ptr<TevCameraView> window = std::make_unique<LineView>();
  int64_t now = 0;
  // A clock a second on at every reading: no frame waits.
  TevTickCount ticks = [&now] { return now += 1000; };
  for (auto _ : state) benchmark::DoNotOptimize(TevPreviewAnimation(path, 0, kFrames, 1000, window, ticks));
}
BENCHMARK(BM_WalkThroughPreview)->Unit(benchmark::kMillisecond);

void BM_WalkThroughPreviewFloor(benchmark::State& state) {
  SetUpSettings();
  TevDrawing drawing;
  TEV_CAMERA_PATH_ENTITY path(&drawing);
  Walk(path);
  TevCameraPathAnimation run;
  run.Start(path, kFrames);
  LineView view;
  TevTakeRenderCamera(TevGS().View3D(), run.Pose(0), 0);
  view.Engine().SetupCamera();
  TevImage picture;
  for (auto _ : state)
    for (int32_t k = 0; k < run.FrameCount(); ++k) {
      view.Engine().DrawPerspectiveLines(&picture, TevArgb(0, 0, 0));
      benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_WalkThroughPreviewFloor)->Unit(benchmark::kMillisecond);

}  // namespace
