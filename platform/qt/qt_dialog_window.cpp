/*
 * Builds a fixed-size Qt dialog from a template and passes what the user does in it to a handler
 * as command, scroll, timer and click notifications. The constructor makes a widget for each
 * control and files those with an id in a table; the item methods look widgets up there, and an
 * unknown id or a wrong kind of widget quietly gives nothing. Initialise must run before commands
 * reach the handler, since two flags gate the callbacks: one says the handler is listening, the
 * other that the dialog has ended. OK and Cancel only send commands, and the dialog closes when
 * EndDialog is called.
 */
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_edit_key_filter.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVariant>

#include "platform/dialog_units.h"
#include "platform/qt/qt_picture_button.h"
#include "platform/qt/qt_list_controls.h"
#include "platform/qt/qt_table_control.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_user_interface.h"

namespace {

// Window and control styles the layout reads.
constexpr unsigned kVisible = 0x10000000, kDisabled = 0x08000000, kGroup = 0x00020000;
constexpr unsigned kVScroll = 0x00200000;
constexpr unsigned kPopup = 0x80000000, kCaption = 0x00C00000;
// The low four bits hold a number, not flags, so a button's kind is masked out and compared as a
// whole: kAutoRadio (0x09) also has the bit of kDefPush (0x01) set.
constexpr unsigned kButtonType = 0x0F;
constexpr unsigned kCheckBox = 0x02, kAutoCheckBox = 0x03, kRadio = 0x04, k3State = 0x05,
                   kAuto3State = 0x06, kGroupBox = 0x07, kAutoRadio = 0x09, kDefPush = 0x01,
                   kOwnerDraw = 0x0B;
constexpr unsigned kEditMultiline = 0x0004, kEditPassword = 0x0020, kEditReadOnly = 0x0800;
// The kinds 0 to 2 are the left, centred and right-aligned texts, which is why the code tests for
// kind <= kStaticRight when it decides on wrapping.
constexpr unsigned kStaticType = 0x1F, kStaticCenter = 0x01, kStaticRight = 0x02;
constexpr unsigned kStaticNoPrefix = 0x80;
// The drop-down list has both bits of the mask set, so it must be compared for equality; each
// other value gives a combo box one can type in.
constexpr unsigned kComboType = 0x03, kComboDropDownList = 0x03, kComboSort = 0x0100;
constexpr unsigned kListSort = 0x0002;
constexpr unsigned kScrollVertical = 0x0001;

// A static's "&x" underlines x on the desktop we replace; a label shows it plainly.
QString LabelText(const std::string& text, unsigned style) {
  QString q = ToQt(text);
  if (style & kStaticNoPrefix) return q;
  QString out;
  // An ampersand is dropped and the character after it taken as it is, so "&&" leaves one "&":
  // "A&&B" becomes "A&B" and "&Name" becomes "Name". One at the very end has nothing to mark and
  // stays.
  for (int i = 0; i < q.size(); ++i) {
    if (q[i] == '&' && i + 1 < q.size()) ++i;
    out += q[i];
  }
  return out;
}

// A label's tabs as the dialogs were laid out for: a stop every eight
// average characters of the dialog's base unit (Qt's own stops, 80 pixels
// apart, push a line of columns past its label's edge, where it wraps).
// Blanks measured in the label's font stand in for each tab.
QString ExpandTabs(const QString& text, const QFontMetrics& metrics) {
  if (!text.contains('\t')) return text;
  const int stop = 8 * TEV_DIALOG_BASE_X;
  // At least 1, since the width is divided by below.
  const int blank = std::max(1, metrics.horizontalAdvance(' '));
  QString out, line;
  for (QChar c : text) {
    if (c == '\n') {
      out += line + c;
      line.clear();
    } else if (c == '\t') {
      // Measured from the last line break and with the blanks already put in for earlier tabs, so
      // each tab starts from where the text really stands.
      int at = metrics.horizontalAdvance(line);
      // The stop is strictly past the text: text that ends exactly on a stop moves on to the
      // following one, so a tab gives at least one blank.
      int next = (at / stop + 1) * stop;
      // Rounded up, so the text reaches the stop or passes it by less than a blank. With stops
      // every 64 pixels, text 70 wide and blanks of 4, the gap to 128 is 58; (58 + 3) / 4 gives 15
      // blanks, which end at 130.
      line += QString((next - at + blank - 1) / blank, ' ');
    } else {
      line += c;
    }
  }
  return out + line;
}

// The name of the property in which a label keeps its text with the tabs, because the label itself
// holds the expanded blanks.
constexpr char kLabelText[] = "tevText";

}  // namespace

