#pragma once
// The application object: owns the forms and data modules it creates, knows
// the main form, runs the message loop and is where escaped exceptions end.
#include "classes/Component.h"

#include <exception>
#include <string>

class QWidget;
class TCustomForm;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;
    const TClassInfo& ClassType() const override;

    // Runs the start-up procedures that the units registered.
    void Initialize();

    // Creates a form or data module owned by the application; reference is
    // set before the constructor runs and emptied if construction fails.
    template <class T>
    void CreateForm(const TClassInfo& cls, T*& reference)
    {
        try {
            TComponent* instance = CreateComponent(cls, this, [&](void* memory) { reference = static_cast<T*>(memory); });
            FormCreated(instance);
        } catch (...) {
            reference = nullptr;
            throw;
        }
    }

    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }
    void ProcessMessages();
    void Minimize();

    void HandleException(std::exception_ptr error);

    TCustomForm* MainForm() const { return m_mainForm; }
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title);
    bool ShowMainForm() const { return m_showMainForm; }
    void SetShowMainForm(bool value) { m_showMainForm = value; }
    // The application's own hidden window, owner of its message boxes.
    QWidget* Window() const { return m_window; }

    // Gives a new top-level window the application's icon and title.
    void DecorateWindow(QWidget& window) const;

    static const TClassInfo Class;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void FormCreated(TComponent* instance);
    void ShowException(const std::string& message);
    static void DoneApplication();

    std::string m_title;
    QWidget* m_window = nullptr;
    TCustomForm* m_mainForm = nullptr;
    bool m_showMainForm = true;
    bool m_terminated = false;
};

extern TApplication* Application;
