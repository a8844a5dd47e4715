// Naming members in series (command 1296) on the view tests' window (a
// metre a pixel, pixel y = 50 - world y): the series a first name starts,
// columns and panels named in click order, beam chains named as one from
// their first beam, a second click taking a member out, and the renaming
// as one undo step.
#include "tools/order_name_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/undo_list.h"
#include "structure/foundation_entity.h"
#include "tests/elements/room_slab.h"
#include "tests/support/change_log.h"
#include "tests/support/drawing_bytes.h"
#include "tests/structure/story_fixture.h"
#include "tests/view/mode_test_support.h"
#include "tools/name_series.h"
#include "view/mode_factory.h"

namespace {

struct SeriesCase {
  const char* first;
  std::vector<std::string> names;
};

TEST(NameSeries, FollowsTheFirstNameByItsLastCharacter) {
  const SeriesCase cases[] = {
      {"K101", {"K101", "K102", "K103"}},
      {"K009", {"K009", "K10", "K11"}},  // the number loses its zeros
      {"A", {"A", "B", "C"}},
      {"Y", {"Y", "Z", "ZA", "ZB"}},
      {"y", {"y", "z", "za"}},
      {"P-", {"P-1", "P-2"}},
      {"", {"1", "2"}},
      {"KŞ", {"KŞ1", "KŞ2"}},  // a Turkish letter is no letter of the series
      // Seven digits give the number, the four before them stay in front.
      {"12345678901", {"12345678901", "12345678902"}},
      {"12340000009", {"12340000009", "123410"}},
  };
  for (const SeriesCase& c : cases) {
    TevNameSeries series(c.first);
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(series.Next(), c.names[i]) << c.first << " #" << i;
  }
}

TEST(NameSeries, CutsANameBeyondAnIdentifiersRoom) {
  TevNameSeries series("ABCDEFGHIJKLMNOPQ99");
  bool cut = true;
  EXPECT_EQ(series.Next(&cut), "ABCDEFGHIJKLMNOPQ99");
  EXPECT_FALSE(cut);
  EXPECT_EQ(series.Next(&cut), "ABCDEFGHIJKLMNOPQ10");
  EXPECT_TRUE(cut);
  TevNameSeries letters(std::string(19, 'Z'));
  letters.Next();
  EXPECT_EQ(letters.Next(&cut), std::string(19, 'Z'));
  EXPECT_TRUE(cut);
}

class OrderNameModeTest : public ModeTest {
 protected:
  OrderNameModeTest() {
    TevRegisterOrderNameMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    drawing_.Counters().workingMode = TEV_MODE_FORMWORK;  // beams are shown, so picked
  }
  ~OrderNameModeTest() override { TevUnregisterModeClass("TEV_ORDER_OBJECT_NAME"); }

  // Starts the command and answers its question with the first name.
  void Start(const std::string& first, bool ok = true) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [first, ok](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), "Adlandırmada kullanılacak ilk adı giriniz.");
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "1");
      w.SetItemText(TEV_IDC_INPUT_EDIT, first);
      w.ClickItem(ok ? TEV_IDOK : TEV_IDCANCEL);
    });
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_ORDER_NAME, Window());
    ASSERT_NE(dynamic_cast<TEV_ORDER_OBJECT_NAME*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  TEV_ORDER_OBJECT_NAME* Running() { return dynamic_cast<TEV_ORDER_OBJECT_NAME*>(Window().Modes().Main()); }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Enter() { return "c 13;"; }
  static std::string Id(const TEV_ENTITY* e) { return e->entityId.c_str(); }
};

