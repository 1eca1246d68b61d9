// The recorder in the window: what a recording holds, when it ends by itself, and what happens
// when its file cannot be written.
#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/RecorderFixture.h"
#include "platform/qt/QtPrompts.h"
#include "platform/qt/TUpDown.h"
#include "support/NoPermissionOverride.h"

namespace {

struct Event {
  int type;
  uint32_t ms;
  std::vector<uint8_t> bytes;
};

std::vector<Event> Events(const IgnLogFile& file) {
  std::vector<Event> out;
  for (int k = 0; k < IgnLogEventCount(file.header); ++k) {
    const IgnLogEvent e = IgnLogEventAt(file.header, file.data, k);
    out.push_back({e.type, e.ms, std::vector<uint8_t>(e.bytes.begin(), e.bytes.end())});
  }
  return out;
}

}  // namespace

TEST_F(RecorderTest, EachAcceptedPcImageIsRecordedWithItsTime) {
  Record(File("edits.ignlog"));
  ASSERT_EQ(form->PlayerState, 1);
  EXPECT_EQ(Text(form->LabelPlayPos), "Recording (2) 0 seconds");
  const int start = form->Params[3];
  const int values[] = {start == 20 ? 21 : 20, 25, 18};
  const uint32_t times[] = {120, 1870, 2500};
  for (int i = 0; i < 3; ++i) {
    clock_.ms = kStartMs + times[i];
    form->UpDownBaseAdv->SetPosition(values[i]);
    form->ModelRefresh();  // the commit of an edit
  }
  EXPECT_EQ(Text(form->LabelPlayPos), "Recording (5) 2 seconds");
  Stop();

  const IgnLogFile log = ReadLog(File("edits.ignlog"));
  ASSERT_EQ(IgnLogInitialEvents(log.header), 2);  // device and PC image: no unit image
  const std::vector<Event> events = Events(log);
  ASSERT_EQ(events.size(), 5u);
  for (int i = 0; i < 3; ++i) {
    const Event& e = events[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(e.type, EV_PC_PARAMS);
    EXPECT_EQ(e.ms, times[i]);
    EXPECT_EQ(e.bytes[8 + 3], values[i]);
  }
}

// The dialog offers ".ignlog" files and adds the suffix; the header notes the screens present,
// in logical pixels, and 0 for the slots without one.
TEST_F(RecorderTest, TheDialogAndTheScreensOfARecording) {
  form->RecordedMonitors = nullptr;
  Record(File("screens"));
  ASSERT_EQ(TestPrompts().fileRequests.size(), 1u);
  const FileDialogRequest& dialog = TestPrompts().fileRequests.back();
  EXPECT_EQ(QtPrompts::QtFilter(dialog.filter).toStdString(), "IGN log file (*.ignlog)");
  EXPECT_EQ(dialog.defaultExt, "ignlog");
  Stop();
  const IgnLogFile log = ReadLog(File("screens"));
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_FALSE(screens.empty());
  for (int i = 0; i < kIgnLogMonitors; ++i) {
    const QRect g = i < screens.size() ? screens[i]->geometry() : QRect();
    const std::size_t at = 24 + 8 * static_cast<std::size_t>(i);
    EXPECT_EQ(static_cast<int16_t>(GetU16(log.header, at)), g.left()) << i;
    EXPECT_EQ(static_cast<int16_t>(GetU16(log.header, at + 2)), g.width()) << i;
    EXPECT_EQ(static_cast<int16_t>(GetU16(log.header, at + 4)), g.top()) << i;
    EXPECT_EQ(static_cast<int16_t>(GetU16(log.header, at + 6)), g.height()) << i;
  }

  // The dialog starts with the name chosen last.
  Record(File("next.ignlog"));
  EXPECT_EQ(TestPrompts().fileRequests.back().fileName, File("screens").string());
  Stop();
}

// Stop at once: the header holds the initial events only, followed by their data.
TEST_F(RecorderTest, StopRightAfterRecordWritesTheInitialEvents) {
  Record(File("short.ignlog"));
  Stop();
  const std::string bytes = ReadAll(File("short.ignlog"));
  EXPECT_EQ(bytes.size(), 12256u + 2u * 2u + 84u + 108u);
  const IgnLogFile log = ReadLog(File("short.ignlog"));
  EXPECT_EQ(IgnLogHeaderLength(log.header), 12260);
  EXPECT_EQ(IgnLogInitialEvents(log.header), 2);
  EXPECT_EQ(IgnLogEventCount(log.header), 2);
  EXPECT_TRUE(Boxes().empty());
}

// A view event is an initial event only when the view differs from the all-zero one, and later
// only when the view has changed since the last one recorded.
TEST_F(RecorderTest, ViewEventsOnlyForAChangedView) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int initial;
    int page;
    int sheet;
  };
  const Case cases[] = {
      {"page 0, sheet A", [] {}, 2, -1, -1},
      {"sheet B", [this] { form->SelectCurveSheet(1); }, 3, 0, 1},
      {"after an Open", [this] { form->MenuOpenClick(nullptr); }, 3, 0xFF, 0},  // cancelled
  };
  for (const Case& c : cases) {
    form->SelectCurveSheet(0);
    form->ActivePage = 0;
    c.setup();
    Record(File("view.ignlog"));
    Stop();
    const IgnLogFile log = ReadLog(File("view.ignlog"));
    const std::vector<Event> events = Events(log);
    ASSERT_EQ(IgnLogInitialEvents(log.header), c.initial) << c.name;
    if (c.page < 0) continue;
    const Event& view = events.back();
    EXPECT_EQ(view.type, EV_VIEW) << c.name;
    EXPECT_EQ(view.bytes[8], c.page) << c.name;
    EXPECT_EQ(view.bytes[62], c.sheet) << c.name;
  }

  // During a recording: a sheet chosen in the curve control, as a click on its tab chooses it,
  // and a page change, each once. Choosing curve B is an edit of the image, recorded before the
  // view it leads to.
  form->SelectCurveSheet(0);
  form->ActivePage = 0;
  Record(File("view.ignlog"));
  clock_.Advance(40);
  form->SelectCurveSheet(1);
  form->TabChanged(form->MainTab);
  form->TabChanged(form->MainTab);  // nothing changed since
  clock_.Advance(40);
  form->PageControl1Change();  // the page control holds no page: -1
  Stop();
  const std::vector<Event> events = Events(ReadLog(File("view.ignlog")));
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[2].type, EV_PC_PARAMS);
  EXPECT_EQ(events[3].type, EV_VIEW);
  EXPECT_EQ(events[3].ms, 40u);
  EXPECT_EQ(events[3].bytes[62], 1);
  EXPECT_EQ(events[4].type, EV_VIEW);
  EXPECT_EQ(events[4].bytes[8], 0xFF);
  EXPECT_EQ(events[4].bytes[62], 1);
}

