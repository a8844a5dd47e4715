#pragma once
// Small scenes for the ray caster's tests: axis-aligned rectangles and
// boxes added to a render scene as plain faces, the way kinds add theirs.
#include <cstdint>
#include <memory>
#include <vector>

#include "output/render_scene.h"
#include "output/texture.h"

namespace ray_test_scene {

// The rectangle of the four corners in order, in the colour, to the
// current group.
inline TevRenderFace* AddQuad(TevRenderScene& scene, const GeoPoint3& a, const GeoPoint3& b, const GeoPoint3& c,
                              const GeoPoint3& d, uint8_t red, uint8_t green, uint8_t blue, bool simple = true) {
  auto face = TevRenderNewFace(0);
  face->vertices = {a, b, c, d};
  face->red = red, face->green = green, face->blue = blue;
  face->simple = simple;
  return TevRenderAddFace(scene, std::move(face), "", false);
}

// A wall across the view at y, from x0 to x1 and z0 to z1.
inline TevRenderFace* AddWallAcross(TevRenderScene& scene, double y, double x0, double x1, double z0, double z1,
                                    uint8_t red, uint8_t green, uint8_t blue) {
  return AddQuad(scene, {x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, red, green, blue);
}

// The six faces of the box as a group of its own (closed unless said).
inline TevRenderGroup* AddBox(TevRenderScene& scene, const GeoPoint3& lo, const GeoPoint3& hi, bool closed = true) {
  TevRenderGroup* group = TevRenderNewGroup(scene);
  group->closed = closed;
  const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
  AddQuad(scene, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, 10, 10, 10);  // y0 side
  AddQuad(scene, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, 20, 20, 20);  // y1 side
  AddQuad(scene, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, 30, 30, 30);  // x0 side
  AddQuad(scene, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, 40, 40, 40);  // x1 side
  AddQuad(scene, {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, 50, 50, 50);  // bottom
  AddQuad(scene, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, 60, 60, 60);  // top
  return group;
}

// A 4 x 4 picture of the palette indexes (16, rows bottom first), the
// palette giving index i the colour (i, 2i, 3i); index 3 is a hole when
// the picture is seen through.
inline std::unique_ptr<TevTexture> IndexPicture(const std::vector<uint8_t>& indexes, bool transparentKind) {
  auto t = std::make_unique<TevTexture>();
  t->failed = false;
  t->width = t->height = 4;
  t->stride = 4;
  t->trueColour = false;
  t->transparentKind = transparentKind;
  for (int i = 0; i < 256; ++i) {
    t->palette[4 * i] = static_cast<uint8_t>(3 * i);      // blue
    t->palette[4 * i + 1] = static_cast<uint8_t>(2 * i);  // green
    t->palette[4 * i + 2] = static_cast<uint8_t>(i);      // red
  }
  t->pixels = indexes;
  return t;
}

}  // namespace ray_test_scene