TEST_F(OrderNameModeTest, ThreeColumnsTakeTheSeriesInClickOrderAsOneUndoStep) {
  TEV_ENTITY* a = TevPlaceColumn(drawing_, 10, 10);
  TEV_ENTITY* b = TevPlaceColumn(drawing_, 30, 10);
  TEV_ENTITY* c = TevPlaceColumn(drawing_, 20, 30);
  a->SetEntityId("S7");
  b->SetEntityId("S9");
  c->SetEntityId("");
  // Undo puts copies in the members' places: they are found again by handle.
  const int32_t ha = a->handle, hb = b->handle, hc = c->handle;
  const int steps = Steps();
  Start("K101");
  EXPECT_EQ(LastPrompt(), "İsimlendirme için ilk objeyi seçin.");
  Play(Click(10, 10) + Click(20, 30));
  EXPECT_EQ(LastPrompt(), "İsimlendirme için seçime devam edin veya sonlandırma için <Enter>'a basın.");
  EXPECT_TRUE(a->Selected());
  Play(Click(30, 10) + Enter());
  EXPECT_EQ(Id(a), "K101");
  EXPECT_EQ(Id(c), "K102");
  EXPECT_EQ(Id(b), "K103");
  EXPECT_FALSE(a->Selected() || b->Selected() || c->Selected());
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Steps(), steps + 1);

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Obje adlandırma geri alındı.");
  EXPECT_EQ(Id(drawing_.GetEntityById(ha)), "S7");
  EXPECT_EQ(Id(drawing_.GetEntityById(hb)), "S9");
  EXPECT_EQ(Id(drawing_.GetEntityById(hc)), "");
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Obje adlandırma ileri alındı.");
  EXPECT_EQ(Id(drawing_.GetEntityById(ha)), "K101");
  EXPECT_EQ(Id(drawing_.GetEntityById(hb)), "K103");
}

TEST_F(OrderNameModeTest, ABeamChainIsNamedAsOneFromItsFirstBeamOnly) {
  TEV_BEAM_ENTITY* first = TevPlaceBeam(drawing_, 10, 20, 20, 20);
  TEV_BEAM_ENTITY* middle = TevPlaceBeam(drawing_, 20, 20, 30, 20);
  TEV_BEAM_ENTITY* last = TevPlaceBeam(drawing_, 30, 20, 40, 20);
  TEV_BEAM_ENTITY* other = TevPlaceBeam(drawing_, 10, 40, 40, 40);
  for (TEV_BEAM_ENTITY* beam : {first, middle, last, other}) beam->SetEntityId("");
  const int32_t handles[] = {first->handle, middle->handle, last->handle, other->handle};
  Start("A");
  Play(Click(25, 20));
  EXPECT_FALSE(middle->Selected()) << "a beam inside its chain starts nothing";
  Play(Click(15, 20) + Click(25, 20) + Click(30, 40) + Enter());
  EXPECT_EQ(Id(first), "A");
  EXPECT_EQ(Id(middle), "A");
  EXPECT_EQ(Id(last), "A");
  EXPECT_EQ(Id(other), "B");
  Window().Document().Undo();
  for (int32_t handle : handles)
    EXPECT_EQ(Id(drawing_.GetEntityById(handle)), "") << "one undo takes back the chains too";
}

TEST_F(OrderNameModeTest, ColumnsAndPanelsShareASeriesThatPlainBeamsAndSecondClicksLeave) {
  TEV_ENTITY* column = TevPlaceColumn(drawing_, 10, 10);
  TEV_ENTITY* panel = TevPlaceBeam(drawing_, 20, 5, 20, 15, TEV_BEAM_SUBTYPE_PANEL);
  TEV_ENTITY* beam = TevPlaceBeam(drawing_, 30, 5, 30, 15);
  TEV_ENTITY* again = TevPlaceColumn(drawing_, 40, 10);
  for (TEV_ENTITY* member : {column, panel, beam, again}) member->SetEntityId("");
  Start("S1");
  Play(Click(10, 10) + Click(20, 10) + Click(30, 10));
  EXPECT_FALSE(beam->Selected()) << "a plain beam joins no column series";
  Play(Click(40, 10) + Click(40, 10));
  EXPECT_FALSE(again->Selected()) << "the second click took it out";
  Play(Enter());
  EXPECT_EQ(Id(column), "S1");
  EXPECT_EQ(Id(panel), "S2");
  EXPECT_EQ(Id(beam), "");
  EXPECT_EQ(Id(again), "");
}

