#pragma once
// Shows a computed Com menu on the window's 30 items.
#include <vector>

#include "mainwindow/ComMenuModel.h"

class TMainForm;

// Items beyond the entries are hidden. Does nothing before CreateComMenu made the items.
void ShowComMenu(TMainForm& form, const std::vector<ComMenuEntry>& entries);
