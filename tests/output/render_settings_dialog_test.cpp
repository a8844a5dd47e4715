// The render settings driven by control id: the cameras of the open
// stories listed, the saved choice kept or put back to the first, the
// chosen camera taken over into the 3D settings with the window's title,
// the controls the perspective lines do not use, settings-only mode, the
// sky picture and the message when no camera stands in the open stories.
#include "output/render_settings_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/opengl_settings_dialog.h"
#include "platform/memory_dialog_window.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace render_settings_dialog_test {

using F = TevSettings3D;

// Runs the render settings dialog without a screen. A test puts cameras into the stories'
// drawings, queues a script on ui_ with ExpectDialog and then calls RunModal, which hands the
// script a memory window to read, fill and click by control id. What the dialog took over is then
// read from its return id, the title string and the 3D settings record behind TevGS().View3D().
// The script has to be queued before RunModal, because the dialog's whole life lies inside that
// call.
class Camera final : public TEV_ENTITY, public TevCameraEntity {
 public:
  // With `camera` false the object still derives from TevCameraEntity but answers false to
  // IsCamera, so a list that looked only at the class would show it by mistake.
  Camera(TevDrawing* drawing, int number, TevCameraPose pose, bool camera = true)
      : TEV_ENTITY(drawing, 0), number_(number), pose_(pose), camera_(camera) {
    // The entity type is a plain line, yet the tests expect these objects in the list: a camera is
    // known by its interface and IsCamera, not by its type number.
    InitType(TEV_TYPE_LINE);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  bool IsCamera() const override { return camera_; }
  TevCameraPose CameraPose() const override { return pose_; }
  int32_t CameraNumber() const override { return number_; }
  void SetCameraPose(const TevCameraPose& pose) override { pose_ = pose; }
  TevCameraWindow* CameraWindow() const override { return nullptr; }

 private:
  int number_;
  TevCameraPose pose_;
  bool camera_;
};

// Two stories, the upper one 3 m up, both open.
class RenderSettingsDialogTest : public Settings3DFixture {
 protected:
  // Both stories are inserted at index 0, so index 0 is the upper story and index 1 the base. The
  // base index is set before UpdateElevations, which leaves the upper story 3 m up.
  void SetUp() override {
    Settings3DFixture::SetUp();
    project_.InsertStory(0);
    project_.InsertStory(0);
    project_.GetStory(0)->SetName("1. KAT");
    project_.GetStory(1)->SetName("ZEMİN");
    project_.SetBaseStoryIndex(1);
    project_.UpdateElevations();
    // Only a story with a loaded drawing counts as open, and AddCamera dereferences that drawing,
    // so this must come before any camera is added.
    for (int i = 0; i < 2; ++i) project_.GetStory(i)->LoadDrawing();
  }
  // The story must be open. The new entity is handed to the drawing by raw pointer and is not
  // deleted here.
  void AddCamera(int story, int number, TevCameraPose pose, bool camera = true) {
    TevDrawing* drawing = project_.GetStory(story)->Drawing();
    drawing->AddEntity(new Camera(drawing, number, pose, camera));
  }
  double Upper() { return project_.GetStory(0)->Elevation(); }

  TevScriptedUserInterface ui_;
  TevProject project_{"EV"};
};

}  // namespace render_settings_dialog_test

using namespace render_settings_dialog_test;

TEST_F(RenderSettingsDialogTest, ListsTheCamerasAndPutsAMissingSavedChoiceBackToTheFirst) {
  AddCamera(1, 1, {2.5, -4, 1.6, 0, 90, 0});
  AddCamera(1, 7, {0, 0, 1, 0, 0, 0}, false);  // a lamp: not listed
  AddCamera(0, 2, {1.25, 3, 1.2, 0, 180, 0});
  // Two cameras are listed, so only 0 and 1 are valid and 5 points at nothing. The dialog writes 0
  // back as it opens, which is why the change survives the Cancel below.
  TevGS().View3D().SetInt(F::CameraIndex, 5);
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Perspektif Ayarları");
    TevListBox* list = w.ListBox(TEV_IDC_RS_CAMERAS);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetText(0), "2 - 1. KAT") << "stories in project order, the top one first";
    EXPECT_EQ(list->GetText(1), "1 - ZEMİN");
    EXPECT_EQ(list->GetCurSel(), 0);
    // Row 0 is camera 2, although camera 1 was added first: rows follow the stories, not the order
    // of adding or the camera numbers. Its x of 1.25 is shown with three decimals.
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_CAMERA_X), "1.250");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_CAMERA_Z), "1.200") << "the height in its story";
    // Selecting a row must refill the position fields at once; row 1 is camera 1 in the base
    // story.
    w.SelectItem(TEV_IDC_RS_CAMERAS, 1);
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_CAMERA_X), "2.500");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_CAMERA_Y), "-4.000");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_CAMERA_Z), "1.600");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_WIDTH), "640");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_HEIGHT), "480");
    EXPECT_EQ(w.ItemText(TEV_IDC_RS_SUN_AZIMUTH), "300");
    EXPECT_EQ(w.CheckState(TEV_IDC_RS_SHADOWS), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_RS_SKY_PLAIN), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_RS_SKY_PICTURE), TEV_BST_UNCHECKED);
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_RS_FOG_MIN)) << "fog is off";
    w.ClickItem(TEV_IDCANCEL);
  });
  // A text the dialog would never build, so any write to the title on Cancel shows up.
  std::string title = "unchanged";
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false);
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  EXPECT_EQ(TevGS().View3D().Int(F::CameraIndex), 0) << "the saved choice fell back to the first";
  EXPECT_EQ(title, "unchanged");
  EXPECT_EQ(TevGS().View3D().Double(F::Viewpoint), 10) << "Cancel takes nothing over";
}

