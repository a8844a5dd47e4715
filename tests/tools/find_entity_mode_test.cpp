// Finding an entity by its name (command 1320) on the view tests' window (a
// metre a pixel, pixel y = 50 - world y): the modeless dialog's "&Bul"
// visits every entity of the name in list order and zooms to it, "&Seç"
// toggles the one found, names match with ASCII letters in either case
// only, the dialog keeps its place in the settings, and an entity that
// leaves the drawing under the open dialog is never reached again.
#include "tools/find_entity_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/list_helpers.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/key_state.h"
#include "tests/structure/story_fixture.h"
#include "tests/view/mode_test_support.h"
#include "tools/erase_mode.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

namespace find_entity_mode_test {

class FindEntityModeTest : public ModeTest {
 protected:
  FindEntityModeTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~FindEntityModeTest() override { TevUnregisterModeClass("TEV_FIND_ENTITY"); }

  TEV_ENTITY* Column(double x, double y, const char* name) {
    TEV_ENTITY* column = TevPlaceColumn(drawing_, x, y);
    column->SetEntityId(name);
    return column;
  }
  void Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_FIND_ENTITY, Window());
    ASSERT_NE(dynamic_cast<TEV_FIND_ENTITY*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  TEV_FIND_ENTITY* Running() { return dynamic_cast<TEV_FIND_ENTITY*>(Window().Modes().Main()); }
  TevMemoryDialogWindow& Dialog() {
    return *static_cast<TevMemoryDialogWindow*>(Running()->Dialog()->Window());
  }
  int32_t Found() { return Running()->Dialog()->FoundHandle(); }
  // "&Bul": the handle found, 0 when the box said nothing has the name.
  int32_t FindNext() {
    const size_t boxes = ui_.Boxes().size();
    Dialog().ClickItem(TEV_IDC_FIND_NEXT);
    return ui_.Boxes().size() == boxes ? Found() : 0;
  }
  double ShownCentreX() {
    GeoBox shown = Window().Screen().VisibleRect();
    return (shown.x1 + shown.x2) / 2;
  }
};

TEST_F(FindEntityModeTest, EachFindVisitsTheNextOfTheNameInListOrderAndZoomsToIt) {
  TEV_ENTITY* a = Column(10, 10, "K1");
  Column(20, 10, "K2");
  TEV_ENTITY* b = Column(30, 10, "K1");
  TEV_ENTITY* c = Column(40, 10, "K1");
  const int steps = Steps();
  Start();
  EXPECT_EQ(Dialog().Title(), "Obje Bul");
  Dialog().TypeText(TEV_IDC_FIND_NAME, "k1");  // ASCII letters in either case
  const std::vector<std::pair<TEV_ENTITY*, double>> visits = {{a, 10}, {b, 30}, {c, 40}, {a, 10}};
  for (const auto& [entity, x] : visits) {
    EXPECT_EQ(FindNext(), entity->handle);
    EXPECT_NEAR(ShownCentreX(), x, 1e-6) << "the window zooms onto the column found";
  }
  // A changed text starts again at the head.
  Dialog().TypeText(TEV_IDC_FIND_NAME, "K1");
  EXPECT_EQ(FindNext(), a->handle);
  EXPECT_EQ(Steps(), steps) << "a find records nothing";
}

TEST_F(FindEntityModeTest, TurkishLettersMustMatchExactly) {
  struct Case {
    const char* name;
    const char* typed;
    bool found;
  };
  const Case cases[] = {
      {"KİRİŞ", "KİRİŞ", true},   {"KİRİŞ", "kİrİŞ", true}, {"KİRİŞ", "kiriş", false},
      {"KİRİŞ", "KİRİş", false},  {"ŞÇ1", "şç1", false},    {"K101", "K10", false},
      {"K101", " K101", false},
  };
  double x = 5;
  for (const Case& c : cases) {
    TEV_ENTITY* entity = Column(x += 10, 10, c.name);
    Start();
    Dialog().TypeText(TEV_IDC_FIND_NAME, c.typed);
    if (!c.found) ui_.ExpectBox(TEV_IDOK);
    EXPECT_EQ(FindNext(), c.found ? entity->handle : 0) << c.name << " / " << c.typed;
    if (!c.found) {
      EXPECT_EQ(ui_.Boxes().back().text, "Obje bulunamadı !");
      EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONINFORMATION, unsigned(TEV_MB_ICONINFORMATION));
    }
    Dialog().ClickItem(TEV_IDCANCEL);
    EXPECT_EQ(Running(), nullptr);
    entity->SetEntityId("");  // out of the next cases
  }
}

