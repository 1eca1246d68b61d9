// The update thread: started with the window, it sleeps until it is asked to download the update
// description or to stop. It makes no network connection unless a download is requested, and
// its network objects are created, used and destroyed on the thread itself.
#include "mainwindow/TMainForm.h"
#include "platform/core/ThreadName.h"

int UpdateThreadProc(TMainForm* form, const PatchDownloadConfig& config, std::stop_token stop) {
  if (!form) return 1;
  NameThisThread("update");
  return form->UpdateThreadLoop(config, std::move(stop));
}

void TMainForm::StartUpdateThread() {
  StopUpdateThread();  // a second start replaces the running thread instead of leaking it
  UpdateState.store(0);
  UpdateQuit.store(0);
  PatchInfo.clear();
  LastPatchStatus = PatchDownloadStatus::None;
  // The thread works on its own copy of the settings: the window may change them later.
  PatchDownloadConfig config = UpdateDownload;
  config.updateBase = Web.UpdateBase;
  UpdateThread = std::jthread(
      [this, config](std::stop_token stop) { UpdateThreadProc(this, config, std::move(stop)); });
}

// Ends the thread and waits for it. A download under way sees the stop within 50 ms and is
// aborted, so the wait is short; the thread's objects are gone when this returns.
void TMainForm::StopUpdateThread() {
  UpdateQuit.store(1);
  if (!UpdateThread.joinable()) return;
  UpdateThread.request_stop();  // wakes the thread's wait at once
  UpdateThread.join();
}

void TMainForm::RequestPatchInfo() {
  UpdateState.store(1, std::memory_order_release);
  // Taking the lock once orders this store before the thread's next look at the state, so the
  // wake-up cannot fall between its check and its wait.
  { std::lock_guard<std::mutex> lock(UpdateWakeMutex); }
  UpdateWake.notify_all();
}

int TMainForm::UpdateThreadLoop(const PatchDownloadConfig& config, std::stop_token stop) {
  std::unique_lock<std::mutex> lock(UpdateWakeMutex);
  auto quit = [&] { return UpdateQuit.load() != 0 || stop.stop_requested(); };
  while (!quit()) {
    // Sleeps until a download is asked for or the thread is stopped (the stop request wakes
    // this wait by itself).
    UpdateWake.wait(lock, stop, [&] {
      return UpdateQuit.load() != 0 || UpdateState.load(std::memory_order_acquire) == 1;
    });
    if (quit()) break;
    if (UpdateState.load(std::memory_order_acquire) != 1) continue;
    lock.unlock();
    DownloadPatchInfo(config, stop);
    UpdateState.store(2, std::memory_order_release);  // after the bytes: the hand-over word
    lock.lock();
  }
  return 0;
}

// Runs on the update thread. A failed download leaves no bytes and still counts as done; the
// reason is kept in LastPatchStatus and nothing is shown to the user.
void TMainForm::DownloadPatchInfo(const PatchDownloadConfig& config, const std::stop_token& stop) {
  PatchInfo.clear();
  PatchDownloadResult result =
      FetchPatchInfo(config, [&] { return UpdateQuit.load() != 0 || stop.stop_requested(); });
  PatchInfo = std::move(result.body);
  LastPatchStatus = result.status;
}
