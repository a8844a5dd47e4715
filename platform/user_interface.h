#pragma once
// The user-interface services the program asks of its desktop: message
// boxes and the beep now; file dialogs, modal runs, the one-line input and
// the wait cursor as the windows that need them arrive. Plain C++: the Qt
// implementation lives in platform/qt, test implementations with the tests.
#include <memory>
#include <string>
#include <vector>

class TevDialogHandler;
class TevDialogWindow;

// Opaque handle of a top-level or child window of the platform layer.
struct TevNativeWindow;
using TevWindowHandle = TevNativeWindow*;

// Message-box styles: the button set in the low nibble, the icon in the next.
enum : unsigned {
  TEV_MB_OK = 0x00,
  TEV_MB_OKCANCEL = 0x01,
  TEV_MB_YESNOCANCEL = 0x03,
  TEV_MB_YESNO = 0x04,
  TEV_MB_ICONERROR = 0x10,
  TEV_MB_ICONQUESTION = 0x20,
  TEV_MB_ICONWARNING = 0x30,
  TEV_MB_ICONINFORMATION = 0x40,
  TEV_MB_BUTTONMASK = 0x0F,
  TEV_MB_ICONMASK = 0xF0,
};

// Button codes a message box returns.
enum : int {
  TEV_IDOK = 1,
  TEV_IDCANCEL = 2,
  TEV_IDYES = 6,
  TEV_IDNO = 7,
};

// A file dialog: its title, its filter as the string table holds it
// ("Description (*.x)|*.x|" pairs) and the extension a typed name gets.
// A save dialog asks before replacing a file and never demands that the
// file exist; an open dialog takes only files that exist.
struct TevFileDialogSpec {
  bool save = false;
  std::string title;
  std::string filter;
  std::string defaultExtension;  // without the dot; empty for none
  // Where the dialog opens; empty: the desktop's choice (the folder of the
  // last file chosen, else the user's home), never the program's own.
  std::string folder;
};

class TevUserInterface {
 public:
  virtual ~TevUserInterface() = default;

  // Shows a modal message box and returns the button pressed. A null owner
  // gives a box without owner window.
  virtual int MessageBox(TevWindowHandle owner, const std::string& text,
                         const std::string& caption, unsigned style) = 0;

  // Sounds the system beep that goes with a message-box icon style.
  virtual void Beep(unsigned iconStyle) = 0;

  // The program's main window, or null while there is none (start-up).
  virtual TevWindowHandle MainWindow() const = 0;

  // Builds the dialog of a template of the resources, lets the handler
  // initialise it and runs it modally; returns the result it ended with, or
  // -1 when the template does not exist.
  virtual int RunDialog(int templateId, TevWindowHandle parent, TevDialogHandler& handler) = 0;

  // Builds and shows a modeless dialog; null when the template does not
  // exist. The caller owns the window; the handler must outlive it.
  virtual std::unique_ptr<TevDialogWindow> CreateDialogWindow(int templateId, TevWindowHandle parent,
                                                              TevDialogHandler& handler) = 0;
  // Lets a modeless dialog's window go. It may be asked from inside the
  // window's own handler (a button that ends the command owning the
  // dialog), so a desktop hides it at once, stops it calling the handler,
  // which goes with it, and frees it once the event that asked is over.
  virtual void DisposeDialogWindow(std::unique_ptr<TevDialogWindow> window);

  // Gives the keyboard focus back to the active drawing window, if any
  // (after a modal dialog closed).
  virtual void FocusActiveDrawing() {}

  // Opens the program's help file (a native path) with the desktop's
  // viewer, when it exists.
  virtual void ShowHelp(const std::string& path) { (void)path; }

  // Gives the keyboard focus to that window (null: nothing happens).
  virtual void FocusWindow(TevWindowHandle window) { (void)window; }

  // The names of the installed fonts that scale to any size, sorted; none
  // without a desktop.
  virtual std::vector<std::string> FontFaces() const { return {}; }

  // The wait cursor over the whole program on (counted: as many offs as
  // ons) and off. Use TevWaitCursor.
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
  // A long task runs inside a command: from HoldInput(true) to the
  // matching HoldInput(false) (they nest) the desktop holds back every
  // user input but the keys, which the key state still sees, so no command
  // can start inside the task while Escape can stop it; modal boxes the
  // task shows take their input as usual.
  virtual void HoldInput(bool hold) { (void)hold; }
  // Between a task's steps: lets the desktop paint and hear keys.
  virtual void ProcessTaskEvents() {}

  // Runs a file dialog; false when it was cancelled (the fallback, with
  // nobody to ask, always cancels). The chosen path is kept whole.
  virtual bool ChooseFile(const TevFileDialogSpec& spec, std::string* path) {
    (void)spec, (void)path;
    return false;
  }

  // Bits per pixel of the screen the program shows on; the fallback, with
  // no screen, says full colour.
  virtual int DisplayBitsPerPixel() const { return 32; }

  // Runs the desktop's colour dialog, owned by owner, opening on initial
  // (0xAARRGGBB); false when it was cancelled (the fallback always
  // cancels). The colour chosen comes opaque.
  virtual bool ChooseColor(TevWindowHandle owner, uint32_t initial, uint32_t* chosen) {
    (void)owner, (void)initial, (void)chosen;
    return false;
  }
};

// The service in use. Until one is installed, a console fallback answers:
// it prints each box to standard error and picks the cautious button
// (OK, No or Cancel), so nothing is ever confirmed without a user.
TevUserInterface& TevUI();

// Installs a service (null restores the console fallback); returns the one
// installed before, so a test can put it back.
TevUserInterface* TevSetUI(TevUserInterface* ui);

// The wait cursor while it lives.
class TevWaitCursor {
 public:
  TevWaitCursor() { TevUI().BeginWaitCursor(); }
  ~TevWaitCursor() { TevUI().EndWaitCursor(); }
  TevWaitCursor(const TevWaitCursor&) = delete;
  TevWaitCursor& operator=(const TevWaitCursor&) = delete;
};

// The button a box of the given style answers when nobody is there to ask.
int TevCautiousAnswer(unsigned style);
