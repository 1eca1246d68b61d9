/*
 * Builds the About window in two stages. The constructor makes the labels once, ties the OK label
 * to closing, and has FormCreate fill in the build date, build time and version line and centre
 * the window. ApplyLayout then sets the size, caption, positions and contact texts for one
 * showing. The labels have no geometry of their own before it runs, so it has to come before the
 * window is shown.
 */
#include "mainwindow/TFormAbout.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

namespace {
constexpr int kRsKey = 109;

// Works on a copy of the label's font, so only the size changes. That size is in pixels like the
// geometry, so the text keeps its proportion to its box at any screen density.
void Place(QLabel* label, int left, int top, int width, int height, int fontPixels) {
  QFont font = label->font();
  font.setPixelSize(fontPixels);
  label->setFont(font);
  label->setGeometry(left, top, width, height);
  label->setVisible(true);
}
}  // namespace

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release can arrive after the pointer was dragged off the label; the rectangle test drops it,
  // so a press can still be cancelled that way.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

// The project's own contact lines; they name no real company or person.
const std::array<const char*, 6> TFormAbout::kContactLines = {
    "Pelmox project", "Set-up program",      "for CDI units",
    "Linux edition",  "info@pelmox.example", "www.pelmox.example"};

std::string TFormAbout::Caption(int language) {
  switch (language) {
    case 1:
      return "Über Programm PELMOX";
    case 2:
      return "O programu PELMOX";
    default:
      return "About PELMOX";
  }
}

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("FormAbout");
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  Label2 = MakeLabel("Label2");
  Label3 = MakeLabel("Label3");
  Label4 = MakeLabel("Label4");
  Label5 = MakeLabel("Label5");
  Label9 = MakeLabel("Label9");
  Label10 = MakeLabel("Label10");
  LabelDate = MakeLabel("LabelDate");
  LabelTime = MakeLabel("LabelTime");
  LabelRsKey = MakeLabel("LabelRsKey");
  LabelExit = new ClickLabel(this);
  LabelExit->setObjectName("LabelExit");
  LabelExit->setCursor(Qt::PointingHandCursor);
  connect(LabelExit, &ClickLabel::clicked, this, &TFormAbout::Button1Click);
  Image1 = MakeLabel("Image1");
  Image1->setPixmap(QPixmap(":/about/logo.xpm"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  resize(435, 452);  // the size the window is created with; each showing makes it smaller
  FormCreate();
}

QLabel* TFormAbout::MakeLabel(const char* name) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  return label;
}

void TFormAbout::FormCreate() {
  // The compiler's own forms: "Mmm dd yyyy" (day padded by a blank) and "hh:mm:ss".
  LabelDate->setText(QString::fromLatin1(__DATE__));
  LabelTime->setText(QString::fromLatin1(__TIME__));
  char version[32];
  std::snprintf(version, sizeof version, "Version - %i", kRsKey);
  LabelRsKey->setText(QString::fromLatin1(version));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Reads the window's current size, so the constructor resizes first: on a 1920 x 1080 screen,
    // 435 x 452 gives x = 960 - 217 = 743 and y = 540 - 226 = 314.
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
  }
}

void TFormAbout::Button1Click() {
  close();
}

// Unit type 109 has one layout; the window keeps the place FormCreate gave it.
void TFormAbout::ApplyLayout(int /*rsKey*/, int language) {
  resize(342, 420);
  setWindowTitle(QString::fromStdString(Caption(language)));
  QLabel* const contacts[6] = {Label2, Label3, Label4, Label5, Label9, Label10};
  const int tops[6] = {180, 205, 230, 255, 291, 316};
  const int widths[6] = {119, 130, 106, 117, 211, 196};
  for (int i = 0; i < 6; ++i) {
    // One index ties label, place and text together: i = 2 puts "for CDI units" into Label4 at top
    // 230, 106 wide. The three arrays must keep the order of kContactLines.
    Place(contacts[i], 32, tops[i], widths[i], 20, 16);
    contacts[i]->setText(QString::fromUtf8(kContactLines[i]));
  }
  Place(LabelDate, 32, 350, 100, 13, 11);
  Place(LabelTime, 32, 370, 100, 13, 11);
  Place(LabelExit, 272, 368, 35, 29, 23);
  LabelExit->setText("OK");
  Place(LabelRsKey, 32, 391, 100, 13, 11);
  // The picture has no text, so it is placed without the font step of Place.
  Image1->setGeometry(32, 72, 161, 81);
  Image1->setVisible(true);
}
