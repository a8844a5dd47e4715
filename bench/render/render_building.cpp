/*
 * Fills a render scene with a grid of open-bottomed boxes on four stories and writes the
 * program-wide 3D view settings that the benchmarks draw them with.
 */
#include "bench/render/render_building.h"

#include <memory>

#include "model/general_settings.h"
#include "model/program_settings.h"

void TevBenchFillBuilding(TevRenderScene& scene, int facesPerStory) {
  for (int story = 0; story < 4; ++story) {
    scene.NewObject();
    scene.baseElevation = 3.0 * story;
    for (int i = 0; i < facesPerStory / 5; ++i) {
      // With 5000 faces a story has 1000 boxes, 50 across and 20 deep; box 53 stands at (3, 1).
      double x = (i % 50) * 1.0, y = (i / 50) * 1.0;
      TevRenderNewGroup(scene);
      GeoPoint2 c[4] = {{x, y}, {x + 0.6, y}, {x + 0.6, y + 0.6}, {x, y + 0.6}};
      // The last argument runs round 1 to 14, so box 13 gives its walls 14, 1, 2 and 3.
      for (int k = 0; k < 4; ++k) TevRenderAddQuad("", c[k], c[(k + 1) % 4], 0, 2.8, scene, 1 + (i + k) % 14);
      auto top = TevRenderNewFace(0);
      for (const GeoPoint2& p : c) top->vertices.push_back({p.x, p.y, 2.8});
      top->red = 200, top->green = 180, top->blue = 160;
      TevRenderAddFace(scene, std::move(top), "", true);
    }
  }
  scene.baseElevation = 0;
}

void TevBenchViewSettings(int width, int height) {
  TevByteView s = TevGS().View3D();
  // The defaults go in first so that they cannot overwrite the values below.
  TevSettings3DViewDefaults(s);
  s.SetInt(TevSettings3D::ImageWidth, width);
  s.SetInt(TevSettings3D::ImageHeight, height);
  s.SetDouble(TevSettings3D::Viewpoint, 25);
  s.SetDouble(TevSettings3D::Viewpoint + 8, -30);
  s.SetDouble(TevSettings3D::Viewpoint + 16, 12);
  s.SetDouble(TevSettings3D::Target + 8, -15);  // pitch
}