// The handler is only stored here, not called: the widgets have to exist before OnInitDialog fills
// them.
TevQtDialogWindow::TevQtDialogWindow(const TevDialogTemplate& dialog, TevDialogHandler& handler,
                                     QWidget* parent)
    : QDialog(parent), handler_(handler), templateId_(dialog.id) {
  setWindowTitle(ToQt(dialog.caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // A template without a caption is a borderless pop-up (the colour palette).
  if ((dialog.style & kPopup) && (dialog.style & kCaption) != kCaption)
    setWindowFlag(Qt::FramelessWindowHint, true);
  TevRect size = TevDialogRect(0, 0, dialog.cx, dialog.cy);
  setFixedSize(size.Width(), size.Height());
  // Carried from one AddControl call to the next, so the order of the controls in the template
  // decides which radio buttons belong together.
  QButtonGroup* radioGroup = nullptr;
  for (const TevDialogControl& control : dialog.controls) AddControl(control, radioGroup);
  // Group frames stay behind the controls they hold.
  for (auto& [id, item] : items_)
    if (qobject_cast<QGroupBox*>(item.widget)) item.widget->lower();
}

TevQtDialogWindow::~TevQtDialogWindow() = default;

// Picks the widget by class name and, for buttons, by kind, then applies what all controls share:
// place, visibility and enabling. The tests run from the special to the general, so a plain push
// button is what remains of "Button", and a single-line box what remains of "Edit".
void TevQtDialogWindow::AddControl(const TevDialogControl& control, QButtonGroup*& radioGroup) {
  const std::string& cls = control.className;
  unsigned style = control.style;
  unsigned type = style & kButtonType;
  Item item;
  item.style = style;
  QWidget* widget = nullptr;
  if (cls == "Button" && (type == kCheckBox || type == kAutoCheckBox || type == k3State ||
                          type == kAuto3State)) {
    auto* box = new QCheckBox(ToQt(control.text), this);
    box->setTristate(type == k3State || type == kAuto3State);
    // These kinds leave their state to the handler, while the auto kinds are switched by Qt;
    // Connect treats a click accordingly.
    item.manualCheck = type == kCheckBox || type == k3State;
    widget = box;
  } else if (cls == "Button" && (type == kRadio || type == kAutoRadio)) {
    auto* radio = new QRadioButton(ToQt(control.text), this);
    // Qt otherwise makes all radio buttons of one parent exclusive, and here they share the dialog
    // as parent, so separate groups would clear each other.
    radio->setAutoExclusive(false);
    item.manualCheck = type == kRadio;
    if (!item.manualCheck) {
      // A radio button with the group style starts a new set and those after it join: with A and C
      // so marked, A B C D make the sets A B and C D. The first one starts a set even without the
      // style.
      if (!radioGroup || (style & kGroup)) {
        radioGroup = new QButtonGroup(this);
        radioGroup->setExclusive(true);
      }
      radioGroup->addButton(radio);
    }
    widget = radio;
  } else if (cls == "Button" && type == kGroupBox) {
    widget = new QGroupBox(LabelText(control.text, 0), this);
  } else if (cls == "Button" && type == kOwnerDraw) {
    // Drawn by the program: OK and Cancel take their pictures at initialisation.
    auto* button = new TevQtPictureButton(ToQt(control.text), this);
    button->setAutoDefault(false);
    widget = button;
  } else if (cls == "Button") {
    auto* button = new QPushButton(ToQt(control.text), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, only the template's default button takes Enter,
    // which keyPressEvent counts on.
    button->setAutoDefault(false);
    button->setDefault(type == kDefPush);
    widget = button;
  } else if (cls == "Edit" && (style & kEditMultiline)) {
    auto* edit = new QPlainTextEdit(ToQt(control.text), this);
    edit->setReadOnly(style & kEditReadOnly);
    widget = edit;
  } else if (cls == "Edit") {
    auto* edit = new QLineEdit(ToQt(control.text), this);
    edit->setReadOnly(style & kEditReadOnly);
    if (style & kEditPassword) edit->setEchoMode(QLineEdit::Password);
    widget = edit;
  } else if (cls == "Static") {
    auto* label = new QLabel(LabelText(control.text, style), this);
    unsigned kind = style & kStaticType;
    Qt::Alignment align = kind == kStaticCenter ? Qt::AlignHCenter
                          : kind == kStaticRight ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(kind <= kStaticRight);
    widget = label;
  } else if (cls == "ComboBox") {
    auto* combo = new QComboBox(this);
    combo->setEditable((style & kComboType) != kComboDropDownList);
    // The wrapper is kept beside the widget because ComboBox() hands it out, as ListBox() and
    // Table() do with theirs.
    item.combo = std::make_unique<TevQtComboBox>(combo, (style & kComboSort) != 0);
    widget = combo;
  } else if (cls == "ListBox") {
    auto* list = new QListWidget(this);
    item.list = std::make_unique<TevQtListBox>(list, (style & kListSort) != 0);
    widget = list;
  } else if (cls == "HGrid") {
    // The template's text names the layout of its columns.
    auto table = std::make_unique<TevQtTableControl>(this, control.text);
    widget = table->Widget();
    item.table = std::move(table);
  } else if (cls == "ScrollBar") {
    widget = new QScrollBar((style & kScrollVertical) ? Qt::Vertical : Qt::Horizontal, this);
  } else if (cls == "msctls_trackbar32") {
    widget = new QSlider(Qt::Horizontal, this);
  } else if (cls == "msctls_progress32") {
    widget = new QProgressBar(this);
  } else if (cls == "BorBtn") {
    widget = new TevQtPictureControl(control.id, this);
  } else {
    // The program's other control classes.
    auto* button = new QPushButton(ToQt(control.text), this);
    button->setAutoDefault(false);
    widget = button;
  }
  // Scroll bars and sliders start with 0 to 100 and keep it until SetScrollRange is called.
  if (auto* bar = qobject_cast<QAbstractSlider*>(widget)) bar->setRange(0, 100);
  TevRect r = TevDialogRect(control.x, control.y, control.cx, control.cy);
  widget->setGeometry(r.left, r.top, r.Width(), r.Height());
  widget->setVisible(style & kVisible);
  widget->setEnabled(!(style & kDisabled));
  if (auto* picture = dynamic_cast<TevQtPictureControl*>(widget)) {
    picture->FitPicture();
    picture->setEnabled(false);  // a picture never takes the focus or clicks
  }
  // The closed box is capped at 14 dialog units: a template height of 60 shows as 14, and one of
  // 12 stays 12.
  if ((style & kVScroll) && cls == "ComboBox") {
    // The template's height of a combo box includes its drop-down list.
    widget->resize(r.Width(), std::min(r.Height(), TevDialogUnitsToPixelsY(14)));
  }
  item.widget = widget;
  // The first control with an id keeps it. A later one with the same id is neither connected nor
  // found by the item methods.
  if (control.id == -1 || items_.count(control.id)) return;  // statics without an id
  // Connected before the item is moved into the table, which does no harm: the slots capture the
  // widget, the id and a copy of the manual flag, not the item.
  Connect(control.id, item);
  items_.emplace(control.id, std::move(item));
}

// Ties each kind of widget to the notification codes the handler knows. Group frames, labels and
// progress bars match no branch and stay silent.
void TevQtDialogWindow::Connect(int id, Item& item) {
  QWidget* w = item.widget;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    bool manual = item.manualCheck;
    connect(button, &QAbstractButton::clicked, this, [this, id, button, manual] {
      // Qt has already switched the button when clicked arrives, so it is switched back: an
      // unchecked box is unchecked again by the time the handler hears of it, and SetCheck then
      // gives it the new state.
      if (manual) {  // the program decides the state itself on this click
        QSignalBlocker quiet(button);
        button->setChecked(!button->isChecked());
      }
      Command(id, TEV_BN_CLICKED);
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // This fires for text set by the program too, so a SetItemText that changes the text reaches
    // the handler as an edit once the dialog is live. A handler that sets text on this
    // notification must expect to be called again.
    connect(edit, &QLineEdit::textChanged, this, [this, id] { Command(id, TEV_EN_CHANGE); });
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
    connect(text, &QPlainTextEdit::textChanged, this, [this, id] { Command(id, TEV_EN_CHANGE); });
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // Sent only when the user chooses an entry; a selection made by the program does not raise it.
    connect(combo, &QComboBox::activated, this, [this, id] { Command(id, TEV_LBN_SELCHANGE); });
    connect(combo, &QComboBox::editTextChanged, this,
            [this, id] { Command(id, TEV_CBN_EDITCHANGE); });
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    // Told once the line is selected: a click makes the line current
    // before it selects it, and the handler reads the selection.
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, id] { Command(id, TEV_LBN_SELCHANGE); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, id] { Command(id, TEV_LBN_DBLCLK); });
  } else if (auto* bar = qobject_cast<QAbstractSlider*>(w)) {
    // Qt sends this when the slider position has moved but the value has not followed yet, and
    // Scrolled depends on that moment to undo the step.
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, id, bar](int action) { Scrolled(id, bar, action); });
  }
}

