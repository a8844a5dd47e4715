/*
 * Registers kinds and runs their settings dialogs, checking what a dialog receives, how its answer
 * comes back and what is answered when no dialog is set. Each test puts a record in place through
 * TevScopedKind and then runs the dialog by the same type number. Dialogs that report back write
 * into locals of the test, so those locals are declared before the kind and outlive it.
 */
#include "view/kind_settings_dialogs.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/entity.h"
#include "tests/support/scoped_kind.h"

namespace {

constexpr int kType = 61;

TEST(KindSettingsDialogs, RunsTheDialogOfTheKindsRecordAndPassesItsAnswerBack) {
  std::string seen;
  TevScopedKind kind(kType, [&seen](TevKindRecord& record) {
    record.settingsDialog = [&seen](TevWindowHandle, std::string* name, TEV_ENTITY*, TevDrawing*) {
      // name is null when the caller passes none, as in the second run below, so it is tested
      // before it is read or written.
      seen = name ? *name : "(none)";
      if (name) *name = "P12";
      return true;
    };
  });
  std::string name = "P1";
  EXPECT_TRUE(TevHasKindSettingsDialog(kType));
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr, &name));
  EXPECT_EQ(seen, "P1");
  EXPECT_EQ(name, "P12");
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr));
  EXPECT_EQ(seen, "(none)");
}

class KindDialogEntity final : public TEV_ENTITY {
 public:
  explicit KindDialogEntity(TevDrawing* drawing) : TEV_ENTITY(drawing, 1) {}
  TEV_ENTITY* Clone() const override { return nullptr; }
};

TEST(KindSettingsDialogs, TheEditedEntityAndItsDrawingReachTheDialog) {
  TEV_ENTITY* seenEntity = nullptr;
  TevDrawing* seenDrawing = nullptr;
  TevScopedKind kind(kType, [&](TevKindRecord& record) {
    record.settingsDialog = [&](TevWindowHandle, std::string*, TEV_ENTITY* entity, TevDrawing* drawing) {
      seenEntity = entity, seenDrawing = drawing;
      return true;
    };
  });
  TevDrawing drawing, other;
  KindDialogEntity entity(&drawing);
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr, nullptr, &entity));
  EXPECT_EQ(seenEntity, &entity);
  EXPECT_EQ(seenDrawing, &drawing) << "the entity's drawing when none is given";
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr, nullptr, nullptr, &other));
  EXPECT_EQ(seenEntity, nullptr) << "a mode's run edits no entity";
  EXPECT_EQ(seenDrawing, &other);
}

TEST(KindSettingsDialogs, AKindWithoutADialogOrWithoutARecordAnswersCancel) {
  // Type 62 is asked first with no record and then with a record whose dialog stays unset; both
  // answer false.
  EXPECT_FALSE(TevHasKindSettingsDialog(kType + 1));
  EXPECT_FALSE(TevRunKindSettingsDialog(kType + 1, nullptr));
  TevScopedKind kind(kType + 1, [](TevKindRecord&) {});
  EXPECT_FALSE(TevHasKindSettingsDialog(kType + 1));
  EXPECT_FALSE(TevRunKindSettingsDialog(kType + 1, nullptr));
}

TEST(KindSettingsDialogs, ADialogMayRegisterItsKindAgainWhileItRuns) {
  TevScopedKind kind(kType, [](TevKindRecord& record) {
    record.settingsDialog = [](TevWindowHandle, std::string*, TEV_ENTITY*, TevDrawing*) {
      TevKindRecord again = *TevKindServing(kType);
      again.settingsDialog = [](TevWindowHandle, std::string*, TEV_ENTITY*, TevDrawing*) { return false; };
      // This replaces the record whose dialog is running, so the runner must keep the running
      // function alive until it returns. The first run still gives the old dialog's true, the
      // second the new one's false.
      TevRegisterEntityKind(std::move(again));
      return true;
    };
  });
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr));
  EXPECT_FALSE(TevRunKindSettingsDialog(kType, nullptr));
}

}  // namespace