TEST_F(RenderSettingsDialogTest, ShowTakesTheCameraAndTheBoxesOver) {
  AddCamera(1, 1, {2.5, -4, 1.6, 0, 90, 0});
  AddCamera(0, 2, {1.25, 3, 1.2, 5, 180, -10});
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_RS_CAMERAS, 0);
    w.SetItemText(TEV_IDC_RS_WIDTH, "-5");
    w.SetItemText(TEV_IDC_RS_HEIGHT, "300");
    w.SetItemText(TEV_IDC_RS_SUN_ELEVATION, "-12.5");
    // A decimal comma is accepted here and a decimal point in the sun elevation above, so both
    // spellings have to reach the settings as numbers.
    w.SetItemText(TEV_IDC_RS_GROUND_LEVEL, "0,75");
    // Fog starts switched off, so one click turns it on and must enable both distance fields
    // before one of them is filled.
    w.ClickItem(TEV_IDC_RS_FOG);
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_RS_FOG_MIN));
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_RS_FOG_MAX));
    w.SetItemText(TEV_IDC_RS_FOG_MAX, "40");
    // Shadows start checked; this click clears them, and the approximate variant goes grey because
    // it depends on them.
    w.ClickItem(TEV_IDC_RS_SHADOWS);
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_RS_APPROXIMATE_SHADOWS));
    // The plain and picture skies exclude each other, so choosing one has to clear the other.
    w.ClickItem(TEV_IDC_RS_SKY_PICTURE);
    EXPECT_EQ(w.CheckState(TEV_IDC_RS_SKY_PLAIN), TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDC_RS_SHOW);
  });
  std::string title;
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false);
  // RunModal returns the id of the button that closed the dialog, which lets a caller tell Show
  // from OK.
  EXPECT_EQ(dialog.RunModal(), TEV_IDC_RS_SHOW);
  EXPECT_EQ(title, "RENDER, KAMERA 2, 1. KAT");
  EXPECT_EQ(dialog.ChosenCamera().story, project_.GetStory(0));
  TevByteView s = TevGS().View3D();
  EXPECT_EQ(s.Int(F::CameraIndex), 0);
  // Viewpoint and Target are byte offsets into the record, each the start of three doubles, so the
  // second and third values lie 8 and 16 bytes further on.
  EXPECT_DOUBLE_EQ(s.Double(F::Viewpoint), 1.25);
  EXPECT_DOUBLE_EQ(s.Double(F::Viewpoint + 8), 3);
  // The pose holds a height within its story, the settings an absolute one: 1.2 + 3 = 4.2.
  EXPECT_DOUBLE_EQ(s.Double(F::Viewpoint + 16), 1.2 + Upper()) << "the height above the story's elevation";
  // Target holds three angles here, not a point. The pose's last three numbers 5, 180, -10 arrive
  // reordered as roll 5, pitch -10 and heading 180 - 90 = 90.
  EXPECT_DOUBLE_EQ(s.Double(F::Target), 5) << "roll";
  EXPECT_DOUBLE_EQ(s.Double(F::Target + 8), -10) << "pitch";
  EXPECT_DOUBLE_EQ(s.Double(F::Target + 16), 90) << "the plan direction - 90";
  EXPECT_EQ(s.Int(F::ImageWidth), -5) << "stored as typed; the engine makes it 10";
  EXPECT_EQ(s.Int(F::ImageHeight), 300);
  EXPECT_DOUBLE_EQ(s.Double(F::SunElevation), -12.5);
  EXPECT_DOUBLE_EQ(s.Double(F::GroundLevel), 0.75);
  EXPECT_DOUBLE_EQ(s.Double(F::FogMaxDistance), 40);
  EXPECT_TRUE(s.Flag(F::Fog));
  EXPECT_FALSE(s.Flag(F::Shadows));
  EXPECT_TRUE(s.Flag(F::SkyFromPicture));
  EXPECT_TRUE(s.Flag(F::AntiAliasing));
  EXPECT_EQ(s.Text(F::GroundTexture, F::GroundTextureSize), "") << "no picture, no name";
}

