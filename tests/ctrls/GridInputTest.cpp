// What an empty data grid does with the keyboard and the mouse: it keeps the
// focus against Tab and the arrows, and its edit box takes nothing.
#include "ctrls/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A key press as Qt would report it, with a label for failure messages. The text is read as
// Latin-1, so a byte such as 0xE9 becomes one accented letter.
struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// Keys that move between cells, of which an empty grid has none.
const Key CellMoveKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {"Shift+Tab as an unmapped Tab", Qt::Key_Tab, Qt::ShiftModifier, "\t"},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, ""},
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, ""},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
    {"Up", Qt::Key_Up, Qt::NoModifier, ""},
    {"Down", Qt::Key_Down, Qt::NoModifier, ""},
};

// A grid next to a push button, the grid first in the tab order, so that any
// key Qt turned into a focus move would land on the button.
struct GridInput : ::testing::Test {
    // The window owns the grid, the button and the shortcuts. The grid gets the focus only after
    // the window is shown and activated, and pending events are handled before the check, because
    // the tests send their keys to whatever has the focus.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 220);
        grid = new TGridView(window.get());
        grid->setGeometry(6, 5, 250, 120);
        grid->OnBeep = [this] { ++beeps; };
        button = new QPushButton("Other", window.get());
        button->setGeometry(8, 150, 75, 25);
        button->setFocusPolicy(Qt::StrongFocus);
        // What a tabbed area and a button elsewhere in the window might listen for.
        auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), window.get());
        // The counter shows whether a Ctrl+Tab got past the grid to the window.
        QObject::connect(nextPage, &QShortcut::activated, [this] { ++windowShortcuts; });
        auto* mnemonic = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), window.get());
        QObject::connect(mnemonic, &QShortcut::activated, [this] { ++mnemonicPresses; });
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        grid->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), grid) << "the test window could not take the focus";
    }

    // Delivered the way Qt delivers typing: to the focus widget, from where an
    // unaccepted key goes on to its parents.
    void Press(const Key& key)
    {
        // Both events go to the widget focused at that moment. The press can open or close the
        // edit box and so move the focus, which is why the release looks it up again.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const QString text = QString::fromLatin1(key.text);
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    void Type(char c)
    {
        const char text[] = {c, '\0'};
        // Qt numbers letter keys by their capitals, so 'h' becomes Key_A + 7, which is Key_H. For
        // digits, space and the full stop the character code is already the key code.
        const int key = (c >= 'a' && c <= 'z') ? Qt::Key_A + (c - 'a') : c;
        // The text array is local, which is enough because Press delivers its events before it
        // returns.
        Press({"character", key, Qt::NoModifier, text});
    }

    void Click(QWidget* widget, QPoint at)
    {
        const QPointF local(at);
        const QPointF global(widget->mapToGlobal(at));
        // The last button argument is the state after the event: left held during the press, none
        // after the release.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    // Null when the grid has no line edit, so tests check that the box is shown before they use
    // it.
    QLineEdit* Editor() const { return grid->findChild<QLineEdit*>(); }

    void OpenEditor()
    {
        // Enter opens the box without a beep, so the beep count is still what it was. The grid
        // must have the focus when this is called.
        Press({"Enter", Qt::Key_Return, Qt::NoModifier, "\r"});
        ASSERT_TRUE(grid->IsEditorShown());
    }

    // Owns the widgets below; resetting it leaves both raw pointers dangling.
    std::unique_ptr<QWidget> window;
    TGridView* grid = nullptr;
    QPushButton* button = nullptr;
    int beeps = 0;
    int mnemonicPresses = 0;
    int windowShortcuts = 0;
};

TEST_F(GridInput, CellMoveKeysKeepTheFocusAndDoNothing)
{
    for (const Key& key : CellMoveKeys) {
        SCOPED_TRACE(key.name);
        Press(key);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_FALSE(grid->IsEditorShown());
        EXPECT_EQ(beeps, 0);
    }
    // Checked once after the loop, as the counter adds up over all the keys.
    EXPECT_EQ(windowShortcuts, 0) << "Ctrl+Tab belongs to the grid, not to a window shortcut";
}

TEST_F(GridInput, KeysThatOpenTheEditBox)
{
    // A key that opens the box, with the number of beeps it must cause.
    struct Opener {
        Key key;
        int beeps;
    };
    // A key that types a character opens the box and is then refused with a beep. Backspace and
    // Enter type nothing, so they open it silently.
    const Opener openers[] = {
        {{"a letter", Qt::Key_A, Qt::NoModifier, "a"}, 1},
        {{"a capital", Qt::Key_A, Qt::ShiftModifier, "A"}, 1},
        {{"a digit", Qt::Key_1, Qt::NoModifier, "1"}, 1},
        {{"space", Qt::Key_Space, Qt::NoModifier, " "}, 1},
        {{"an accented letter", Qt::Key_Eacute, Qt::NoModifier, "\xE9"}, 1},
        {{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"}, 0},
        {{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"}, 0},
        {{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"}, 0},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.key.name);
        beeps = 0;
        Press(opener.key);

        // Has to be fatal, because the lines below use the edit box's pointer.
        ASSERT_TRUE(grid->IsEditorShown());
        EXPECT_EQ(QApplication::focusWidget(), Editor());
        EXPECT_EQ(Editor()->geometry(), grid->DataCellRect());
        EXPECT_EQ(Editor()->text(), QString());
        EXPECT_EQ(beeps, opener.beeps);

        // Closes the box and returns the focus to the grid, so the next row starts from the same
        // state.
        Press({"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"});
        EXPECT_FALSE(grid->IsEditorShown());
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST_F(GridInput, KeysThatLeaveTheGridAlone)
{
    // Some of these carry text, yet none counts as typing: control codes for Ctrl+A, Escape and
    // Delete, and a plain "c" for Alt+C, which only its modifier tells from a typed letter.
    const Key keys[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, "c"},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
        {"F2", Qt::Key_F2, Qt::NoModifier, ""},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        Press(key);
        EXPECT_FALSE(grid->IsEditorShown());
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(GridInput, EditBoxRefusesEveryCharacterWithOneBeepEach)
{
    Type('x');
    ASSERT_TRUE(grid->IsEditorShown());
    EXPECT_EQ(beeps, 1) << "the opening key is refused once, not inserted";

    for (char c : {'h', 'e', 'l', 'l', 'o', '7', ' ', '.'})
        Type(c);
    // One beep for the opening 'x' and one for each of the eight characters after it.
    EXPECT_EQ(beeps, 9);
    EXPECT_EQ(Editor()->text(), QString());

    Press({"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"});
    EXPECT_EQ(beeps, 9) << "Backspace does nothing, not even beep";
    EXPECT_EQ(Editor()->text(), QString());
    EXPECT_TRUE(grid->IsEditorShown());
}

TEST_F(GridInput, EditBoxKeepsCellMoveKeys)
{
    OpenEditor();
    // Tab carries a tab character as its text. It must neither be inserted nor be refused with a
    // beep, and the focus has to stay in the box.
    for (const Key& key : CellMoveKeys) {
        SCOPED_TRACE(key.name);
        Press(key);
        EXPECT_EQ(QApplication::focusWidget(), Editor());
        EXPECT_TRUE(grid->IsEditorShown());
        EXPECT_EQ(Editor()->text(), QString());
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(windowShortcuts, 0);
}

TEST_F(GridInput, AltShortcutsOfTheWindowStillWork)
{
    const Key altO{"Alt+O", Qt::Key_O, Qt::AltModifier, "o"};
    Press(altO);
    EXPECT_EQ(mnemonicPresses, 1) << "from the grid";
    // OpenEditor sends its Enter to the focus widget, so the grid has to have the focus before it.
    grid->setFocus();
    OpenEditor();
    Press(altO);
    EXPECT_EQ(mnemonicPresses, 2) << "from the edit box";
    // Alt+O carries the text "o", which must not be taken for a typed letter in the grid or in the
    // box.
    EXPECT_EQ(beeps, 0);
}

TEST_F(GridInput, EnterClosesTheEditBoxAndTheGridTakesTheFocusBack)
{
    Type('q');
    Press({"Enter", Qt::Key_Return, Qt::NoModifier, "\r"});
    EXPECT_FALSE(grid->IsEditorShown());
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // The same key has opposite effects: in the box it closes, on the grid it opens. The total
    // stays at the one beep caused by 'q'.
    Press({"Enter", Qt::Key_Return, Qt::NoModifier, "\r"});
    EXPECT_TRUE(grid->IsEditorShown()) << "Enter on the grid opens the box again";
    EXPECT_EQ(beeps, 1);
}

TEST_F(GridInput, NothingGetsIntoTheEditBoxByPasting)
{
    // Without text on the clipboard the pastes would have nothing to insert and the test would
    // pass for the wrong reason.
    QApplication::clipboard()->setText("pasted");
    OpenEditor();
    Press({"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"});
    Press({"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""});
    // Calls the slot directly, so refusing the two key combinations alone is not enough.
    Editor()->paste();
    EXPECT_EQ(Editor()->text(), QString());
    EXPECT_TRUE(grid->IsEditorShown());
}

TEST_F(GridInput, ClickFocusesTheGridAndOpensNothing)
{
    const QRect data = grid->DataCellRect();
    // A data cell, the title row, the indicator column and a point near the lower right corner,
    // (240, 110) in a grid of 250 by 120.
    const QPoint places[] = {
        data.center(),
        grid->TitleRowRect().center(),
        grid->IndicatorColumnRect().bottomLeft(),
        QPoint(grid->width() - 10, grid->height() - 10),
    };
    for (const QPoint& at : places) {
        SCOPED_TRACE("click at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        // Takes the focus away before each click, so that the click itself has to bring it back.
        button->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        Click(grid, at);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_FALSE(grid->IsEditorShown());
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(GridInput, ClickOnTheGridClosesAnOpenEditBox)
{
    OpenEditor();
    // The click lands on the grid itself, not on the box, and the grid ends up with the focus.
    Click(grid, QPoint(grid->width() - 10, grid->height() - 10));
    EXPECT_FALSE(grid->IsEditorShown());
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(GridInput, FocusLeavingTheGridClosesTheEditBox)
{
    OpenEditor();
    button->setFocus(Qt::MouseFocusReason);
    // Unlike closing with Enter or Escape, closing because the focus left must not pull it back to
    // the grid.
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_FALSE(grid->IsEditorShown());
}

TEST_F(GridInput, DestroyedWithItsEditBoxFocused)
{
    Type('z');
    ASSERT_EQ(QApplication::focusWidget(), Editor());
    // Destroys the grid while its child has the focus, so closing code that runs on loss of focus
    // meets widgets already being torn down. Afterwards the raw pointers are invalid, and only the
    // application's focus and the counter are looked at.
    window.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    // The one beep comes from typing 'z'; the destruction adds none.
    EXPECT_EQ(beeps, 1);
}

} // namespace
