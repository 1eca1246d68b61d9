#include "platform/qt/FitFont.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

int MnemonicWidth(const QFontMetrics& metrics, const QString& text) {
  return text.isEmpty() ? 0 : metrics.size(Qt::TextShowMnemonic, text).width();
}

// What a check box or radio button needs beside its text (the mark, the spacing after it and the
// margins of the focus frame), as its size hint counts it.
int MarkWidth(const QAbstractButton* button) {
  const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  return button->style()
      ->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option, QSize(0, 0),
                         button)
      .width();
}

}  // namespace

int TextRoom(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control))
    return label->contentsRect().width();
  if (const auto* box = qobject_cast<const QCheckBox*>(control))
    return box->width() - MarkWidth(box);
  if (const auto* radio = qobject_cast<const QRadioButton*>(control))
    return radio->width() - MarkWidth(radio);
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    const QStyle* style = button->style();
    return button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
    // The title sits on the frame line, indented on both sides.
    constexpr int kTitleMargins = 2 * 8 + 1;
    return group->title().isEmpty() ? -1 : group->width() - kTitleMargins;
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return field.width() - 2;
  }
  return -1;
}

int TextWidth(const QWidget* control, const QFont& font) {
  const QFontMetrics metrics(font);
  if (const auto* label = qobject_cast<const QLabel*>(control))
    return label->text().isEmpty() ? 0 : metrics.horizontalAdvance(label->text());
  if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
    // Measured as their size hint measures it.
    const auto* button = static_cast<const QAbstractButton*>(control);
    if (button->text().isEmpty()) return 0;
    return control->style()
        ->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, button->text())
        .width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return MnemonicWidth(metrics, button->text());
  if (const auto* group = qobject_cast<const QGroupBox*>(control))
    return MnemonicWidth(metrics, group->title());
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
      widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    return widest;
  }
  return 0;
}

void FitTextFont(QWidget* control) {
  if (!control) return;
  QFont font = control->font();
  font.setFamily(kLayoutFace);
  const int room = TextRoom(control);
  if (room >= 0 && TextWidth(control, font) > room) font.setFamily(kNarrowFace);
  if (font.family() != control->font().family()) control->setFont(font);
}

void FitTextFonts(QWidget* root) {
  if (!root) return;
  // A parent comes before its children, so that a child's own choice is made after its
  // parent's. A combo box's popup list follows the combo box's font.
  FitTextFont(root);
  if (qobject_cast<QComboBox*>(root)) return;
  for (QObject* child : root->children())
    if (child->isWidgetType()) FitTextFonts(static_cast<QWidget*>(child));
}
