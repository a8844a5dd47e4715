// Every landed mode and command that edits a drawing, run from the frame's
// command and scripted input on a story window the program's shell shows
// (sized as the view tests' window: a metre a pixel, the world origin at the
// lower-left corner, pixel y = 50 - world y). Each commit, cancel, undo and
// redo tells the drawing's listeners exactly once, and what hears it
// follows: the window's extents and entity index agree with the drawing,
// the window is painted again, and the frame marks its drawings changed
// and shows the undo and redo commands' new states at once.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/program_registration.h"
#include "core/dxf_document.h"
#include "core/program_directory.h"
#include "core/input_dialog.h"
#include "core/view_mapping.h"
#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "elements/wall_edit_dialog.h"
#include "elements/wall_settings_dialog.h"
#include "platform/table_control.h"
#include "structure/axis_border_dialog.h"
#include "structure/column_entity.h"
#include "structure/column_sizes.h"
#include "structure/define_axis_dialog.h"
#include "structure/foundation_entity.h"
#include "structure/polygon_column_command.h"
#include "structure/polygon_column_file.h"
#include "annotation/text_change_dialog.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/camera_pose.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/change_log.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/input_script.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "view/curve_members.h"
#include "view/drawing_extents.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

// Only a declaration is needed here: the table's functions take the story by reference, and their
// bodies come after the class is defined.
class ChangeEventStory;

using EventCauses = std::vector<TevChangeCause>;
constexpr TevChangeCause kCommit = TevChangeCause::Commit;
constexpr TevChangeCause kCancel = TevChangeCause::Cancel;

// One row of the table of edits. Rows fill the fields by position and may stop early, leaving the
// defaults; a row that gives what the edit tells but has no cancel writes nullptr and an empty
// list to reach the last field. A new field in the middle would shift the existing rows.
struct EventCase {
  // Becomes the test's name once reduced to letters and digits, so two rows have to differ in more
  // than spaces and punctuation: gtest refuses duplicate names in one suite.
  const char* name;
  // The drawing the edit needs, put in place before anything is counted.
  std::function<void(ChangeEventStory&)> prepare;
  // The user's edit: a command and its clicks, keys and dialog answers.
  std::function<void(ChangeEventStory&)> run;
  // An edit begun and given up.
  std::function<void(ChangeEventStory&)> cancel = nullptr;
  // What giving up tells: nothing where the mode changed nothing yet.
  EventCauses cancelTold{TevChangeCause::Cancel};
  // What the edit tells, in order; none given: one commit for each undo
  // step it records.
  EventCauses told{};
};

// gtest finds this by argument-dependent lookup and prints the row's name in its messages; without
// it a row would be shown as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// A story open in a window of the shell, painting into a recording canvas, with a log listening to
// its drawing. Commands go in through the frame and clicks through the window's input, so an edit
// takes the same path as a user's. The window is borrowed from the application; the project, the
// log, the canvas and the host belong to the fixture.
class ChangeEventStory : public FrameShellTest {
 public:
  void SetUp() override {
    FrameShellTest::SetUp();
    // The mode classes already registered are noted before the program registers its own, so that
    // TearDown takes away just those added here and leaves other tests' registrations alone.
    for (const TevModeRow& row : TevModeRows())
      if (TevModeClassRegistered(row.className)) registeredBefore_.insert(row.className);
    TevRegisterProgram();
    OpenProject();
    stories_ = std::make_unique<TevProject>("Ev");
    TevStory& ground = *stories_->GetStory(0);
    ASSERT_TRUE(ground.OpenWindow(false));
    window_ = app_->StoryWindows()->WindowOf(ground);
    ASSERT_NE(window_, nullptr);
    // The view tests' window: 100 x 50 pixels over (0, 0)-(100, 50).
    DxfSetLimits(Drawing().Document(), {0, 0}, {100, 50});
    // The size is set before the view starts at the limits: 100 units over 100 pixels and 50 over
    // 50 make one pixel a unit, the scale At counts on.
    window_->Viewport().Resize(100, 50);
    window_->Viewport().StartAtLimits();
    host_.canvas = &canvas_;
    window_->AttachHost(&host_);
    window_->Aids().lockToNodes = 0;
    Drawing().Document()->header->snapMode = 0;
    window_->SetUserPolicy(answers_);
    Play("p");
    // Made last, so that nothing told during the setup reaches the log.
    log_ = std::make_unique<TevChangeLog>(Drawing());
  }
  // The order matters. The log listens to the drawing, so it goes while the drawing still lives;
  // the window then gives up the fixture's host and answers before the project is dropped. The
  // window is checked for null because gtest runs TearDown even when an assertion in SetUp failed
  // before the window was found.
  void TearDown() override {
    log_.reset();
    if (window_) {
      window_->AttachHost(nullptr);
      window_->SetUserPolicy(TevMessageBoxes());
    }
    stories_.reset();
    for (const TevModeRow& row : TevModeRows())
      if (!registeredBefore_.count(row.className)) TevUnregisterModeClass(row.className);
    FrameShellTest::TearDown();
  }

