#include "mainwindow/TFormAbout.h"

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) { setObjectName("FormAbout"); }
