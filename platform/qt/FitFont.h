#pragma once
// The window's faces. The layout's texts are set in a condensed face at the layout's pixel
// sizes; a control whose text does not fit its room in the current language takes a narrow face
// at the same size and weight instead, so no caption, item or button text is ever cut.
#include <QFont>

class QWidget;

inline constexpr const char* kLayoutFace = "DejaVu Sans Condensed";
inline constexpr const char* kNarrowFace = "Liberation Sans Narrow";

// The width a control has for its text: a label's own width, a check box's or radio button's
// beside its mark, a push button's inside its frame, a group box's for its title, a combo box's
// edit field; -1 for a control without a text of its own.
int TextRoom(const QWidget* control);
// The width the control's text takes in `font` (a combo box: its widest item); 0 without text.
int TextWidth(const QWidget* control, const QFont& font);
// The layout face when the control's text fits its room in it, else the narrow face. A control
// without a text of its own keeps the layout face whatever its parent took.
void FitTextFont(QWidget* control);
// FitTextFont for root and every widget under it.
void FitTextFonts(QWidget* root);
