// The tabbed area read from a description: its pages in creation order, the
// active page, and how the mouse and Ctrl+Tab turn the pages.
#include "ctrls/PageControl.h"

#include "classes/Published.h"
#include "ctrls/BitBtn.h"
#include "ctrls/TabSheet.h"
#include "rtl/Exception.h"
#include "support/ActiveWindow.h"
#include "support/FormFixture.h"
#include "support/UiEnvironment.h"
#include "ui/Form.h"

#include <QApplication>
#include <QShortcut>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Each handler logs the page that is active at the moment it is called. OnChanging therefore names
// the page being left and OnChange the page arrived at, which lets the log prove both the order
// and the time of the switch. Both need an active page, as they use ActivePage() without a null
// check.
class TPagesForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    std::vector<std::string> events;
    void PagesChanging(TObject*) { events.push_back("changing to " + PageControl1->ActivePage()->Name()); }
    void PagesChange(TObject*) { events.push_back("changed to " + PageControl1->ActivePage()->Name()); }

    static const TClassInfo Class;
};

// These names tie the members to the objects in PagesFormText; the reader fills each pointer when
// it meets the object of that name.
const TFieldInfo PagesFormFields[] = {
    PublishedField<&TPagesForm::PageControl1>("PageControl1"), PublishedField<&TPagesForm::TabSheet1>("TabSheet1"),
    PublishedField<&TPagesForm::TabSheet2>("TabSheet2"),       PublishedField<&TPagesForm::TabSheet3>("TabSheet3"),
    PublishedField<&TPagesForm::TabSheet4>("TabSheet4"),       PublishedField<&TPagesForm::BitBtn1>("BitBtn1"),
};

const TClassInfo TPagesForm::Class{
    .name = "TPagesForm",
    .parent = &TForm::Class,
    .fields = PagesFormFields,
    .construct = ConstructIn<TPagesForm>,
};

// Shaped like the main window's work area: ActivePage is stored before the
// pages it names exist, and the button follows in the tab order.
constexpr std::string_view PagesFormText = R"(object PagesForm: TPagesForm
  Left = 0
  Top = 0
  Width = 800
  Height = 360
  object PageControl1: TPageControl
    Left = 6
    Top = 16
    Width = 767
    Height = 275
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
      ImageIndex = 1
    end
    object TabSheet3: TTabSheet
      Caption = 'TabSheet3'
      ImageIndex = 2
    end
    object TabSheet4: TTabSheet
      Caption = 'TabSheet4'
      ImageIndex = 3
    end
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 296
    Width = 75
    Height = 25
    Caption = '&Conectar'
    TabOrder = 1
  end
end
)";

template <auto Method>
TMethod Handler(TPagesForm& form)
{
    // Only the code pointer of the published entry is used. Paired with the form as its object, it
    // makes a handler that calls Method on that form, so the form must outlive the control that
    // holds it.
    return TMethod{&form, PublishedMethod<Method>("").code};
}

class PageControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Recordings outlast a single test; clearing them here lets a test count only the message
        // boxes it caused itself.
        ResetRecordings();
        form = static_cast<TPagesForm*>(CreateComponent(TPagesForm::Class, nullptr));
        pages = form->PageControl1;
        ASSERT_NE(pages, nullptr);
        // These are plain copies of the form's pointers. When a page is freed the form's own field
        // turns null but the entry here does not, so ExpectOnlyShown must not be used after a page
        // has been freed.
        sheets = {form->TabSheet1, form->TabSheet2, form->TabSheet3, form->TabSheet4};
    }
    void TearDown() override { Free(form); }

    void ShowActive() { ShowActiveWindow(*form); }

    // The tests call HandleNeeded or ShowActive before they come here, so that the windows exist.
    QTabBar& Tabs() const { return *pages->TabBar(); }

    void ClickTab(int index)
    {
        // Tab rectangles are relative to the tab bar, which is also the widget that receives the
        // click.
        QTest::mouseClick(&Tabs(), Qt::LeftButton, Qt::NoModifier, Tabs().tabRect(index).center());
    }

    // The one page shown, by the pages' state and by their widgets.
    void ExpectOnlyShown(int index) const
    {
        // The index serves both as a place in sheets and as a page index, so this holds only while
        // the pages stand in creation order.
        EXPECT_EQ(pages->ActivePage(), sheets[std::size_t(index)]);
        EXPECT_EQ(pages->ActivePageIndex(), index);
        EXPECT_EQ(Tabs().currentIndex(), index);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("TabSheet" + std::to_string(i + 1));
            const TTabSheet* sheet = sheets[std::size_t(i)];
            EXPECT_EQ(sheet->Visible(), i == index);
            // Qt reports a widget as visible only if its ancestors are shown too, so the page's
            // widget must also wait for the form. The page's own Visible() does not.
            EXPECT_EQ(sheet->Widget()->isVisible(), i == index && form->Widget()->isVisible());
        }
    }

    TFormFixture fixture{"TPagesForm", PagesFormText};
    TPagesForm* form = nullptr;
    TPageControl* pages = nullptr;
    std::array<TTabSheet*, 4> sheets{};
};

