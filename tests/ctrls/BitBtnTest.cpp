// The connect button: its caption and accelerator, and that pressing it
// with no handler and no modal result does nothing at all.
#include "ctrls/BitBtn.h"

#include "classes/Published.h"
#include "ctrls/DBGrid.h"
#include "rtl/Exception.h"
#include "support/ActiveWindow.h"
#include "support/FormFixture.h"
#include "support/UiEnvironment.h"
#include "ui/Form.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A small form with a published grid and button, and a handler that counts the clicks raised on
// it.
class TButtonForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }

    TDBGrid* DBGrid1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    int clicks = 0;
    // Has the shape of a click handler; it also checks that the sender is the button and not the
    // form.
    void CountClick(TObject* sender)
    {
        EXPECT_EQ(sender, BitBtn1);
        ++clicks;
    }

    static const TClassInfo Class;
};

// The names must match the object names in the form text below, because loading uses them to fill
// the two pointers, which start out null.
const TFieldInfo ButtonFormFields[] = {
    PublishedField<&TButtonForm::DBGrid1>("DBGrid1"),
    PublishedField<&TButtonForm::BitBtn1>("BitBtn1"),
};

// Names the parent class, the published fields and the way to construct an instance, which
// CreateComponent needs to build the form from its class alone.
const TClassInfo TButtonForm::Class{
    .name = "TButtonForm",
    .parent = &TForm::Class,
    .fields = ButtonFormFields,
    .construct = ConstructIn<TButtonForm>,
};

// The grid comes first in the tab order, so it has the focus when the form
// is first activated, as in the main window.
constexpr std::string_view ButtonFormText = R"(object ButtonForm: TButtonForm
  Left = 0
  Top = 0
  Width = 600
  Height = 300
  object DBGrid1: TDBGrid
    Left = 6
    Top = 5
    Width = 570
    Height = 153
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Conectar'
    TabOrder = 1
  end
end
)";

class BitBtn : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message boxes and beeps are recorded outside this fixture, so leftovers from an earlier
        // test must be cleared first.
        ResetRecordings();
        form = static_cast<TButtonForm*>(CreateComponent(TButtonForm::Class, nullptr));
        button = form->BitBtn1;
        ASSERT_NE(button, nullptr);
    }
    // Runs before the fixture's members are destroyed, so the form goes while its form text is
    // still in place.
    void TearDown() override { Free(form); }

    void ShowActive()
    {
        // A fatal failure in a helper only leaves that helper; the wrapper makes this method stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(ShowActiveWindow(*form));
        ASSERT_TRUE(form->DBGrid1->Focused());
        // Counts at the Qt level, independent of OnClick, so a press is noticed even when no
        // handler is bound.
        QObject::connect(Button(), &QPushButton::clicked, [this] { ++presses; });
    }

    // The cast is unchecked and relies on the control's widget being a QPushButton. The widget
    // must exist already, through HandleNeeded or by showing the form.
    QPushButton* Button() const { return static_cast<QPushButton*>(button->Widget()); }

    // Alt+C shows the button pressed for a moment before it clicks.
    void PressBothWays()
    {
        // The Alt+C click arrives later, so the count is compared with its earlier value for up to
        // two seconds. The mouse click needs no wait, and a full run adds two presses.
        const int before = presses;
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return presses > before; }, 2000)) << "Alt+C pressed the button";
        EXPECT_EQ(QApplication::focusWidget(), focus) << "Alt+C leaves the focus where it was";
        QTest::mouseClick(Button(), Qt::LeftButton, Qt::NoModifier, Button()->rect().center());
    }

    TFormFixture fixture{"TButtonForm", ButtonFormText};
    TButtonForm* form = nullptr;
    TBitBtn* button = nullptr;
    int presses = 0;
};

TEST_F(BitBtn, ShowsItsCaptionWithTheAcceleratorUnderlined)
{
    // Creates the widgets without showing the form; the checks below read them.
    form->HandleNeeded();
    EXPECT_EQ(Button()->text(), "&Conectar");
    EXPECT_EQ(QKeySequence::mnemonic(Button()->text()), QKeySequence(Qt::ALT | Qt::Key_C));
    EXPECT_TRUE(Button()->icon().isNull());
    EXPECT_EQ(Button()->geometry(), QRect(8, 200, 75, 25));
    EXPECT_TRUE(button->TabStop());
    EXPECT_EQ(Button()->focusPolicy(), Qt::StrongFocus);

    // A doubled ampersand stands for a literal one, so only the "&A" makes an accelerator.
    button->SetCaption("&Abrir && cerrar");
    EXPECT_EQ(QKeySequence::mnemonic(Button()->text()), QKeySequence(Qt::ALT | Qt::Key_A));
}

TEST_F(BitBtn, ClassDefaults)
{
    // Built without any form text, so the values are those the class itself sets. The test must
    // free it.
    auto* fresh = static_cast<TBitBtn*>(CreateComponent(TBitBtn::Class, nullptr));
    EXPECT_EQ(fresh->BoundsRect(), Bounds(0, 0, 75, 25));
    EXPECT_EQ(fresh->Kind(), TBitBtnKind::bkCustom);
    EXPECT_EQ(fresh->Layout(), TButtonLayout::blGlyphLeft);
    EXPECT_EQ(fresh->Margin(), -1);
    EXPECT_EQ(fresh->Spacing(), 4);
    EXPECT_EQ(fresh->ModalResult(), 0);
    EXPECT_FALSE(fresh->Default());
    EXPECT_FALSE(fresh->Cancel());
    EXPECT_TRUE(fresh->TabStop());
    Free(fresh);
}

TEST_F(BitBtn, AltCAndAClickFromTheGridChangeNothing)
{
    ShowActive();
    PressBothWays();
    // Without this the checks below would also pass if the presses had missed the button.
    EXPECT_EQ(presses, 2) << "both reached the button";
    EXPECT_TRUE(RecordedBoxes().Requests().empty());
    EXPECT_EQ(RecordedBeeps(), 0);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 0, 600, 300));
    EXPECT_EQ(button->BoundsRect(), Bounds(8, 200, 75, 25));
    EXPECT_EQ(button->Caption(), "&Conectar");
}

TEST_F(BitBtn, TheFocusedButtonIsPressedBySpaceAndEnter)
{
    ShowActive();
    button->SetFocus();
    // Return is the main key and Enter the one on the keypad; Qt reports them separately.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(Button(), key);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(button->Focused());
    EXPECT_TRUE(RecordedBoxes().Requests().empty());
}

TEST_F(BitBtn, EachPressRaisesABoundOnClickOnce)
{
    // Only the code part of the published entry is used, paired with the form as the object it is
    // called on.
    button->SetOnClick({form, PublishedMethod<&TButtonForm::CountClick>("").code});
    ShowActive();
    PressBothWays();
    EXPECT_EQ(form->clicks, 2);
}

TEST_F(BitBtn, AnExceptionFromOnClickIsShownAndTheFormGoesOn)
{
    // The first parameter is the object the handler is bound to, the second the sender.
    button->SetOnClick({form, [](TObject&, TObject*) { throw Exception("Cannot connect"); }});
    ShowActive();
    PressBothWays();
    // Two boxes for two presses: the first exception did not stop the button from working. The
    // shown text gains a full stop that the exception's message lacks.
    ASSERT_EQ(RecordedBoxes().Requests().size(), 2u);
    EXPECT_EQ(RecordedBoxes().Requests()[0].text, "Cannot connect.");
    EXPECT_TRUE(form->Widget()->isVisible());
}

} // namespace
