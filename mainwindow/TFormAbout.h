#pragma once
// The About window: who made the program, its build date and time and the unit type number.
// Created once at start-up and hidden; each showing lays it out anew (ApplyLayout).
#include <QDialog>
#include <QLabel>
#include <array>
#include <string>

class QMouseEvent;

// A label that acts as a button: the About window's "OK" is one.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* parent = nullptr);

  // Runs once from the constructor: build date, time and version line, and the window centred
  // on the screen for the size it is created with.
  void FormCreate();
  // The "OK" label: closes the window, which ends its modal showing.
  void Button1Click();
  // Places and fills every control for one showing in the given language (0, 1, 2).
  void ApplyLayout(int rsKey, int language);

  // The window's caption in a language; other values count as English.
  static std::string Caption(int language);
  // The six contact lines: name, street, post code and town, country, e-mail, web.
  static const std::array<const char*, 6> kContactLines;

  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* LabelDate = nullptr;
  QLabel* LabelTime = nullptr;
  QLabel* LabelRsKey = nullptr;
  ClickLabel* LabelExit = nullptr;
  QLabel* Image1 = nullptr;

 private:
  QLabel* MakeLabel(const char* name);
};
