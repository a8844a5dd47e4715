// The perspective line view: the outline of every face as lines of its
// colour, projected through the engine's camera onto a picture.
#include <cstdlib>

#include "output/render_engine.h"

namespace {

// A colour too near the background takes its complement, kept in the face.
uint32_t PerspectiveLineColour(uint8_t& r, uint8_t& g, uint8_t& b, uint32_t background) {
  int br = (background >> 16) & 0xFF, bg = (background >> 8) & 0xFF, bb = background & 0xFF;
  if (std::abs(r - br) < 5 && std::abs(g - bg) < 5 && std::abs(b - bb) < 5) {
    r = static_cast<uint8_t>(255 - r), g = static_cast<uint8_t>(255 - g), b = static_cast<uint8_t>(255 - b);
  }
  return TevArgb(r, g, b);
}

// A line one pixel wide from (x1, y1) to (x2, y2), both ends drawn.
void PerspectiveLine(TevImage& picture, int x1, int y1, int x2, int y2, uint32_t colour) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x1 >= 0 && y1 >= 0 && x1 < picture.width && y1 < picture.height) picture.SetPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

}  // namespace

void TEV_RENDER_ENGINE::DrawPerspective(bool first, const TevProject* project, TevImage* picture,
                                      uint32_t background) {
  if (first && project && !collected_) CollectScene(*project);
  DrawPerspectiveLines(picture, background);
}

void TEV_RENDER_ENGINE::DrawPerspectiveLines(TevImage* picture, uint32_t background) {
  *picture = TevImage(camera_.width, camera_.height, background | 0xFF000000u);
  int x1, y1, x2, y2;
  for (auto& object : scene_.Objects())
    for (auto& group : object->groups) {
      for (auto& face : group->faces) {
        if (face->number == -1) continue;
        uint32_t colour = PerspectiveLineColour(face->red, face->green, face->blue, background);
        size_t n = face->vertices.size();
        for (size_t i = 0; i < n; ++i)
          if (camera_.ProjectSegment(face->vertices[i], face->vertices[(i + 1) % n], &x1, &y1, &x2, &y2))
            PerspectiveLine(*picture, x1, y1, x2, y2, colour);
      }
      uint32_t colour = PerspectiveLineColour(group->lineRed, group->lineGreen, group->lineBlue, background);
      for (const GeoSegment3& line : group->Lines())
        if (camera_.ProjectSegment(line.p1, line.p2, &x1, &y1, &x2, &y2))
          PerspectiveLine(*picture, x1, y1, x2, y2, colour);
    }
}
