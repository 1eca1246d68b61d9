#include "platform/qt/TBevel.h"

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}
