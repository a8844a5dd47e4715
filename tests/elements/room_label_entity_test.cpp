// The room label on a room of four walls: its area text, the places of its
// lines for each alignment, its box, the anchoring through its slab when
// the story regenerates, moving it with and without its slab's offset, and
// the room part of the slab settings it takes and gives.
#include "elements/room_label_entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/utf8_text.h"
#include "elements/slab_entity.h"
#include "model/byte_block.h"
#include "model/node.h"
#include "platform/font_service.h"
#include "tests/elements/slab_fixture.h"

namespace {

using SlabF = TevSlabSettings;

// Every character advances half the em: a text measures its length.
class RoomLabelHalfEmFonts : public TevFontService {
 public:
  // A negative count measures the whole text, in characters and not bytes, so "m²" counts as two.
  // At 20 pixels a text of 7 characters is 70 wide and 20 high.
  TevTextExtent TextExtent(const TevFontFace&, int pixelHeight, const std::string& text, int count) override {
    double chars = count < 0 ? double(TevUtf8Length(text)) : double(count);
    return {chars * pixelHeight / 2.0, double(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

// Puts a label on a slab between four walls and gives it known text widths. Tests change the slab,
// the nodes or the label and then regenerate, because the label's place and area text are worked
// out again from the slab.
class RoomLabelTest : public SlabFixture {
 protected:
  void SetUp() override {
    SlabFixture::SetUp();
    TevRegisterRoomLabelEntity();
    TevSetFontService(&fonts_);
    // A label copies these heights and the gap when it is constructed, so they have to be set
    // before LabelledRoom makes one.
    TevByteView s = TevGS().Slab();
    s.SetDouble(SlabF::RoomNameHeight, 0.2);
    s.SetDouble(SlabF::RoomSizeHeight, 0.15);
    s.SetDouble(SlabF::RoomTextGap, 0.05);
    s.SetFlag(SlabF::CoveringShown, true);
  }

  // A slab inside a 4 x 3 room with a label at the point, as the mode
  // leaves them.
  TEV_SARCHI_TEXT_ENTITY* LabelledRoom(const GeoPoint2& at) {
    room_ = Room(4, 3);
    slab_ = Slab(room_.Inner(), 0);
    // Gives the slab its outline and area before the label is attached and reads them.
    Regenerate();
    auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing_);
    label->AttachToSlab(slab_);
    // The anchor node is chosen first because the offset is measured from it. For a label at (1,
    // 1) the anchor is the corner (0, 0) and the offset (1, 1).
    slab_->SelectNearestNode(at);
    slab_->SetTextOffset(at);
    label->SetLabelPoint(at);
    drawing_.AddEntity(label);
    // The texts come before the extents: the box is built from the widths and line points that
    // UpdateTexts works out.
    label->UpdateTexts();
    label->ComputeExtents();
    return label;
  }

  // Every corner node of the room moved by the same.
  void MoveRoom(double dx, double dy) {
    // Neighbouring walls share their corner node. The set holds each node once; without it a
    // corner would be moved twice and the room would change shape.
    std::set<TEV_NODE*> corners;
    for (TEV_ENTITY* wall : room_.Inner())
      for (int end = 0; end < 2; ++end) corners.insert(wall->GetNode(end));
    for (TEV_NODE* node : corners) node->x += dx, node->y += dy;
    Regenerate();
  }

  void TearDown() override {
    // The font service is held by pointer and fonts_ dies with the fixture, so the pointer is
    // cleared first.
    TevSetFontService(nullptr);
    SlabFixture::TearDown();
  }

  RoomLabelHalfEmFonts fonts_;
  SlabRoom room_{};
  TEV_SLAB_ENTITY* slab_ = nullptr;
};

TEST(RoomAreaText, TwoDecimalsAndSquareMetres) {
  struct Case {
    double area;
    const char* text;
  };
  // Rounds to the nearest hundredth and keeps trailing zeros: 10.646 gives 10.65 and 7.004 gives
  // 7.00.
  for (const Case& c : {Case{12.3456, "12.35m²"}, Case{0, "0.00m²"}, Case{10.646, "10.65m²"}, Case{7.004, "7.00m²"}})
    EXPECT_EQ(TevRoomAreaText(c.area), c.text) << c.area;
}

TEST_F(RoomLabelTest, TheAreaTextFollowsTheSlabThroughRegeneration) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({1, 1});
  EXPECT_EQ(label->areaText, "10.64m²") << "the inner 3.8 x 2.8 of the walls";
  // Writes the area by hand to show that UpdateTexts reads it from the slab. The next regeneration
  // measures the room again and replaces it, giving 4.8 x 2.8 = 13.44.
  slab_->area = 12.3456;
  label->UpdateTexts();
  EXPECT_EQ(label->areaText, "12.35m²");

  // The right wall moves a metre out: the room is 4.8 x 2.8 inside.
  for (int end = 0; end < 2; ++end) room_.right->GetNode(end)->x += 1;
  Regenerate();
  EXPECT_EQ(label->areaText, "13.44m²");
}

TEST_F(RoomLabelTest, LinesSitAtThePointByAlignment) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  label->SetRoomName("SALON");
  label->coveringName = "PARKE";
  // With these numbers alignments 0 and 1 put the name at y 1.7, the area at 1.5 and the covering
  // at 1.3. Alignments 2 and 3 hang the block below the point, at 1.3, 1.1 and 0.9.
  const double px = 2, py = 1.5, h1 = 0.2, h2 = 0.15, g = 0.05;
  struct Case {
    int32_t alignment;
    bool left;
    double nameY, areaY, coveringY;
  };
  for (const Case& c : {Case{0, false, py + h2 + g, py, py - h2 - g}, Case{1, true, py + h2 + g, py, py - h2 - g},
                        Case{2, true, py - h1, py - h1 - h2 - g, py - h1 - 2 * h2 - 2 * g},
                        Case{3, false, py - h1, py - h1 - h2 - g, py - h1 - 2 * h2 - 2 * g}}) {
    SCOPED_TRACE(c.alignment);
    label->alignment = c.alignment;
    label->UpdateTexts();
    // All three lines start at the same x, and the widest sets the width of the block. Alignments
    // 1 and 2 shift the start left by that width, so the block ends at the point.
    double w = std::max({label->nameWidth, label->areaWidth, label->coveringWidth});
    // With no width the left and right alignments would give the same x and the checks below would
    // prove nothing.
    ASSERT_GT(w, 0);
    double x = c.left ? px - w : px;
    for (const GeoPoint2* p : {&label->namePoint, &label->areaPoint, &label->coveringPoint})
      EXPECT_NEAR(p->x, x, 1e-12);
    EXPECT_NEAR(label->namePoint.y, c.nameY, 1e-12);
    EXPECT_NEAR(label->areaPoint.y, c.areaY, 1e-12);
    EXPECT_NEAR(label->coveringPoint.y, c.coveringY, 1e-12);
  }
}

TEST_F(RoomLabelTest, BelowLeftTheBlockEndsAtThePointAndItsTopIsLevelWithIt) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  label->SetRoomName("YATAK ODASI");
  label->alignment = TEV_ROOM_ALIGN_BELOW_LEFT;
  label->UpdateTexts();
  label->ComputeExtents();
  EXPECT_NEAR(label->box.x2, 2, 1e-12);
  // The name line sits one name height of 0.2 below the point, at 1.3, so its top comes back up to
  // 1.5.
  EXPECT_NEAR(label->box.y2, 1.5, 1e-12);
  EXPECT_LT(label->box.x1, 2);
  EXPECT_LT(label->box.y1, 1.5);
}

TEST_F(RoomLabelTest, AHiddenCoveringStillWidensTheBlockButLeavesTheBoxBottom) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  label->SetRoomName("WC");
  label->coveringName = "SERAMİK KAROLAR VE SÜPÜRGELİK";
  label->coveringShown = false;
  label->alignment = TEV_ROOM_ALIGN_ABOVE_LEFT;
  label->UpdateTexts();
  label->ComputeExtents();
  // The covering has to be the widest line here, or the width checks would pass without it.
  ASSERT_GT(label->coveringWidth, std::max(label->nameWidth, label->areaWidth));
  EXPECT_NEAR(label->BlockWidth(), label->coveringWidth, 1e-12);
  EXPECT_NEAR(label->namePoint.x, 2 - label->coveringWidth, 1e-12);
  EXPECT_NEAR(label->box.x2 - label->box.x1, label->coveringWidth, 1e-12);
  EXPECT_NEAR(label->box.y1, label->areaPoint.y, 1e-12) << "the area line is the lowest shown";

