#include "mainwindow/TFormPatch.h"

TFormPatch::TFormPatch(QWidget* parent) : QDialog(parent) { setObjectName("FormPatch"); }