  // Valid only once SetUp has found the window; there is no null check here.
  TevDrawing& Drawing() { return window_->Drawing(); }
  CTevGraphWindow& Window() { return *window_; }
  void Play(const std::string& script) { TevPlayInput(window_->Input(), script, canvas_); }
  // A command the frame does not handle fails the test, but the assertion leaves only this helper:
  // the caller goes on, and later failures may follow from this one.
  void Command(int command) { ASSERT_TRUE(frame_->OnCommand(command)) << command; }
  // Queues the script for the dialog with this id. It has to come before the command that opens
  // the dialog, since the dialog is answered while the command or the clicks after it run.
  void Answer(int dialog, std::function<void(TevMemoryDialogWindow&)> fill) {
    ui_.ExpectDialog(dialog, std::move(fill));
  }
  // One step of the input script at a world point. World y grows upward and pixel y downward, so y
  // is turned over: At("m", 20, 5) gives "m 20 45;". Coordinates are rounded to whole pixels, so a
  // fraction of a unit in a script is lost.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(50 - y)) +
           ";";
  }
  // The pointer is moved to the point before the button is pressed, as a real mouse does:
  // Click(10, 10) gives "m 10 40;l 10 40;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Right(double x, double y) { return At("m", x, y) + At("r", x, y); }
  // One step for each byte, with its code: "\r" gives "c 13;" and "\x03", the key the cancelling
  // scripts end with, gives "c 3;". The bytes are read as unsigned, so those above 127 do not turn
  // negative.
  static std::string Keys(const std::string& typed) {
    std::string script;
    for (unsigned char c : typed) script += "c " + std::to_string(c) + ";";
    return script;
  }
  // The mode can only be toggled, so it is asked first: calling this in the formwork plan changes
  // nothing instead of leaving it.
  void Formwork() {
    if (Drawing().WorkingMode() != TEV_MODE_FORMWORK) Drawing().ToggleWorkingMode();
  }
  // Members placed as a drawing read from a file holds them, joined.
  void WallRoom() {
    // Four walls placed straight into the drawing, without a mode. Neighbouring rows share a
    // corner point, which closes the room from (10, 10) to (40, 40).
    for (auto [x0, y0, x1, y1] : kSquare) TevPlaceWall(Drawing(), x0, y0, x1, y1);
  }
  void BeamRoom() {
    for (auto [x0, y0, x1, y1] : kSquare) TevPlaceBeam(Drawing(), x0, y0, x1, y1);
  }
  void Regenerate() { TevRegenerateStory(Drawing()); }

  // The frame's mark, the window's repaints and the log start afresh.
  void StartCounting() {
    // The mark is cleared so that finding it set later proves a change since this call. The host's
    // count of repaints only runs on, so its present value is kept as the base to compare with.
    // Call this right before the action to be checked.
    frame_->SetDrawingChanged(false);
    paintsBefore_ = host_.invalidations;
    log_->changes.clear();
  }
  // What heard the changes since StartCounting follows them.
  void ExpectFollowed(const std::string& when) {
    // Checks the listeners' side of a change after the log has been compared: the frame's mark and
    // commands, the window's repaint, its extents and its index. Measuring the extents again
    // writes them into the header, so a wrong value does not carry over to the next check.
    SCOPED_TRACE(when);
    EXPECT_TRUE(frame_->DrawingChanged()) << "the frame marks its drawings changed";
    // More than before is enough: how often an edit repaints the window is not fixed, as moving
    // the pointer may repaint it too.
    EXPECT_GT(host_.invalidations, paintsBefore_) << "the window is painted again";
    EXPECT_EQ(FrameWindow().ShownState(TEV_CMD_UNDO).enabled, Window().Drawing().UndoList().CanUndo()) << "asked again at once";
    EXPECT_EQ(FrameWindow().ShownState(TEV_CMD_REDO).enabled, Window().Drawing().UndoList().CanRedo()) << "asked again at once";
    // The extents the window holds are those it would measure now.
    const DxfHeader* h = Drawing().Document()->header;
    // Copied by value before the measuring below, which writes into the same header; through the
    // pointer alone the new extents would be compared with themselves.
    const auto low = h->extentsMin, high = h->extentsMax;
    TevComputeExtents(Window().Drawing());
    EXPECT_EQ(low.x, h->extentsMin.x);
    EXPECT_EQ(low.y, h->extentsMin.y);
    EXPECT_EQ(high.x, h->extentsMax.x);
    EXPECT_EQ(high.y, h->extentsMax.y);
    // The index answers for the visible area as a walk of the list does.
    std::vector<TEV_ENTITY*> walked;
    // The rectangle is the whole visible area. The two lists are compared element by element, so
    // the index has to give the entities in the order of the drawing's list, not just the same
    // set.
    for (TEV_ENTITY* e : TevEntities(Drawing().Entities()))
      if (e->BoxCrossesRect(0, 0, 100, 50)) walked.push_back(e);
    EXPECT_EQ(Window().EntitiesIn(0, 0, 100, 50), walked);
  }

  TevChangeLog& Log() { return *log_; }
  // The drawing's bytes with its contour and axis border margins.
  std::string Fingerprint() {
    // The contour and the margins are appended so that an edit touching only them, such as the
    // contour polygon or the axis border, still shows as a difference. Their numbers are written
    // with six decimals, so a smaller difference in them goes unseen.
    std::string text = TevDrawingBytes(Drawing());
    for (const GeoPoint2& p : Drawing().Contour()) text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    const TevBorderMargins& m = Drawing().BorderMargins();
    for (double v : {m.left, m.right, m.top, m.bottom}) text += " " + std::to_string(v);
    return text;
  }
  TevProject& Stories() { return *stories_; }
  // The undo steps the drawing holds (the last action of each has place 0).
  int Steps() {
    // Only actions before the list's position are walked, so undone steps do not count. Places 1,
    // 0, 0 make two steps: one of two actions and one of a single action.
    TevUndoList& list = Drawing().UndoList();
    int steps = 0;
    for (int i = 0; i < list.Position(); ++i) steps += list.At(i)->place == 0;
    return steps;
  }

 private:
  // The sides of the square as x0, y0, x1, y1, shared by the walls and the beams. The scripts'
  // clicks rely on these numbers: (25, 10) is the middle of the lower side and (10, 25) that of
  // the left one.
  static constexpr double kSquare[4][4] = {{10, 10, 40, 10}, {10, 10, 10, 40}, {10, 40, 40, 40}, {40, 10, 40, 40}};

  // Class names found registered before SetUp added the program's; TearDown spares them.
  std::set<std::string> registeredBefore_;
  std::unique_ptr<TevProject> stories_;
  // Not owned. It stays null when SetUp fails early, which TearDown checks.
  CTevGraphWindow* window_ = nullptr;
  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
  std::unique_ptr<TevChangeLog> log_;
  TevFixedAnswers answers_;
  int paintsBefore_ = 0;
};

