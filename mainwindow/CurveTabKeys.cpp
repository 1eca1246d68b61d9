// The keys that a curve control takes ahead of the window: Tab, Enter, Space and the four
// arrows. Qt asks the focused control with a shortcut override before any shortcut of the
// window runs and before the key press reaches the focus navigation; the control that takes the
// key gets it there, and the key press that follows is not delivered again. A key the control
// does not take goes on the normal way.
#include <QKeyEvent>

#include "mainwindow/TMainForm.h"
#include "platform/qt/VirtualKeys.h"

namespace {

bool IsCurveKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

class CurveKeyFilter : public QObject {
 public:
  explicit CurveKeyFilter(TMainForm* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      taken_ = nullptr;
      if (!form_->ShortCut(key->key())) return false;
      key->accept();
      taken_ = watched;
      takenKey_ = key->key();
      return true;
    }
    if (event->type() == QEvent::KeyPress && taken_) {
      // The press of the key the control took at its override.
      const bool same = watched == taken_ && static_cast<QKeyEvent*>(event)->key() == takenKey_;
      taken_ = nullptr;
      if (same) {
        event->accept();
        return true;
      }
    }
    return false;
  }

 private:
  TMainForm* form_;
  QObject* taken_ = nullptr;
  int takenKey_ = 0;
};

}  // namespace

bool TMainForm::ShortCut(int key) {
  if (!IsCurveKey(key)) return false;
  for (int i = 0; i < TabCount; ++i) {
    TTab* tab = Tabs[static_cast<size_t>(i)];
    if (tab->hasFocus()) return tab->KeyInput(VirtualKeyOf(key), 0) != 0;
  }
  return false;
}

void TMainForm::InstallTabKeys(TTab* tab) {
  if (!TabKeyFilter) TabKeyFilter = new CurveKeyFilter(this);
  tab->installEventFilter(TabKeyFilter);
}