TEST_F(RenderSettingsDialogTest, ThePerspectiveLinesLeaveOutWhatTheyDoNotUse) {
  AddCamera(1, 3, {0, -8, 1.6, 0, 90, 0});
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [](TevMemoryDialogWindow& w) {
    // The control id is printed on failure, since the loop would otherwise not tell which control
    // was wrong.
    for (int id : {TEV_IDC_RS_SHADOWS, TEV_IDC_RS_FOG, TEV_IDC_RS_ANTI_ALIAS, TEV_IDC_RS_NIGHT,
                   TEV_IDC_RS_FAST_RENDER, TEV_IDC_RS_APPROXIMATE_SHADOWS, TEV_IDC_RS_FOG_MIN, TEV_IDC_RS_FOG_MAX,
                   TEV_IDC_RS_SUN_AZIMUTH, TEV_IDC_RS_SUN_ELEVATION, TEV_IDC_RS_FOG_COLOR, TEV_IDC_RS_SKY_PICTURE,
                   TEV_IDC_RS_SKY_PLAIN, TEV_IDC_RS_SKY_CHOOSE, TEV_IDC_RS_SKY_PREVIEW})
      EXPECT_FALSE(w.IsItemEnabled(id)) << id;
    for (int id : {TEV_IDC_RS_WIDTH, TEV_IDC_RS_HEIGHT, TEV_IDC_RS_BRIGHTNESS, TEV_IDC_RS_GROUND_LEVEL,
                   TEV_IDC_RS_GROUND_TEXTURE, TEV_IDC_RS_SELECTED_ONLY, TEV_IDC_RS_CAMERAS, TEV_IDC_RS_SHOW})
      EXPECT_TRUE(w.IsItemEnabled(id)) << id;
    // OK takes the camera over just as Show does. The only camera is used without a row being
    // selected, so its y of -8 ends up in the viewpoint.
    w.ClickItem(TEV_IDOK);
  });
  std::string title;
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_PERSPECTIVE_LINES, &title, false);
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(title, "PERSPEKTİF, KAMERA 3, ZEMİN");
  EXPECT_DOUBLE_EQ(TevGS().View3D().Double(F::Viewpoint + 8), -8);
}

TEST_F(RenderSettingsDialogTest, WithoutACameraItTellsAndCancels) {
  AddCamera(1, 1, {0, 0, 1, 0, 0, 0}, false);
  ui_.ExpectBox(TEV_IDOK);
  // No script is given because nothing is clicked: after the message the dialog has to end itself
  // with Cancel.
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, nullptr);
  std::string title;
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false);
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text,
            "Perspektif görüntü almak için \n En az bir kamera tanımlamalısınız ! \n Menü : 3Boyut / Kamera Tanımla");
  EXPECT_EQ(ui_.Boxes()[0].style, TEV_MB_OK | TEV_MB_ICONWARNING);

  // A camera in a closed story counts as none.
  AddCamera(0, 2, {0, 0, 1, 0, 0, 0});
  // The upper story now holds a real camera, but dropping its drawing closes the story; the base
  // story still has only the entity that is no camera, so the message must come again.
  project_.GetStory(0)->DropDrawing();
  ui_.ExpectBox(TEV_IDOK);
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, nullptr);
  EXPECT_EQ(CTevRenderSettingsDialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false).RunModal(), TEV_IDCANCEL);
}

TEST_F(RenderSettingsDialogTest, SettingsOnlyOpensWithoutACameraAndTakesNoCamera) {
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_RS_SHOW));
    // A click on the disabled Show button must do nothing; if it ended the dialog, the edits below
    // would come too late.
    w.ClickItem(TEV_IDC_RS_SHOW);
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDC_RS_SELECTED_ONLY);
    w.SetItemText(TEV_IDC_RS_BRIGHTNESS, "0.5");
    w.ClickItem(TEV_IDOK);
  });
  std::string title = "kept";
  // The last argument switches to settings-only mode: OK still stores the boxes, while the title
  // and the chosen camera stay untouched.
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_PERSPECTIVE_LINES, &title, true);
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(title, "kept");
  EXPECT_EQ(dialog.ChosenCamera().camera, nullptr);
  EXPECT_TRUE(TevGS().View3D().Flag(F::SelectedOnly));
  EXPECT_DOUBLE_EQ(TevGS().View3D().Double(F::Brightness), 0.5);
}

