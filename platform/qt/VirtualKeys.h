#pragma once
// The virtual-key codes with which the curve control's key handling counts keys, for the Qt keys
// that have one there: Tab (and Backtab) 0x09, Return and Enter 0x0D, Space 0x20, Page Up 0x21,
// Page Down 0x22, End 0x23, Home 0x24, Left 0x25, Up 0x26, Right 0x27, Down 0x28, Insert 0x2D,
// Delete 0x2E. Any other key gives 0.

int VirtualKeyOf(int qtKey);
