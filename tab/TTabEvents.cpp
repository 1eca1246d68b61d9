// The routing of Qt's input events into the curve control.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/VirtualKeys.h"
#include "tab/TTab.h"

namespace {

// One flag for all controls: input that reaches a control while one of them is handling input
// (a command's message box running its own loop, say) is dropped unseen. Paint and resize
// events never pass through it.
bool routingInput = false;

class RoutingGuard {
 public:
  RoutingGuard() { routingInput = true; }
  ~RoutingGuard() { routingInput = false; }
  RoutingGuard(const RoutingGuard&) = delete;
  RoutingGuard& operator=(const RoutingGuard&) = delete;
};

constexpr int kWheelNotch = 120;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Leave:
      return true;
    default:
      return false;
  }
}

struct KeyArgs {
  int keyDown = 0;
  int character = 0;
};

// The KeyInput arguments of a key: the keys with a virtual-key code as key-downs, Backspace,
// Esc, Ctrl+C and Ctrl+V as their control characters (from the key, not from the event's
// text), any other key as its character, or nothing.
KeyArgs Translate(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Backspace) return {0, 8};
  if (key == Qt::Key_Escape) return {0, 27};
  if (event.modifiers() & Qt::ControlModifier) {
    if (key == Qt::Key_C) return {0, 3};
    if (key == Qt::Key_V) return {0, 22};
  }
  if (const int virtualKey = VirtualKeyOf(key)) return {virtualKey, 0};
  const QString text = event.text();
  if (!text.isEmpty() && text.at(0).unicode() < 0x100) return {0, text.at(0).unicode()};
  return {};
}

}  // namespace

bool TTab::event(QEvent* event) {
  if (!IsInput(event->type())) return QWidget::event(event);
  if (event->type() == QEvent::Wheel) {
    // A wheel turn with a button held is swallowed; not even the parent sees it.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->buttons() & (Qt::LeftButton | Qt::RightButton)) {
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) Focused = 1;
  // A pop-up menu takes no focus from the control.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    Focused = 0;
  if (routingInput) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    // Before Qt's own handling, so that Tab reaches the control before the focus moves on; a
    // key the control does not take goes on as if it had not been here.
    if (RouteKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::event(event);
  }
  const bool handled = QWidget::event(event);
  RouteInput(event);
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) return handled;
  event->accept();
  return true;
}

bool TTab::RouteKey(QKeyEvent* event) {
  const KeyArgs args = Translate(*event);
  RoutingGuard guard;
  if (!KeyInput(args.keyDown, args.character)) return false;
  event->accept();
  return true;
}

void TTab::RouteWheel(QWheelEvent* event) {
  // Notches of 120 add up from any turn; one without a vertical part does nothing.
  wheelRest_ += event->angleDelta().y();
  while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
    const int notch = wheelRest_ > 0 ? kWheelNotch : -kWheelNotch;
    wheelRest_ -= notch;
    ProcessMouseWheel(notch);
  }
}

void TTab::RouteInput(QEvent* event) {
  RoutingGuard guard;
  switch (event->type()) {
    case QEvent::FocusIn:
      RepaintFlags |= 1;
      return;
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) FocusLost();
      return;
    case QEvent::Leave:
      SetMousePos(0, 0);
      return;
    case QEvent::Wheel:
      RouteWheel(static_cast<QWheelEvent*>(event));
      return;
    default:
      break;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const Qt::MouseButton button = mouse->button();
  // The buttons held come with the event itself.
  SetLeftButton((mouse->buttons() & Qt::LeftButton) ? 1 : 0);
  switch (event->type()) {
    case QEvent::MouseMove:
      SetMousePos(at.x(), at.y());
      break;
    case QEvent::MouseButtonPress:
      if (button != Qt::LeftButton && button != Qt::RightButton) break;
      SetMousePos(at.x(), at.y());
      TakeFocus();
      if (button == Qt::LeftButton) {
        ProcessLButtonDown();
      } else {
        ProcessRButtonDown();
      }
      break;
    case QEvent::MouseButtonRelease:
      if (button != Qt::LeftButton && button != Qt::RightButton) break;
      SetMousePos(at.x(), at.y());
      if (button == Qt::LeftButton) ProcessLButtonUp();
      break;
    case QEvent::MouseButtonDblClick:
      // The press before it has run already; the double click runs only its own handler.
      if (button != Qt::LeftButton) break;
      SetMousePos(at.x(), at.y());
      ProcessDblClick();
      break;
    default:
      break;
  }
}