TEST(PageArea, IsTheFrameBelowTheTabsLessItsEdge)
{
    struct Case {
        const char* name;
        int32_t width, height, tabRow;
        TRect expected;
    };
    // The expected rectangles are left, top, right, bottom. The area lies 4 pixels in from the
    // left, right and bottom, and 2 below the tab row: 767 x 275 with a row of 21 gives 4, 21 + 2
    // = 23, 767 - 4 = 763 and 275 - 4 = 271. Where that would turn a side over, as with 6 x 20
    // (right 2, bottom 16), right and bottom stop at left and top and the area is empty, not
    // negative.
    const Case cases[] = {
        {"the work area's size", 767, 275, 21, {4, 23, 763, 271}},
        {"the class default size", 289, 193, 21, {4, 23, 285, 189}},
        {"a taller tab row", 289, 193, 30, {4, 32, 285, 189}},
        {"too small for any page", 6, 20, 21, {4, 23, 4, 23}},
        {"negative extents", -100, -100, 21, {4, 23, 4, 23}},
        {"the largest extents", INT32_MAX, INT32_MAX, 21, {4, 23, INT32_MAX - 4, INT32_MAX - 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageAreaRect(c.width, c.height, c.tabRow), c.expected);
    }
}

TEST(PageControlInCode, StartsEmptyAndANewPageWaitsHidden)
{
    auto* pages = static_cast<TPageControl*>(CreateComponent(TPageControl::Class, nullptr));
    EXPECT_EQ(pages->BoundsRect(), Bounds(0, 0, 289, 193));
    EXPECT_EQ(pages->PageCount(), 0);
    // With no pages there is nothing to select, and the call must simply leave ActivePage null.
    pages->SelectNextPage(true);
    EXPECT_EQ(pages->ActivePage(), nullptr);

    // The page control is only the owner here, which settles who frees the page. It becomes a page
    // of the control through SetPageControl.
    auto* page = static_cast<TTabSheet*>(CreateComponent(TTabSheet::Class, pages));
    page->SetPageControl(pages);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), nullptr) << "joining does not make it active";
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(page->BoundsRect(), pages->PageArea());
    // With no active page to start from, even a step backwards selects a page, here the only one.
    pages->SelectNextPage(false);
    EXPECT_EQ(pages->ActivePage(), page);
    EXPECT_TRUE(page->Visible());
    // Frees the page as well, since the page control owns it.
    Free(pages);
}

