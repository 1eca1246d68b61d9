// The window messages' and the Com menu's view of the communication object.
#include "mainwindow/TMainForm.h"

int TMainForm::ConnectedPortForLoader() const {
  return Com.ConnectedPort;
}

// Opens a dropped ".ign" file as the recent-files menu does.
bool TMainForm::OpenDroppedFile(const std::string& path) {
  DroppedFilePath = path;
  OpenIgnFile(path);
  return true;
}

void TMainForm::SetRequestedPort(int port) {
  Com.RequestedPort = port;
}
