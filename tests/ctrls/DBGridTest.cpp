// The data grid component bound to no data: what a description gives it,
// and how it holds the focus and refuses input inside a form.
#include "ctrls/DBGrid.h"

#include "classes/Published.h"
#include "ctrls/GridView.h"
#include "ctrls/Panel.h"
#include "support/ActiveWindow.h"
#include "support/FormFixture.h"
#include "support/UiEnvironment.h"
#include "ui/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Panel2 in the description has no field here: it is there as the tab stop behind the grid, and no
// test needs to reach it.
class TGridForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }

    TDBGrid* DBGrid1 = nullptr;
    TPanel* Panel1 = nullptr;

    static const TClassInfo Class;
};

// The names have to match the object names in the description, since they link each created
// component to its member.
const TFieldInfo GridFormFields[] = {
    PublishedField<&TGridForm::DBGrid1>("DBGrid1"),
    PublishedField<&TGridForm::Panel1>("Panel1"),
};

// Defined after the field table it refers to. The construct entry lets SetUp create the form from
// this record without naming a constructor.
const TClassInfo TGridForm::Class{
    .name = "TGridForm",
    .parent = &TForm::Class,
    .fields = GridFormFields,
    .construct = ConstructIn<TGridForm>,
};

// A tab stop on each side of the grid in the tab order, so that any key that
// moved the focus would take it out of the grid. The title font differs from
// the class default in every value.
constexpr std::string_view GridFormText = R"(object GridForm: TGridForm
  Left = 0
  Top = 0
  Width = 600
  Height = 300
  object Panel1: TPanel
    Left = 8
    Top = 200
    Width = 185
    Height = 41
    TabOrder = 0
    TabStop = True
  end
  object DBGrid1: TDBGrid
    Left = 6
    Top = 5
    Width = 570
    Height = 153
    FixedColor = clRed
    TabOrder = 1
    TitleFont.Charset = ANSI_CHARSET
    TitleFont.Color = clBlue
    TitleFont.Height = -13
    TitleFont.Name = 'Arial'
    TitleFont.Style = [fsBold]
  end
  object Panel2: TPanel
    Left = 200
    Top = 200
    Width = 185
    Height = 41
    TabOrder = 2
    TabStop = True
  end
end
)";

// A key press as Qt would report it. The text is what the key would type, read as Latin-1, and the
// name labels failures.
struct TKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// Tab has to stay first: the focus test takes entry 0 when it tabs from the panel into the grid.
const TKey FocusMoveKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, ""},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
    {"Up", Qt::Key_Up, Qt::NoModifier, ""},
    {"Down", Qt::Key_Down, Qt::NoModifier, ""},
};