// The flag is set after the handler has filled the controls, so the change signals this causes do
// not come back to it as commands of the user.
void TevQtDialogWindow::Initialise() {
  handler_.OnInitDialog(*this);
  live_ = true;
}

void TevQtDialogWindow::Command(int id, int notification) {
  if (live_) handler_.OnCommand(*this, id, notification);
}

void TevQtDialogWindow::Scrolled(int id, QAbstractSlider* bar, int action) {
  // The handler moves the thumb itself from the scroll code, so the slider's
  // own step is taken back first.
  int code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = TEV_SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = TEV_SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = TEV_SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = TEV_SB_PAGEDOWN; break;
    case QAbstractSlider::SliderToMinimum: code = TEV_SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = TEV_SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = TEV_SB_THUMBTRACK; break;
    // An action without a scroll code leaves the slider to Qt, and its step is not taken back.
    default: return;
  }
  // The position has to be read before it is reset. With the value at 40 and a page step of 10,
  // tracked is 50, the slider goes back to 40, and the handler gets TEV_SB_PAGEDOWN with 50.
  int tracked = bar->sliderPosition();
  bar->setSliderPosition(bar->value());
  // Tested only after the reset, so with no handler listening the thumb stays where it was.
  if (!live_) return;
  bool vertical = bar->orientation() == Qt::Vertical;
  if (vertical) handler_.OnVScroll(*this, code, tracked, id);
  else handler_.OnHScroll(*this, code, tracked, id);
}

