#pragma once
// The frame stage run from the "Analiz" menu on a project of two stories,
// each a portal of two columns and a 30 x 60 beam in the formwork plan,
// with an X earthquake: every question answered Yes, and the first
// progress line holding a given text caught with a picture of the window
// of a given title (an analysis command of the menu run with the message
// box's progress wrapped, TevRunMenuAnalysisGrabbing).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "structure/beam_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

// Passes everything on to the program's progress window and, on the first
// line that holds the text, lets the window paint and keeps its picture
// and that line.
class TevGrabbingProgress : public TevAnalysisProgress {
 public:
  TevGrabbingProgress(std::unique_ptr<TevAnalysisProgress> inner, std::string title, std::string text)
      : inner_(std::move(inner)), title_(std::move(title)), text_(std::move(text)) {}
  void Open(int titleId) override { inner_->Open(titleId); }
  void SetLine(int line, const std::string& text) override {
    inner_->SetLine(line, text);
    if (!picture.isNull() || text.find(text_) == std::string::npos) return;
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowTitle() == QString::fromStdString(title_)) {
        picture = widget->grab().toImage();
        seen = text;
      }
  }
  void Close() override { inner_->Close(); }
  void Prompt(const std::string& text) override { inner_->Prompt(text); }
  bool EscapePressed() override { return inner_->EscapePressed(); }

  QImage picture;
  std::string seen;

 private:
  std::unique_ptr<TevAnalysisProgress> inner_;
  std::string title_, text_;
};

// The analysis command of the menu (its item there and enabled when the
// menu shows) run as the menu runs it, its progress shown in the program's
// message box and grabbed; null when the item is missing or disabled.
inline std::unique_ptr<TevGrabbingProgress> TevRunMenuAnalysisGrabbing(QMenuBar* bar, CTevNorvaApp& app, int command,
                                                                       std::string title, std::string text) {
  QMenu* menu = nullptr;
  QAction* item = TevFindMenuAction(bar, command, &menu);
  if (!item) return nullptr;
  emit menu->aboutToShow();
  if (!item->isEnabled()) return nullptr;
  auto progress = std::make_unique<TevGrabbingProgress>(TevMessageBoxProgress(), std::move(title), std::move(text));
  TevRunAnalysisCommand(app, command, *progress);
  QApplication::processEvents();
  return progress;
}

class TevFrameStageDesktop : public TevDesktopTest {
 protected:
  // The two portals, saved as portal.prj and reopened; null on failure.
  TevProject* MakePortalProject() {
    CTevGraphWindow* ground = NewProjectWindow();
    if (!ground) return nullptr;
    TevProject& project = *ground->Document().Story()->Project();
    project.SetFormworkMode();
    Portal(ground->Drawing());
    ground->Document().Regenerate(ground->Drawing());
    TevStory& upper = *project.InsertStory(0);
    upper.SetName("1. KAT");
    if (!upper.LoadDrawing()) return nullptr;
    Portal(*upper.Drawing());
    ground->Document().Regenerate(*upper.Drawing());
    upper.parameters[TevStoryParameter::kQuakeForceX] = 5;
    project.GetStory(1)->parameters[TevStoryParameter::kQuakeForceX] = 3;
    if (!SaveAndReopenFirstStory("portal.prj")) return nullptr;
    frame_->Window().UpdateCommandStates();
    QApplication::processEvents();
    return &project;
  }

  // The frame stage from the menu; the progress it ran with, null when it
  // did not run.
  std::unique_ptr<TevGrabbingProgress> RunFrameStageFromMenu(const std::string& title, const std::string& text) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return box->button(QMessageBox::Yes)->click();
    });
    timer.start(100);
    std::unique_ptr<TevGrabbingProgress> progress =
        TevRunMenuAnalysisGrabbing(window_->menuBar(), *app_, TEV_CMD_ANALYSIS_FRAME, title, text);
    timer.stop();
    return progress;
  }

 private:
  static void Portal(TevDrawing& drawing) {
    TevPlaceColumn(drawing, 0, 0);
    TevPlaceColumn(drawing, 6, 0);
    TEV_BEAM_ENTITY* beam = TevPlaceBeam(drawing, 0, 0, 6, 0);
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
    beam->RebuildOutline();
  }
};