// The parameter is added in a class of its own, so that the tests with a story but no table row
// can use the story fixture directly.
class ChangeEventTest : public ChangeEventStory, public ::testing::WithParamInterface<EventCase> {};

}  // namespace

namespace {

// A slab drawn in the room of walls, its room label named "Oda".
void EventDrawSlab(ChangeEventStory& t) {
  // Draws in two clicks: the first, inside the room, finds the slab, and the second places its
  // label, after which the name is typed and closed with a return. It serves both as an edit under
  // test and as preparation for the cases that need a slab.
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
  t.Command(1212);
  t.Play(t.Click(20, 25) + t.Click(25, 30) + t.Keys("Oda\r"));
}

// The walls are placed directly, so the story is regenerated before the slab mode looks for a room
// among them.
void EventSlabInWallRoom(ChangeEventStory& t) {
  t.WallRoom();
  t.Regenerate();
  EventDrawSlab(t);
}

// A slab inside the room of walls, as a file holds one without its label.
void EventSlabWithoutLabel(ChangeEventStory& t) {
  // The walls are gathered before the slab is made, and each becomes a parent of it. The slab gets
  // its handle before the links are made, because parents and children refer to each other by
  // handle. The reference node is taken from the first wall, so the room must have been placed.
  t.WallRoom();
  std::vector<TEV_ENTITY*> walls;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(t.Drawing().Entities())) walls.push_back(wall);
  auto* slab = new TEV_SLAB_ENTITY(&t.Drawing(), TEV_SLAB_FLOOR);
  slab->SetEntityId("");
  slab->AssignHandle();
  t.Drawing().AddEntity(slab);
  for (TEV_ENTITY* wall : walls) slab->AddParent(wall, true);
  slab->refNode = walls.front()->nodeIds[0];
  slab->refSide = 0;
}

void EventSlabInBeamRoom(ChangeEventStory& t) {
  t.Formwork();
  t.BeamRoom();
  t.Regenerate();
  EventDrawSlab(t);
}

// Continuous foundations round the square, which a raft closes on.
void EventFoundationRoom(ChangeEventStory& t) {
  // The first row names its type so that the loop can work out the element type of the list; the
  // bare rows after it are then converted to it.
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{10, 10, 40, 10}, {10, 10, 10, 40}, {10, 40, 40, 40},
                                {40, 10, 40, 40}}) {
    auto* f = new TEV_FOUNDATION_ENTITY(&t.Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->thickness = 0.6, f->delta = 0.3, f->height = 1;
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(&t.Drawing());
    // Done last, once the end points, the direction and the band's sizes are set, as the outline
    // is drawn from them.
    f->RebuildOutline();
  }
}

// A column for the footings, in the formwork plan.
void EventFootingColumn(ChangeEventStory& t) {
  t.Formwork();
  // The footing cases click this point first, so column and scripts have to stay together.
  TevPlaceColumn(t.Drawing(), 20, 20, 0.4, 0.6);
}

// Three lines of a chain in a corner.
void EventLines(ChangeEventStory& t) {
  // The three lines have parts to play in the tool cases: the edit picks the first at (25, 20) and
  // the second at (30, 25), while the cancel picks the third at (30, 35), which the edit left in
  // its place.
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{20, 20, 30, 20}, {30, 20, 30, 30}, {30, 30, 30, 40}})
    TevNewLineEntity(t.Drawing(), 0, 1, "", {x0, y0}, {x1, y1});
}