// Null for an unknown id. The casts in the callers turn null into null, so they need no test of
// their own.
QWidget* TevQtDialogWindow::Widget(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second.widget;
}

std::string TevQtDialogWindow::ItemText(int id) const {
  QWidget* w = Widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return text->toPlainText().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // The property exists once SetItemText has run; until then the label still holds its template
    // text, which was never expanded.
    QVariant given = label->property(kLabelText);
    return (given.isValid() ? given.toString() : label->text()).toStdString();
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title().toStdString();
  return std::string();
}

void TevQtDialogWindow::SetItemText(int id, const std::string& text) {
  QWidget* w = Widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(ToQt(text));
    // A number longer than its box shows its start, as one reads it; the
    // box the user types in keeps the cursor after the text.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  }
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->setPlainText(ToQt(text));
  else if (qobject_cast<QComboBox*>(w)) ComboBox(id)->SetWindowText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(ToQt(text));
  else if (auto* label = qobject_cast<QLabel*>(w)) {
    // Cannot throw, since Widget found the same id in the table just before.
    unsigned style = items_.at(id).style;
    QString shown = LabelText(text, style);
    // Lines wrap between words; one word, a number the dialog shows, is
    // never broken at its point: too long, it shows its start.
    bool words = shown.contains(' ') || shown.contains('\t') || shown.contains('\n');
    // Single words such as "1234.56" stay on one line, while "two words" may wrap, and then only
    // in the left, centred and right-aligned kinds.
    label->setWordWrap((style & kStaticType) <= kStaticRight && words);
    label->setText(ExpandTabs(shown, label->fontMetrics()));
    label->setProperty(kLabelText, shown);  // read back with its tabs
  }
  else if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(ToQt(text));
}

