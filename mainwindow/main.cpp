// Program entry: the main window first, then the About and patch forms, then the event loop.
#include <memory>

#include "mainwindow/PelmoxApplication.h"
#include "mainwindow/TFormAbout.h"
#include "mainwindow/TFormPatch.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/QtPrompts.h"

// The command-line arguments are stored before TMainForm is constructed, so they are already there
// while its constructor runs.
int main(int argc, char** argv) {
  PelmoxApplication app(argc, argv);
  QtPrompts prompts;
  SetPrompts(&prompts);
  try {
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) TMainForm::Arguments.push_back(args[i].toStdString());

    auto mainForm = std::make_unique<TMainForm>();
    prompts.SetOwner(mainForm.get());
    auto formAbout = std::make_unique<TFormAbout>(mainForm.get());
    auto formPatch = std::make_unique<TFormPatch>(mainForm.get());
    mainForm->show();
    app.exec();
    // The forms go in reverse order of creation because both were given the main form; after an
    // exception the unique_ptrs unwind in the same order.
    formPatch.reset();
    formAbout.reset();
    mainForm.reset();
  } catch (...) {
    PelmoxApplication::ShowException(CurrentExceptionText());
  }
  // prompts is a local of main, so its registration ends before it does.
  SetPrompts(nullptr);
  return 0;
}
