// The settings dialog of lights and cameras, and the object edit of a
// placed one: the title and the controls by kind, the record changed only
// on OK, an upward angle past the vertical passed over; the object edit
// seeds the dialog with the entity, gives OK's values to the entity alone
// as one undo step, and after Cancel puts the entity's own values back.
#include "scene/light_source_settings_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/general_settings.h"
#include "model/undo_list.h"
#include "scene/light_source_entity.h"
#include "tests/view/view_test_support.h"
#include "view/object_edit.h"

namespace {

using S = TevLightSettings;

class LightSettings : public ViewTest {
 protected:
  TEV_LIGHT_SOURCE_ENTITY* Place(int32_t kind, double x, double y) {
    auto* light = new TEV_LIGHT_SOURCE_ENTITY(&drawing_, kind);
    light->SetPosition({x, y});
    light->SetPointXY(0, x, y);
    light->AssignHandle();
    light->ComputeExtents();
    drawing_.AddEntity(light);
    return light;
  }
};

}  // namespace

// Which controls each kind fills and reads, and its title.
TEST_F(LightSettings, TheKindChoosesTheTemplateTitleAndControls) {
  const int boxes[] = {TEV_IDC_LIGHT_INTENSITY, TEV_IDC_LIGHT_ATTENUATION, TEV_IDC_LIGHT_CONE,
                       TEV_IDC_LIGHT_DIRECTION, TEV_IDC_LIGHT_HEIGHT,      TEV_IDC_LIGHT_UPWARD,
                       TEV_IDC_LIGHT_NUMBER,    TEV_IDC_LIGHT_ROLL};
  const struct {
    int32_t kind;
    int templateId;
    std::string title;
    std::vector<bool> enabled;  // in the order of boxes
  } cases[] = {
      {TEV_LIGHT_POINT, 10260, "Noktasal Işık Kaynağı Ayarları", {true, false, false, false, true, false, true, false}},
      {TEV_LIGHT_DIRECTED, 10260, "Yönlendirilmiş Işık Kaynağı Ayarları",
       {true, true, false, true, true, true, true, false}},
      {TEV_LIGHT_SPOT, 10260, "Spot Işık Kaynağı Ayarları", {true, true, true, true, true, true, true, false}},
      {TEV_LIGHT_CAMERA, 10270, "Kamera Ayarları", {false, false, false, true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ui_.ExpectDialog(c.templateId, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.Title(), c.title);
      for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(w.HasItem(boxes[i]) && w.IsItemEnabled(boxes[i]), c.enabled[i]) << boxes[i];
      bool light = c.kind != TEV_LIGHT_CAMERA;
      EXPECT_EQ(w.IsItemVisible(TEV_IDC_LIGHT_COLOR), light);
      EXPECT_EQ(w.IsItemVisible(TEV_IDC_LIGHT_DAYTIME), light);
      EXPECT_EQ(w.IsItemVisible(TEV_IDC_LIGHT_ROLL), !light);
      EXPECT_EQ(w.ItemText(TEV_IDC_LIGHT_HEIGHT), "2.5");
      EXPECT_EQ(w.ItemText(TEV_IDC_LIGHT_NUMBER), "1");
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_FALSE(TevRunLightSourceSettingsDialog(nullptr, c.kind));
  }
}

// OK reads the kind's controls into its record; an upward angle beyond
// 90 either way is passed over; Cancel changes nothing.
TEST_F(LightSettings, OkStoresTheKindsFieldsAndPassesOverASteepUpwardAngle) {
  TevByteView light = TevGS().Light();
  const struct {
    const char* upward;
    double stored;
  } angles[] = {{"45", 45}, {"90", 90}, {"-90", -90}, {"90,5", -90}, {"-120", -90}};
  for (const auto& a : angles) {
    SCOPED_TRACE(a.upward);
    ui_.ExpectDialog(10260, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_LIGHT_UPWARD, a.upward);
      w.SetItemText(TEV_IDC_LIGHT_CONE, "30");
      w.SetItemText(TEV_IDC_LIGHT_INTENSITY, "2,5");
      w.SetItemText(TEV_IDC_LIGHT_NUMBER, "12");
      w.SetCheck(TEV_IDC_LIGHT_DAYTIME, TEV_BST_CHECKED);
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_TRUE(TevRunLightSourceSettingsDialog(nullptr, TEV_LIGHT_SPOT));
    EXPECT_EQ(light.Double(S::UpwardAngle), a.stored);
    EXPECT_EQ(light.Double(S::SpotAperture), 30);
    EXPECT_EQ(light.Double(S::Intensity), 2.5);
    EXPECT_EQ(light.Int(S::NextNumber), 12);
    EXPECT_EQ(light.Byte(S::ActiveInDaytime), 1);
  }
  // A point light's dialog leaves the fields it does not show alone.
  ui_.ExpectDialog(10260, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIGHT_CONE, "10");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevRunLightSourceSettingsDialog(nullptr, TEV_LIGHT_POINT));
  EXPECT_EQ(light.Double(S::SpotAperture), 30);

  TevByteView camera = TevGS().Camera();
  ui_.ExpectDialog(10270, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIGHT_ROLL, "-15");
    w.SetItemText(TEV_IDC_LIGHT_DIRECTION, "200");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_FALSE(TevRunLightSourceSettingsDialog(nullptr, TEV_LIGHT_CAMERA));
  EXPECT_EQ(camera.Double(S::RollAngle), 0);
  EXPECT_EQ(camera.Double(S::Direction), 90);
  ui_.ExpectDialog(10270, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIGHT_ROLL, "-15");
    w.SetItemText(TEV_IDC_LIGHT_DIRECTION, "200");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevRunLightSourceSettingsDialog(nullptr, TEV_LIGHT_CAMERA));
  EXPECT_EQ(camera.Double(S::RollAngle), -15);
  EXPECT_EQ(camera.Double(S::Direction), 200);
}