// What the kinds' records tell the naming: a beam's series takes what
// shares its stored type code, panels too; a panel's series is the
// columns' and takes no plain beam; a wall starts no series; a tie beam,
// like a beam, is taken at its chain's first piece and names the chain.
TEST_F(OrderNameModeTest, EachKindJoinsTheSeriesItsRecordNames) {
  TEV_ENTITY* beam = TevPlaceBeam(drawing_, 10, 5, 10, 15);
  TEV_ENTITY* panel = TevPlaceBeam(drawing_, 20, 5, 20, 15, TEV_BEAM_SUBTYPE_PANEL);
  TEV_ENTITY* beam2 = TevPlaceBeam(drawing_, 30, 5, 30, 15);
  TEV_ENTITY* column = TevPlaceColumn(drawing_, 40, 10);
  TEV_ENTITY* wall = TevPlaceWall(drawing_, 50, 5, 50, 15);
  TEV_ENTITY* tie = TevPlaceTieBeam(drawing_, 10, 25, 20, 25);
  TEV_ENTITY* tie2 = TevPlaceTieBeam(drawing_, 20, 25, 30, 25);  // continues tie
  TEV_ENTITY* tie3 = TevPlaceTieBeam(drawing_, 10, 35, 40, 35);
  for (TEV_ENTITY* placed : {tie, tie2, tie3}) placed->ComputeExtents();  // picked by their boxes
  const std::vector<TEV_ENTITY*> all{beam, panel, beam2, column, wall, tie, tie2, tie3};
  struct Case {
    const char* what;
    int workingMode;  // tie beams are shown where beams are not
    const char* first;
    std::vector<GeoPoint2> clicks;
    std::vector<std::string> names;  // of all, in order
  };
  const int formwork = TEV_MODE_FORMWORK, architectural = TEV_MODE_ARCHITECTURAL;
  const Case cases[] = {
      {"beam, panel, column", formwork, "K1", {{10, 10}, {20, 10}, {40, 10}}, {"K1", "K2", "", "", "", "", "", ""}},
      {"panel, beam, column", formwork, "P1", {{20, 10}, {30, 10}, {40, 10}}, {"", "P1", "", "P2", "", "", "", ""}},
      {"wall, beam", formwork, "D1", {{50, 10}, {10, 10}}, {"D1", "", "", "", "", "", "", ""}},
      {"the chain's second tie beam, its first, another",
       architectural,
       "BK1",
       {{25, 25}, {15, 25}, {25, 35}},
       {"", "", "", "", "", "BK1", "BK1", "BK2"}},
  };
  for (const Case& c : cases) {
    for (TEV_ENTITY* member : all) member->SetEntityId("");
    drawing_.Counters().workingMode = c.workingMode;
    Start(c.first);
    std::string clicks;
    for (const GeoPoint2& p : c.clicks) clicks += Click(p.x, p.y);
    Play(clicks + Enter());
    std::vector<std::string> names;
    for (TEV_ENTITY* member : all) names.push_back(Id(member));
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST_F(OrderNameModeTest, EnterWithNothingClickedStillRecordsTheStep) {
  TevPlaceColumn(drawing_, 10, 10);
  const int steps = Steps();
  Start("K1");
  Play(Click(60, 40) + Enter());
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(OrderNameModeTest, CancelledQuestionOrRightClickNamesNothing) {
  TEV_ENTITY* column = TevPlaceColumn(drawing_, 10, 10);
  column->SetEntityId("");
  const int steps = Steps();
  Start("K1", false);
  EXPECT_EQ(Running(), nullptr);
  Start("K1");
  Play(Click(10, 10) + At("r", 50, 40));
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(column->Selected());
  EXPECT_EQ(Id(column), "");
  EXPECT_EQ(Steps(), steps);
}

// A chain named by clicks, then undone and redone: each side brings back
// every piece's name on the same objects, and each change tells only the
// renamed pieces, no node and no member that meets the chain, so listeners
// repaint the names and rebuild nothing around them.
TEST_F(OrderNameModeTest, AChainNamedByClicksIsUndoneAndRedoneTellingOnlyItsPieces) {
  TEV_ENTITY* column = TevPlaceColumn(drawing_, 40, 20);  // at the chain's far end
  TEV_BEAM_ENTITY* first = TevPlaceBeam(drawing_, 10, 20, 20, 20);
  TEV_BEAM_ENTITY* middle = TevPlaceBeam(drawing_, 20, 20, 30, 20);
  TEV_BEAM_ENTITY* last = TevPlaceBeam(drawing_, 30, 20, 40, 20);
  TEV_BEAM_ENTITY* across = TevPlaceBeam(drawing_, 20, 20, 20, 40);  // meets the chain at a node
  const std::vector<TEV_ENTITY*> chain{first, middle, last};
  for (TEV_ENTITY* member : {column, static_cast<TEV_ENTITY*>(across)}) member->SetEntityId("S1");
  for (TEV_ENTITY* piece : chain) piece->SetEntityId("");
  Window().Document().Regenerate(drawing_);
  std::vector<int32_t> pieces;
  for (TEV_ENTITY* piece : chain) pieces.push_back(piece->handle);
  std::sort(pieces.begin(), pieces.end());
  const int steps = Steps();
  TevChangeLog log(drawing_);

  struct Side {
    const char* what;
    std::function<void()> act;
    TevChangeCause cause;
    const char* name;
  };
  const Side sides[] = {
      {"named", [&] { Play(Click(15, 20) + Enter()); }, TevChangeCause::Commit, "K7"},
      {"undone", [&] { Window().Document().Undo(); }, TevChangeCause::Undo, ""},
      {"redone", [&] { Window().Document().Redo(); }, TevChangeCause::Redo, "K7"},
      {"undone again", [&] { Window().Document().Undo(); }, TevChangeCause::Undo, ""},
  };
  Start("K7");
  for (const Side& side : sides) {
    log.changes.clear();
    side.act();
    for (TEV_ENTITY* piece : chain) {
      EXPECT_EQ(drawing_.GetEntityById(piece->handle), piece) << side.what << ": the same object keeps its place";
      EXPECT_EQ(Id(piece), side.name) << side.what;
    }
    EXPECT_EQ(Id(column), "S1") << side.what;
    EXPECT_EQ(Id(across), "S1") << side.what;
    ASSERT_EQ(log.changes.size(), 1u) << side.what;
    const TevDrawingChange& told = log.changes.front();
    EXPECT_EQ(told.cause, side.cause) << side.what;
    std::vector<int32_t> changed = told.changed;
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, pieces) << side.what;
    EXPECT_TRUE(told.added.empty() && told.erased.empty() && told.nodes.empty() && !told.whole) << side.what;
    for (TEV_ENTITY* piece : chain)
      EXPECT_TRUE(told.box.x1 <= piece->box.x1 && told.box.y1 <= piece->box.y1 && told.box.x2 >= piece->box.x2 &&
                  told.box.y2 >= piece->box.y2)
          << side.what << ": the repaint reaches every piece";
  }
  EXPECT_EQ(Steps(), steps + 1) << "one step for the whole run";
}

// A room's label shows its slab's identifier as the room's name: naming
// the slab names the room its label shows too, and the one step takes
// both back and gives them again, byte for byte.
TEST_F(OrderNameModeTest, ARoomSlabNamedShowsTheNameInItsLabel) {
  TEV_WALL_ENTITY* walls[4] = {TevPlaceWall(drawing_, 10, 10, 30, 10), TevPlaceWall(drawing_, 10, 10, 10, 30),
                               TevPlaceWall(drawing_, 10, 30, 30, 30), TevPlaceWall(drawing_, 30, 10, 30, 30)};
  TEV_SLAB_ENTITY* slab = TevAddRoomSlab(drawing_, walls);
  ASSERT_FALSE(slab->IsStructural());
  TEV_SARCHI_TEXT_ENTITY* label = TevAddRoomLabel(drawing_, *slab, "SALON", {15, 20});
  Window().Document().Regenerate(drawing_);
  const int32_t slabHandle = slab->handle, labelHandle = label->handle;
  auto roomName = [&] { return static_cast<TEV_SARCHI_TEXT_ENTITY*>(drawing_.GetEntityById(labelHandle))->roomName; };
  const std::string before = TevDrawingBytes(drawing_);

  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_ORDER_NAME);
    TevNameMembersInSeries(edit, {slab}, "ODA1");
    edit.Commit();
  }
  EXPECT_EQ(Id(drawing_.GetEntityById(slabHandle)), "ODA1");
  EXPECT_EQ(roomName(), "ODA1");
  const std::string after = TevDrawingBytes(drawing_);
  Window().Document().Regenerate(drawing_);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "a whole regeneration builds the same";
  Window().Document().Undo();
  EXPECT_EQ(Id(drawing_.GetEntityById(slabHandle)), "SALON");
  EXPECT_EQ(roomName(), "SALON");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_EQ(roomName(), "ODA1");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

// A name is no geometry: the step keeps the names alone and rebuilds only
// the labels built from them. What it leaves must be what a whole
// regeneration builds, and its undo, redo and cancel must give back the
// drawing byte for byte, also where other changes of the same edit copy
// the renamed member whole.
TEST_F(OrderNameModeTest, ANamingLeavesWhatAWholeRegenerationBuildsAndItsUndoGivesTheBytesBack) {
  TEV_BEAM_ENTITY* first = TevPlaceBeam(drawing_, 10, 20, 20, 20);
  TEV_BEAM_ENTITY* second = TevPlaceBeam(drawing_, 20, 20, 30, 20);
  TEV_BEAM_ENTITY* apart = TevPlaceBeam(drawing_, 10, 40, 40, 40);
  first->combined = second->combined = 1;  // name and size in one label, its width the name's
  auto foundation = [&](double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->thickness = 0.6, f->delta = 0.3, f->height = 1;
    f->combined = 1;
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(&drawing_);
    return f;
  };
  TEV_FOUNDATION_ENTITY* footing = foundation(10, 5, 25, 5);
  TEV_FOUNDATION_ENTITY* footing2 = foundation(25, 5, 40, 5);
  TEV_ENTITY* column = TevPlaceColumn(drawing_, 50, 20);
  for (TEV_ENTITY* member : std::vector<TEV_ENTITY*>{first, second, apart, footing, footing2, column})
    member->SetEntityId("");
  Window().Document().Regenerate(drawing_);
  const std::string combinedBefore = first->combinedText;
  const std::string before = TevDrawingBytes(drawing_);

  Start("K1");
  Play(Click(15, 20) + Click(30, 40) + Enter());
  EXPECT_EQ(Id(second), "K1");
  EXPECT_EQ(Id(apart), "K2");
  EXPECT_NE(first->combinedText, combinedBefore) << "the label follows the name";
  const std::string after = TevDrawingBytes(drawing_);
  Window().Document().Regenerate(drawing_);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "a whole regeneration builds the same";
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);

  // A foundation chain named as one.
  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_ORDER_NAME);
    TevNameMembersInSeries(edit, {footing}, "T1");
    edit.Commit();
  }
  EXPECT_EQ(Id(footing2), "T1");
  const std::string named = TevDrawingBytes(drawing_);
  Window().Document().Regenerate(drawing_);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == named) << "a whole regeneration builds the same";
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);

  // Renamed twice, then moved and erased in the same edit: cancelled, and
  // committed and undone, the drawing is as before.
  for (bool commit : {false, true}) {
    // Handles, not the entities: the erase frees one and undo brings back copies.
    const int32_t h1 = first->handle, h2 = second->handle, hApart = apart->handle, hColumn = column->handle;
    {
      TevEditTransaction edit(drawing_, TEV_STR_UNDO_ORDER_NAME);
      edit.Rename(*first, "X1");
      edit.Rename(*column, "X2");
      edit.Rename(*first, "X3");
      edit.MoveNode(*second->GetNode(1), 31, 21);
      edit.Rename(*second, "X4");
      edit.Rename(*apart, "X5");
      edit.Erase(*apart);
      EXPECT_EQ(Id(first), "X3");
      if (commit) {
        edit.Commit();
        EXPECT_EQ(Id(drawing_.GetEntityById(h1)), "X3");
        Window().Document().Undo();
      } else {
        edit.Cancel();
      }
    }
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << (commit ? "undone" : "cancelled");
    first = static_cast<TEV_BEAM_ENTITY*>(drawing_.GetEntityById(h1));
    second = static_cast<TEV_BEAM_ENTITY*>(drawing_.GetEntityById(h2));
    apart = static_cast<TEV_BEAM_ENTITY*>(drawing_.GetEntityById(hApart));
    column = drawing_.GetEntityById(hColumn);
  }
}

}  // namespace
