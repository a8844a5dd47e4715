#pragma once
// What the fuzz entries share: scratch files for the input and what is
// written from it, a user interface that answers every box cautiously and
// runs dialogs on windows in memory, the program's kinds and resources
// installed as the program installs them at start, a command's mode
// worked by clicks, and the program-wide settings and the program
// directory put back after each input, so every input starts alike.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "core/geometry2d.h"
#include "core/list.h"
#include "core/program_directory.h"
#include "elements/element_kinds.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/canvas.h"
#include "platform/dialog_window.h"
#include "platform/memory_dialog_window.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "platform/user_interface.h"
#include "scene/scene_kinds.h"
#include "stairs_roofs/stairs_roofs_kinds.h"
#include "structure/structure_kinds.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"

// The scratch files and folders of this process, whose names all begin
// with the prefix, removed with what they hold when the process ends.
class TevFuzzScratch {
 public:
  TevFuzzScratch()
      : folder_(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp"),
        prefix_("tevnorva-fuzz-" + std::to_string(getpid())) {}
  ~TevFuzzScratch() {
    std::error_code error;
    std::vector<std::filesystem::path> made;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
      if (it->path().filename().string().rfind(prefix_, 0) == 0) made.push_back(it->path());
    for (const std::filesystem::path& path : made) std::filesystem::remove_all(path, error);
  }
  TevFuzzScratch(const TevFuzzScratch&) = delete;
  TevFuzzScratch& operator=(const TevFuzzScratch&) = delete;

  std::string Path(const std::string& suffix) const { return folder_ + "/" + prefix_ + suffix; }

 private:
  std::string folder_, prefix_;
};

// A file of this process in memory-backed storage where there is some;
// suffix tells the entries' files apart. Whatever is made under such a
// name goes when the process ends.
inline std::string TevFuzzPath(const std::string& suffix) {
  static const TevFuzzScratch scratch;
  return scratch.Path(suffix);
}

inline bool TevFuzzWrite(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && written;
}

inline std::string TevFuzzRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A drawing's nodes and entities without a header (a node count, the
// nodes, the entity list), read aside for the drawing: false when the file
// fails anywhere. The caller owns what was read either way.
inline bool TevFuzzReadNodesAndEntities(const std::string& path, TevDrawing& drawing,
                                        std::vector<TEV_NODE*>& nodes, TevList* entities) {
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  int32_t count = 0;
  if (!file.ReadCount(count, 4 * 4 + 8 * 2 + 1)) return false;
  for (int32_t i = 0; i < count; ++i) {
    TEV_NODE* node = TEV_NODE::Read(file, &drawing);
    if (!node) return false;
    nodes.push_back(node);
  }
  return TevReadEntityList(entities, file, &drawing) && !file.Failed();
}

// A two-node member of the drawing on its nodes, as the member modes
// leave it. A member already lying there is returned in its place (null
// when it is of another class), and the new one is deleted.
template <class Member>
Member* TevFuzzPlaceMember(TevDrawing& drawing, Member* member, GeoPoint2 a, GeoPoint2 b, double width,
                           double height) {
  member->SetPointXY(0, a.x, a.y);
  member->SetPointXY(1, b.x, b.y);
  member->thickness = width;
  member->delta = width / 2;
  member->height = height;
  member->NormalizeDirection();
  member->AssignHandle();
  if (TEV_ENTITY* lying = member->AddToDrawing(&drawing); lying != member) {
    delete member;
    return dynamic_cast<Member*>(lying);
  }
  member->RebuildOutline();
  return member;
}

// Runs the command's mode in the window as a user's clicks at the world
// points do: the cursor moved there, the point snapped, the left button
// pressed, the finished modes ended. A mode still waiting after the
// clicks is cancelled, as Escape cancels it.
inline void TevFuzzClickMode(CTevGraphWindow& window, int command, const std::vector<GeoPoint2>& clicks) {
  std::unique_ptr<TEV_BASE_MODE> made = TevCreateCommandMode(command, window);
  if (!made) __builtin_trap();
  TEV_BASE_MODE* mode = made.get();
  window.Modes().Start(std::move(made));
  for (GeoPoint2 click : clicks) {
    if (window.Modes().Main() != mode || mode->finished) break;
    window.Screen().BeginDraw();
    mode->OnMouseMove(click);
    mode->SnapPoint(true);
    click = mode->current;
    mode->OnLButton(&click);
    window.Screen().EndDraw();
  }
  if (window.Modes().Main() == mode && !mode->finished) {
    mode->Cancel();
    mode->finished = true;
  }
  window.Modes().EndFinished();
}

// The kinds and resources of the program, installed once.
inline void TevFuzzInstallProgram() {
  static const bool installed = [] {
    TevRegisterAnnotationKinds();
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterSceneKinds();
    TevRegisterStairsRoofsKinds();
    std::string error;
    return TevLoadProgramResources(&error);
  }();
  (void)installed;
}

// Answers every box with its cautious button, silently; a dialog runs on a
// window in memory, worked by the script when one is set, and is
// cancelled when the script leaves it open. A file dialog chooses the
// file set, and is cancelled when none is.
class TevFuzzQuietUI final : public TevUserInterface {
 public:
  TevFuzzQuietUI() : previous_(TevSetUI(this)) {}
  ~TevFuzzQuietUI() override { TevSetUI(previous_); }
  TevFuzzQuietUI(const TevFuzzQuietUI&) = delete;
  TevFuzzQuietUI& operator=(const TevFuzzQuietUI&) = delete;

