// Copying and pasting with scripted clicks on the view test's window (a
// metre a pixel, the origin at the lower-left corner, pixel y = 50 - world
// y), through the program's copy buffer and block files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "elements/room_label_entity.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/entity_kind.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/copy_mode.h"
#include "tools/paste_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

class CopyPasteTest : public ModeTest {
 protected:
  CopyPasteTest() {
    TevRegisterCopyMode();
    TevRegisterPasteMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
    TevProgramCopyBuffer().Clear();
    TevProgramCopyBuffer().SetFromGeneralDrawing(false);
    TevProgramCopyBuffer().SetCopiedContour({});
    SetPlacing(true);
  }
  ~CopyPasteTest() override {
    TevProgramCopyBuffer().Clear();
    TevUnregisterModeClass("TEV_COPY_MODE");
    TevUnregisterModeClass("TEV_PASTE_MODE");
  }

  static void SetPlacing(bool on) { TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::BlockCoordinates, on); }
  void Start(int command) { Window().Modes().Start(TevCreateCommandMode(command, Window())); }
  bool Idle() { return Window().Modes().Main() == Window().Modes().Default(); }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Copies the entities (selected first) by the base point.
  void Copy(std::initializer_list<TEV_ENTITY*> entities, GeoPoint2 base, int command = TEV_CMD_COPY) {
    for (TEV_ENTITY* e : entities) e->Select();
    Start(command);
    Play(At("r", 95, 45) + Click(base.x, base.y));
    ASSERT_TRUE(Idle());
  }
  // Pastes the buffer with a first click at from and the placing click at to.
  void PasteDragged(GeoPoint2 from, GeoPoint2 to, int command = TEV_CMD_PASTE) {
    Start(command);
    Play(Click(from.x, from.y) + At("m", to.x, to.y) + Click(to.x, to.y));
  }
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->thickness = 0.5;
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->nodeIds = {drawing_.FindOrAddNode(wall->X[0], wall->Y[0])->number,
                     drawing_.FindOrAddNode(wall->X[1], wall->Y[1])->number};
    drawing_.AddEntity(wall);
    wall->AttachToNodes();
    return wall;
  }
  std::vector<TEV_LINE_ENTITY*> Lines() {
    std::vector<TEV_LINE_ENTITY*> lines;
    for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities())) lines.push_back(l);
    return lines;
  }
  TEV_SARCHI_TEXT_ENTITY* Label(TEV_ENTITY* parent, double x, double y) {
    auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing_);
    label->SetLabelPoint({x, y});
    label->AssignHandle();
    drawing_.AddEntity(label);
    label->AddParent(parent, true);
    return label;
  }
  // A block file written by the copy command from the entities.
  std::string WriteBlockFile(std::initializer_list<TEV_ENTITY*> entities, GeoPoint2 base, const char* name) {
    std::string path = folder_ / name;
    ui_.ExpectFile(path);
    Copy(entities, base, TEV_CMD_COPY_FILE);
    return path;
  }
  size_t Notices() const { return answers_.Notices().size(); }

  TevFixedAnswers answers_;
};

