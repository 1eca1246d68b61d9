// The print look of the window: a white background, the command and status controls hidden,
// the labels of the face colour transparent and the curve control without its tool buttons.
// Every change is noted in PrintObjs and undone by PrintRestore, so the window comes back
// exactly as it was.
#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "mainwindow/CPrintObj.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/ControlColors.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/CurvePrintLook.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TStatusBar.h"

namespace {

// The controls directly inside a container, in its order: the pages of a page control, the
// child widgets of anything else.
std::vector<QWidget*> ControlsOf(QWidget* container) {
  std::vector<QWidget*> controls;
  if (auto* pages = qobject_cast<QTabWidget*>(container)) {
    for (int i = 0; i < pages->count(); ++i) controls.push_back(pages->widget(i));
    return controls;
  }
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow()) controls.push_back(widget);
  }
  return controls;
}

// "Visible" is the control's own flag: shown unless the program hid it, also while the window
// or a box around it is hidden.
bool Shown(const QWidget* control) {
  return !control->isHidden();
}

}  // namespace

void TMainForm::PrintPrepare(QWidget* container) {
  // Each change is noted before it is made: should making it fail, the restore still puts the
  // control back, and undoing a change that was not made changes nothing.
  const auto note = [this](ControlKind kind, int action, TColor saved, QWidget* control) {
    auto record = std::make_unique<CPrintObj>(static_cast<int>(kind), action, saved, control);
    PrintObjs.Insert(record.get(), -1);
    record.release();  // the list owns it now
  };

  SetBackgroundColor(ClientPage, clWhite);
  StatusBar1->SetColor(clWhite);

  for (QWidget* control :
       std::initializer_list<QWidget*>{LabelPocetProgramovani, GroupBoxToolBar, CheckBoxProgHned,
                                       LabelConnection, LabelCongruence}) {
    if (!Shown(control)) continue;
    note(ControlKind::Other, CPrintObj::kVisibility, clNone, control);
    control->setVisible(false);
  }

  for (QWidget* control : ControlsOf(container ? container : ClientPage)) {
    const ControlKind kind = ControlKindOf(control);
    if (kind == ControlKind::GroupBox || kind == ControlKind::PageControl ||
        kind == ControlKind::TabSheet)
      PrintPrepare(control);
    switch (kind) {
      case ControlKind::Label: {
        auto* label = qobject_cast<TLabel*>(control);
        if (!label || label->Color() != clBtnFace || label->Transparent()) break;
        note(kind, CPrintObj::kTransparency, clNone, control);
        label->SetTransparent(true);
        break;
      }
      case ControlKind::UpDown:
      case ControlKind::Button:
      case ControlKind::Gauge:
      case ControlKind::ScrollBar:
        if (!Shown(control)) break;
        note(kind, CPrintObj::kVisibility, clNone, control);
        control->setVisible(false);
        break;
      case ControlKind::RadioGroup:
      case ControlKind::CheckBox:
        if (ControlColor(control) != clBtnFace) break;
        note(kind, CPrintObj::kColor, clBtnFace, control);
        SetBackgroundColor(control, clWhite);
        break;
      case ControlKind::GroupBox: {
        const TColor color = ControlColor(control);
        if (color == clWhite) break;
        note(kind, CPrintObj::kColor, color, control);
        SetBackgroundColor(control, clWhite);
        break;
      }
      case ControlKind::CurveControl: {
        auto* curve = dynamic_cast<ICurvePrintLook*>(control);
        if (!curve || !Shown(control)) break;
        note(kind, CPrintObj::kPrintLook, clNone, control);
        curve->BeginPrintLook();
        break;
      }
      default:
        break;
    }
  }
}

void TMainForm::PrintRestore() {
  SetBackgroundColor(ClientPage, clBtnFace);
  StatusBar1->SetColor(clBtnFace);
  for (int i = 0; i < PrintObjs.count; ++i) {
    const auto* record = static_cast<const CPrintObj*>(PrintObjs.Obj(i));
    if (!record || !record->Control) continue;
    QWidget* control = record->Control;
    switch (record->Action) {
      case CPrintObj::kVisibility:
        control->setVisible(true);
        break;
      case CPrintObj::kTransparency:
        if (auto* label = qobject_cast<TLabel*>(control)) label->SetTransparent(false);
        break;
      case CPrintObj::kColor:
        SetBackgroundColor(control, record->SavedColor);
        break;
      case CPrintObj::kPrintLook:
        if (auto* curve = dynamic_cast<ICurvePrintLook*>(control)) curve->EndPrintLook();
        break;
      default:
        break;
    }
  }
  PrintObjs.Clear();
}
