#pragma once
// Importing a text file ("IMPORTTEXT"): the file chosen, read into one
// text of many lines, then placed by two clicks, the first for its place,
// the second for its direction. The placed text is one undo step.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_TEXT_ENTITY;

// Reads a text file into one text: its lines joined by carriage returns, a
// CR LF or LF ending alike, the last line's ending dropped; the bytes as
// TevImportedTextToUtf8 reads them. False when the file cannot be read.
bool TevReadImportedText(const std::string& path, bool convertTurkish, std::string* text);

class TEV_IMPORT_TEXT final : public TEV_BASE_MODE {
 public:
  TEV_IMPORT_TEXT(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_IMPORT_TEXT() override;

  void Begin() override;
  // Makes the text of what was read and lets it follow the cursor.
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The text being placed, or null.
  const TEV_TEXT_ENTITY* PendingText() const { return text_.get(); }

 private:
  void Create();
  // The text's place for a cursor point: it hangs below the point.
  GeoPoint2 InsertionAt(const GeoPoint2& point) const;

  std::unique_ptr<TEV_TEXT_ENTITY> text_;
  std::string loaded_;
  GeoPoint2 first_{0, 0};
  GeoPoint2 second_{0, 0};
};

void TevRegisterTextImportMode();