std::string Le32(int32_t value) {
  auto u = static_cast<uint32_t>(value);
  return {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

// The file: the block header, the count and each entity's type code and
// record, the coordinates taken by the base point (10, 5). The expected
// records are lines made by hand where the copies stand relative to the
// base point, numbered as the buffer numbers its content (handles and
// nodes from 1, in drawing order).
TEST_F(CopyPasteTest, ABlockFileHoldsTheCountAndTheTypedRecordsRelativeToTheBasePoint) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  TEV_LINE_ENTITY* b = AddLine(16, 7, 16, 10);
  TEV_LINE_ENTITY* c = AddLine(16, 10, 12, 10);
  std::string path = WriteBlockFile({a, b, c}, {10, 5}, "three.blk");
  EXPECT_EQ(ui_.FileDialogs().back().defaultExtension, "BLK");
  EXPECT_TRUE(ui_.FileDialogs().back().save);

  TevDrawing fixture;
  struct Expected {
    GeoPoint2 from, to;
    double angle;
    int32_t handle, node0, node1;
  } expected[] = {{{2, 2}, {6, 2}, 0, 1, 1, 2}, {{6, 2}, {6, 5}, 90, 2, 2, 3}, {{6, 5}, {2, 5}, 180, 3, 3, 4}};
  std::string fixturePath = folder_ / "fixture.bin";
  {
    TEV_FILE out(fixturePath, TEV_FILE_WRITE, nullptr);
    for (const Expected& e : expected) {
      TEV_LINE_ENTITY line(&fixture);
      line.color = kLineColor;
      line.SetPointXY(0, e.from.x, e.from.y);
      line.SetPointXY(1, e.to.x, e.to.y);
      line.SetPlanAngle(e.angle);
      line.handle = e.handle;
      line.nodeIds = {e.node0, e.node1};
      line.ComputeExtents();
      out.WriteInt(TEV_TYPE_LINE);
      line.Write(&out, nullptr);
    }
    ASSERT_TRUE(out.Close());
  }
  std::string header = "TEV KARDEVON PLESTRAM BLOCK FILE\r\nVer 2 Subver 101\r\n";
  ASSERT_EQ(TevFileHeader(TEV_KIND_BLOCK).substr(0, header.size()), header);
  std::string bytes = TevTempFolder::Read(path);
  std::string start = TevFileHeader(TEV_KIND_BLOCK) + '\0' + Le32(3);
  ASSERT_EQ(bytes.substr(0, start.size()), start);
  std::string got = bytes.substr(start.size()), want = TevTempFolder::Read(fixturePath);
  size_t differ = 0;
  while (differ < got.size() && differ < want.size() && got[differ] == want[differ]) ++differ;
  EXPECT_TRUE(got == want) << "the entity records differ from byte " << differ << " of " << want.size() << " ("
                           << got.size() << " written)";
  EXPECT_EQ(a->X[0], 12) << "the drawing keeps its coordinates";
  EXPECT_TRUE(drawing_.UndoList().Size() == 0) << "a copy records nothing";
}

// The file read back is pasted with its members on shared nodes, and
// "PASTE" places it again.
TEST_F(CopyPasteTest, ABlockFileReadBackPastesJoinedAndStaysInTheBuffer) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  TEV_LINE_ENTITY* b = AddLine(16, 7, 16, 10);
  std::string path = WriteBlockFile({a, b}, {12, 7}, "two.blk");
  TevProgramCopyBuffer().Clear();
  ui_.ExpectFile(path);
  PasteDragged({40, 30}, {40, 30}, TEV_CMD_PASTE_FILE);
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Lines().size(), 4u);
  TEV_LINE_ENTITY* p = Lines()[2];
  TEV_LINE_ENTITY* q = Lines()[3];
  EXPECT_EQ(p->X[0], 40);
  EXPECT_EQ(p->Y[0], 30);
  EXPECT_EQ(q->X[1], 44);
  EXPECT_EQ(q->Y[1], 33);
  ASSERT_NE(p->GetNode(1), nullptr);
  EXPECT_EQ(p->GetNode(1), q->GetNode(0)) << "the pasted lines share their corner's node";
  EXPECT_EQ(p->GetNode(1)->x, 44);
  PasteDragged({40, 20}, {40, 20});
  EXPECT_EQ(Lines().size(), 6u);
}

// Each set of copies names itself: the label's parent is its own set's
// line. Copying the line alone brings its label (its child) along.
TEST_F(CopyPasteTest, TwoPastesGiveDistinctHandlesWithTheLinksInsideEachSet) {
  TEV_LINE_ENTITY* line = AddLine(10, 10, 20, 10);
  TEV_SARCHI_TEXT_ENTITY* label = Label(line, 15, 12);
  Copy({line}, {10, 10});
  ASSERT_EQ(ListCount(TevProgramCopyBuffer().Drawing().Entities()), 2) << "the child comes along";
  PasteDragged({50, 20}, {50, 20});
  PasteDragged({50, 35}, {50, 35});
  std::vector<int32_t> handles;
  for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) handles.push_back(e->handle);
  ASSERT_EQ(handles.size(), 6u);
  for (size_t i = 0; i < handles.size(); ++i)
    for (size_t j = i + 1; j < handles.size(); ++j) EXPECT_NE(handles[i], handles[j]);
  std::vector<TEV_ENTITY*> all;
  for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) all.push_back(e);
  for (size_t set : {2u, 4u}) {
    TEV_ENTITY* pastedLine = all[set];
    TEV_ENTITY* pastedLabel = all[set + 1];
    ASSERT_EQ(pastedLine->typeCode, TEV_TYPE_LINE);
    ASSERT_EQ(pastedLabel->parents.size(), 1u);
    EXPECT_EQ(pastedLabel->parents[0], pastedLine->handle);
    ASSERT_EQ(pastedLine->children.size(), 1u);
    EXPECT_EQ(pastedLine->children[0], pastedLabel->handle);
    EXPECT_EQ(pastedLine->Y[0], set == 2 ? 20 : 35);
  }
  EXPECT_EQ(line->children.size(), 1u) << "the source keeps its own links";
  EXPECT_EQ(label->parents[0], line->handle);
}

