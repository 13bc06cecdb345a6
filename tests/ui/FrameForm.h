#pragma once
// The frame of our main window as a test form: a status bar, four margin
// panels and the central panel, placed by alignment. Focus boxes can be put
// on the central panel to give Tab something to stop at.
#include "ctrls/Panel.h"
#include "ctrls/StatusBar.h"
#include "ui/Form.h"

#include <functional>
#include <memory>
#include <string>

// A windowed control that is a tab stop, as an edit box would be.
class TFocusBox : public TWinControl {
public:
    explicit TFocusBox(TComponent* owner);
    const TClassInfo& ClassType() const override;
    static const TClassInfo Class;
};

class TFrameForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override;

    TStatusBar* StatusBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panelcentral = nullptr;
    TPanel* Panel4 = nullptr;
    TFocusBox* Box1 = nullptr;
    TFocusBox* Box2 = nullptr;

    void PanelcentralResize(TObject* sender);

    // What the tests watch and do from the handler.
    int resizeCount = 0;
    TObject* lastSender = nullptr;
    std::function<void()> duringResize;

    static const TClassInfo Class;
};

// The description of the frame; outer size and the central panel's children
// can be changed.
std::string FrameFormText(int width = 837, int height = 589, const std::string& centralChildren = {});

struct TFreeObject {
    void operator()(TObject* object) const { Free(object); }
};
using TFrameFormPtr = std::unique_ptr<TFrameForm, TFreeObject>;

// Builds an unowned frame form from text, its window created but hidden.
TFrameFormPtr BuildFrameForm(const std::string& text = FrameFormText());

// Gives the form's window a new client size through Qt, as the user's drag does.
void ResizeClient(TFrameForm& form, int width, int height);
