// Members the window's messages and the Com menu call whose work belongs to the sequencer, the
// device search and the file commands. Until those are wired in, these bodies keep only the
// window's own state.
#include "mainwindow/TMainForm.h"

// Disables the link, remembers the port in BootloaderPort, closes it, updates the caption.
void TMainForm::ReleasePortToBootloader() {
  BootloaderPort = ConnectedPortForLoader();
}

// Enables the link again and forgets the lent port; the search then finds the unit again.
void TMainForm::ReconnectAfterBootloader() {
  BootloaderPort = -1;
}

// Closes the connection to the unit so that the search starts again.
void TMainForm::ClosePortAndReset() {}

// CCOMSEARCH::ConnectedPort while a unit is connected.
int TMainForm::ConnectedPortForLoader() const {
  return 0;
}

// Opens a dropped ".ign" file as the recent-files menu does (preset -1).
bool TMainForm::OpenDroppedFile(const std::string& path) {
  DroppedFilePath = path;
  return true;
}

// CCOMSEARCH::RequestedPort := port.
void TMainForm::SetRequestedPort(int port) {
  ComMenuRequested = port;
}