// Undo takes the whole paste back in one step and redo brings it again,
// byte for byte.
TEST_F(CopyPasteTest, APasteIsOneStepThatUndoAndRedoReplay) {
  TEV_LINE_ENTITY* a = AddLine(10, 10, 20, 10);
  TEV_LINE_ENTITY* b = AddLine(20, 10, 20, 20);
  Copy({a, b}, {10, 10});
  std::string before = TevDrawingBytes(drawing_);
  PasteDragged({60, 5}, {60, 5});
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Lines().size(), 4u);
  std::string after = TevDrawingBytes(drawing_);
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Blok yerleştirme geri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Blok yerleştirme ileri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

// Every copy stands there already: nothing is added, but the paste is a
// step, which undo and redo pass over without a change.
TEST_F(CopyPasteTest, APasteOntoItsOwnSourceRecordsAnEmptyStep) {
  TEV_WALL_ENTITY* a = Wall(10, 10, 20, 10);
  TEV_WALL_ENTITY* b = Wall(20, 10, 20, 20);
  TevRegenerateStory(drawing_);
  Copy({a, b}, {10, 10});
  std::string before = TevDrawingBytes(drawing_);
  PasteDragged({10, 10}, {10, 10});
  EXPECT_TRUE(Idle());
  EXPECT_EQ(ListCount(drawing_.Entities()), 2);
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Blok yerleştirme geri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Blok yerleştirme ileri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
}

// The wall is refused as the duplicate of the one standing there, and the
// pasted label joins that wall; the undo takes the label off its child
// list again.
TEST_F(CopyPasteTest, ACopyLinkedToTheDuplicateThatRefusedItsParentIsUndoneWholly) {
  TEV_WALL_ENTITY* wall = Wall(10, 10, 20, 10);
  TEV_SARCHI_TEXT_ENTITY* label = Label(wall, 15, 12);
  TevRegenerateStory(drawing_);
  Copy({wall, label}, {10, 10});
  label->DetachFromNodes();
  drawing_.RemoveEntity(label);
  delete label;
  ASSERT_TRUE(wall->children.empty());
  std::string before = TevDrawingBytes(drawing_);
  PasteDragged({10, 10}, {10, 10});
  ASSERT_EQ(ListCount(drawing_.Entities()), 2);
  ASSERT_EQ(wall->children.size(), 1u) << "the pasted label hangs on the wall standing there";
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "the line's child list is as it was";
  auto* kept = static_cast<TEV_ENTITY*>(drawing_.Entities()->head->item);
  EXPECT_TRUE(kept->children.empty());
}

// With the placing setting off the copy lands with its base point on the
// drawing's origin once the user says yes: copied by (10, 5), it lies 10
// to the left and 5 below its source.
TEST_F(CopyPasteTest, WithoutPlacingTheCopyGoesByItsBasePointToTheOriginAfterTheQuestion) {
  const struct {
    bool yes;
    size_t lines;
    int steps;
  } cases[] = {{true, 2, 1}, {false, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yes ? "yes" : "no");
    drawing_.Clear();
    drawing_.UndoList().Clear();
    TEV_LINE_ENTITY* a = AddLine(20, 10, 30, 12);
    Copy({a}, {10, 5});
    SetPlacing(false);
    answers_.Script({c.yes});
    size_t asked = answers_.Questions().size();
    Start(TEV_CMD_PASTE);
    EXPECT_TRUE(Idle()) << "placed at once, no click";
    ASSERT_EQ(answers_.Questions().size(), asked + 1);
    EXPECT_EQ(answers_.Questions().back().textId, TEV_STR_ARE_YOU_SURE);
    ASSERT_EQ(Lines().size(), c.lines);
    EXPECT_EQ(Steps(), c.steps);
    if (c.yes) {
      TEV_LINE_ENTITY* p = Lines()[1];
      EXPECT_EQ(p->X[0], 10);
      EXPECT_EQ(p->Y[0], 5);
      EXPECT_EQ(p->X[1], 20);
      EXPECT_EQ(p->Y[1], 7);
    }
    SetPlacing(true);
  }
}

