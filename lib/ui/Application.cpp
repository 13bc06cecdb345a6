/*
 * Ties the component tree to Qt's event loop. The first form made through CreateForm becomes the
 * main form; Run shows it and loops until Terminate sets m_terminated. Exceptions passed to
 * HandleException end in a message box, except aborts, which are silent, and halts, which become
 * Terminate. DoneApplication, registered by Run as an exit procedure, destroys the forms during
 * the shut-down. The Qt parts are skipped when no QApplication exists, so m_window may be null.
 */
#include "ui/Application.h"

#include "classes/ClassInfo.h"
#include "classes/Resources.h"
#include "rtl/ApplicationTitle.h"
#include "rtl/FailureTexts.h"
#include "rtl/MessageBoxService.h"
#include "rtl/RaisedObject.h"
#include "rtl/RtlTexts.h"
#include "rtl/StartupInfo.h"
#include "rtl/Units.h"
#include "ui/Form.h"
#include "ui/SessionEnd.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

TApplication* Application = nullptr;

const TClassInfo TApplication::Class{.name = "TApplication", .parent = &TComponent::Class};

namespace {

// The two launcher states that Run acts on; any other leaves the form's own window state as it is.
constexpr int ShowMaximized = 3;
constexpr int ShowMinNoActive = 7;

QIcon MainIcon()
{
    // Without the resource the pixmap stays null, and the result is an empty icon.
    auto resource = FindResource("MAINICON");
    QPixmap pixmap;
    if (resource)
        pixmap.loadFromData(resource->data(), uint(resource->size()));
    return QIcon(pixmap);
}

} // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner)
{
    m_title = ApplicationTitleFromFileName(ExecutableFileName());
    // Qt cannot create a widget before its application object exists.
    if (QApplication::instance()) {
        m_window = new QWidget(nullptr);
        m_window->setWindowTitle(QString::fromStdString(m_title));
        DecorateWindow(*m_window);
    }
}

TApplication::~TApplication()
{
    // Done while this object is still a TApplication, so that removals can reach its Notification
    // override; in the base destructor that would be too late.
    DestroyComponents();
    delete m_window;
}

const TClassInfo& TApplication::ClassType() const
{
    return Class;
}

void TApplication::Initialize()
{
    if (InitProc)
        InitProc();
}

void TApplication::FormCreated(TComponent* instance)
{
    if (m_mainForm)
        return;
    if (auto* form = dynamic_cast<TCustomForm*>(instance)) {
        // Comes before the assignment, so m_mainForm stays null if creating the handle raises.
        form->HandleNeeded();
        m_mainForm = form;
    }
}

void TApplication::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Keeps m_mainForm from dangling once the form is freed.
    if (operation == TOperation::opRemove && component == m_mainForm)
        m_mainForm = nullptr;
}

void TApplication::SetTitle(const std::string& title)
{
    m_title = title;
    if (m_window)
        m_window->setWindowTitle(QString::fromStdString(title));
}

void TApplication::DecorateWindow(QWidget& window) const
{
    // Decoded once, for the application's own window; forms share it.
    const bool decoded = m_window && &window != m_window;
    // The constructor passes m_window itself, which has no icon yet; that is why the test excludes
    // it and the resource is loaded then.
    window.setWindowIcon(decoded ? m_window->windowIcon() : MainIcon());
    window.setWindowIconText(QString::fromStdString(m_title));
}

void TApplication::Run()
{
    // The last procedure registered runs first, so the forms go before exit procedures added
    // earlier and before the units are finalised.
    AddExitProc(DoneApplication);
    if (m_mainForm && m_showMainForm) {
        switch (StartupShowState()) {
        case ShowMaximized: m_mainForm->SetWindowState(TWindowState::wsMaximized); break;
        case ShowMinNoActive: m_mainForm->SetWindowState(TWindowState::wsMinimized); break;
        default: break;
        }
        // Also true when the form itself asked to be minimised, not just the launcher.
        if (m_mainForm->WindowState() == TWindowState::wsMinimized)
            Minimize();
        else
            m_mainForm->Show();
    }
    TSessionEndWatch sessionEnd([this] { Terminate(); });
    // exec can return without Terminate, for instance when Qt quits after the last window closes;
    // the loop then starts again.
    while (!m_terminated && QApplication::instance())
        QApplication::exec();
}

void TApplication::Minimize()
{
    if (!m_mainForm)
        return;
    m_mainForm->HandleNeeded();
    m_mainForm->Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
    m_mainForm->SetWindowState(TWindowState::wsMinimized);
    m_mainForm->Show();
}

void TApplication::Terminate()
{
    // The flag is set first because exit only stops a loop that is running; a Run that starts
    // later sees the flag and skips the loop.
    m_terminated = true;
    if (QApplication::instance())
        QApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    if (QApplication::instance())
        QApplication::processEvents();
}

void TApplication::HandleException(std::exception_ptr error)
{
    // A control still holding the mouse would keep the message box from receiving clicks.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Halt has already stored its code in ExitCode, so leaving the loop normally is enough for
    // RunProgram to return it.
    if (IsHaltRequest(error)) {
        Terminate();
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (...) {
        TMessageBoxRequest request;
        request.caption = SApplicationErrorCaption;
        request.text = StartupFailureText(DescribeRaised(error));
        request.icon = TMsgIcon::Error;
        request.modality = TMsgModality::Task;
        MessageBoxService().Show(request);
    }
}

void TApplication::ShowException(const std::string& message)
{
    TMessageBoxRequest request;
    request.caption = m_title;
    request.text = WithRunningFullStop(message);
    request.icon = TMsgIcon::Error;
    request.owner = m_window;
    MessageBoxService().Show(request);
}

void TApplication::DoneApplication()
{
    if (!Application)
        return;
    // All forms are hidden before the first is destroyed. HandleAllocated keeps this from touching
    // a form that has no window.
    for (int i = 0; i < Application->ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TCustomForm*>(Application->Components(i)); form && form->HandleAllocated())
            form->Widget()->hide();
    Application->DestroyComponents();
}