// Each row runs on a fresh story. Its cancel comes last, on the drawing that already holds the
// redone edit, so it has to work at a place that edit left free. Commits are not listed unless
// other causes come between or after them.
const EventCase kEventCases[] = {
    // -- annotation
    {"a line", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1002);
       t.Play(t.Click(10, 10) + t.Click(40, 20));
     },
     [](ChangeEventStory& t) {
       t.Command(1002);
       // Given up with the second point hovered but not clicked. Nothing is in the drawing yet, so
       // the row ends with an empty list: no cancel is told.
       t.Play(t.Click(10, 10) + t.At("m", 40, 20) + t.Keys("\x03"));
     },
     {}},
    {"a chain of lines", nullptr,
     [](ChangeEventStory& t) {
       // Three points and a right click to end. The row does not say how many commits follow; the
       // test counts the undo steps recorded and expects as many.
       t.Command(1003);
       t.Play(t.Click(10, 10) + t.Click(40, 10) + t.Click(40, 40) + t.Right(20, 30));
     }},
    {"a rectangle of lines", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1004);
       t.Play(t.Click(20, 20) + t.Click(40, 20) + t.Click(40, 30));
     }},
    {"a circle", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1005);
       t.Play(t.Click(50, 25) + t.Click(50, 40));
     }},
    {"an arc by its centre", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1006);
       t.Play(t.Click(50, 20) + t.Click(60, 20) + t.Click(50, 45));
     }},
    {"an arc through three points", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1219);
       t.Play(t.Click(60, 20) + t.Click(40, 20) + t.Click(50, 30));
     }},
    {"a text", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1012);
       t.Play(t.Click(10, 20) + t.Click(30, 20) + t.Keys("AB\rC\r\r"));
     },
     [](ChangeEventStory& t) {
       t.Command(1012);
       t.Play(t.Click(10, 30) + t.Click(30, 30) + t.Keys("XY\x03"));
     }},
    {"a text changed",
     [](ChangeEventStory& t) {
       t.Command(1012);
       t.Play(t.Click(10, 20) + t.Click(30, 20) + t.Keys("AB\r\r"));
     },
     [](ChangeEventStory& t) {
       // The click at (11, 21) falls just inside the text that starts at (10, 20); the right click
       // that ends the picking is far from it.
       t.Answer(TEV_DLG_TEXT_CHANGE, [](TevMemoryDialogWindow& d) {
         d.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, "yeni");
         d.ClickItem(TEV_IDOK);
       });
       t.Command(1036);
       t.Play(t.Click(11, 21) + t.Right(90, 5));
     }},
    {"an inside dimension", [](ChangeEventStory& t) { t.WallRoom(); },
     [](ChangeEventStory& t) {
       // The two clicks lie outside the room, below and above it, so the line between them crosses
       // the walls at y = 10 and y = 40.
       t.Command(1097);
       t.Play(t.Click(20, 5) + t.Click(20, 45));
     },
     [](ChangeEventStory& t) {
       t.Command(1097);
       t.Play(t.Click(30, 5) + t.At("m", 30, 30) + t.Keys("\x03"));
     },
     {}},
    {"an outside dimension", [](ChangeEventStory& t) { t.WallRoom(); },
     [](ChangeEventStory& t) {
       TevGS().Dimension().SetByte(TevDimensionSettings::OffsetPlacement, 0);
       t.Command(1213);
       t.Play(t.Click(25, 10) + t.Click(25, 40) + t.Right(25, 40) + t.Click(5, 47) + t.Click(45, 47));
     }},
    {"a free dimension", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1096);
       t.Play(t.Click(10, 20) + t.Click(30, 20) + t.Click(50, 20) + t.Right(50, 20) + t.Click(10, 15) +
              t.Click(55, 15));
     }},
    // -- elements
    {"a single wall", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1044);
       t.Play(t.Click(40, 40) + t.Click(70, 40));
     },
     [](ChangeEventStory& t) {
       // Unlike the line above, a wall given up after its first click does tell a cancel, so the
       // row keeps the default.
       t.Command(1044);
       t.Play(t.Click(70, 10) + t.At("m", 80, 10) + t.Keys("\x03"));
     }},
    {"a chain of walls", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1043);
       t.Play(t.Click(70, 10) + t.Click(70, 30) + t.Click(40, 30) + t.Right(45, 45));
     }},
    {"a rectangle of walls", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1042);
       t.Play(t.Click(50, 15) + t.Click(60, 15) + t.Click(60, 25));
     }},
    {"a slab in a room of walls",
     [](ChangeEventStory& t) {
       t.WallRoom();
       // A second room beside it for the slab given up.
       for (auto [x0, y0, x1, y1] : {std::array<double, 4>{40, 10, 70, 10}, {40, 40, 70, 40}, {70, 10, 70, 40}})
         TevPlaceWall(t.Drawing(), x0, y0, x1, y1);
     },
     EventDrawSlab,
     [](ChangeEventStory& t) {
       // Begun in the second room, at (55, 25), because the first already holds the slab of the
       // edit. The slab is found and shown before the key comes, which is why an interim change
       // precedes the cancel.
       t.Command(1212);
       t.Play(t.Click(55, 25) + t.Keys("\x03"));
     },
     // The slab found shows in its room before its label is placed.
     {TevChangeCause::Interim, kCancel}, {TevChangeCause::Interim, kCommit}},
    {"a slab in a room of beams",
     [](ChangeEventStory& t) {
       t.Formwork();
       t.BeamRoom();
     },
     [](ChangeEventStory& t) {
       // Here the name is left as offered: a single return closes the label. The flag is cleared
       // again because this row does not go through EventDrawSlab.
       TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
       t.Command(1212);
       t.Play(t.Click(20, 25) + t.Click(25, 30) + t.Keys("\r"));
     },
     // A structural slab shows again where its label goes.
     nullptr, {}, {TevChangeCause::Interim, TevChangeCause::Interim, kCommit}},
    {"a slab edge", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1108);
       t.Play(t.Click(10, 10) + t.Click(30, 10));
     }},
    {"a chain of slab edges", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1109);
       t.Play(t.Click(10, 10) + t.Click(40, 10) + t.Click(40, 40) + t.Right(20, 20));
     }},
    {"a slab hole", EventSlabInWallRoom,
     [](ChangeEventStory& t) {
       // The window works with a value derived from the aperture, so the viewport is updated after
       // the setting changes. The last click repeats the first point, which closes the hole.
       t.Window().Aids().pickAperture = 3;
       t.Window().Viewport().UpdatePickAperture();
       t.Command(1052);
       t.Play(t.Click(20, 20) + t.Click(30, 20) + t.Click(30, 30) + t.Click(20, 30) + t.Click(20, 20));
     },
     [](ChangeEventStory& t) {
       t.Command(1052);
       t.Play(t.Click(20, 20) + t.Click(30, 20) + t.Keys("\x03"));
     },
     {}},
    {"a door in a wall", [](ChangeEventStory& t) { t.WallRoom(); },
     [](ChangeEventStory& t) {
       t.Command(1053);
       t.Play(t.Click(25, 10) + t.Click(25, 10));
     },
     [](ChangeEventStory& t) {
       // On the upper wall, since the lower one has the edit's door by now. One click is already
       // told as an interim change, so giving up has something to put back.
       t.Command(1053);
       t.Play(t.Click(25, 40) + t.Keys("\x03"));
     },
     {TevChangeCause::Interim, kCancel}, {TevChangeCause::Interim, kCommit}},
    {"walls edited together", [](ChangeEventStory& t) { t.WallRoom(); },
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_WALL_EDIT, [](TevMemoryDialogWindow& d) {
         d.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
         d.TypeText(TEV_IDC_WALL_EDIT_HEIGHT, "3");
         d.ClickItem(TEV_IDOK);
       });
       // The clicks pick the lower, left and upper walls at their middles; the right click at (50,
       // 49) lies clear of the room.
       t.Command(1094);
       t.Play(t.Click(25, 10) + t.Click(10, 25) + t.Click(25, 40) + t.Right(50, 49));
     }},
    {"two walls trimmed",
     [](ChangeEventStory& t) {
       // The walls do not touch: the first runs along y = 10 and the second along x = 30, so their
       // lines meet at (30, 10), beyond the end of both.
       TevPlaceWall(t.Drawing(), 10, 10, 20, 10);
       TevPlaceWall(t.Drawing(), 30, 20, 30, 40);
     },
     [](ChangeEventStory& t) {
       t.Command(1214);
       t.Play(t.Click(15, 10) + t.Click(30, 30));
     }},
    {"a room label", EventSlabWithoutLabel,
     [](ChangeEventStory& t) {
       t.Command(1118);
       t.Play(t.Click(20, 20) + t.Click(25, 25) + t.Keys("Salon\r"));
     },
     // The label typed is on the screen only: nothing to put back.
     [](ChangeEventStory& t) {
       t.Command(1118);
       t.Play(t.Click(30, 30) + t.Click(30, 35) + t.Keys("Yok\x03"));
     },
     {}},
    {"walls split where they cross",
     [](ChangeEventStory& t) {
       // The walls cross at (25, 10), inside both of them.
       TevPlaceWall(t.Drawing(), 10, 10, 40, 10);
       TevPlaceWall(t.Drawing(), 25, 0, 25, 20);
     },
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_INPUT, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_INPUT_EDIT, "0");
         d.ClickItem(TEV_IDOK);
       });
       t.Command(1093);
     }},
    // -- structure
    {"an axis", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1041);
       t.Play(t.Click(5, 45) + t.Click(15, 45) + t.Keys("\r"));
     }},
    {"an axis from the table", nullptr,
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_DEFINE_AXIS, [](TevMemoryDialogWindow& d) {
         TevTableControl* table = d.Table(TEV_IDC_DEFINE_AXIS_TABLE);
         // A missing table leaves only this script, before OK is clicked; the command goes on with
         // the dialog unanswered.
         ASSERT_NE(table, nullptr);
         // A horizontal axis "A" at y = 0.
         table->SetCellText(0, TEV_DEFAXIS_NAME, "A");
         table->SetCellText(0, TEV_DEFAXIS_OFFSET_FROM, "");
         table->SetCellText(0, TEV_DEFAXIS_TYPE, "1");
         table->SetCellText(0, TEV_DEFAXIS_Y1, "0");
         d.ClickItem(TEV_IDOK);
       });
       // The whole list is given in this row, because a regeneration follows the commit and the
       // default expects commits alone.
       t.Command(1319);
     },
     nullptr, {}, {kCommit, TevChangeCause::Regeneration}},
    {"the axis border", nullptr,
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_AXIS_BORDER, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_AXIS_BORDER_TOP, "2,5");
         d.ClickItem(TEV_IDOK);
       });
       t.Command(1059);
     }},
    {"a beam", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1045);
       t.Play(t.Click(10, 10) + t.Click(30, 10) + t.Keys("\r"));
     },
     [](ChangeEventStory& t) {
       t.Command(1045);
       t.Play(t.Click(10, 30) + t.At("m", 30, 30) + t.Keys("\x03"));
     }},
    {"a panel", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1087);
       t.Play(t.Click(10, 10) + t.Click(30, 10) + t.Keys("\r"));
     }},
    {"a chain of beams", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1090);
       t.Play(t.Click(10, 10) + t.Click(30, 10) + t.Keys("\r") + t.Click(30, 30) + t.Keys("\r") +
              t.Right(35, 35));
     }},
    {"a rectangular column", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1215);
       t.Play(t.Click(20, 20) + t.Click(25, 40) + t.Keys("\r"));
     },
     [](ChangeEventStory& t) {
       t.Command(1215);
       t.Play(t.Click(60, 20) + t.Keys("\x03"));
     }},
    {"a column by its corner", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1075);
       // The same two points and return go to each way of placing a rectangular column, so these
       // rows differ only in the command.
       t.Play(t.Click(20, 20) + t.Click(25, 40) + t.Keys("\r"));
     }},
    {"a column by its side's middle", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1074);
       t.Play(t.Click(20, 20) + t.Click(25, 40) + t.Keys("\r"));
     }},
    {"a column by its centre", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1076);
       t.Play(t.Click(20, 20) + t.Click(25, 40) + t.Keys("\r"));
     }},
    {"a continuous foundation", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1077);
       t.Play(t.Click(10, 20) + t.Click(40, 20) + t.Click(40, 20) + t.Right(80, 10));
     }},
    {"a chain of continuous foundations", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1078);
       t.Play(t.Click(10, 20) + t.Click(40, 20) + t.Keys("\r") + t.Click(40, 40) + t.Keys("\r") + t.Right(80, 10));
     }},
    {"a foundation set onto a line",
     [](ChangeEventStory& t) {
       TevByteView band = TevGS().ContinuousFoundation();
       band.SetDouble(TevContinuousFoundationSettings::Width, 2);
       band.SetDouble(TevContinuousFoundationSettings::Offset, 1);
       auto* f = new TEV_FOUNDATION_ENTITY(&t.Drawing(), TEV_TYPE_FOUNDATION);
       f->SetPointXY(0, 20, 20);
       f->SetPointXY(1, 30, 20);
       f->NormalizeDirection();
       f->AssignHandle();
       f->AddToDrawing(&t.Drawing());
     },
     [](ChangeEventStory& t) {
       // The line given runs from (20, 22) to (30, 22), parallel to the foundation and 2 above it,
       // so the edit has somewhere to move it.
       t.Command(1284);
       t.Play(t.Click(25, 20) + t.Right(95, 45) + t.Click(20, 22) + t.Click(30, 22));
     }},
    {"a single footing", EventFootingColumn,
     [](ChangeEventStory& t) {
       t.Command(1138);
       t.Play(t.Click(20, 20) + t.Click(20, 30) + t.Keys("\r"));
     }},
    {"a slab turned ribbed", EventSlabInBeamRoom,
     [](ChangeEventStory& t) {
       t.Command(1158);
       t.Play(t.Click(20, 25) + t.Right(95, 45) + t.Click(25, 10));
     }},
    {"the column sizes",
     [](ChangeEventStory& t) {
       t.Formwork();
       TevPlaceColumn(t.Drawing(), 20, 20)->Select();
     },
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& d) {
         d.SetItemText(TEV_IDC_COLUMN_LONG_SIDE, "60");
         d.SetItemText(TEV_IDC_COLUMN_SHORT_SIDE, "30");
         d.ClickItem(TEV_IDOK);
       });
       // The column was selected on the entity itself, behind the window's back; the lists are
       // rebuilt so that the command finds it.
       t.Window().RebuildSelectionLists();
       t.Command(TEV_CMD_COLUMN_SIZES);
     }},
    {"a polygon column from selected lines",
     [](ChangeEventStory& t) {
       t.Formwork();
       // Each line starts where the one before ends and the last returns to (60, 30), so together
       // they close a square of side 1.
       for (auto [x0, y0, x1, y1] : {std::array<double, 4>{60, 30, 61, 30}, {61, 30, 61, 31}, {61, 31, 60, 31},
                                     {60, 31, 60, 30}})
         TevNewLineEntity(t.Drawing(), 0, 1, "", {x0, y0}, {x1, y1})->Select();
     },
     [](ChangeEventStory& t) {
       t.Window().RebuildSelectionLists();
       t.Command(TEV_CMD_POLYGON_COLUMN);
     }},
    {"a raft", EventFoundationRoom,
     [](ChangeEventStory& t) {
       t.Command(1085);
       t.Play(t.Click(15, 30) + t.Click(20, 30) + t.Keys("\r"));
     },
     // Shown when found and again where its label goes.
     nullptr, {}, {TevChangeCause::Interim, TevChangeCause::Interim, kCommit}},
    {"a raft edge", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1267);
       t.Play(t.Click(10, 10) + t.Click(30, 10));
     }},
    {"a chain of raft edges", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1268);
       t.Play(t.Click(10, 10) + t.Click(40, 10) + t.Click(40, 40) + t.Right(20, 20));
     }},
    {"a polygon column of a definition",
     [](ChangeEventStory& t) {
       t.Formwork();
       std::filesystem::create_directories(TevProgramDirectory() + "/KOLON");
       TevPolygonColumnDefinition triangle;
       triangle.points = {{0, 0}, {1, 0}, {0, 1}};
       // The definition is written before the settings name it, and the settings take the bare
       // file name without the folder.
       ASSERT_TRUE(TevWritePolygonColumnFile(TevProgramDirectory() + "/KOLON/UCGEN", triangle));
       TevColumnSettingsView().SetText(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize, "UCGEN");
     },
     [](ChangeEventStory& t) {
       t.Command(1049);
       t.Play(t.Click(20, 20) + t.Click(30, 30) + t.Keys("\r"));
     }},
    {"a circular column", [](ChangeEventStory& t) { t.Formwork(); },
     [](ChangeEventStory& t) {
       t.Command(1048);
       t.Play(t.Click(20, 20) + t.Click(23, 24) + t.Keys("\r"));
     }},
    {"a single footing by the settings", EventFootingColumn,
     [](ChangeEventStory& t) {
       t.Command(1135);
       t.Play(t.Click(20, 20) + t.Click(20, 30) + t.Keys("\r"));
     }},
    {"a single footing by its centre", EventFootingColumn,
     [](ChangeEventStory& t) {
       t.Command(1136);
       t.Play(t.Click(20, 20) + t.Click(20, 30) + t.Keys("\r"));
     }},
    {"a single footing by its corner", EventFootingColumn,
     [](ChangeEventStory& t) {
       t.Command(1137);
       t.Play(t.Click(20, 20) + t.Click(20, 30) + t.Keys("\r"));
     }},
    {"a slab turned waffle", EventSlabInBeamRoom,
     [](ChangeEventStory& t) {
       t.Command(1159);
       // One click more than the ribbed slab: after the lower beam at (25, 10) the left one at
       // (10, 25) is given too.
       t.Play(t.Click(20, 25) + t.Right(95, 45) + t.Click(25, 10) + t.Click(10, 25));
     }},
    {"an arc turned into walls",
     [](ChangeEventStory& t) {
       t.Command(1006);
       // A quarter circle of radius 10: centre (50, 20), from (60, 20) round to (50, 30). It is
       // then selected through the window, as the command works on the selection.
       t.Play(t.Click(50, 20) + t.Click(60, 20) + t.Click(50, 30));
       t.Window().OnSelectAll();
     },
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_INPUT, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_INPUT_EDIT, "4");
         d.ClickItem(TEV_IDOK);
       });
       t.Command(TEV_CMD_CONVERT_TO_WALLS);
     }},
    // -- the editing tools and the window's own edits
    {"lines moved", EventLines,
     [](ChangeEventStory& t) {
       t.Command(1029);
       // The first two lines are picked, the right click ends the picking, and the step from (20,
       // 20) to (25, 30) moves them by (5, 10).
       t.Play(t.Click(25, 20) + t.Click(30, 25) + t.Right(95, 45) + t.Click(20, 20) + t.Click(25, 30));
     },
     [](ChangeEventStory& t) {
       t.Command(1029);
       t.Play(t.Click(30, 35) + t.Right(95, 45) + t.Click(30, 30) + t.At("m", 35, 40) + t.Keys("\x03"));
     }},
    {"lines turned", EventLines,
     [](ChangeEventStory& t) {
       t.Command(1028);
       // Turned about (50, 25) from the direction of (70, 25) to that of (50, 45), a quarter turn
       // counterclockwise. The move to (65, 35) in between lets the tool follow the pointer, so
       // the final turn has to come out right after an intermediate one.
       t.Play(t.Click(25, 20) + t.Click(30, 25) + t.Right(95, 45) + t.Click(50, 25) + t.Click(70, 25) +
              t.At("m", 65, 35) + t.Click(50, 45));
     },
     [](ChangeEventStory& t) {
       t.Command(1028);
       t.Play(t.Click(30, 35) + t.Right(95, 45) + t.Click(50, 25) + t.Click(70, 25) + t.At("m", 65, 35) +
              t.At("m", 50, 45) + t.Keys("\x03"));
     }},
    {"lines cloned", EventLines,
     [](ChangeEventStory& t) {
       t.Command(1227);
       t.Play(t.Click(25, 20) + t.Click(30, 25) + t.Right(95, 45) + t.Click(20, 20) + t.Click(50, 20) +
              t.Click(20, 20) + t.Click(50, 30) + t.Right(95, 45));
     },
     [](ChangeEventStory& t) {
       t.Command(1227);
       // The clone given up tells nothing, where the move and the turn given up the same way each
       // tell a cancel.
       t.Play(t.Click(30, 35) + t.Right(95, 45) + t.Click(30, 30) + t.At("m", 35, 40) + t.Keys("\x03"));
     },
     {}},
    {"a contour polygon", nullptr,
     [](ChangeEventStory& t) {
       t.Command(1058);
       t.Play(t.Click(10, 10) + t.Click(40, 10) + t.Click(40, 30) + t.Click(10, 10));
     },
     [](ChangeEventStory& t) {
       t.Command(1058);
       // Begun over the contour the edit left. The fingerprint holds the contour, so the cancel
       // has to bring the earlier one back.
       t.Play(t.Click(15, 15) + t.Click(40, 15) + t.At("m", 35, 40) + t.Keys("\x03"));
     }},
    {"lines erased", EventLines,
     [](ChangeEventStory& t) {
       t.Command(1030);
       t.Play(t.Click(25, 20) + t.Right(95, 45));
     }},
    {"a wall's settings edited", [](ChangeEventStory& t) { t.WallRoom(); },
     [](ChangeEventStory& t) {
       t.Answer(TEV_DLG_WALL_SETTINGS, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_WALL_THICKNESS, "0.4");
         d.ClickItem(TEV_IDOK);
       });
       t.Command(1126);
       t.Play(t.Click(25, 10) + t.Right(95, 45));
     }},
    {"the unused nodes purged", [](ChangeEventStory& t) { t.Drawing().FindOrAddNode(80, 45); },
     [](ChangeEventStory& t) { t.Command(TEV_CMD_PURGE_NODES); }},
};