// The object edit shows the entity's values, gives OK's to it alone (both
// records are the defaults again afterwards) as one undo step; Cancel
// leaves the entity with its own values and records no step.
TEST_F(LightSettings, TheObjectEditSeedsTheDialogAndCancelKeepsTheEntitysOwnValues) {
  TEV_LIGHT_SOURCE_ENTITY* spot = Place(TEV_LIGHT_SPOT, 10, 10);
  spot->SetHeight(1.25);
  spot->SetPlanAngle(30);
  spot->SetNumber(6);
  TevGeneralSettings before = TevGS();

  ui_.ExpectDialog(10260, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_LIGHT_HEIGHT), "1.25");
    EXPECT_EQ(w.ItemText(TEV_IDC_LIGHT_DIRECTION), "30");
    EXPECT_EQ(w.ItemText(TEV_IDC_LIGHT_NUMBER), "6");
    w.SetItemText(TEV_IDC_LIGHT_HEIGHT, "4");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_FALSE(TevObjectEditEntity(Window(), *spot, nullptr));
  EXPECT_EQ(spot->Height(), 1.25);
  EXPECT_EQ(spot->planAngle, 30);
  EXPECT_EQ(spot->Number(), 6);
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());
  EXPECT_TRUE(TevGS() == before) << "both records put back";

  int32_t handle = spot->handle;
  ui_.ExpectDialog(10260, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIGHT_HEIGHT, "4");
    w.SetItemText(TEV_IDC_LIGHT_DIRECTION, "120");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevObjectEditEntity(Window(), *spot, nullptr));
  auto* edited = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(drawing_.GetEntityById(handle));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->Height(), 4);
  EXPECT_EQ(edited->planAngle, 120);
  EXPECT_TRUE(TevGS() == before) << "the defaults of new lights stay";
  Window().Document().Undo();
  auto* undone = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(drawing_.GetEntityById(handle));
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(undone->Height(), 1.25);
  EXPECT_EQ(undone->planAngle, 30);
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());

  // A camera opens the camera's template.
  TEV_LIGHT_SOURCE_ENTITY* camera = Place(TEV_LIGHT_CAMERA, 30, 10);
  ui_.ExpectDialog(10270, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIGHT_ROLL, "5");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevObjectEditEntity(Window(), *camera, nullptr));
  EXPECT_EQ(dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(drawing_.GetEntityById(camera->handle))->RollAngle(), 5);
  EXPECT_TRUE(TevGS() == before);
}
