#pragma once
// What the printing tests share: a stand-in for the curve control with a print look of its own,
// a snapshot of every widget's visibility, colours and transparency, pages printed into images,
// the page count of a PDF file, and a shown window with the stand-in in its curve area.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/TMainForm.h"
#include "platform/qt/ControlColors.h"
#include "platform/qt/CurvePrintLook.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TStatusBar.h"
#include "tests/mainwindow/ShownMainForm.h"

// Stands in for the curve control: a tool strip drawn in its normal look and left out in its
// print look, and a switch that makes the print look fail.
class StandInCurve : public QWidget, public ICurvePrintLook {
 public:
  static constexpr QRgb kBackground = 0xFFF4E2FC;
  static constexpr QRgb kTools = 0xFF0000FF;
  static QRect ToolStrip() { return QRect(4, 4, 60, 20); }

  explicit StandInCurve(QWidget* parent) : QWidget(parent) { setObjectName("StandInCurve"); }
  void BeginPrintLook() override {
    ++begun;
    if (failBegin) throw std::runtime_error("the print look failed");
    printLook = true;
    update();
  }
  void EndPrintLook() override {
    ++ended;
    printLook = false;
    update();
  }

  bool printLook = false;
  bool failBegin = false;
  int begun = 0;
  int ended = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    if (!printLook) painter.fillRect(ToolStrip(), QColor::fromRgb(kTools));
  }
};

// One widget as the print look may change it.
struct WidgetState {
  const QWidget* widget = nullptr;
  bool hidden = false;
  QPalette palette;
  QPalette::ResolveMask paletteMask = 0;
  bool autoFill = false;
  TColor color = 0;
  TColor labelColor = 0;
  bool transparent = false;
  TColor statusColor = 0;
  bool printLook = false;

  bool operator==(const WidgetState& o) const {
    return widget == o.widget && hidden == o.hidden && palette == o.palette &&
           paletteMask == o.paletteMask && autoFill == o.autoFill && color == o.color &&
           labelColor == o.labelColor && transparent == o.transparent &&
           statusColor == o.statusColor && printLook == o.printLook;
  }
};

inline std::vector<WidgetState> Snapshot(QWidget* window) {
  std::vector<WidgetState> states;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (const QWidget* w : widgets) {
    WidgetState s;
    s.widget = w;
    s.hidden = w->isHidden();
    s.palette = w->palette();
    s.paletteMask = w->palette().resolveMask();
    s.autoFill = w->autoFillBackground();
    s.color = ControlColor(w);
    if (const auto* label = qobject_cast<const TLabel*>(w)) {
      s.labelColor = label->Color();
      s.transparent = label->Transparent();
    }
    if (const auto* bar = qobject_cast<const TStatusBar*>(w)) s.statusColor = bar->Color();
    if (const auto* curve = dynamic_cast<const StandInCurve*>(w)) s.printLook = curve->printLook;
    states.push_back(s);
  }
  return states;
}

// The first widget whose state differs, by name, or "" when the snapshots are equal.
inline std::string FirstDifference(const std::vector<WidgetState>& before,
                                   const std::vector<WidgetState>& after) {
  if (before.size() != after.size()) return "the number of widgets";
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    const QString name = before[i].widget->objectName();
    return name.isEmpty() ? std::string(before[i].widget->metaObject()->className())
                          : name.toStdString();
  }
  return "";
}

// The size of the window's client area: the page of controls with the status bar below it.
inline QSize ClientAreaSize(const TMainForm& form) {
  return QSize(form.ClientPage->width(), form.ClientPage->height() + form.StatusBar1->height());
}

// An image filled with a colour that the window never shows, so that what was not printed on
// stays recognisable.
constexpr QRgb kUntouched = 0xFF123456;
inline QImage BlankPage(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(kUntouched);
  return image;
}

// Pages of a PDF file: its page objects, not the page tree.
inline int PdfPageCount(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("%PDF-")) return -1;
  static const QRegularExpression page(R"(/Type\s*/Page(?![a-zA-Z]))");
  int pages = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++pages;
  return pages;
}

// A shown window with the stand-in in the curve area, where the curve control stands.
class PrintWindow : public ShownMainForm {
 protected:
  void SetUp() override {
    ShownMainForm::SetUp();
    if (HasFatalFailure()) return;
    curve = new StandInCurve(form->ClientPage);
    curve->setGeometry(5, 48, form->ClientPage->width() - 10, 403);
    curve->show();
    form->LabelUnknownAB->raise();
  }

  // The window printed through the print look onto an image of the client area's size, so
  // that one pixel of the page is one pixel of the window.
  QImage PrintedPage() {
    QImage page = BlankPage(ClientAreaSize(*form));
    EXPECT_TRUE(form->PrintForm(page, page.rect()));
    return page;
  }
  // The window as it looks, drawn the same way without the print look.
  QImage UnprintedPage() {
    QImage page = BlankPage(ClientAreaSize(*form));
    EXPECT_TRUE(form->PrintClientArea(page, page.rect()));
    return page;
  }
  // Where a control lies on such a page.
  QRect OnPage(const QWidget* control) const {
    return QRect(control->mapTo(form->ClientPage, QPoint(0, 0)), control->size());
  }

  StandInCurve* curve = nullptr;
};