// ActivePage = TabSheet1 is read before that page exists, so the name has to be kept and resolved
// later; the check on ActivePage shows that it was.
TEST_F(PageControl, AfterTheReadPagesAreInCreationOrderAndTheFirstIsActive)
{
    ASSERT_EQ(pages->PageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        TTabSheet* sheet = sheets[std::size_t(i)];
        EXPECT_EQ(pages->Pages(i), sheet);
        EXPECT_EQ(sheet->PageControl(), pages);
        EXPECT_EQ(sheet->PageIndex(), i);
        EXPECT_EQ(sheet->Caption(), "TabSheet" + std::to_string(i + 1));
        EXPECT_EQ(sheet->ImageIndex(), i) << "TabSheet1 keeps the default 0";
        EXPECT_TRUE(sheet->TabVisible());
        EXPECT_FALSE(sheet->TabStop());
        EXPECT_EQ(sheet->Visible(), i == 0);
    }
    EXPECT_EQ(pages->ActivePage(), form->TabSheet1);
    EXPECT_TRUE(pages->TabStop());
    // Valid indexes run from 0 to 3. Both neighbours of that range must raise an error and not
    // return null.
    EXPECT_THROW(pages->Pages(4), EComponentError);
    EXPECT_THROW(pages->Pages(-1), EComponentError);
}

TEST_F(PageControl, OneRowOfCaptionedTabsWithoutImages)
{
    form->HandleNeeded();
    ASSERT_EQ(Tabs().count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("tab " + std::to_string(i));
        EXPECT_EQ(Tabs().tabText(i), QString("TabSheet%1").arg(i + 1));
        EXPECT_TRUE(Tabs().tabIcon(i).isNull());
        EXPECT_EQ(Tabs().tabRect(i).top(), Tabs().tabRect(0).top()) << "one row";
        if (i > 0) {
            // right() is the last pixel inside a tab, so the next tab starts one further on,
            // without a gap or an overlap.
            EXPECT_EQ(Tabs().tabRect(i).left(), Tabs().tabRect(i - 1).right() + 1) << "side by side";
        }
    }
    // The bar spans the control's whole stored width of 767, not just the width of its four tabs.
    EXPECT_EQ(Tabs().geometry(), QRect(0, 0, 767, pages->TabRowHeight()));
    EXPECT_LT(Tabs().tabRect(3).right(), 767) << "all four fit, no scrolling";
}

TEST_F(PageControl, EveryPageFillsThePageAreaAndFollowsTheControlsSize)
{
    form->HandleNeeded();
    // Checks each page twice, by the bounds it stores and by the geometry of its widget, since
    // either could be left behind when the area changes.
    auto expectPagesInArea = [&] {
        const TRect area = pages->PageArea();
        for (const TTabSheet* sheet : sheets) {
            SCOPED_TRACE(sheet->Name());
            EXPECT_EQ(sheet->BoundsRect(), area);
            EXPECT_EQ(sheet->Widget()->geometry(), QRect(area.Left, area.Top, area.Width(), area.Height()));
        }
    };
    EXPECT_EQ(pages->PageArea(), PageAreaRect(767, 275, pages->TabRowHeight()));
    expectPagesInArea();

    pages->SetBounds(6, 16, 400, 200);
    EXPECT_EQ(pages->PageArea(), PageAreaRect(400, 200, pages->TabRowHeight()));
    expectPagesInArea();

    // A negative height asks for characters 20 pixels high. The control keeps its size, but the
    // taller tab row moves the top of the page area down, so the pages must be laid out again by a
    // font change alone.
    pages->Font()->SetHeight(-20);
    EXPECT_GT(pages->TabRowHeight(), 21) << "a larger font makes a taller tab row";
    expectPagesInArea();
}

TEST_F(PageControl, ClickingTheThirdTabShowsItsPage)
{
    ShowActive();
    ExpectOnlyShown(0);
    ClickTab(2);
    ExpectOnlyShown(2);
    EXPECT_TRUE(pages->Focused()) << "a click on a tab focuses the tabbed area";
    // A click on the tab already selected must leave the same page shown.
    ClickTab(2);
    ExpectOnlyShown(2);
}