void TevQtDialogWindow::LimitText(int id, int maxChars) {
  // Zero or less lifts the limit to 32767 characters, Qt's own default. A text already longer than
  // the new limit is cut. Multi-line boxes are not limited here.
  if (auto* edit = qobject_cast<QLineEdit*>(Widget(id)))
    edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

int TevQtDialogWindow::CheckState(int id) const {
  // Check boxes are asked first because isChecked alone cannot tell the indeterminate state from
  // the checked one.
  auto* box = qobject_cast<QCheckBox*>(Widget(id));
  if (box) {
    Qt::CheckState state = box->checkState();
    return state == Qt::Checked ? TEV_BST_CHECKED
           : state == Qt::PartiallyChecked ? TEV_BST_INDETERMINATE : TEV_BST_UNCHECKED;
  }
  auto* button = qobject_cast<QAbstractButton*>(Widget(id));
  return button && button->isChecked() ? TEV_BST_CHECKED : TEV_BST_UNCHECKED;
}

void TevQtDialogWindow::SetCheck(int id, int state) {
  QWidget* w = Widget(id);
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    QSignalBlocker quiet(box);
    // A box with two states shows indeterminate as unchecked; handing Qt the partial state would
    // turn the box into one with three.
    box->setCheckState(state == TEV_BST_CHECKED ? Qt::Checked
                       : state == TEV_BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                              : Qt::Unchecked);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    QSignalBlocker quiet(button);
    // An exclusive group refuses to clear its checked button through it.
    QButtonGroup* group = button->group();
    // Exclusiveness is lifted only to clear a button and then put back as it was, so a set may be
    // left with none checked. Checking a button keeps it on, and the group clears the previous
    // one.
    bool exclusive = group && group->exclusive();
    if (group && state == TEV_BST_UNCHECKED) group->setExclusive(false);
    button->setChecked(state == TEV_BST_CHECKED);
    if (group) group->setExclusive(exclusive);
  }
}

bool TevQtDialogWindow::IsItemEnabled(int id) const {
  QWidget* w = Widget(id);
  return w && w->isEnabled();
}

void TevQtDialogWindow::EnableItem(int id, bool enable) {
  if (QWidget* w = Widget(id)) w->setEnabled(enable);
}

bool TevQtDialogWindow::IsItemVisible(int id) const {
  QWidget* w = Widget(id);
  // Asks for the item's own setting: isVisible would say false for every item while the dialog
  // itself is not shown yet, as during its setup.
  return w && !w->isHidden();
}

void TevQtDialogWindow::ShowItem(int id, bool show) {
  if (QWidget* w = Widget(id)) w->setVisible(show);
}

void TevQtDialogWindow::FocusItem(int id) {
  QWidget* w = Widget(id);
  if (!w) return;
  // The keys go to the active window: a dialog on a window of its own (a
  // floating bar) that is not the active one would have the focus but
  // never hear a key.
  if (QWidget* top = w->window(); top->isVisible() && !top->isActiveWindow()) top->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
}

// Null when the id is unknown or belongs to another kind of control, so callers must test it; the
// same holds for Table and ComboBox. The object stays owned by the item.
TevListBox* TevQtDialogWindow::ListBox(int id) {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second.list.get();
}

TevTableControl* TevQtDialogWindow::Table(int id) {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second.table.get();
}

TevComboBox* TevQtDialogWindow::ComboBox(int id) {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second.combo.get();
}

int TevQtDialogWindow::ScrollPos(int id) const {
  auto* bar = qobject_cast<QAbstractSlider*>(Widget(id));
  return bar ? bar->value() : 0;
}