TEST_F(RecorderTest, ClosingTheWindowWritesTheRecording) {
  Record(File("closed.ignlog"));
  clock_.Advance(700);
  form->LogMonitorEvent();
  form->close();
  const std::vector<Event> events = Events(ReadLog(File("closed.ignlog")));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].type, EV_MONITOR);
  EXPECT_EQ(events[2].ms, 700u);
}

// At 6,000 events, or when the next event would pass the data's room, the recording ends as Stop
// ends it and says so.
TEST_F(RecorderTest, AFullRecordingEndsAndIsWritten) {
  Record(File("full.ignlog"));
  int replies = 0;
  while (form->PlayerState == 1 && replies < 7000) {
    clock_.Advance(385);
    form->LogMonitorEvent();
    ++replies;
  }
  EXPECT_EQ(replies, 5998);
  EXPECT_EQ(form->PlayerState, 0);
  EXPECT_EQ(Text(form->LabelResult), "Recording stopped: the file is full");
  EXPECT_TRUE(Button(1)->isEnabled());
  form->LogMonitorEvent();  // no recording any more
  const IgnLogFile log = ReadLog(File("full.ignlog"));
  EXPECT_EQ(IgnLogEventCount(log.header), 6000);
  EXPECT_EQ(IgnLogHeaderLength(log.header), 24256);
  EXPECT_EQ(IgnLogEventAt(log.header, log.data, 5999).ms, 5998u * 385u);

  // The data's room, made small here so that the next event does not fit.
  TestPrompts().Clear();
  Record(File("room.ignlog"));
  form->LogDataCapacity = form->LogDataLength + 100;
  form->LogMonitorEvent();
  ASSERT_EQ(form->PlayerState, 1);
  form->LogMonitorEvent();
  EXPECT_EQ(form->PlayerState, 0);
  EXPECT_EQ(IgnLogEventCount(ReadLog(File("room.ignlog")).header), 3);
  EXPECT_TRUE(Boxes().empty());
}

// Record takes a file only where one can be written; the chosen file is replaced only when the
// whole recording has been written at Stop.
TEST_F(RecorderTest, AFileThatCannotBeWrittenKeepsTheOldOne) {
  Button(1)->click();  // cancelled
  EXPECT_EQ(form->PlayerState, 0);
  Record(files_.Path() / "missing" / "a.ignlog");
  EXPECT_EQ(form->PlayerState, 0);
  EXPECT_TRUE(Boxes().empty());

  const std::filesystem::path folder = files_.Path() / "locked";
  std::filesystem::create_directory(folder);
  WriteAll(folder / "a.ignlog", "old recording");
  Record(folder / "a.ignlog");
  ASSERT_EQ(form->PlayerState, 1);
  EXPECT_EQ(ReadAll(folder / "a.ignlog"), "old recording");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  {
    const NoPermissionOverride asUser;
    if (FolderTakesNewFiles(folder.c_str())) {
      ::chmod(folder.c_str(), 0755);
      GTEST_SKIP() << "a read-only folder takes files here";
    }
    Stop();
  }
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(form->PlayerState, 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: Open file error!"});
  EXPECT_EQ(ReadAll(folder / "a.ignlog"), "old recording");
  EXPECT_TRUE(Button(1)->isEnabled());
}
