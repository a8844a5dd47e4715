// The design header: its frame around the points with the default 1.0
// margins and its one line of text, built through a recording builder.
#include "design/design_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/block_target.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"

namespace {

// The defaulted equality lets a whole vector of lines be compared in one check, so the order of
// the lines, the direction of each and its colour must all match exactly.
struct Line {
  double x1, y1, x2, y2;
  int colour;
  bool operator==(const Line&) const = default;
};

// Has no equality of its own: the tests check it field by field, so that computed positions can be
// compared with a rounding tolerance and the rest exactly.
struct Text {
  std::string text, face;
  double x, y, height, angle;
  int colour, horizontal, vertical;
};

// Stands in for a real block and keeps each call's arguments in call order, so a test can read
// back what was drawn without a drawing.
class RecordedBlock : public TevBlockBuilder {
 public:
  void AddLine(double x1, double y1, double x2, double y2, int colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  void AddText(const std::string& text, double x, double y, double height, const std::string& face, double angle,
               int colour, int horizontal, int vertical) override {
    // The aggregate is filled by position, and face comes second in Text but fifth in the call, so
    // reordering the members of Text means reordering this list too.
    texts.push_back({text, face, x, y, height, angle, colour, horizontal, vertical});
  }
  std::vector<Line> lines;
  std::vector<Text> texts;
};

// Counts blocks made apart from blocks appended, which lets a test tell a header that was refused
// before any block was requested from one that was completed.
class RecordedDrawing : public TevBlockTarget {
 public:
  TevBlockBuilder& NewBlock() override {
    made.push_back(std::make_unique<RecordedBlock>());
    return *made.back();
  }
  void Append(TevBlockBuilder& block) override { appended.push_back(&block); }
  // Owns the blocks. Holding them by pointer keeps the references handed out by NewBlock valid
  // when the vector grows; the pointers in appended own nothing.
  std::vector<std::unique_ptr<RecordedBlock>> made;
  std::vector<TevBlockBuilder*> appended;
};

class DesignHeader : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; if the resources fail to load, the assertion
  // reports the loader's message.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // The settings are shared by the whole program, so they are copied before being rebuilt and put
  // back by the destructor. Each test therefore starts from freshly built settings and leaves no
  // change behind.
  DesignHeader() : saved_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~DesignHeader() override { TevSS() = saved_; }
  TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  TevStructSettings saved_;
};

TEST_F(DesignHeader, NamesOfTheMaterials) {
  struct Case {
    int fck;
    const char* name;
  } concrete[] = {{14, "C14 (BS 14)"}, {16, "C16(BS16)"}, {20, "C20(BS20)"}, {25, "C25(BS25)"}, {30, "C30(BS30)"},
                  {35, "C35(BS35)"},   {40, "C40(BS40)"}, {45, "C45(BS45)"}, {50, "C50(BS50)"}, {18, ""}};
  for (const Case& c : concrete) EXPECT_EQ(TevHeaderConcreteName(c.fck), c.name);
  EXPECT_EQ(TevHeaderSteelName(220), "ST220(BÇ I)");
  EXPECT_EQ(TevHeaderSteelName(420), "ST420(BÇ III)");
  EXPECT_EQ(TevHeaderSteelName(500), "ST500");
  EXPECT_EQ(TevHeaderSteelName(400), "");
}

TEST_F(DesignHeader, FrameAndTextAroundThePoints) {
  Materials().SetInt(TevMaterials::kSoilClass, 3);
  RecordedDrawing drawing;
  // The points are deliberately out of order: the lowest y belongs to the last one and the highest
  // to the second, so the frame must come from the extents, not from the first and last points.
  ASSERT_TRUE(TevAddDesignHeader(TevSS(), {{2, 1}, {10, 4}, {6, -2}}, drawing, "Temel", 24420, 420, 25, "K1"));
  ASSERT_EQ(drawing.made.size(), 1u);
  ASSERT_EQ(drawing.appended.size(), 1u);
  const RecordedBlock& block = *drawing.made[0];
  // Extents 2..10 by -2..4, each side 1.0 out.
  EXPECT_EQ(block.lines, (std::vector<Line>{{1, -3, 11, -3, 1}, {11, -3, 11, 5, 1}, {11, 5, 1, 5, 1}, {1, 5, 1, -3, 1}}));
  ASSERT_EQ(block.texts.size(), 1u);
  const Text& t = block.texts[0];
  // Zone 1: Ao 0.4; soil class 3: Ta 0.15, Tb 0.6; R 8 x 1.
  EXPECT_EQ(t.text,
            "Temel Yük analizi K1 C25(BS25) - ST420(BÇ III);      Ao=0.40,   I=1.0,   YZS=Z3,   Ta=0.15, Tb = 0.60,   "
            "R=8.00");
  // The text starts 0.1 inside the upper left corner of the frame (1, 5): 1 + 0.1 and 5 - 0.1.
  EXPECT_DOUBLE_EQ(t.x, 1.1);
  EXPECT_DOUBLE_EQ(t.y, 4.9);
  EXPECT_EQ(t.height, 0.2);
  EXPECT_EQ(t.face, "Times New Roman");
  EXPECT_EQ(t.angle, 0);
  EXPECT_EQ(t.horizontal, 0);
  EXPECT_EQ(t.vertical, 0);
}

TEST_F(DesignHeader, OtherSoilClassesAndUnknownMaterials) {
  // Soil class 5 is none of the four: the periods of the settings, no class.
  Materials().SetInt(TevMaterials::kSoilClass, 5);
  Materials().SetInt(TevMaterials::kSeismicZone, 2);
  // No concrete class is named for 17, so its name is empty and two spaces remain before the dash;
  // the text is still built.
  EXPECT_EQ(TevDesignHeaderText(TevSS(), "A", 24420, 220, 17, "B"),
            "A Yük analizi B  - ST220(BÇ I);      Ao=0.30,   I=1.0,   Ta=0.10, Tb = 0.30,   R=8.00");
  RecordedDrawing drawing;
  EXPECT_FALSE(TevAddDesignHeader(TevSS(), {{0, 0}}, drawing, "A", 24420, 400, 20, "B"));
  EXPECT_TRUE(drawing.made.empty()) << "no block for a steel that is not a class";
  // Here the steel is a known class and only the points are missing: with no extents to frame, the
  // call returns false and requests no block.
  EXPECT_FALSE(TevAddDesignHeader(TevSS(), {}, drawing, "A", 24420, 420, 20, "B"));
  EXPECT_TRUE(drawing.made.empty());
}

TEST_F(DesignHeader, ABlockOfTheDrawingWithAHandleAtItsTail) {
  Materials().SetInt(TevMaterials::kSoilClass, 2);
  TevDrawing drawing;
  TevDrawingBlockTarget target(drawing);
  ASSERT_TRUE(TevAddDesignHeader(TevSS(), {{0, 0}, {8, 3}}, target, "Kiriş", 24420, 500, 30, "A-A"));
  ASSERT_EQ(target.Appended().size(), 1u);
  TEV_BLOCK_ENTITY* block = target.Appended()[0];
  EXPECT_GT(block->handle, 0);
  EXPECT_EQ(drawing.GetEntityById(block->handle), block);
  // Frame and text together count as one entity of the drawing.
  EXPECT_EQ(ListCount(drawing.Entities()), 1);
  // The frame from (-1, -1) to (9, 4) and the text 0.1 inside its corner.
  ASSERT_EQ(block->Segments().size(), 4u);
  // Segments 0 and 2 start at opposite corners, lower left and upper right, so these four values
  // fix the whole frame.
  EXPECT_EQ(block->Segments()[0].p1.x, -1);
  EXPECT_EQ(block->Segments()[0].p1.y, -1);
  EXPECT_EQ(block->Segments()[2].p1.x, 9);
  EXPECT_EQ(block->Segments()[2].p1.y, 4);
  ASSERT_EQ(block->Texts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this string.
  EXPECT_EQ(block->Texts()[0].text.rfind("Kiriş Yük analizi A-A C30(BS30) - ST500;", 0), 0u) << block->Texts()[0].text;
  EXPECT_NE(block->Texts()[0].text.find("YZS=Z2"), std::string::npos);
  EXPECT_DOUBLE_EQ(block->Texts()[0].position.x, -0.9);
  EXPECT_DOUBLE_EQ(block->Texts()[0].position.y, 3.9);
  // Its extents hold the frame, which the sheet layout measures.
  EXPECT_LE(block->box.x1, -1);
  EXPECT_GE(block->box.x2, 9);

  // A steel that is no class makes no block at all.
  EXPECT_FALSE(TevAddDesignHeader(TevSS(), {{0, 0}, {8, 3}}, target, "Kiriş", 24420, 400, 30, "A-A"));
  EXPECT_EQ(ListCount(drawing.Entities()), 1);
}

}  // namespace