  // ComputeExtents alone is enough after this change: UpdateTexts places the covering line even
  // while it is hidden.
  label->coveringShown = true;
  label->ComputeExtents();
  EXPECT_NEAR(label->box.y1, label->coveringPoint.y, 1e-12);
}

TEST_F(RoomLabelTest, TheLabelKeepsItsOffsetFromTheAnchorWhenTheRoomMoves) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({1, 0.8});
  MoveRoom(5, 2);
  // The label is never moved directly. Its anchor goes from (0, 0) to (5, 2) and the offset (1,
  // 0.8) is added again, which gives (6, 2.8).
  EXPECT_NEAR(label->LabelPoint().x, 6, 1e-9);
  EXPECT_NEAR(label->LabelPoint().y, 2.8, 1e-9);
  GeoPoint2 centre;
  ASSERT_TRUE(slab_->LabelCentre(&centre));
  EXPECT_NEAR(centre.x, 6, 1e-9);
  EXPECT_NEAR(centre.y, 2.8, 1e-9);
}

TEST_F(RoomLabelTest, RegenerationAnchorsTheLabelAtTheNearestNode) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({0.5, 0.5});
  // The offset is now taken from the far corner: regeneration brings the
  // anchor back to the nearest node without moving the label.
  slab_->SelectNearestNode({4, 3});
  slab_->SetTextOffset({0.5, 0.5});
  Regenerate();
  double x, y;
  ASSERT_TRUE(slab_->GetBasePoint(&x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Measured from (4, 3) the offset was -3.5 in x; measured from (0, 0) it is 0.5. Both name the
  // same point, so the label stays where it was.
  EXPECT_NEAR(slab_->textDisp.x, 0.5, 1e-12);
  EXPECT_NEAR(label->LabelPoint().y, 0.5, 1e-12);
}

TEST_F(RoomLabelTest, ALabelWithoutItsSlabKeepsItsTextsAndPlace) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  // With a parent handle that leads to no slab there is no area or anchor to read, and Regenerate
  // has to leave the last results standing.
  label->parents = {9999};
  std::string area = label->areaText;
  GeoPoint2 name = label->namePoint;
  label->Regenerate();
  EXPECT_EQ(label->areaText, area);
  EXPECT_EQ(label->namePoint.x, name.x);
  EXPECT_EQ(label->namePoint.y, name.y);
}