TEST_F(PageControl, CtrlTabTurnsThePagesWhileTheTabbedAreaHasTheFocus)
{
    struct Case {
        const char* name;
        int from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with the Shift modifier can arrive
    // too; the last case makes sure that the modifier decides the direction then.
    const Case cases[] = {
        {"Ctrl+Tab to the next page", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Tab from the last page wraps to the first", 3, Qt::Key_Tab, Qt::ControlModifier, 0},
        {"Ctrl+Shift+Tab to the previous page", 2, Qt::Key_Backtab, ctrlShift, 1},
        {"Ctrl+Shift+Tab from the first page wraps to the last", 0, Qt::Key_Backtab, ctrlShift, 3},
        {"Ctrl+Shift+Tab reported as Tab", 0, Qt::Key_Tab, ctrlShift, 3},
    };
    // A window shortcut on the same keys must not take them from the tabs.
    int windowShortcuts = 0;
    // The shortcut below takes the form's widget as its parent, so the widget has to exist first.
    form->HandleNeeded();
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), form->Widget());
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++windowShortcuts; });

    ShowActive();
    ASSERT_TRUE(pages->Focused()) << "the first tab stop takes the focus";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting page from code, which makes each case independent of where the
        // previous one ended.
        pages->SetActivePageIndex(c.from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key), c.modifiers);
        ExpectOnlyShown(c.to);
        EXPECT_TRUE(pages->Focused());
    }
    EXPECT_EQ(windowShortcuts, 0);

    // With the focus on the button the same keys reach the window's shortcut. The last case above
    // ended on page 3, and the page must still be that one.
    form->BitBtn1->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(windowShortcuts, 1) << "elsewhere the window's shortcut has them";
    EXPECT_EQ(pages->ActivePageIndex(), 3);
}