// gtest takes only letters, digits and underscores in a test name, so the rest is dropped: "a
// wall's settings edited" becomes "awallssettingsedited".
std::string EventCaseName(const ::testing::TestParamInfo<EventCase>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

}  // namespace

// Takes one row through edit, undo, redo and cancel, in that order on one drawing. Counting starts
// afresh before each, so a cause told twice or in the wrong phase shows up in the phase it belongs
// to.
TEST_P(ChangeEventTest, EachCommitCancelUndoAndRedoTellsOnceAndTheWindowAndTheFrameFollow) {
  const EventCase& c = GetParam();
  if (c.prepare) {
    c.prepare(*this);
    // Members placed directly have not been regenerated or measured, so both are done before the
    // first fingerprint; otherwise the edit would be charged with those differences.
    Regenerate();
    TevComputeExtents(Window().Drawing());
  }
  // What the preparing modes recorded is no part of the case.
  Window().Drawing().UndoList().Clear();
  // The list was cleared without an edit, so the frame is made to ask again; its undo command
  // would otherwise still show the state left by the preparation.
  FrameWindow().UpdateCommandStates();
  const std::string before = Fingerprint();

  StartCounting();
  c.run(*this);
  // With no list in the row, one commit is expected for each step: a chain that records two steps
  // has to tell two commits.
  EventCauses told = c.told.empty() ? EventCauses(static_cast<size_t>(Steps()), kCommit) : c.told;
  // Without a step the default list would be empty and an edit that did nothing would match it.
  ASSERT_GT(Steps(), 0) << "the edit is an undo step";
  EXPECT_EQ(Log().Causes(), told);
  ExpectFollowed("the edit");
  const std::string after = Fingerprint();
  // Compared inside ASSERT_TRUE so that a failure does not print two whole drawings. It also gives
  // the later comparisons with the edited state their meaning.
  ASSERT_TRUE(after != before) << "the edit changed the drawing";

  StartCounting();
  Command(TEV_CMD_UNDO);
  EXPECT_EQ(Log().Causes(), EventCauses{TevChangeCause::Undo});
  ExpectFollowed("the undo");

  StartCounting();
  // One undo and one redo are enough even for an edit of several steps: the redo brings back the
  // same last step, so the fingerprint has to equal the edited one again.
  Command(TEV_CMD_REDO);
  EXPECT_EQ(Log().Causes(), EventCauses{TevChangeCause::Redo});
  ExpectFollowed("the redo");
  EXPECT_TRUE(Fingerprint() == after) << "the redo gives the edit back";

  if (!c.cancel) return;
  StartCounting();
  c.cancel(*this);
  EXPECT_EQ(Log().Causes(), c.cancelTold);
  // A row that expects nothing told also expects the frame's mark to stay clear; otherwise the
  // listeners have to follow the cancel like any other change.
  if (!c.cancelTold.empty()) ExpectFollowed("the cancel");
  else EXPECT_FALSE(frame_->DrawingChanged()) << "nothing changed, nothing told";
  EXPECT_TRUE(Fingerprint() == after) << "the cancel leaves the drawing as it was";
  // Giving up has to end the mode as well, leaving the window's default mode in charge.
  EXPECT_EQ(Window().Modes().Main(), Window().Modes().Default()) << "the mode ended";
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, ChangeEventTest, ::testing::ValuesIn(kEventCases), EventCaseName);

