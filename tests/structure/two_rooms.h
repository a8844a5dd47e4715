#pragma once
// Two rooms side by side on a story, 4 x 3 and 3 x 3 on wall axes: seven
// walls 0.25 thick and 2.68 high, the rooms plain architectural slabs 0.12
// thick named "SALON" and "YATAK ODASI", and a 0.90 x 2.10 door with a
// 0.05 frame in the wall between them. Under a 2.8 m story the walls reach
// the ceiling all round.
#include <functional>
#include <vector>

#include "elements/dio_entity.h"
#include "elements/slab_entity.h"
#include "tests/structure/placed_members.h"

struct TevTwoRooms {
  TEV_WALL_ENTITY *bottomA, *bottomB, *topA, *topB, *left, *middle, *right;
  TEV_DIO_ENTITY* door;
};

// Bottom, left, top and middle of the first room go clockwise round its
// inside, as do bottom, middle, top and right of the second; regenerate
// joins what was placed.
inline TevTwoRooms TevPlaceTwoRooms(TevDrawing& drawing, const std::function<void()>& regenerate) {
  auto wall = [&](double x0, double y0, double x1, double y1) {
    TEV_WALL_ENTITY* w = TevPlaceWall(drawing, x0, y0, x1, y1);
    w->thickness = 0.25;
    w->delta = 0.125;
    w->height = 2.68;
    w->RebuildOutline();
    return w;
  };
  auto room = [&](const char* name, const std::vector<TEV_ENTITY*>& chain) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    drawing.AddEntity(slab);
    for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
    slab->refNode = chain.front()->nodeIds[0];
    slab->refSide = 0;
    slab->thickness = 0.12;
    slab->SetEntityId(name);
  };
  TevTwoRooms r{};
  r.bottomA = wall(0, 0, 4, 0);
  r.bottomB = wall(4, 0, 7, 0);
  r.topA = wall(0, 3, 4, 3);
  r.topB = wall(4, 3, 7, 3);
  r.left = wall(0, 0, 0, 3);
  r.middle = wall(4, 0, 4, 3);
  r.right = wall(7, 0, 7, 3);
  room("SALON", {r.bottomA, r.left, r.topA, r.middle});
  room("YATAK ODASI", {r.bottomB, r.middle, r.topB, r.right});
  r.door = new TEV_DIO_ENTITY(&drawing);
  r.door->AssignHandle();
  r.door->AddParent(r.middle, true);
  drawing.AddEntity(r.door);
  auto sizes = [&r] {
    r.door->width = 0.9;
    r.door->height = 2.1;
    r.door->thickness = 0.05;
  };
  sizes();
  regenerate();
  sizes();
  return r;
}