const TKey LetterA{"A", Qt::Key_A, Qt::NoModifier, "a"};
const TKey Enter{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"};

class DBGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests compare the number of recorded beeps with exact values, so what an earlier test
        // left has to go first.
        ResetRecordings();
        // Created without an owner, so TearDown has to free it. gtest runs TearDown even when the
        // assertion below fails.
        form = static_cast<TGridForm*>(CreateComponent(TGridForm::Class, nullptr));
        grid = form->DBGrid1;
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override { Free(form); }

    // Typing goes to the focus widget, and from there up its parents.
    void Press(const TKey& key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << key.name;
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, QString::fromLatin1(key.text));
        // The focus is looked up again because the press may have moved it: a letter opens the
        // edit box, and the release then belongs to the box.
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    void FocusByClick()
    {
        // Qt reports a focus widget only in an active window. The wrapper is needed because a
        // fatal failure inside a helper ends just that helper, not its caller.
        ASSERT_NO_FATAL_FAILURE(ShowActiveWindow(*form));
        // In the grid's own coordinates, well inside its 570 by 153 pixels.
        QTest::mouseClick(grid->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        ASSERT_TRUE(grid->Focused());
    }

    // Looked up by type at each call; null when the grid has no line edit.
    QLineEdit* Editor() const { return grid->Widget()->findChild<QLineEdit*>(); }

    // A member, so it is constructed before SetUp runs and creates the form from this description.
    TFormFixture fixture{"TGridForm", GridFormText};
    TGridForm* form = nullptr;
    TDBGrid* grid = nullptr;
};

TEST_F(DBGrid, TitleFontReadsBackAndReachesTheView)
{
    const TFont& font = *grid->TitleFont();
    // ANSI_CHARSET has the value 0.
    EXPECT_EQ(font.Charset(), 0);
    // Colours of this kind keep blue in the highest of the three bytes, red in the lowest.
    EXPECT_EQ(font.Color(), 0xFF0000); // clBlue
    EXPECT_EQ(font.Height(), -13);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Style(), TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(grid->Font()->Height(), -11) << "the grid's own font is the form's";

    form->HandleNeeded();
    // A negative height gives the character height in pixels, so -13 becomes a pixel size of 13.
    EXPECT_EQ(grid->View()->TitleFont().pixelSize(), 13);
    EXPECT_TRUE(grid->View()->TitleFont().bold());
    grid->TitleFont()->SetHeight(-20);
    EXPECT_EQ(grid->View()->TitleFont().pixelSize(), 20) << "a change after the window exists";
}

TEST_F(DBGrid, ColoursComeFromTheClassicPalette)
{
    form->HandleNeeded();
    // The mask drops the alpha byte, which ColorToRGB's result does not carry.
    EXPECT_EQ(grid->View()->Colors().fixed & 0xFFFFFF, ColorToRGB(clRed));
    EXPECT_EQ(grid->View()->Colors().window & 0xFFFFFF, ColorToRGB(clWindow));
    // Set once the view exists, so the new colours have to be passed on to it at once.
    grid->SetFixedColor(clBtnFace);
    grid->SetColor(clInfoBk);
    EXPECT_EQ(grid->View()->Colors().fixed & 0xFFFFFF, ColorToRGB(clBtnFace));
    EXPECT_EQ(grid->View()->Colors().window & 0xFFFFFF, ColorToRGB(clInfoBk));
}

TEST_F(DBGrid, AFreedDataSourceIsForgotten)
{
    EXPECT_EQ(grid->DataSource(), nullptr);
    // Has no owner, so the test frees it itself. The grid must notice that and clear its pointer,
    // which would otherwise dangle.
    auto* source = new TComponent(nullptr);
    grid->SetDataSource(source);
    EXPECT_EQ(grid->DataSource(), source);
    Free(source);
    EXPECT_EQ(grid->DataSource(), nullptr);
}

TEST_F(DBGrid, AClickFocusesIt)
{
    FocusByClick();
    EXPECT_FALSE(grid->View()->IsEditorShown());
}

TEST_F(DBGrid, TabAndArrowsKeepTheFocusInTheGrid)
{
    FocusByClick();
    for (const TKey& key : FocusMoveKeys) {
        SCOPED_TRACE(key.name);
        Press(key);
        EXPECT_TRUE(grid->Focused());
    }
    // From the panel, Tab does move the focus: into the grid.
    form->Panel1->SetFocus();
    ASSERT_TRUE(form->Panel1->Focused());
    // Goes to the panel, which now has the focus. The grid is next in the tab order, 1 after 0.
    Press(FocusMoveKeys[0]);
    EXPECT_TRUE(grid->Focused());
}

TEST_F(DBGrid, ALetterOpensAnEmptyEditBoxWithOneBeepAndEnterClosesIt)
{
    FocusByClick();
    // The letter opens the box but is refused as input, which accounts for both the single beep
    // and the empty text.
    Press(LetterA);
    EXPECT_TRUE(grid->View()->IsEditorShown());
    EXPECT_EQ(RecordedBeeps(), 1);
    EXPECT_EQ(Editor()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), Editor());

    // Sent to the edit box, since that is the focus widget now. Closing must hand the focus back
    // to the grid without a second beep.
    Press(Enter);
    EXPECT_FALSE(grid->View()->IsEditorShown());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(RecordedBeeps(), 1);
}

} // namespace