namespace {

// A 3D window rendering through a camera, as the frame's idle work sees it.
class CountingLiveView final : public TevCameraWindow {
 public:
  // Records the flag instead of rendering, so the test can see how often and how the frame asked.
  void Regenerate(int flag) override { flags.push_back(flag); }
  std::vector<int> flags;
};

}  // namespace

// The regeneration command rebuilds the whole story: one change of all of
// it. The frame's idle work renders its live 3D views again once after a
// change, in full, and clears the mark; with nothing changed it renders
// nothing.
TEST_F(ChangeEventStory, TheLiveViewsRenderOnceAtIdleAfterAChangeAndARegenerationIsOneChange) {
  CountingLiveView view, closed;
  frame_->AddLiveView(&view);
  frame_->AddLiveView(&closed);
  // Taken off again at once, to show at the end that a removed view is never called.
  frame_->RemoveLiveView(&closed);
  frame_->OnIdleWork();
  EXPECT_TRUE(view.flags.empty()) << "nothing changed since the start";

  StartCounting();
  Command(TEV_CMD_REGENERATE);
  // Asserted, not just expected, because the next line reads the first entry of the log.
  ASSERT_EQ(Log().Causes(), EventCauses{TevChangeCause::Regeneration});
  EXPECT_TRUE(Log().changes[0].whole);
  ExpectFollowed("the regeneration");
  frame_->OnIdleWork();
  EXPECT_EQ(view.flags, std::vector<int>{1});
  EXPECT_FALSE(frame_->DrawingChanged());
  // Nothing has changed since the last idle call cleared the mark, so the view is not asked again.
  frame_->OnIdleWork();
  EXPECT_EQ(view.flags.size(), 1u) << "rendered once";

  Command(1002);
  Play(Click(10, 10) + Click(40, 20));
  frame_->OnIdleWork();
  EXPECT_EQ(view.flags, (std::vector<int>{1, 1}));
  EXPECT_TRUE(closed.flags.empty());
  // The view is a local of this test, so the frame has to let go of it before it goes out of
  // scope.
  frame_->RemoveLiveView(&view);
}