TEST_F(RoomLabelTest, MovingWithTheFlagMovesTheSlabOffsetSoTheMoveSurvives) {
  struct Case {
    bool flag;
    GeoPoint2 after;
  };
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  // With the flag the slab's offset moves along, so regeneration finds the label at (2.5, 2).
  // Without it the old offset pulls the label back to (2, 1.5).
  for (const Case& c : {Case{true, {2.5, 2}}, Case{false, {2, 1.5}}}) {
    SCOPED_TRACE(c.flag);
    // Anchor, offset and label are set anew for each case because the first one moves all but the
    // anchor. The point is equally far from the four corners, so only the resulting place is
    // checked and not which corner is the anchor.
    slab_->SelectNearestNode({2, 1.5});
    slab_->SetTextOffset({2, 1.5});
    label->SetLabelPoint({2, 1.5});
    label->Move(0.5, 0.5, c.flag);
    EXPECT_NEAR(label->LabelPoint().x, 2.5, 1e-12) << "the label moves either way";
    Regenerate();
    EXPECT_NEAR(label->LabelPoint().x, c.after.x, 1e-9);
    EXPECT_NEAR(label->LabelPoint().y, c.after.y, 1e-9);
  }
}

TEST_F(RoomLabelTest, TheRoomPartOfTheSlabSettingsGoesBothWays) {
  TevByteView s = TevGS().Slab();
  TevLogFont nameFont, areaFont;
  TevInitLogFont(&nameFont);
  TevInitLogFont(&areaFont);
  nameFont.weight = 700;
  areaFont.italic = 1;
  // The fields are addressed by byte offset and not by name, which ties the label to the layout of
  // the record itself.
  s.SetFont(44, nameFont);
  s.SetDouble(104, 0.3);
  s.SetInt(116, 12);
  s.SetFont(124, areaFont);
  s.SetDouble(184, 0.25);
  s.SetInt(196, 13);
  s.SetDouble(200, 0.07);
  s.SetByte(343, 0);
  s.SetText(344, 47, "HALI");
  // The constructor takes the room fields from the settings, so this label must be made after the
  // writes above.
  TEV_SARCHI_TEXT_ENTITY label(&drawing_);
  EXPECT_EQ(label.nameFont.weight, 700);
  EXPECT_EQ(label.areaFont.italic, 1);
  EXPECT_EQ(label.nameHeight, 0.3);
  EXPECT_EQ(label.nameColor, 12);
  EXPECT_EQ(label.areaHeight, 0.25);
  EXPECT_EQ(label.areaColor, 13);
  EXPECT_EQ(label.lineGap, 0.07);
  EXPECT_FALSE(label.coveringShown);
  EXPECT_EQ(label.coveringName, "HALI");
  // Name and alignment are not part of the slab settings; a new label starts with an empty name
  // and alignment 0.
  EXPECT_EQ(label.roomName, "");
  EXPECT_EQ(label.alignment, 0);
  EXPECT_EQ(label.notAllowedWorkingMode, 1);
  EXPECT_EQ(label.drawPass, 2);
  EXPECT_EQ(drawing_.Layers().At(label.layer)->name, "MAHAL");
  EXPECT_EQ(drawing_.Layers().At(label.nameLayer)->name, "MAHAL ADI");
  EXPECT_EQ(drawing_.Layers().At(label.areaLayer)->name, "MAHAL METREKARESİ");

  // Storing writes the room fields and nothing else of the sub-record.
  std::string before(reinterpret_cast<const char*>(s.Data()), s.Size());
  label.nameHeight = 0.4;
  label.areaColor = 21;
  label.coveringShown = true;
  label.coveringName = "LAMİNAT";
  label.StoreAsCurrentSettings();
  std::string after(reinterpret_cast<const char*>(s.Data()), s.Size());
  EXPECT_EQ(s.Double(104), 0.4);
  EXPECT_EQ(s.Int(196), 21);
  EXPECT_EQ(s.Byte(343), 1);
  EXPECT_EQ(s.Text(344, 47), "LAMİNAT");
  for (size_t i = 0; i < before.size(); ++i) {
    // The first range runs from the name font at 44 to the end of the gap, a double at 200. The
    // second is the flag at 343 and the 47 bytes of covering text after it. Every byte outside
    // them must be unchanged.
    bool roomField = (i >= 44 && i < 208) || (i >= 343 && i < 391);
    if (!roomField) {
      EXPECT_EQ(before[i], after[i]) << "byte " << i;
    }
  }
}