TEST_F(PageControl, CtrlTabSkipsHiddenTabsAndDoesNothingWithoutTheFocus)
{
    ShowActive();
    // A hidden tab keeps its place in the bar, so TabSheet3 still has index 2. From page 0 the
    // next visible page is therefore 2, not 1.
    form->TabSheet2->SetTabVisible(false);
    EXPECT_FALSE(Tabs().isTabVisible(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectOnlyShown(2);

    // This test sets up no window shortcut, so Ctrl+Tab away from the tabbed area has no effect on
    // the pages.
    form->BitBtn1->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectOnlyShown(2);
}

// The form has two tab stops, the tabbed area and then the button. Plain Tab goes from one to the
// other and wraps, Shift+Tab from the first wraps back to the last, and the page shown stays the
// same throughout.
TEST_F(PageControl, TabMovesTheFocusOnThroughTheFormsTabOrder)
{
    ShowActive();
    ASSERT_TRUE(pages->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->BitBtn1->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(pages->Focused()) << "wrapping from the last tab stop";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form->BitBtn1->Focused());
    ExpectOnlyShown(0);
}

TEST_F(PageControl, UserChangesRaiseOnChangingThenOnChangeAndCodeChangesNeither)
{
    pages->SetOnChanging(Handler<&TPagesForm::PagesChanging>(*form));
    pages->SetOnChange(Handler<&TPagesForm::PagesChange>(*form));
    ShowActive();

    // A change made from code raises neither event, so the log is still empty when the user's
    // first action comes.
    pages->SetActivePage(form->TabSheet2);
    EXPECT_TRUE(form->events.empty());

    ClickTab(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // TabSheet2 is active when tab 3 is clicked, so OnChanging still sees TabSheet2 and OnChange
    // sees TabSheet4. Ctrl+Tab from that last page wraps, giving TabSheet4 before the change and
    // TabSheet1 after it.
    const std::vector<std::string> expected{"changing to TabSheet2", "changed to TabSheet4", "changing to TabSheet4",
                                            "changed to TabSheet1"};
    EXPECT_EQ(form->events, expected);
}

TEST_F(PageControl, AFailingHandlerLeavesTabAndPageTogether)
{
    // The handler throws before the page has turned. The exception has to end the change as a
    // whole, or the tab bar would mark tab 2 above page 0.
    pages->SetOnChanging({form, [](TObject&, TObject*) { throw Exception("no change"); }});
    ShowActive();
    ClickTab(2);
    ExpectOnlyShown(0);
    // An ASSERT, because the next line reads element 0. The text shown there is the exception's
    // message with a full stop added.
    ASSERT_EQ(RecordedBoxes().Requests().size(), 1u);
    EXPECT_EQ(RecordedBoxes().Requests()[0].text, "no change.");
}

TEST_F(PageControl, SettingThePageByIndexOrToNone)
{
    ShowActive();
    pages->SetActivePageIndex(3);
    ExpectOnlyShown(3);
    for (int outside : {-1, 4}) {
        SCOPED_TRACE(outside);
        // Page 3 is made active again on each pass, so that an index that was merely ignored would
        // show as page 3 still active.
        pages->SetActivePageIndex(3);
        pages->SetActivePageIndex(outside);
        EXPECT_EQ(pages->ActivePage(), nullptr);
        EXPECT_EQ(pages->ActivePageIndex(), -1);
        for (const TTabSheet* sheet : sheets)
            EXPECT_FALSE(sheet->Visible()) << sheet->Name();
    }

    // This page has neither owner nor page control, so the test frees it itself. TabSheet2 is made
    // active first to show that the foreign page leaves it in place.
    auto* stranger = static_cast<TTabSheet*>(CreateComponent(TTabSheet::Class, nullptr));
    pages->SetActivePage(form->TabSheet2);
    pages->SetActivePage(stranger);
    EXPECT_EQ(pages->ActivePage(), form->TabSheet2) << "a page of no page control is ignored";
    Free(stranger);
}

TEST_F(PageControl, FreeingTheActivePageEmptiesActivePage)
{
    ShowActive();
    pages->SetActivePage(form->TabSheet3);
    // A copy goes to Free, so the null found in form->TabSheet3 afterwards comes from the form
    // clearing its field, not from the field having been passed.
    TTabSheet* third = form->TabSheet3;
    Free(third);
    EXPECT_EQ(form->TabSheet3, nullptr);
    // No neighbour is chosen in place of the freed page. The pages after it move up: TabSheet4
    // goes from index 3 to 2, in the page list and in the tab bar alike.
    EXPECT_EQ(pages->ActivePage(), nullptr);
    ASSERT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->Pages(2), form->TabSheet4);
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().tabText(2), "TabSheet4");

    ClickTab(2);
    EXPECT_EQ(pages->ActivePage(), form->TabSheet4);
}

TEST_F(PageControl, PagesMoveBetweenPlacesAndControls)
{
    form->HandleNeeded();
    // The order becomes 4, 1, 2, 3. The active page is kept as a page, not as a number, so the
    // selected tab has to move from index 0 to 1 with TabSheet1.
    form->TabSheet4->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), form->TabSheet4);
    EXPECT_EQ(pages->Pages(1), form->TabSheet1);
    EXPECT_EQ(Tabs().tabText(0), "TabSheet4");
    EXPECT_EQ(pages->ActivePage(), form->TabSheet1);
    EXPECT_EQ(Tabs().currentIndex(), 1) << "the selected tab stays with the active page";

    // A new parent takes the page out of the control, leaving 4, 2, 3. As it was the active page,
    // ActivePage becomes null.
    form->TabSheet1->SetParent(form);
    EXPECT_EQ(form->TabSheet1->PageControl(), nullptr);
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(Tabs().count(), 3);
    EXPECT_EQ(pages->ActivePage(), nullptr);

    // Joining again does not bring back the old place: after 4, 2, 3 the page gets index 3, and it
    // is fitted to the page area at once.
    form->TabSheet1->SetPageControl(pages);
    EXPECT_EQ(form->TabSheet1->PageIndex(), 3) << "a page that joins comes last";
    EXPECT_EQ(form->TabSheet1->BoundsRect(), pages->PageArea());
}

// The form owns the pages, so they outlive the control and are freed with the form in TearDown.
// Until then their pointers to the control must be null; setting a caption afterwards would
// otherwise reach into a control that is gone.
TEST_F(PageControl, FreedBeforeItsPages)
{
    form->HandleNeeded();
    TPageControl* doomed = form->PageControl1;
    Free(doomed);
    for (const TTabSheet* sheet : sheets) {
        EXPECT_EQ(sheet->PageControl(), nullptr);
        EXPECT_EQ(sheet->Parent(), nullptr);
    }
    form->TabSheet2->SetCaption("still usable");
}

} // namespace
