#pragma once
// What an entity with a body in 3D gives the 3D outputs: its faces for the
// face model sections are cut from (BuildMesh), and for the render scene
// of the 3D window (Render3D). Walls, doors and windows, slabs, beams,
// columns and foundations take part by deriving from it besides
// TEV_ENTITY; the collectors find them among a story's entities with
// TevEntitiesOf<TevSolidEntity> (model/entity_walk.h). Each adds to the
// base elevation it is handed, which the collector restores.
class TEV_FACE_MODEL;
using TevFaceModel = TEV_FACE_MODEL;
class TevRenderScene;

class TevSolidEntity {
 public:
  virtual ~TevSolidEntity() = default;

  virtual void BuildMesh(TevFaceModel& model) { (void)model; }
  virtual void Render3D(TevRenderScene& scene) { (void)scene; }
};
