#pragma once
// Command 1296 ("ORDERNAME"): names structural members in series. The user
// types the first name, clicks the members in the order of numbering and
// presses Enter; the first takes the typed name, each further one the next
// of the series (tools/name_series.h). A beam, tie beam or continuous
// foundation is taken at the first member of its chain only, and the whole
// chain takes its name. Columns and panels are named in one series; a
// member clicked again leaves the series. The renaming is one undo step
// (3880, redo 3890), recorded even when nothing was clicked. The kinds'
// records tell which members are named, in what series
// (TevKindCode::namingSeries) and along what chain (namingChain).
#include <string>
#include <vector>

#include "model/entity_kind.h"
#include "view/base_mode.h"

enum : int {
  TEV_CMD_ORDER_NAME = 1296,
  TEV_STR_ORDER_FIRST_MEMBER = 23910,  // "İsimlendirme için ilk objeyi seçin."
  TEV_STR_ORDER_NEXT_MEMBER = 23920,   // "İsimlendirme için seçime devam edin ..."
  TEV_STR_ORDER_FIRST_NAME = 23930,    // "Adlandırmada kullanılacak ilk adı giriniz."
  TEV_STR_ORDER_NAME_TOO_LONG = 23940, // "Obje ismi çok uzun."
  TEV_STR_UNDO_ORDER_NAME = 3880,
  TEV_ORDER_NAME_INPUT_SIZE = 18,      // the box takes 17 characters
};

class TEV_ORDER_OBJECT_NAME : public TEV_BASE_MODE {
 public:
  TEV_ORDER_OBJECT_NAME(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_ORDER_OBJECT_NAME() override;

  // Asks the first name; a cancel ends the mode.
  void Begin() override;
  void FirstPoint() override;
  void NextPoint() override;
  // Enter names the members and ends the mode.
  void OnChar(int ch) override;
  void Cancel() override;

  const std::vector<TEV_ENTITY*>& Picked() const { return picked_; }
  const std::string& Name() const { return name_; }

 private:
  // Whether a member may start a series (a chain's first member only).
  bool ChainStart(TEV_ENTITY& member) const;
  void Take(TEV_ENTITY& member);
  void NameMembers();

  int kind_ = 1000;  // the first member's stored type code
  TevNamingSeries series_ = TevNamingSeries::None;  // the first member's series
  std::string name_ = "1";
  std::vector<TEV_ENTITY*> picked_;  // not owned: the drawing's
};

class TevEditTransaction;

// Names the members in series from the first name, within the edit: each
// beam's (tie beam's, continuous foundation's) whole chain takes its name,
// and a room slab's label shows the slab's new name. Whether a name was cut
// to an identifier's room.
bool TevNameMembersInSeries(TevEditTransaction& edit, const std::vector<TEV_ENTITY*>& members,
                            const std::string& first);

void TevRegisterOrderNameMode();
