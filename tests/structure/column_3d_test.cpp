// The column's prism for sections and for the 3D window.
#include <gtest/gtest.h>

#include "core/color_index.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/structure/column_fixture.h"

namespace {

// Each test starts from one column, 0.3 by 0.6 placed at (1, 1), whose foot is raised by 0.5 and
// whose top stands 0.25 above the story's height. BuildMesh turns it into the faces of a section
// model and Render3D into coloured faces of a 3D scene; the tests read the faces back from the
// model or scene they passed in.
class Column3dTest : public ColumnFixture {
 protected:
  void SetUp() override {
    ColumnFixture::SetUp();
    column_ = Place({1, 1}, 0.3, 0.6, 0, 0);
    column_->elevation = 0.5;
    column_->upperElevation = 0.25;  // 3 + 0.25 - 0.5 high
    column_->columnColor = 12;
    column_->texture = "beton";
  }
  TEV_COLUMN_ENTITY* column_ = nullptr;
};

TEST_F(Column3dTest, SectionFacesRiseFromTheFootToTheStorysTopPlusTheOffset) {
  TEV_FACE_MODEL model;
  model.storyHeight = 3;
  model.baseElevation = 10;
  column_->BuildMesh(model);
  ASSERT_EQ(model.Objects().size(), 1u);
  const TevFaceModelObject& object = *model.Objects()[0];
  EXPECT_EQ(object.name, "beton");
  EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_CONCRETE);
  EXPECT_EQ(object.joinClass, TEV_SECTION_CLASS_CONCRETE);
  ASSERT_EQ(object.faces.size(), 6u) << "four sides, bottom and top";
  // The faces come in a fixed order: sides 0 to 3, bottom 4, top 5. The foot is at 10 + 0.5 = 10.5
  // and the top at 10 + 3 + 0.25 = 13.25; a side has vertex 0 on the foot and vertex 2 on the top.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(object.faces[i]->vertices.size(), 4u);
    EXPECT_NEAR(object.faces[i]->vertices[0].z, 10.5, 1e-9);
    EXPECT_NEAR(object.faces[i]->vertices[2].z, 13.25, 1e-9);
  }
  EXPECT_NEAR(object.faces[4]->vertices[0].z, 10.5, 1e-9);
  EXPECT_NEAR(object.faces[5]->vertices[3].z, 13.25, 1e-9);
  EXPECT_NEAR(object.faces[5]->vertices[2].x, 1.3, 1e-9);

  // With columns switched off the model gets no object at all, not an object without faces.
  TEV_FACE_MODEL without;
  without.switches.columns = false;
  column_->BuildMesh(without);
  EXPECT_TRUE(without.Objects().empty());
}

TEST_F(Column3dTest, RenderFacesAreColouredAndLeftOutWhereTheSceneSaysSo) {
  uint8_t red, green, blue;
  TevColorIndexToRgb(12, &red, &green, &blue);
  struct Case {
    const char* what;
    int kind;
    bool onlySelected, layerOn;
    size_t faces;
  } cases[] = {{"ray caster", TEV_RENDER_RAY_CAST, false, true, 6},
               {"perspective lines: sides only", TEV_RENDER_PERSPECTIVE_LINES, false, true, 4},
               {"selected only", TEV_RENDER_OPENGL, true, true, 0},
               {"layer off", TEV_RENDER_RAY_CAST, false, false, 0}};
  for (const Case& c : cases) {
    // The layer's state lives in the drawing, which the cases share, so each case sets it again.
    drawing_.Layers().SetOn(column_->layer, c.layerOn);
    TevRenderScene scene;
    scene.renderKind = c.kind;
    scene.onlySelected = c.onlySelected;
    scene.storyHeight = 3;
    scene.NewObject();
    column_->Render3D(scene);
    const auto& groups = scene.Objects()[0]->groups;
    // A column left out adds no group, so there is no groups[0] to look into.
    if (c.faces == 0) {
      EXPECT_TRUE(groups.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(groups.size(), 1u) << c.what;
    const auto& faces = groups[0]->faces;
    ASSERT_EQ(faces.size(), c.faces) << c.what;
    // Both ends stand 0.0003 higher than the column's own heights: 0.5 + 0.0003 and 3 + 0.25 +
    // 0.0003.
    EXPECT_NEAR(faces[0]->vertices[0].z, 0.5003, 1e-9) << c.what;
    EXPECT_NEAR(faces[0]->vertices[2].z, 3.2503, 1e-9) << c.what;
    for (const auto& face : faces) EXPECT_EQ(face->red, red) << c.what;
    EXPECT_EQ(faces.back()->blue, blue) << c.what;
  }
}

}  // namespace
