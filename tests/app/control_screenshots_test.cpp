// The shared controls on the desktop's dialogs: the colour button with its
// palette, the font button with the font settings, the tab strip and the
// customisation dialog, worked with real mouse events. Under the test
// command's display each is kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/color_button.h"
#include "controls/color_select_dialog.h"
#include "controls/font_button.h"
#include "controls/input_menu_dialog.h"
#include "controls/tab_control.h"
#include "controls/text_settings_dialog.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "tests/support/control_test_dialogs.h"

namespace {

void Save(QWidget* widget, const std::string& name) {
  TevSaveScreenshot(widget->grab().toImage(), name);
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPoint at) {
  Mouse(widget, QEvent::MouseButtonPress, at);
  Mouse(widget, QEvent::MouseButtonRelease, at);
}

// The host dialog of the tests with a colour button and a font button.
class HostDialog : public CTevDialog {
 public:
  HostDialog() : CTevDialog(nullptr, kHostDialog) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    colour.AttachToDlgItem(window, kColorButtonId);
    colour.SetColor(45);
    TevInitLogFont(&font.m_font);
    TevSetFaceName(&font.m_font, "DejaVu Serif");
    font.Attach(window, kFontButtonId);
  }
  CTevColorButton colour;
  CTevFontButton font;
};

class TabDialog : public CTevDialog {
 public:
  explicit TabDialog(int32_t* saved) : CTevDialog(nullptr, kTabDialog), saved_(saved) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    tabs.Attach(window, TEV_IDC_TAB_STRIP, saved_);
  }
  CTevTabControl tabs;

 private:
  int32_t* saved_;
};

class ControlScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    std::string error;
    ASSERT_TRUE(TevAddControlTestDialogs(&error)) << error;
  }
};

TEST_F(ControlScreenshots, Screenshots) {
  HostDialog host;
  steps_.push_back([&](TevQtDialogWindow& d) {
    Save(&d, "colour_font_buttons.png");
    QWidget* button = d.ItemWidget(kColorButtonId);
    ASSERT_TRUE(button);
    Click(button, QPoint(5, 5));  // runs the palette step
    QWidget* font = d.ItemWidget(kFontButtonId);
    Click(font, QPoint(10, 5));   // runs the font settings step
    QApplication::processEvents();
    Save(&d, "colour_font_buttons_chosen.png");
    d.ClickItem(TEV_IDOK);
  });
  steps_.push_back([](TevQtDialogWindow& palette) {
    // The palette takes the mouse while the dialog behind it is disabled.
    EXPECT_TRUE(palette.isEnabled());
    EXPECT_EQ(palette.size(), QSize(TEV_PALETTE_WIDTH, TEV_PALETTE_HEIGHT));
    QWidget* cells = palette.ItemWidget(TEV_IDC_PALETTE);
    ASSERT_TRUE(cells);
    Save(&palette, "colour_palette.png");
    QPoint cell(22 * 2 + 10, 20 * 4 + 10);  // colour 72
    Mouse(cells, QEvent::MouseButtonPress, cell);
    Mouse(cells, QEvent::MouseButtonRelease, cell);
    Mouse(cells, QEvent::MouseButtonDblClick, cell);
    Mouse(cells, QEvent::MouseButtonRelease, cell);
    EXPECT_EQ(palette.Result(), TEV_IDOK);
  });
  steps_.push_back([](TevQtDialogWindow& settings) {
    EXPECT_TRUE(settings.isEnabled());
    settings.ClickItem(TEV_IDC_FONT_BOLD);
    QApplication::processEvents();
    Save(&settings, "font_settings.png");
    settings.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(host.RunModal(), TEV_IDOK);
  int32_t colour = 0;
  host.colour.GetColor(&colour);
  EXPECT_EQ(colour, 72);
  EXPECT_EQ(host.font.m_font.weight, 700);

  int32_t saved = 0;
  {
    TabDialog tabs(&saved);
    steps_.push_back([&](TevQtDialogWindow& d) {
      QWidget* strip = d.ItemWidget(TEV_IDC_TAB_STRIP);
      ASSERT_TRUE(strip);
      // The tabs' shapes are laid out as they are painted; on a busy
      // machine the dialog may not have been painted yet.
      strip->grab();
      const TevTabStruct& second = tabs.tabs.Tab(1);
      QPoint inside((second.hitPolygon[0].x + second.hitPolygon[1].x) / 2, strip->height() / 3);
      Click(strip, inside);
      QApplication::processEvents();
      EXPECT_EQ(tabs.tabs.SelectedIndex(), 1);
      EXPECT_FALSE(d.IsItemVisible(30));
      EXPECT_TRUE(d.IsItemVisible(32));
      Save(&d, "tab_control.png");
      d.ClickItem(TEV_IDCANCEL);
    });
    tabs.RunModal();
  }
  EXPECT_EQ(saved, 1);

  dir_.Write("custnrv.ini",
             "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARbenim\n[TOOLBARbenim]\nITEMNAME0=Tek duvar\n"
             "ITEMNAME1=SEPARATOR\nITEMNAME2=Pan\nITEMNAME3=Sil\n[TOOLBARikinci]\nITEMNAME0=Taşı\n");
  CTevInputMenuDialog customise(nullptr, TEV_CUSTOM_KIND_TOOLBAR);
  steps_.push_back([](TevQtDialogWindow& d) {
    Save(&d, "customisation.png");
    d.ClickItem(TEV_IDCANCEL);
  });
  customise.RunModal();
}

}  // namespace
