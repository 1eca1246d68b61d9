#pragma once
// A status bar of fixed panels, each with its own width, alignment and text. It is an ordinary
// widget at the bottom of the window, not the window's QStatusBar, so the status tips that Qt
// shows for hovered controls never cover or hide the panels; a hint reaches a panel only when
// the program writes it there.
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/core/ColorRef.h"

class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* parent = nullptr);

  void AddPanel(int width, Qt::Alignment alignment, const QString& text = QString());
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Writes a panel's text; a panel number outside the panels is ignored.
  void SetPanelText(int panel, const QString& text);
  // The empty text for a panel number outside the panels.
  QString PanelText(int panel) const;
  int PanelWidth(int panel) const;
  void SetColor(TColor color);
  TColor Color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Panel {
    int width;
    Qt::Alignment alignment;
    QString text;
  };
  std::vector<Panel> panels_;
  TColor color_ = clBtnFace;
};
