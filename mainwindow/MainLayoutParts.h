#pragma once
// The builders of the main window's layout, one per area, and the small makers they share.
// Every control gets its component name as objectName and the geometry of the layout, in pixels
// of the client page (or of its group box).
#include <QFont>
#include <QPixmap>
#include <QString>

#include "mainwindow/MainFormControls.h"

class QMainWindow;
class QWidget;

// The client width of the layout and the height of the page inside the scroll area.
constexpr int kClientWidth = 1111;
constexpr int kClientPageHeight = 944;
constexpr int kStatusBarHeight = 18;

// The window's font at a character height in pixels.
QFont LayoutFont(int pixelSize, bool bold = false);

// Makers for controls of the layout; each sets the parent, the objectName and the geometry.
TLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                  int pixelSize = 11, bool bold = false);
// An edit "Edit<name>" with its up-down "UpDown<name>" at its right side; range and step are the
// layout's. The up-down is returned, its Associate() is the edit.
TUpDown* MakeUpDown(QWidget* parent, const char* name, int x, int y, int min, int max, int step,
                    int editWidth = 50);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                        int width, int height = 17);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height);
TRadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption, int x, int y,
                            int width, int height, int columns);

// The areas, in the order the window builds them.
void BuildMenus(TMainFormControls& c, QMainWindow* window);
void BuildToolBar(TMainFormControls& c, QWidget* page);
void BuildParamArea(TMainFormControls& c, QWidget* page);
void BuildMonitorArea(TMainFormControls& c, QWidget* page);
void BuildPlayerAndStatus(TMainFormControls& c, QWidget* page);

// The program's own glyphs, drawn here rather than loaded.
enum class Glyph { New, Open, Save, Print, Undo, Redo, Record, Play, Pause, Stop };
QPixmap DrawGlyph(Glyph glyph);
QPixmap DrawProgramIcon();
