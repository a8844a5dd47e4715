#pragma once
// The application object: everything that is program-wide. The program
// and working directories, the settings records and the settings file, the
// colour table, the open project, the caches of symbols read from files
// and the flags that tools share; it creates the main frame and the splash
// window and serves the help and about commands.
//
// Plain C++: it is built before any window exists (main builds it in the
// program directory, a test in a folder of its own), and its windows come
// from the window factory it is handed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/complex_materials.h"
#include "model/dio_symbol_cache.h"
#include "model/library_cache.h"
#include "output/texture_cache.h"
#include "platform/frame_window.h"
#include "shell/color_table.h"
#include "shell/command_table.h"
#include "shell/print_view.h"

class CTevDocumentWindows;
class CTevMainFrame;
class CTevOpeningWindow;
class CTevStoryWindowShell;
class TevStoryWindows;
class TevShellProject;

constexpr const char* TEV_APP_TITLE = "tevNORVA OXL 98";

// Commands the application serves.
enum : int {
  TEV_CMD_HELP_CONTENTS = 24381,
  TEV_CMD_ABOUT = 24389,
};

constexpr int TEV_STR_HELP_MISSING = 24392;  // "Yardım dosyası bulunamadı:\n%s"


constexpr int TEV_TAB_PAGE_SLOTS = 26;
constexpr const char* TEV_HELP_FILE = "tevkost.hlp";

class CTevNorvaApp {
 public:
  // Gives every program-wide record its default, builds the colour table
  // and reads the settings file of the program directory without a word
  // when it is missing or unreadable.
  explicit CTevNorvaApp(const std::string& programDirectory);
  ~CTevNorvaApp();
  CTevNorvaApp(const CTevNorvaApp&) = delete;
  CTevNorvaApp& operator=(const CTevNorvaApp&) = delete;

  // Goes into the working folder, creates and shows the main frame (show
  // commands 0 and 7 kept, every other one maximised), then the splash
  // window. False when the frame cannot be made.
  bool InitInstance(TevWindowFactory& factory, int showCommand);
  // Drops the windows; after the message loop, before the toolkit ends.
  void ExitInstance();

  // Idle time: command states, then the frame's idle work.
  void OnIdle();
  // Shift and Ctrl reach the active child window wherever the focus is.
  void PreTranslateKey(int virtualKey, bool down);

  // The settings file: name is a file of the program's own (read from and
  // written to the user's data folder when the program directory cannot
  // be written) when inProgramDirectory is set, else the path itself.
  bool ReadSettingsFile(const std::string& name, bool inProgramDirectory, bool report);
  // Stores the current directory as the working folder and writes; a
  // failure is reported when report is set.
  bool WriteSettingsFile(const std::string& name, bool inProgramDirectory, bool report);

  void OnHelpContents();
  void OnAbout();

  // Door and window symbols of the WINDOW folder, read once each. The
  // application owns the cache and installs it for the model while it lives.
  TevDioDefinition* GetDioDefinition(const std::string& name) { return dioSymbols_.Get(name); }
  // Reads a symbol file; null for a name that is not a plain file name.
  std::unique_ptr<TevDioDefinition> LoadDioDefinition(const std::string& name) const {
    return TevLoadDioDefinition(name);
  }
  size_t DioDefinitionCount() const { return dioSymbols_.Count(); }
  TevDioSymbolCache& DioSymbols() { return dioSymbols_; }
  TevTextureCache& Textures() { return textures_; }
  // The library objects placed in this run, each file read once.
  const TevLibraryData* GetLibraryObject(const std::string& name, const std::string& group) {
    return libraryObjects_.Get(name, group);
  }
  // Reads a library object without the cache; null when it does not read.
  std::unique_ptr<TevLibraryData> LoadLibraryObject(const std::string& name, const std::string& group) const {
    return TevLoadLibraryObject(name, group);
  }
  size_t LibraryObjectCount() const { return libraryObjects_.Count(); }
  // The complex materials the user defined in this run.
  TevComplexMaterialList& ComplexMaterials() { return materials_; }
  // Frees the caches and empties the program's copy buffer (shutdown), so
  // no entity outlives the kinds it belongs to.
  void FreeCaches();

  // String-table texts of at most 511 and 255 characters.
  static std::string LoadResString(int id);
  static std::string LoadResStringTo(int id);

  CTevMainFrame* MainFrame() const { return frame_.get(); }
  // The splash window while it exists.
  CTevOpeningWindow* Splash() const { return splash_.get(); }
  const std::string& ProgramDirectory() const { return programDirectory_; }
  const std::string& WorkingFolder() const { return workingFolder_; }
  const TevColorTable& ColorTable() const { return colors_; }

  TevShellProject* Project() const { return project_.get(); }
  // The drawing windows of the open stories and what shows them (null
  // outside InitInstance and ExitInstance).
  TevStoryWindows* StoryWindows() const { return storyWindows_.get(); }
  CTevStoryWindowShell* WindowShell() const { return windowShell_.get(); }
  // The general drawings and picture windows (null outside InitInstance
  // and ExitInstance).
  CTevDocumentWindows* DocumentWindows() const { return documentWindows_.get(); }
  void SetProject(std::unique_ptr<TevShellProject> project);

  // Commands served by the application, added to its own table, which
  // hears a command after the active child and the main frame.
  void AddCommands(TevCommandTable& commands);
  TevCommandTable& Commands() { return commands_; }
  // Prints and previews the drawing windows (the plot command).
  CTevPrintView& PrintView() { return printView_; }
  const TevCommandTable& Commands() const { return commands_; }

  // Shared state of tools and views.
  bool printing = false;        // the print view draws a page
  bool fastPreview = false;     // 3D geometry in its quick form while dragging
  bool objectEdit = false;      // the object-edit tool applies settings
  bool analysis = false;        // a structural analysis runs
  double printerResolution = 0; // device pixels per millimetre of the printer
  std::array<int32_t, TEV_TAB_PAGE_SLOTS> tabPages{};  // last page of each tabbed dialog

 private:

  std::string programDirectory_;
  std::string workingFolder_;
  TevColorTable colors_;
  TevCommandTable commands_;
  CTevPrintView printView_{*this};
  std::unique_ptr<TevShellProject> project_;
  TevDioSymbolCache dioSymbols_;
  // The textures the OpenGL views loaded, kept for the next render.
  TevTextureCache textures_;
  TevLibraryCache libraryObjects_;
  TevComplexMaterialList materials_;
  std::unique_ptr<CTevMainFrame> frame_;
  std::unique_ptr<CTevOpeningWindow> splash_;
  // The open stories' drawing windows, shown in the frame.
  std::unique_ptr<CTevStoryWindowShell> windowShell_;
  std::unique_ptr<TevStoryWindows> storyWindows_;
  std::unique_ptr<CTevDocumentWindows> documentWindows_;
};

// The application object; null while there is none.
CTevNorvaApp* TevApp();
