/*
 * Runs the program inside the test process and gathers its exit code and message boxes.
 * RunTheProgram clears the global form pointers, installs a recording box service and hands the
 * units and the main block to RunProgram. A main block from MainBlockThen creates both forms and
 * queues one callback for the message loop, which runs the test's checks, closes the main window
 * and then starts a watchdog. The box service must stay installed until RunProgram returns, and is
 * removed before it is destroyed.
 */
#include "ProgramRun.h"

#include "Unit1.h"
#include "Unit2.h"
#include "ado/ADODBUnit.h"
#include "ado/DBTablesUnit.h"
#include "com/ComObjUnit.h"
#include "ctrls/CtrlsUnit.h"
#include "rtl/SystemUnit.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"
#include "ui/FormsUnit.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const TUnit Units[] = {
    SystemUnit, ComObjUnit, FormsUnit, CtrlsUnit, ADODBUnit, DBTablesUnit, Unit2, Unit1,
    {"dbfront", nullptr, nullptr},
};

// Long enough for any check a test makes while the loop runs; a program that
// does not end when its main window is closed must not hang the suite.
constexpr int WatchdogMilliseconds = 20000;

std::vector<std::string> VisibleWindows()
{
    // Without a QApplication there are no widgets to ask for, so a box shown at such a time gets
    // an empty list.
    std::vector<std::string> titles;
    if (!QApplication::instance())
        return titles;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            titles.push_back(window->windowTitle().toStdString());
    return titles;
}

class TWatchingBoxService : public TRecordingMessageBoxService {
public:
    explicit TWatchingBoxService(const std::function<void()>& whileShown) : m_whileShown(whileShown) {}

    TMsgResult Show(const TMessageBoxRequest& request) override
    {
        // The windows are noted before the callback runs, so nothing the callback does can alter
        // the record.
        m_boxes.push_back({request, VisibleWindows()});
        if (m_whileShown)
            m_whileShown();
        return TRecordingMessageBoxService::Show(request);
    }

    const std::vector<TShownBox>& Boxes() const { return m_boxes; }

private:
    // A reference, so the caller's function must outlive the service; an empty function means no
    // callback.
    const std::function<void()>& m_whileShown;
    std::vector<TShownBox> m_boxes;
};

// Owned by the application's window, so it goes with the application.
void StartWatchdog()
{
    auto* watchdog = new QTimer(Application->Window());
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program did not end when its main window was closed";
        Application->Terminate();
    });
    watchdog->start(WatchdogMilliseconds);
}

} // namespace

std::span<const TUnit> ProgramUnits()
{
    return Units;
}

std::function<void()> MainBlockThen(std::function<void()> whileRunning)
{
    return [whileRunning = std::move(whileRunning)] {
        Application->Initialize();
        Application->CreateForm(TForm1::Class, Form1);
        Application->CreateForm(TDataModule2::Class, DataModule2);
        // Queued before Run but called only by the running loop. The reference to `whileRunning`
        // stays valid because Run does not return until the loop has ended.
        QTimer::singleShot(0, qApp, [&whileRunning] {
            SafeDispatch(whileRunning);
            SafeDispatch(CloseMainWindow);
            StartWatchdog();
        });
        Application->Run();
    };
}

void CloseMainWindow()
{
    Form1->Widget()->close();
}

void ResizeMainWindow(int clientWidth, int clientHeight)
{
    Form1->Widget()->resize(clientWidth, clientHeight);
    // Handles pending events before returning, so a test can check the new layout on its next
    // line.
    QApplication::processEvents();
}

TProgramRun RunTheProgram(std::span<const TUnit> units, const std::function<void()>& mainBlock,
                          const std::function<void()>& whileBoxShown)
{
    // The last argument of 0 keeps a platform that the environment already names.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    unsetenv("STARTUP_SHOW_WINDOW"); // the normal show state, whatever launched the tests
    Form1 = nullptr;
    DataModule2 = nullptr;
    TWatchingBoxService boxes(whileBoxShown);
    SetMessageBoxService(&boxes);
    TProgramRun run;
    run.exitCode = RunProgram(units, mainBlock);
    SetMessageBoxService(nullptr);
    run.boxes = boxes.Boxes();
    return run;
}
