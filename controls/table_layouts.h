#pragma once
// The column layouts of the program's tables by the names their dialog
// templates give them: titles, widths, text lengths and cell kinds. The
// dialogs that own a table register the layouts they use.
#include <string>
#include <vector>

#include "platform/table_control.h"

// Null for a name nobody registered (matched without regard to ASCII case).
const std::vector<TevTableColumn>* TevFindTableLayout(const std::string& name);
// Adds or replaces a layout.
void TevRegisterTableLayout(const std::string& name, std::vector<TevTableColumn> columns);
