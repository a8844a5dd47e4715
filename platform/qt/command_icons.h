#pragma once
// The pictures of the program's commands for toolbars and menus, drawn in
// code so that they stay sharp at every size. A toolbar button of command c
// shows picture c (the toolbar bitmap's image c - 1000).
#include <vector>

#include "platform/image.h"

class QPixmap;

// True when the command has a picture of its own.
bool TevHasCommandIcon(int command);
// Every command with a picture, in ascending order.
std::vector<int> TevCommandIconList();

// The command's picture, size x size pixels on a transparent background;
// an empty picture for a command without one or a size below 1.
TevImage TevCommandImage(int command, int size = 20);
QPixmap TevCommandPixmap(int command, int size = 20);

// The pictures of the commands in a grid, each with its command number
// below it and enlarged zoom times pixel for pixel, on white: a sheet for
// people to look the pictures over.
TevImage TevCommandIconSheet(const std::vector<int>& commands, int size = 20, int zoom = 2);