// A block file not read whole: the reader tells why, the buffer is left
// empty (not as it was, and not half-read) and nothing is pasted.
TEST_F(CopyPasteTest, ADamagedBlockFileIsRefusedWithNothingPasted) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  TEV_LINE_ENTITY* b = AddLine(16, 7, 16, 10);
  std::string path = WriteBlockFile({a, b}, {12, 7}, "whole.blk");
  std::string whole = TevTempFolder::Read(path);
  size_t count = TevFileHeader(TEV_KIND_BLOCK).size() + 1;
  size_t firstCode = count + 4;
  size_t record = (whole.size() - firstCode) / 2;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"another kind's header", TevFileHeader(TEV_KIND_STORY) + whole.substr(count - 1)},
      {"a count beyond the file", whole.substr(0, count) + Le32(0x7FFFFFFF) + whole.substr(firstCode)},
      {"a negative count", whole.substr(0, count) + Le32(-1) + whole.substr(firstCode)},
      {"an unknown type code", whole.substr(0, firstCode) + Le32(9999) + whole.substr(firstCode + 4)},
      {"the second code unknown", whole.substr(0, firstCode + record) + Le32(9999) +
                                      whole.substr(firstCode + record + 4)},
      {"the last record cut short", whole.substr(0, whole.size() - 5)},
      {"cut inside the count", whole.substr(0, count + 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string damaged = folder_ / "damaged.blk";
    TevWriteBytes(damaged, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    Copy({a}, {0, 0});  // something in the buffer before
    std::string before = TevDrawingBytes(drawing_);
    size_t told = Notices();
    int steps = Steps();
    ui_.ExpectFile(damaged);
    Start(TEV_CMD_PASTE_FILE);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Notices(), told + 1) << "the file layer's message";
    EXPECT_TRUE(TevProgramCopyBuffer().Empty());
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    EXPECT_EQ(Steps(), steps);
    Start(TEV_CMD_PASTE);
    EXPECT_TRUE(Idle());
    ASSERT_FALSE(answers_.Notices().empty());
    EXPECT_EQ(answers_.Notices().back().textId, TEV_STR_NOTHING_TO_PASTE);
  }
}

// The checks before a paste: a story's copy goes into story windows only,
// and an empty buffer says so (except after a block file, whose reader
// has spoken).
TEST_F(CopyPasteTest, APasteThatCannotBeginSaysWhyAndPastesNothing) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  const struct {
    const char* name;
    bool copyFirst, general;
    int command;
    int notice;  // 0: none
  } cases[] = {
      {"story copy into a general drawing", true, true, TEV_CMD_PASTE, TEV_STR_STORY_COPY_ONLY},
      {"empty buffer", false, false, TEV_CMD_PASTE, TEV_STR_NOTHING_TO_PASTE},
      {"block file dialog cancelled", false, false, TEV_CMD_PASTE_FILE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TevProgramCopyBuffer().Clear();
    drawing_.SetStory(true);
    if (c.copyFirst) Copy({a}, {12, 7});
    drawing_.SetStory(!c.general);
    size_t told = Notices();
    if (c.command == TEV_CMD_PASTE_FILE) ui_.ExpectFile("");
    Start(c.command);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Lines().size(), 1u);
    ASSERT_EQ(Notices(), told + (c.notice ? 1 : 0));
    if (c.notice) {
      EXPECT_EQ(answers_.Notices().back().textId, c.notice);
    }
  }
  drawing_.SetStory(true);
}

// Choosing no file replaces nothing: the copy the buffer held stays for
// the next paste.
TEST_F(CopyPasteTest, ACancelledBlockFileDialogKeepsTheBuffer) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  Copy({a}, {12, 7});
  ui_.ExpectFile("");
  Start(TEV_CMD_PASTE_FILE);
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(TevProgramCopyBuffer().Empty());
  EXPECT_EQ(Steps(), 0);
}

// A right click instead of the base point keeps the copy by the drawing's
// origin: placed without coordinates, it lands on its source. The
// general-drawing flag stays as the last copy by a base point left it.
TEST_F(CopyPasteTest, ARightClickForTheBasePointKeepsTheCopyByTheOrigin) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 9);
  TevProgramCopyBuffer().SetFromGeneralDrawing(true);
  a->Select();
  Start(TEV_CMD_COPY);
  Play(At("r", 95, 45) + At("r", 95, 45));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(TevProgramCopyBuffer().FromGeneralDrawing());
  SetPlacing(false);
  answers_.Script({true});
  Start(TEV_CMD_PASTE);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1]->X[0], 12);
  EXPECT_EQ(Lines()[1]->Y[1], 9);
}

