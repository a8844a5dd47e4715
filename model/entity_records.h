#pragma once
// The shape every kind's Write takes: the binary record (the common record,
// then the kind's own WriteRecord) and the keyword record (the common keys,
// then the kind's WriteGpdRecord), whichever file is given.
#include "model/binary_file.h"
#include "model/gpd_file.h"

template <typename Kind>
void TevWriteEntityRecords(const Kind& entity, TEV_FILE* file, GPD_FILE* gpd) {
  if (file && entity.WriteCommon(*file)) entity.WriteRecord(*file);
  // A kind without a keyword record writes nothing there: keys outside a
  // record would be read as the next record's.
  if (const char* name = gpd ? gpd->BeginEntity(entity) : nullptr) {
    entity.WriteGpdCommon(*gpd);
    entity.WriteGpdRecord(*gpd);
    gpd->EndEntity(name);
  }
}
