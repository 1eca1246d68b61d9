#pragma once
// What the window's curve controls share beyond the window: the window that hears their
// changes, their autoscroll switch, their change callback, the private clipboard format and the
// recolouring of their tool pictures.
#include <QImage>

#include "platform/core/ColorRef.h"

class TMainForm;
class TTabModel;

// The window that receives the curve controls' change notifications; set by CreateTab.
extern TMainForm* TabOwnerForm;
// While non-zero, every curve control's table follows the live cell.
extern int TabAutoscroll;

// The MIME type under which the curve controls put a sheet on the clipboard; the controls keep
// the id that RegisterClipboardFormat gives for it.
inline constexpr const char* kSheetClipboardFormat = "application/x-cf-varnholt-sheet";

// The change callback of a curve control: on to the owner window's TabChanged.
void OnTabChanged(TTabModel* control);

// Every pixel of `from` becomes `to`; a null bitmap is left alone.
void RecolorBitmap(QImage* bitmap, TColor from, TColor to);
