#pragma once
// Library objects for the tests: a program directory of the test's own
// whose KTP folder holds a table (a box 1.2 by 0.8, 0.75 high), a stool (a
// box 0.4 square, 0.45 high, without an outline) and a plan symbol of lines
// and a circle only, with the group file naming them; a cache installed
// for the model; and the settings naming the table. Everything is put back
// afterwards.
#include <gtest/gtest.h>

#include <string>

#include "annotation/annotation_kinds.h"
#include "core/program_directory.h"
#include "annotation/library_entity.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/library_cache.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "platform/program_resources.h"
#include "tests/support/library_file_bytes.h"
#include "tests/elements/room_slab.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/temp_folder.h"

// A room for objects to stand in: four walls 0.2 thick on their axes,
// without plaster, round (x0, y0)-(x1, y1), and the floor slab inside them,
// the story regenerated.
inline TEV_SLAB_ENTITY* TevAddLibraryRoom(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  TevByteView w = TevGS().Wall();
  w.SetDouble(TevWallSettings::Thickness, 0.2);
  w.SetDouble(TevWallSettings::Offset, 0.1);
  w.SetFlag(TevWallSettings::Plaster, false);
  TEV_WALL_ENTITY* walls[4] = {
      TevAddSettingsWall(drawing, x0, y0, x1, y0), TevAddSettingsWall(drawing, x0, y0, x0, y1),
      TevAddSettingsWall(drawing, x0, y1, x1, y1), TevAddSettingsWall(drawing, x1, y0, x1, y1)};
  TEV_SLAB_ENTITY* slab = TevAddRoomSlab(drawing, walls);
  TevRegenerateStory(drawing);
  return slab;
}

// An object from the settings set down at (x, y) as the drawing mode sets
// it down, on the host when one is given, in one edit.
inline TEV_LIBRARY_ENTITY* TevPlaceLibraryObject(TevDrawing& drawing, double x, double y, TEV_ENTITY* host) {
  auto* object = new TEV_LIBRARY_ENTITY(&drawing);
  EXPECT_FALSE(object->NoGeometry());
  TevEditTransaction edit(drawing);
  object->AssignHandle();
  object->SetPointXY(0, x, y);
  if (host) {
    edit.Change(*host);
    object->AddParent(host, true);
  }
  object->AttachToReference(0);
  edit.Add(object);
  edit.Commit();
  return object;
}

class TevLibraryTestFolder {
 public:
  TevLibraryTestFolder() : savedDirectory_(TevProgramDirectory()), previous_(TevSetLibraryCache(&cache_)) {
    TevRegisterElementKinds();
    TevRegisterAnnotationKinds();
    saved_ = TevGS();
    TevSetProgramDirectory(folder_.Path().string());
    folder_.Write("KTP/MASA.IDK", TevLibraryBox(1.2, 0.8, 0.75, "Masa").Bytes());
    TevLibraryFileBuilder stool = TevLibraryBox(0.4, 0.4, 0.45, "Tabure");
    stool.outlineMarker = -1;
    folder_.Write("KTP/TABURE.IDK", stool.Bytes());
    TevLibraryFileBuilder symbol;
    symbol.name = "Sembol";
    symbol.size[4] = 0;
    symbol.Line({0, 0, 0, 2, 1, 0}).Circle({1, 0.5, 0, 0.25});
    folder_.Write("KTP/SEMBOL.IDK", symbol.Bytes());
    folder_.Write("KTP/MOBILYA.KTP", "[TANIMLAMA]\r\nMobilya\r\n[ELEMANLAR]\r\nmasa.idk tabure.idk\r\nsembol.idk\r\n");
    Use("MASA.IDK");
  }
  ~TevLibraryTestFolder() {
    TevGS() = saved_;
    TevSetLibraryCache(previous_);
    TevSetProgramDirectory(savedDirectory_);
  }

  // The settings' object, with the group, unit scale, no turn, the centre
  // as the insertion point.
  static void Use(const std::string& file, const std::string& group = "MOBILYA.KTP") {
    using F = TevLibrarySettings;
    TevByteView s = TevGS().Library();
    s.SetText(F::ObjectFile, F::ObjectFileSize, file);
    s.SetText(F::GroupFile, F::GroupFileSize, group);
    s.SetDouble(F::ScaleX, 1), s.SetDouble(F::ScaleY, 1), s.SetDouble(F::ScaleZ, 1);
    s.SetDouble(F::Angle, 0);
    s.SetInt(F::InsertionPoint, 0);
  }

  TevTempFolder folder_;
  TevLibraryCache cache_;
  TevGeneralSettings saved_;
  std::string savedDirectory_;
  TevLibraryCache* previous_;
};

class LibraryFixture : public ::testing::Test, public TevLibraryTestFolder {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
};