TEST_F(RenderSettingsDialogTest, TheSkyPictureIsChosenShownAndARefusedPathLeavesTheOldOne) {
  AddCamera(1, 1, {0, 0, 1, 0, 0, 0});
  TevTempFolder dir;
  TevBmpSpec spec;
  spec.pixels = TevPackBmpRows(2, 2, 24, {0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00});
  const std::string sky = (dir.Path() / "gok.bmp").string();
  TevWriteBytes(sky, TevBuildBmp(spec));
  ui_.ExpectFile(sky);
  // File answers are used in the order queued. This second path has 1 + 300 + 4 = 305 characters,
  // too many for the settings field, and the box expected next is the refusal.
  ui_.ExpectFile("/" + std::string(300, 'a') + ".bmp");
  ui_.ExpectBox(TEV_IDOK);
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_RS_SKY_CHOOSE);
    w.ClickItem(TEV_IDC_RS_SKY_CHOOSE);
    w.ClickItem(TEV_IDCANCEL);
  });
  std::string title;
  CTevRenderSettingsDialog dialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false);
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  ASSERT_EQ(ui_.FileDialogs().size(), 2u);
  EXPECT_EQ(ui_.FileDialogs()[0].title, "BMP Yükle");
  EXPECT_EQ(ui_.FileDialogs()[0].defaultExtension, "BMP");
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("çok uzun"), std::string::npos);
  EXPECT_EQ(TevGS().View3D().Text(F::SkyPicture, F::SkyPictureSize), sky)
      << "a chosen sky is stored at once, and a path too long for its field is not cut into another";
}

TEST_F(RenderSettingsDialogTest, TheOpenGlButtonRunsItsDialogOverThisOne) {
  AddCamera(1, 1, {0, 0, 1, 0, 0, 0});
  ui_.ExpectDialog(TEV_DLG_RENDER_SETTINGS, [this](TevMemoryDialogWindow& w) {
    // The inner dialog's script is queued while the outer one is already running, just before the
    // click that opens it.
    ui_.ExpectDialog(TEV_DLG_OPENGL_SETTINGS, [](TevMemoryDialogWindow& gl) {
      gl.ClickItem(TEV_IDC_GL_WIREFRAME);
      gl.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_RS_OPENGL);
    // The outer window must be usable again once the inner dialog has closed.
    EXPECT_TRUE(w.IsWindowEnabled());
    w.ClickItem(TEV_IDCANCEL);
  });
  std::string title;
  CTevRenderSettingsDialog(nullptr, &project_, TEV_RENDER_OPENGL, &title, false).RunModal();
  // The inner OK has already stored its choice, so the outer Cancel does not undo it.
  EXPECT_EQ(TevGS().View3D().Int(F::GlDisplay), 0);
}

TEST_F(RenderSettingsDialogTest, AScreenOfFewColoursIsWarnedBeforeAShadedRender) {
  struct Case {
    int bits, kind;
    bool warned;
  };
  // The limit lies between 15 bits (32768 colours) and 16 bits (65536). Perspective lines are not
  // warned even at 8 bits, as they are not shaded.
  for (Case c : {Case{8, TEV_RENDER_OPENGL, true}, Case{8, TEV_RENDER_RAY_CAST, true},
                 Case{8, TEV_RENDER_PERSPECTIVE_LINES, false}, Case{15, TEV_RENDER_OPENGL, true},
                 Case{16, TEV_RENDER_OPENGL, false}, Case{24, TEV_RENDER_RAY_CAST, false}}) {
    // A fresh interface for each case starts with no boxes, so the expected count is simply 1 or
    // 0.
    TevScriptedUserInterface ui;
    ui.SetDisplayBitsPerPixel(c.bits);
    if (c.warned) ui.ExpectBox(TEV_IDOK);
    TevWarnIfFewColours(c.kind);
    ASSERT_EQ(ui.Boxes().size(), c.warned ? 1u : 0u) << c.bits << " bits, kind " << c.kind;
    if (c.warned) {
      EXPECT_EQ(ui.Boxes()[0].text,
                "Render ile iyi sonuç almak için \n En az 65535 rengi destekleyen bir ekran kartını tavsiye ederiz.");
      EXPECT_EQ(ui.Boxes()[0].style, TEV_MB_OK | TEV_MB_ICONWARNING);
    }
  }
}