// A copy made in a general drawing goes into general drawings.
TEST_F(CopyPasteTest, AGeneralDrawingsCopyPastesIntoAGeneralDrawing) {
  drawing_.SetStory(false);
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  Copy({a}, {12, 7});
  EXPECT_TRUE(TevProgramCopyBuffer().FromGeneralDrawing());
  PasteDragged({40, 30}, {40, 30});
  EXPECT_EQ(Lines().size(), 2u);
  drawing_.SetStory(true);
}

// A layer the target's table does not hold stays the copy's own, and
// drawing it asks the table by a checked lookup.
TEST_F(CopyPasteTest, ALayerOutsideTheTargetsTableIsKeptAsCopied) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  a->layer = drawing_.Layers().Count() + 40;
  Copy({a}, {12, 7});
  PasteDragged({40, 30}, {40, 30});
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1]->layer, a->layer);
  EXPECT_TRUE(drawing_.LayerOn(a->layer));
  Window().Paint(canvas_);
}

// Camera paths are never copied, whether picked or reached as a child.
TEST_F(CopyPasteTest, TheKindsThatServeAsAnimationPathsAreNeverCopied) {
  TEV_LINE_ENTITY* a = AddLine(12, 7, 16, 7);
  TEV_LINE_ENTITY* b = AddLine(12, 17, 16, 17);
  b->typeCode = TEV_TYPE_CAMERA_PATH;
  ASSERT_TRUE(TevKindFact(*b, &TevKindCode::animationPath, false)) << "the camera path's record says so";
  a->AddChild(b);
  std::vector<TEV_ENTITY*> taken = TevEntitiesToCopy(drawing_, {a, b});
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], a);
  b->typeCode = TEV_TYPE_LINE;
}

// The contour copied, then pasted with clicks at (0, 0) and (3, 4): moved
// by (3, 4); undo brings back the contour the window had.
TEST_F(CopyPasteTest, AContourPasteMovesTheCopiedContourByTheClicksAndUndoes) {
  const std::vector<GeoPoint2> copied{{10, 10}, {30, 10}, {30, 25}, {10, 25}};
  drawing_.Contour() = copied;
  drawing_.UpdateBorderRectangle();
  Start(TEV_CMD_COPY_CONTOUR);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Steps(), 0);
  const std::vector<GeoPoint2> other{{1, 1}, {5, 1}, {5, 6}};
  drawing_.Contour() = other;
  drawing_.UpdateBorderRectangle();
  Start(TEV_CMD_PASTE_CONTOUR);
  ClickAtPoint(0, 0);
  ClickAtPoint(3, 4);
  EXPECT_TRUE(Idle());
  ASSERT_EQ(drawing_.Contour().size(), copied.size());
  for (size_t i = 0; i < copied.size(); ++i) {
    EXPECT_DOUBLE_EQ(drawing_.Contour()[i].x, copied[i].x + 3);
    EXPECT_DOUBLE_EQ(drawing_.Contour()[i].y, copied[i].y + 4);
  }
  EXPECT_DOUBLE_EQ(drawing_.BorderPoints()[0].x, std::min({13.0, 33.0}) - drawing_.BorderMargins().left);
  EXPECT_EQ(Steps(), 1);
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Kontur tanımlama geri alındı.");
  ASSERT_EQ(drawing_.Contour().size(), other.size());
  EXPECT_EQ(drawing_.Contour()[2].y, 6);
  Window().Document().Redo();
  EXPECT_EQ(drawing_.Contour()[0].x, 13);
}

// With the placing setting off the contour goes in where it was copied.
TEST_F(CopyPasteTest, WithoutPlacingTheContourGoesInAsCopiedAndAnEmptyOneEndsTheMode) {
  Start(TEV_CMD_PASTE_CONTOUR);
  EXPECT_TRUE(Idle()) << "nothing copied yet";
  EXPECT_EQ(Steps(), 0);
  drawing_.Contour() = {{2, 2}, {8, 2}, {8, 9}};
  Start(TEV_CMD_COPY_CONTOUR);
  drawing_.Contour() = {{0, 0}, {1, 0}, {1, 1}};
  SetPlacing(false);
  Start(TEV_CMD_PASTE_CONTOUR);
  EXPECT_TRUE(Idle());
  ASSERT_EQ(drawing_.Contour().size(), 3u);
  EXPECT_EQ(drawing_.Contour()[2].y, 9);
  EXPECT_EQ(Steps(), 1);
}

}  // namespace