  int MessageBox(TevWindowHandle, const std::string&, const std::string&, unsigned style) override {
    return TevCautiousAnswer(style);
  }
  void Beep(unsigned) override {}
  TevWindowHandle MainWindow() const override { return nullptr; }
  int RunDialog(int templateId, TevWindowHandle, TevDialogHandler& handler) override {
    const TevDialogTemplate* dialog = TevRes().FindDialog(templateId);
    if (!dialog) return -1;
    TevMemoryDialogWindow window(*dialog, handler);
    window.Initialise();
    if (script && !window.Ended()) script(window);
    return window.Ended() ? window.Result() : TEV_IDCANCEL;
  }
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int, TevWindowHandle, TevDialogHandler&) override {
    return nullptr;
  }
  bool ChooseFile(const TevFileDialogSpec&, std::string* path) override {
    if (chosenFile.empty()) return false;
    *path = chosenFile;
    return true;
  }

  std::function<void(TevMemoryDialogWindow&)> script;
  std::string chosenFile;

 private:
  TevUserInterface* previous_;
};

// The program-wide settings records as they were, put back when it goes.
class TevFuzzKeepSettings {
 public:
  TevFuzzKeepSettings() : general_(TevGS()), structural_(TevSS()), pens_(TevPens()) {}
  ~TevFuzzKeepSettings() {
    TevGS() = general_;
    TevSS() = structural_;
    TevPens() = pens_;
  }
  TevFuzzKeepSettings(const TevFuzzKeepSettings&) = delete;
  TevFuzzKeepSettings& operator=(const TevFuzzKeepSettings&) = delete;

 private:
  TevGeneralSettings general_;
  TevStructSettings structural_;
  TevPenTable pens_;
};

// The program directory set to a folder while it lives, then put back.
class TevFuzzProgramFolder {
 public:
  explicit TevFuzzProgramFolder(const std::string& folder) : previous_(TevProgramDirectory()) {
    TevSetProgramDirectory(folder);
  }
  ~TevFuzzProgramFolder() { TevSetProgramDirectory(previous_); }
  TevFuzzProgramFolder(const TevFuzzProgramFolder&) = delete;
  TevFuzzProgramFolder& operator=(const TevFuzzProgramFolder&) = delete;

 private:
  std::string previous_;
};

// A canvas that keeps nothing: what the program draws goes nowhere, but
// the pictures it is handed must be whole and the counts it is given
// must be counts.
class TevFuzzCanvas final : public TevCanvas {
 public:
  void DrawImage(int, int, const TevImage& image) override { Check(image); }
  void StretchImage(int, int, int, int, const TevImage& image) override { Check(image); }
  void FillRect(const TevRect&, TevColor) override {}
  void DrawLine(int, int, int, int, TevColor) override {}
  void FillPolygon(const std::vector<TevPoint>&, TevColor) override {}
  int TextWidth(const TevCanvasFont& font, const std::string& text) override {
    return static_cast<int>(text.size()) * (font.height < 0 ? -font.height : font.height) / 2;
  }
  void DrawText(int, int, const std::string&, const TevCanvasFont&, TevColor, int) override {}
  void SetClipRect(const TevRect&) override {}
  void ResetClip() override {}
  void SetRasterOp(int op) override { rop_ = op; }
  int RasterOp() const override { return rop_; }
  void SetPen(const TevPen&) override {}
  void SetBrush(const TevBrush&) override {}
  void Polyline(const TevPoint* points, int count) override { Check(points, count); }
  void Polygon(const TevPoint* points, int count) override { Check(points, count); }
  void Ellipse(const TevRect&) override {}
  void Rectangle(const TevRect&) override {}
  void PenLines(const TevPixelLine* lines, int count) override {
    if (count < 0 || (count > 0 && !lines)) __builtin_trap();
    if (count > 0) touched_ = lines[0].x1 ^ lines[count - 1].y2;
  }
  void FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern&, TevColor,
                          TevColor) override {
    Check(points, count);
  }

 private:
  static void Check(const TevImage& image) {
    if (!image.Valid()) __builtin_trap();
  }
  // The first and last point are read, so the sanitizer sees a count
  // beyond the points.
  void Check(const TevPoint* points, int count) {
    if (count < 0 || (count > 0 && !points)) __builtin_trap();
    if (count > 0) touched_ = points[0].x ^ points[count - 1].y;
  }

  int rop_ = TEV_ROP_COPY;
  volatile int touched_ = 0;
};