TEST_F(FindEntityModeTest, NothingFoundTellsSoAndLeavesTheWindowWhereItWas) {
  TEV_ENTITY* a = Column(10, 10, "K1");
  Start();
  Dialog().TypeText(TEV_IDC_FIND_NAME, "K1");
  EXPECT_EQ(FindNext(), a->handle);
  const double shown = ShownCentreX();
  Dialog().TypeText(TEV_IDC_FIND_NAME, "K9");
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(FindNext(), 0);
  EXPECT_NEAR(ShownCentreX(), shown, 1e-9);
  EXPECT_NE(Running(), nullptr) << "the dialog stays for another name";
}

TEST_F(FindEntityModeTest, SelectTogglesOnlyTheEntityFoundForTheSameText) {
  TEV_ENTITY* a = Column(10, 10, "S1");
  Start();
  Dialog().TypeText(TEV_IDC_FIND_NAME, "s1");
  Dialog().ClickItem(TEV_IDC_FIND_SELECT);
  EXPECT_FALSE(a->Selected()) << "before a find";
  EXPECT_EQ(FindNext(), a->handle);
  Dialog().ClickItem(TEV_IDC_FIND_SELECT);
  EXPECT_TRUE(a->Selected());
  Dialog().ClickItem(TEV_IDC_FIND_SELECT);
  EXPECT_FALSE(a->Selected()) << "pressed again, it deselects";
  Dialog().TypeText(TEV_IDC_FIND_NAME, "S2");
  Dialog().TypeText(TEV_IDC_FIND_NAME, "S1");
  Dialog().ClickItem(TEV_IDC_FIND_SELECT);
  EXPECT_FALSE(a->Selected()) << "the text changed after the find";
}

TEST_F(FindEntityModeTest, AFoundEntityErasedAndBroughtBackUnderTheOpenDialogIsFoundByHandle) {
  TEV_ENTITY* a = Column(10, 10, "K1");
  TEV_ENTITY* b = Column(30, 10, "K1");
  const int32_t ha = a->handle, hb = b->handle;
  // The first column goes by an erase step; the dialog opens afterwards.
  Window().Screen().BeginDraw();
  a->Select();
  Window().Screen().EndDraw();
  Window().Modes().Start(TevCreateCommandMode(TEV_CMD_ERASE, Window()));
  ASSERT_EQ(drawing_.GetEntityById(ha), nullptr);
  Start();
  Dialog().TypeText(TEV_IDC_FIND_NAME, "K1");
  EXPECT_EQ(FindNext(), hb);
  Window().Document().Undo();  // a copy of the first comes back
  ASSERT_NE(drawing_.GetEntityById(ha), nullptr);
  ASSERT_NE(Running(), nullptr);
  // Wherever the copy stands in the list, the two take turns.
  EXPECT_EQ(FindNext(), ha);
  EXPECT_EQ(FindNext(), hb);
  EXPECT_EQ(FindNext(), ha);
  // The one found last leaves again: the search starts at the head, over
  // what the list holds.
  Window().Document().Redo();
  ASSERT_EQ(drawing_.GetEntityById(ha), nullptr);
  EXPECT_EQ(FindNext(), hb);
  EXPECT_TRUE(TevListContains(drawing_.Entities(), drawing_.GetEntityById(hb)));
}

TEST_F(FindEntityModeTest, CancelKeepsThePlaceAndEndsTheModeEnterDoesNothing) {
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindLeft, 300);
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindTop, 300);
  Start();
  EXPECT_EQ(Dialog().WindowRect().left, 300);
  EXPECT_EQ(Dialog().WindowRect().top, 300);
  Dialog().PressKey(TEV_VK_RETURN);
  ASSERT_NE(Running(), nullptr) << "Enter does not close it";
  EXPECT_FALSE(Dialog().Ended());
  TevRect rect = Dialog().WindowRect();
  Dialog().MoveWindow({120, 80, 120 + rect.Width(), 80 + rect.Height()});
  Dialog().ClickItem(TEV_IDCANCEL);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::FindLeft), 120);
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::FindTop), 80);
  Start();
  EXPECT_EQ(Dialog().WindowRect().left, 120) << "opened where it was left";
  EXPECT_EQ(Dialog().WindowRect().top, 80);
  EXPECT_EQ(Dialog().WindowRect().Width(), rect.Width());
  // A right click in the window ends the mode without keeping the place.
  Dialog().MoveWindow({200, 100, 200 + rect.Width(), 100 + rect.Height()});
  Play("m 50 25;r 50 25;");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(TevGS().DrawingAids().Int(TevDrawingAidsSettings::FindLeft), 120);
}

TEST_F(FindEntityModeTest, APlaceOffTheScreenIsBroughtBackOntoIt) {
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindLeft, 90000);
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindTop, -500);
  Start();
  const TevRect rect = Dialog().WindowRect(), screen = Dialog().ScreenRect();
  EXPECT_EQ(rect.right, screen.right);
  EXPECT_EQ(rect.top, screen.top);
}

}  // namespace find_entity_mode_test
