#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "foundation/TickClock.h"
#include "mainwindow/PelmoxApplication.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

// The window is built, ticks 20 times by hand and closes; the clock then reads 1000 ms whatever
// time passed.
TEST(MainFormLife, TicksAndCloses) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  {
    TMainForm form;
    EXPECT_EQ(form.Initialised, 1);
    EXPECT_EQ(form.TickCount, 0);
    EXPECT_EQ(form.windowTitle(), "  Pelmox (v109)       ");
    form.Timer1->stop();  // the test drives the ticks itself
    for (int i = 0; i < 20; ++i) form.Timer1Timer();
    EXPECT_EQ(TickMs.load(), 1000u);
    EXPECT_EQ(form.TickCount, 20);
    form.close();
    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(form.Timer1->isActive());
  }
}

TEST(MainFormLife, TickBeforeStartUpOnlyAdvancesTheClock) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  form.Initialised = 0;
  const int before = form.TickCount;
  form.Timer1Timer();
  EXPECT_EQ(form.TickCount, before + 1);
  EXPECT_EQ(TickMs.load(), static_cast<uint32_t>(form.TickCount) * 50u);
}

namespace {

// An object whose event handler throws, as a handler of the program might.
class ThrowingObject : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      ++handled;
      if (handled == 1) throw std::runtime_error("Handler failed");
      if (handled == 2) throw "Chyba LIST";
      return true;
    }
    return QObject::event(event);
  }
};

// The test program's application object is a plain QApplication; this hook routes every event
// through the program's guarded delivery instead, as PelmoxApplication::notify does.
bool GuardedDelivery(void** data) {
  auto* receiver = static_cast<QObject*>(data[0]);
  auto* event = static_cast<QEvent*>(data[1]);
  *static_cast<bool*>(data[2]) = PelmoxApplication::DeliverShowingExceptions(
      static_cast<QApplication*>(QCoreApplication::instance()), receiver, event);
  return true;
}

}  // namespace

TEST(MainFormLife, ExceptionInAnEventHandlerIsShownAndTheLoopGoesOn) {
  TestPrompts().Clear();
  ASSERT_TRUE(QInternal::registerCallback(QInternal::EventNotifyCallback, GuardedDelivery));
  ThrowingObject object;
  for (int i = 0; i < 3; ++i) QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
  // The loop delivers all three events although the first two handlers throw.
  QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
  const int exitCode = QCoreApplication::exec();
  QInternal::unregisterCallback(QInternal::EventNotifyCallback, GuardedDelivery);
  EXPECT_EQ(exitCode, 7);
  EXPECT_EQ(object.handled, 3);
  ASSERT_EQ(TestPrompts().shown.size(), 2u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Handler failed");
  EXPECT_EQ(TestPrompts().shown[0].type, Mb::Ok | Mb::IconError);
  EXPECT_EQ(TestPrompts().shown[1].text, "Chyba LIST");
}
