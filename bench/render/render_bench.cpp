// A building of four stories and 20,000 faces (boxes of coloured, partly
// textured quads) drawn at 800 x 600: the OpenGL view solid and textured
// and as wireframe, and the perspective line view, each beside its floor,
// the same triangles or lines drawn and read back by a bare program on the
// same context (one vertex array, one texture bound). And the scene's
// memory beside its vertices stored as raw doubles.
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/drawing/heap_counter.h"
#include "bench/render/render_building.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_engine.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_gl_context.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void SetUpSettings(int display) {
  TevBenchViewSettings(kWidth, kHeight);
  TevGS().View3D().SetInt(TevSettings3D::GlDisplay, display);
}

void FillBuilding(TEV_RENDER_ENGINE& engine) { TevBenchFillBuilding(engine.Scene()); }

// The floor: the scene's faces as triangles (two a quad) in one array.
std::vector<GLfloat> Triangles(const TEV_RENDER_ENGINE& engine) {
  std::vector<GLfloat> out;
  for (const auto& object : engine.Scene().Objects())
    for (const auto& group : object->groups)
      for (const auto& face : group->faces) {
        const auto& v = face->vertices;
        for (int t : {0, 1, 2, 0, 2, 3})
          out.insert(out.end(), {float(v[t].x), float(v[t].y), float(v[t].z)});
      }
  return out;
}

std::vector<GLfloat> Lines(const TEV_RENDER_ENGINE& engine) {
  std::vector<GLfloat> out;
  for (const auto& object : engine.Scene().Objects())
    for (const auto& group : object->groups)
      for (const auto& face : group->faces) {
        const auto& v = face->vertices;
        for (size_t i = 0; i < v.size(); ++i)
          for (const GeoPoint3& p : {v[i], v[(i + 1) % v.size()]})
            out.insert(out.end(), {float(p.x), float(p.y), float(p.z)});
      }
  return out;
}

void BareFrame(const TevRenderCamera& camera, const std::vector<GLfloat>& vertices, GLenum mode,
               std::vector<uint8_t>& pixels) {
  std::unique_ptr<TevGlFrame> frame = TevGL()->BeginFrame(kWidth, kHeight);
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, double(kWidth) / kHeight, 0.2, 200);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GeoPoint3& e = camera.position;
  gluLookAt(e.x, e.y, e.z, e.x + camera.central.x, e.y + camera.central.y, e.z + camera.central.z, camera.up.x,
            camera.up.y, camera.up.z);
  glEnable(GL_DEPTH_TEST);
  static const uint8_t texel[4 * 4 * 3] = {};
  if (mode == GL_TRIANGLES) {
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
    glEnable(GL_TEXTURE_2D);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 3));
  glDisableClientState(GL_VERTEX_ARRAY);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
}

struct GlFixture {
  GlFixture() { TevEnsureQtApplication(); }
  TevQtGlService service;
};

// Made at the first need and ended before the toolkit ends (main).
std::unique_ptr<GlFixture> glFixture;
GlFixture& Gl() {
  if (!glFixture) glFixture = std::make_unique<GlFixture>();
  return *glFixture;
}

// Argument: the display, 2 solid (textured where faces have pictures) or
// 0 wireframe.
void BM_OpenGlView(benchmark::State& state) {
  Gl();
  SetUpSettings(static_cast<int>(state.range(0)));
  TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
  FillBuilding(engine);
  TevImage picture;
  int message = 0;
  engine.RenderOpenGL(true, nullptr, &picture, &message);  // the preparation of the first frame
  for (auto _ : state) {
    engine.RenderOpenGL(false, nullptr, &picture, &message);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(BM_OpenGlView)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// The floor of BM_OpenGlView with the same argument: the faces as textured
// triangles (2) or their edges as lines (0).
void BM_OpenGlFloor(benchmark::State& state) {
  Gl();
  const int display = static_cast<int>(state.range(0));
  SetUpSettings(display);
  TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
  FillBuilding(engine);
  const bool solid = display == 2;
  std::vector<GLfloat> vertices = solid ? Triangles(engine) : Lines(engine);
  std::vector<uint8_t> pixels(kWidth * kHeight * 3 + 4);
  for (auto _ : state) BareFrame(engine.Camera(), vertices, solid ? GL_TRIANGLES : GL_LINES, pixels);
}
BENCHMARK(BM_OpenGlFloor)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_PerspectiveLineView(benchmark::State& state) {
  SetUpSettings(0);
  TEV_RENDER_ENGINE engine(TEV_RENDER_PERSPECTIVE_LINES);
  FillBuilding(engine);
  TevImage picture;
  for (auto _ : state) {
    engine.DrawPerspectiveLines(&picture, TevArgb(0, 0, 0));
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(BM_PerspectiveLineView)->Unit(benchmark::kMillisecond);

// The scene's heap beside 3 doubles a vertex.
void BM_SceneMemory(benchmark::State& state) {
  SetUpSettings(2);
  for (auto _ : state) {
    long long before = TevHeapCounted().bytes;
    auto engine = std::make_unique<TEV_RENDER_ENGINE>(TEV_RENDER_OPENGL);
    FillBuilding(*engine);
    long long used = TevHeapCounted().bytes - before;
    long long vertices = 0;
    for (const auto& object : engine->Scene().Objects())
      for (const auto& group : object->groups)
        for (const auto& face : group->faces) vertices += static_cast<long long>(face->vertices.size());
    state.counters["scene_bytes"] = static_cast<double>(used);
    state.counters["raw_vertex_bytes"] = static_cast<double>(vertices * 24);
    state.counters["ratio"] = static_cast<double>(used) / static_cast<double>(vertices * 24);
  }
}
BENCHMARK(BM_SceneMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  glFixture.reset();  // the context goes before the toolkit
  return 0;
}