void TevQtDialogWindow::SetScrollPos(int id, int pos) {
  if (auto* bar = qobject_cast<QAbstractSlider*>(Widget(id))) {
    QSignalBlocker quiet(bar);
    // Qt holds the value within the range, so the range has to be set first: with 0 to 100 in
    // force, a position of 250 ends as 100.
    bar->setValue(pos);
  }
}

void TevQtDialogWindow::ScrollRange(int id, int* minimum, int* maximum) const {
  auto* bar = qobject_cast<QAbstractSlider*>(Widget(id));
  *minimum = bar ? bar->minimum() : 0;
  *maximum = bar ? bar->maximum() : 0;
}

void TevQtDialogWindow::SetScrollRange(int id, int minimum, int maximum) {
  if (auto* bar = qobject_cast<QAbstractSlider*>(Widget(id))) {
    QSignalBlocker quiet(bar);
    // A value outside the new range is moved to its nearer end, and the handler is not told.
    bar->setRange(minimum, maximum);
  }
}

TevRect TevQtDialogWindow::WindowRect() const {
  QRect r = frameGeometry();
  // Right and bottom lie one past the last pixel, whereas QRect's right() is the last pixel
  // itself: left 10 and width 100 give 110 here, not 109. ItemRect and ScreenRect count the same
  // way.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TevRect TevQtDialogWindow::ItemRect(int id) const {
  QWidget* w = Widget(id);
  if (!w) return {};
  // In screen coordinates, the ones MoveItem takes, so a rectangle read here can be shifted and
  // handed back.
  QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
  return {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
}

void TevQtDialogWindow::MoveWindow(const TevRect& rect) {
  // The rectangle is the outer frame; the fixed client size follows it.
  QRect frame = frameGeometry(), inner = geometry();
  // With a frame 306 wide around a client area of 300, the extra is 6, and a rectangle 406 wide
  // gives a client width of 400. The size must be set through setFixedSize, because the dialog's
  // limits would hold back a plain resize.
  int extraW = frame.width() - inner.width(), extraH = frame.height() - inner.height();
  setFixedSize(std::max(0, rect.Width() - extraW), std::max(0, rect.Height() - extraH));
  move(rect.left, rect.top);
}

TevRect TevQtDialogWindow::ScreenRect() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // The whole screen, including what task bars cover; the fixed size serves when Qt reports no
  // screen.
  QRect r = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TevQtDialogWindow::SetTitle(const std::string& title) { setWindowTitle(ToQt(title)); }

void TevQtDialogWindow::EndDialog(int result) {
  // Set before done, which hides the dialog and sends its signals, so that code run from there
  // already finds the dialog ended and its result in place.
  ended_ = true;
  result_ = result;
  for (auto& [id, timer] : timers_) timer->stop();
  done(result);
}

void TevQtDialogWindow::SetTimer(int id, int milliseconds) {
  if (ended_) return;
  // A reference to the table's slot, so the new timer is stored by the assignment below. An id
  // used again keeps its timer and only restarts it with the new interval.
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, id] {
      if (!ended_) handler_.OnTimer(*this, id);
    });
  }
  // The timer repeats until it is stopped. An interval of 0 would fire on every turn of the event
  // loop, so the least is one millisecond.
  timer->start(std::max(milliseconds, 1));
}

void TevQtDialogWindow::KillTimer(int id) {
  auto found = timers_.find(id);
  // Stopped but kept, ready for the next SetTimer with this id; the dialog owns it as its parent.
  if (found != timers_.end()) found->second->stop();
}

void TevQtDialogWindow::ClickItem(int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget(id))) {
    // Takes the same way as a click of the user, through the slot in Connect, so the handler gets
    // its command and manual buttons are switched back.
    if (button->isEnabled()) button->click();
  }
}

void TevQtDialogWindow::SetButtonPictures(int id, int released, int pressed) {
  if (auto* button = dynamic_cast<TevQtPictureButton*>(Widget(id)))
    button->SetPictures(released, pressed);
}

TevWindowHandle TevQtDialogWindow::Handle() const {
  return TevQtUserInterface::Handle(const_cast<TevQtDialogWindow*>(this));
}

