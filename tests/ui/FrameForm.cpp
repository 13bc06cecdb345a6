/*
 * Builds the frame form from a text description and lets tests resize it and watch the central
 * panel's handler. FrameFormText writes the description, and BuildFrameForm has it read into a new
 * TFrameForm, where the two tables tie the names in the text to members of the class. ResizeClient
 * then changes the window through Qt, and the layout that follows can reach PanelcentralResize,
 * which counts the call and runs whatever the test has put in duringResize.
 */
#include "FrameForm.h"

#include "classes/Published.h"
#include "support/FormFixture.h"

#include <QApplication>

namespace {

// The strings must equal the object names in the description. Box1 and Box2 occur there only if
// the caller passes them as children; otherwise their pointers keep the initial null.
const TFieldInfo FrameFormFields[] = {
    PublishedField<&TFrameForm::StatusBar1>("StatusBar1"),
    PublishedField<&TFrameForm::Panel1>("Panel1"),
    PublishedField<&TFrameForm::Panel2>("Panel2"),
    PublishedField<&TFrameForm::Panel3>("Panel3"),
    PublishedField<&TFrameForm::Panelcentral>("Panelcentral"),
    PublishedField<&TFrameForm::Panel4>("Panel4"),
    PublishedField<&TFrameForm::Box1>("Box1"),
    PublishedField<&TFrameForm::Box2>("Box2"),
};

// Lets the line "OnResize = PanelcentralResize" in the description find the handler by name.
const TMethodInfo FrameFormMethods[] = {
    PublishedMethod<&TFrameForm::PanelcentralResize>("PanelcentralResize"),
};

// The extra text goes in just before "end", so it may hold further properties and then child
// objects, in that order.
std::string Panel(const std::string& name, const std::string& bounds, const std::string& align, int tabOrder,
                  const std::string& extra = {})
{
    return "  object " + name + ": TPanel\n" + bounds + "    Align = " + align + "\n    Caption = ' '\n    TabOrder = "
        + std::to_string(tabOrder) + "\n" + extra + "  end\n";
}

std::string StoredBounds(int left, int top, int width, int height)
{
    return "    Left = " + std::to_string(left) + "\n    Top = " + std::to_string(top) + "\n    Width = "
        + std::to_string(width) + "\n    Height = " + std::to_string(height) + "\n";
}

} // namespace

const TClassInfo TFocusBox::Class{
    .name = "TFocusBox",
    .parent = &TWinControl::Class,
    .construct = ConstructIn<TFocusBox>,
};

TFocusBox::TFocusBox(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    // A size to start with, as a description may store just Left and Top for a box.
    SetBounds(0, 0, 60, 20);
}

const TClassInfo& TFocusBox::ClassType() const
{
    return Class;
}

const TClassInfo TFrameForm::Class{
    .name = "TFrameForm",
    .parent = &TForm::Class,
    .fields = FrameFormFields,
    .methods = FrameFormMethods,
    .construct = ConstructIn<TFrameForm>,
};

const TClassInfo& TFrameForm::ClassType() const
{
    return Class;
}

void TFrameForm::PanelcentralResize(TObject* sender)
{
    // Count and sender are noted first, because duringResize may throw and nothing after it would
    // run.
    ++resizeCount;
    lastSender = sender;
    if (duringResize)
        duringResize();
}

std::string FrameFormText(int width, int height, const std::string& centralChildren)
{
    // Width and height are outer sizes: 837 x 589 leaves a client of 829 x 555, which the
    // children's stored bounds fit. Those bounds stay the same for any other size, so alignment
    // has to move the children.
    return "object FrameForm: TFrameForm\n"
           "  Left = 125\n"
           "  Top = 130\n"
           "  Width = " + std::to_string(width) + "\n"
           "  Height = " + std::to_string(height) + "\n"
           "  Caption = 'Form1'\n"
           "  Color = clBtnFace\n"
           "  Font.Charset = DEFAULT_CHARSET\n"
           "  Font.Color = clWindowText\n"
           "  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n"
           "  Font.Style = []\n"
           "  OldCreateOrder = False\n"
           "  Scaled = False\n"
           "  PixelsPerInch = 96\n"
           "  TextHeight = 13\n"
           "  object StatusBar1: TStatusBar\n" + StoredBounds(0, 536, 829, 19) + "    Panels = <>\n"
           "  end\n"
        + Panel("Panel1", StoredBounds(0, 0, 829, 25), "alTop", 1) + Panel("Panel2", StoredBounds(0, 511, 829, 25), "alBottom", 2)
        + Panel("Panel3", StoredBounds(0, 25, 25, 486), "alLeft", 3)
        + Panel("Panelcentral", StoredBounds(25, 25, 779, 486), "alClient", 4, "    OnResize = PanelcentralResize\n" + centralChildren)
        + Panel("Panel4", StoredBounds(804, 25, 25, 486), "alRight", 5) + "end\n";
}

TFrameFormPtr BuildFrameForm(const std::string& text)
{
    // Must be in place before CreateComponent, which needs the description to read the form.
    TFormFixture fixture("TFrameForm", text);
    TFrameFormPtr form(static_cast<TFrameForm*>(CreateComponent(TFrameForm::Class, nullptr)));
    form->HandleNeeded();
    return form;
}

void ResizeClient(TFrameForm& form, int width, int height)
{
    // Meant for a form already shown: Qt holds back the resize event of a hidden widget until it
    // is shown.
    form.Widget()->resize(width, height);
    QApplication::processEvents();
}
