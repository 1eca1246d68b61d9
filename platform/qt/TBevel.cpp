/*
 * Sets up a frame as a sunken horizontal line of kind Bevel.
 */
#include "platform/qt/TBevel.h"

#include "platform/qt/ControlKind.h"

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
  DeclareControlKind(this, ControlKind::Bevel);
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}