// The frame hears every drawing it may show, not only the one in front: a
// story's drawing loaded with no window (lent to its neighbour or an
// analysis) and a general drawing.
TEST_F(ChangeEventStory, TheFrameHearsUnshownStoryDrawingsAndGeneralDrawings) {
  // Its drawing is loaded without opening a window, which the assertion below makes sure of;
  // otherwise the frame could hear it through the window.
  TevStory& upper = *Stories().InsertStory(0);
  ASSERT_TRUE(upper.LoadDrawing());
  ASSERT_EQ(app_->StoryWindows()->WindowOf(upper), nullptr);
  CTevGraphWindow* general = frame_->NewGeneralDrawingWindow("Genel");
  ASSERT_NE(general, nullptr);
  for (TevDrawing* drawing : {upper.Drawing(), &general->Drawing()}) {
    // Cleared for each drawing, so the second cannot pass on the mark the first has set.
    frame_->SetDrawingChanged(false);
    TevEditTransaction edit(*drawing);
    TevNewLineEntity(*drawing, 0, 1, "", {0, 0}, {5, 5});
    edit.Commit();
    EXPECT_TRUE(frame_->DrawingChanged()) << (drawing == upper.Drawing() ? "story" : "general");
  }
  EXPECT_TRUE(FrameWindow().ShownState(TEV_CMD_UNDO).enabled) << "the general drawing in front can undo";
  // The story drops its drawing: the frame stops listening first.
  upper.DropDrawing();
}

// A zoom is a step of the window's history, not a change of the drawing:
// neither it nor its undo and redo tell anything.
TEST_F(ChangeEventStory, AZoomAndItsUndoAndRedoTellNothing) {
  StartCounting();
  Command(1007);
  Play(Click(10, 10) + Click(40, 40));
  // Makes sure the undo and redo below have a step to work on; with an empty list they would tell
  // nothing in any case.
  ASSERT_TRUE(Window().Drawing().UndoList().CanUndo()) << "the zoom is a step";
  Command(TEV_CMD_UNDO);
  Command(TEV_CMD_REDO);
  EXPECT_TRUE(Log().changes.empty());
  EXPECT_FALSE(frame_->DrawingChanged());
}
