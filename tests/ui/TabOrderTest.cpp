// Keyboard order of the frame: the form's tab list, and Tab and Shift+Tab
// that stop only at tab stops, never at a panel or the status bar.
#include "FrameForm.h"
#include "support/UiEnvironment.h"
#include "ui/ControlWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goes into the central panel's description, hence the deeper indent. Neither box stores a
// TabOrder, so their order comes from Box1 being created first.
const std::string TwoBoxes = "    object Box1: TFocusBox\n"
                             "      Left = 10\n"
                             "      Top = 10\n"
                             "    end\n"
                             "    object Box2: TFocusBox\n"
                             "      Left = 10\n"
                             "      Top = 40\n"
                             "    end\n";

// Names instead of pointers, so that a failed comparison can be read.
std::vector<std::string> Names(const std::vector<TWinControl*>& controls)
{
    std::vector<std::string> names;
    for (const TWinControl* control : controls)
        names.push_back(control->Name());
    return names;
}

TFrameFormPtr ActiveFrameForm(const std::string& centralChildren)
{
    TFrameFormPtr form = BuildFrameForm(FrameFormText(837, 589, centralChildren));
    form->Show();
    // Keyboard focus belongs to the active window, so the form has to be shown and activated, and
    // the events handled, before a test asks what is focused.
    form->Widget()->activateWindow();
    QApplication::processEvents();
    return form;
}

std::string FocusedName()
{
    TWinControl* control = ControlOfWidget(QApplication::focusWidget());
    return control ? control->Name() : "(none)";
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With nothing focused the key goes to the active window, which is what the test without tab
    // stops needs.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // Leaves Press alone, not the calling test, but keeps a null target from reaching sendEvent.
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    // Sent to the widget that got the press, although Tab may have moved the focus by now.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

} // namespace

TEST(TabOrder, TheFormsListFollowsTheStoredTabOrders)
{
    TFrameFormPtr form = BuildFrameForm(FrameFormText(837, 589, TwoBoxes));
    EXPECT_EQ(Names(form->TabList()),
              (std::vector<std::string>{"StatusBar1", "Panel1", "Panel2", "Panel3", "Panelcentral", "Panel4"}));
    EXPECT_EQ(form->StatusBar1->TabOrder(), 0) << "created first, stores none";
    EXPECT_EQ(form->Panel4->TabOrder(), 5);
    // TabList holds the form's direct children; this list goes down into each of them, so the
    // boxes stand right after their parent and before Panel4.
    EXPECT_EQ(Names(form->TabOrderList()), (std::vector<std::string>{"StatusBar1", "Panel1", "Panel2", "Panel3",
                                                                      "Panelcentral", "Box1", "Box2", "Panel4"}));
    for (TWinControl* control : form->TabList())
        EXPECT_FALSE(control->TabStop()) << control->Name();
}

TEST(TabOrder, TabAndShiftTabStopOnlyAtTabStops)
{
    TFrameFormPtr form = ActiveFrameForm(TwoBoxes);
    // Fatal, because without activation the focus checks below would say nothing about tab order.
    ASSERT_EQ(QApplication::activeWindow(), form->Widget()) << "the offscreen window takes activation";
    EXPECT_EQ(FocusedName(), "Box1") << "the first activation focuses the first tab stop";
    // Starting on Box1, four presses go round the two boxes twice, so wrapping from the last to
    // the first is covered.
    const std::vector<std::string> forwards = {"Box2", "Box1", "Box2", "Box1"};
    for (const std::string& expected : forwards) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), expected) << "Tab";
    }
    // Forwards ended on Box1, so the first step back has to wrap to Box2. The last one ends on
    // Box2, from where Backtab must reach Box1.
    const std::vector<std::string> backwards = {"Box2", "Box1", "Box2"};
    for (const std::string& expected : backwards) {
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedName(), expected) << "Shift+Tab";
    }
    // Qt commonly reports Shift+Tab as a key of its own, so both forms have to go backwards.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "Box1") << "Backtab";
}

TEST(TabOrder, WithNoTabStopTabFocusesNoPanel)
{
    TFrameFormPtr form = ActiveFrameForm({});
    for (int i = 0; i < 8; ++i) {
        // Even steps go backwards and odd ones forwards, beginning with Backtab from wherever
        // activation left the focus.
        Press(i % 2 ? Qt::Key_Tab : Qt::Key_Backtab, i % 2 ? Qt::NoModifier : Qt::ShiftModifier);
        TWinControl* focused = ControlOfWidget(QApplication::focusWidget());
        // The message is evaluated only on failure, and then focused is not null, so reading its
        // name is sound.
        EXPECT_TRUE(focused == nullptr || focused == form.get()) << "focused " << focused->Name();
    }
}