TEST_F(RoomLabelTest, NamesAreKeptWithinTheirFieldWithoutSplittingACharacter) {
  TEV_SARCHI_TEXT_ENTITY label(&drawing_);
  struct Case {
    std::string typed, kept;
  };
  // The field takes 49 bytes. In the second case 48 letters and a two-byte one would need 50, so
  // the last is dropped whole and 48 remain.
  for (const Case& c : {Case{std::string(60, 'A'), std::string(49, 'A')},
                        Case{std::string(48, 'A') + "Ş", std::string(48, 'A')},
                        Case{"MUTFAK", "MUTFAK"}}) {
    label.SetRoomName(c.typed);
    EXPECT_EQ(label.roomName, c.kept);
  }
}

TEST_F(RoomLabelTest, CloneCarriesTheDerivedPlaces) {
  TEV_SARCHI_TEXT_ENTITY* label = LabelledRoom({2, 1.5});
  label->SetRoomName("SALON");
  label->alignment = 3;
  label->UpdateTexts();
  // The copy is not added to the drawing, so the test owns it. Nothing updates it before the
  // checks, so the widths and points must come from Clone itself.
  std::unique_ptr<TEV_SARCHI_TEXT_ENTITY> copy(static_cast<TEV_SARCHI_TEXT_ENTITY*>(label->Clone()));
  EXPECT_EQ(copy->roomName, "SALON");
  EXPECT_EQ(copy->alignment, 3);
  EXPECT_EQ(copy->nameWidth, label->nameWidth);
  EXPECT_EQ(copy->coveringPoint.y, label->coveringPoint.y);
  EXPECT_EQ(copy->parents.size(), 1u);
}

}  // namespace