void TevQtDialogWindow::SetItemDrawer(int id, TevOwnerDraw* drawer) {
  if (auto* button = dynamic_cast<TevQtOwnerDrawButton*>(Widget(id))) button->SetDrawer(drawer, this);
}

void TevQtDialogWindow::SetItemKeyFilter(int id, TevEditKeyFilter* filter) {
  auto found = items_.find(id);
  if (found == items_.end()) return;
  auto* edit = qobject_cast<QLineEdit*>(found->second.widget);
  if (!edit) return;
  // An edit box gets one filter object at most. Later calls swap the filter inside it, also for
  // null, and a null filter for a box that has none creates nothing.
  if (found->second.keyFilter) found->second.keyFilter->SetFilter(filter);
  else if (filter) found->second.keyFilter = new TevQtEditKeyFilter(edit, filter);
}

void TevQtDialogWindow::SetItemBackground(int id, bool own, TevColor color) {
  QWidget* w = Widget(id);
  if (!w) return;
  QPalette palette = w->palette();
  // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight: 0xFF8000 gives 255,
  // 128, 0. Without a colour of its own the item returns to the application's base colour for its
  // kind of widget.
  QColor base = own ? QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)
                    : QApplication::palette(w).color(QPalette::Base);
  palette.setColor(QPalette::Base, base);
  w->setPalette(palette);
}

void TevQtDialogWindow::RedrawItem(int id) {
  // Painted before the call returns, where update would wait for the event loop.
  if (QWidget* w = Widget(id)) w->repaint();
}

void TevQtDialogWindow::MoveItem(int id, const TevRect& rect) {
  QWidget* w = Widget(id);
  if (!w) return;
  // The rectangle is in screen coordinates, but a child widget is placed relative to its parent.
  QPoint topLeft = w->parentWidget()->mapFromGlobal(QPoint(rect.left, rect.top));
  w->setGeometry(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
}

void TevQtDialogWindow::MinimizeWindow(bool minimize) {
  // The state, not showMinimized(): a hidden dialog (one still being set
  // up) keeps hidden, and the state holds without a window manager too.
  setWindowState(minimize ? windowState() | Qt::WindowMinimized : windowState() & ~Qt::WindowMinimized);
}

void TevQtDialogWindow::FocusWindow() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TevQtDialogWindow::accept() {
  // A disabled OK button blocks Enter as it blocks a click; a dialog without an OK item still
  // sends the command.
  if (QWidget* ok = Widget(TEV_IDOK); ok && !ok->isEnabled()) return;
  Command(TEV_IDOK, TEV_BN_CLICKED);
}

// Escape and the window's close button arrive here as well. QDialog's own reject is not called, so
// the dialog stays open until the handler ends it.
void TevQtDialogWindow::reject() { Command(TEV_IDCANCEL, TEV_BN_CLICKED); }

void TevQtDialogWindow::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the number pad carries the keypad modifier, which must not count as a held key.
  bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    const auto buttons = findChildren<QPushButton*>();
    bool hasDefault = std::any_of(buttons.begin(), buttons.end(),
                                  [](const QPushButton* b) { return b->isDefault() && b->isVisible(); });
    // QDialog presses a visible default button itself. Without one Enter would do nothing, so it
    // counts as OK here.
    if (!hasDefault) {
      accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void TevQtDialogWindow::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  // Tested after the base class has had the event. Presses come here from the bare face of the
  // dialog and from children that leave them unhandled, such as plain labels.
  if (!live_ || ended_) return;
  if (event->button() == Qt::LeftButton) handler_.OnFaceClick(*this, false);
  else if (event->button() == Qt::RightButton) handler_.OnFaceClick(*this, true);
}

void TevQtDialogWindow::Detach() {
  // From here on commands, scrolling, face clicks and timers no longer reach the handler, which is
  // held by reference and must not be called once it is gone. The window itself stays as it is,
  // neither closed nor hidden.
  live_ = false;
  ended_ = true;  // the timers call nothing either
  for (auto& [id, timer] : timers_) timer->stop();
}
