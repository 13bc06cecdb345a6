// The month calendar component: what construction demands of the common
// controls, the date it starts from, how its bounds follow the minimum size,
// and what the user's selection changes.
#include "ctrls/MonthCalendar.h"

#include "classes/Published.h"
#include "ctrls/CalendarView.h"
#include "ctrls/CommonControls.h"
#include "ctrls/CtrlsTexts.h"
#include "ctrls/Panel.h"
#include "rtl/Exception.h"
#include "support/ActiveWindow.h"
#include "support/FormFixture.h"
#include "support/UiEnvironment.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The two pointers are filled by name while the form is read, so the names in CalendarFormFields
// must match the object names in CalendarFormText.
class TCalendarForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }

    TMonthCalendar* MonthCalendar1 = nullptr;
    TPanel* Panel1 = nullptr;

    static const TClassInfo Class;
};

const TFieldInfo CalendarFormFields[] = {
    PublishedField<&TCalendarForm::MonthCalendar1>("MonthCalendar1"),
    PublishedField<&TCalendarForm::Panel1>("Panel1"),
};

// CreateComponent and CreateForm build the form from this record alone: construct makes the
// object, and fields tells the reader which members to fill.
const TClassInfo TCalendarForm::Class{
    .name = "TCalendarForm",
    .parent = &TForm::Class,
    .fields = CalendarFormFields,
    .construct = ConstructIn<TCalendarForm>,
};

// The calendar as the main window stores it, with a panel created after it
// that overlaps it, so stacking shows.
constexpr std::string_view CalendarFormText = R"(object CalendarForm: TCalendarForm
  Left = 0
  Top = 0
  Width = 837
  Height = 589
  object MonthCalendar1: TMonthCalendar
    Left = 582
    Top = 5
    Width = 191
    Height = 154
    Date = 38282.4559287963
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 500
    Top = 100
    Width = 185
    Height = 41
    TabOrder = 1
  end
end
)";

// The whole part of the stored Date, 38282, counts days from 30 December 1899 and gives this day.
// Its fraction, .4559287963, is 10:56:32, which the calendar is expected not to keep.
constexpr TDate StoredDate{2004, 10, 22};
constexpr long long MSecsPerDay = 24LL * 60 * 60 * 1000;

// For example 10:56:32.248 gives ((10 * 60 + 56) * 60 + 32) * 1000 + 248 = 39392248.
long long MillisecondsOfDay(const TTimeOfDay& time)
{
    return ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

long long MillisecondsNow()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

// Distance between two times of day, across midnight too.
long long TimeDistance(long long a, long long b)
{
    // Take 23:59:59 and 00:00:01: the plain difference is 86398000 ms, the way round midnight 2000
    // ms, and the smaller one is returned.
    const long long d = std::llabs(a - b) % MSecsPerDay;
    return std::min(d, MSecsPerDay - d);
}

TDate Today()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// Stands in for a system whose common controls are too old, for one scope.
class TOlderCommonControls {
public:
    // The destructor puts back a default offer, not the one found here, so two of these must not
    // be nested: the inner one would end the outer one's effect. Copying is deleted because a
    // destroyed copy would restore the offer too early.
    explicit TOlderCommonControls(const TCommonControlsOffer& offer) { SetCommonControlsOffer(offer); }
    ~TOlderCommonControls() { SetCommonControlsOffer({}); }
    TOlderCommonControls(const TOlderCommonControls&) = delete;
    TOlderCommonControls& operator=(const TOlderCommonControls&) = delete;
};

struct TRefusal {
    const char* name;
    TCommonControlsOffer offer;
};

// The first entry keeps every class bit set except those of the date classes; the second leaves
// the classes at their default and takes away only the extended initialisation. Either one alone
// must be enough to refuse the calendar.
const TRefusal Refusals[] = {
    {"date classes withdrawn", {.classes = ~uint32_t(ICC_DATE_CLASSES)}},
    {"no extended initialisation", {.extendedInitialization = false}},
};

// Returns the message of the EComponentError that construction raises. If nothing is raised, the
// component has no owner and is freed here, and the text returned then fails the caller's
// comparison. Exceptions of other types pass through and fail the test.
std::string ConstructionFailure(const TClassInfo& cls)
{
    try {
        TComponent* component = CreateComponent(cls, nullptr);
        Free(component);
    } catch (const EComponentError& e) {
        return e.Message();
    }
    return "no EComponentError";
}

TEST(MonthCalendarConstruction, RefusedDateClassesRaiseTheComCtlError)
{
    for (const TRefusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        // Lives for one pass of the loop, so the default offer is back before the next refusal and
        // before the construction that must succeed.
        TOlderCommonControls older(refusal.offer);
        EXPECT_EQ(ConstructionFailure(TMonthCalendar::Class), CtrlsTexts::InvalidComCtl32);
    }
    TMonthCalendar* calendar = nullptr;
    EXPECT_NO_THROW(calendar = new TMonthCalendar(nullptr)) << "the offer is restored";
    Free(calendar);
}

TEST(MonthCalendarConstruction, AFormHoldingItFailsToBuildAndLeavesNothing)
{
    TFormFixture fixture("TCalendarForm", CalendarFormText);
    TOlderCommonControls older(Refusals[0].offer);
    // Both counts are taken just before the attempt. A half-built form still held by Application,
    // or a window left behind, would show as a difference afterwards.
    const int forms = Application->ComponentCount();
    const auto windows = QApplication::topLevelWidgets().size();
    TCalendarForm* form = nullptr; // pointed at the half-built form while it is read
    try {
        Application->CreateForm(TCalendarForm::Class, form);
        ADD_FAILURE() << "the form was built";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), CtrlsTexts::InvalidComCtl32) << "raised while reading, not wrapped";
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->ComponentCount(), forms);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

// The fixture member, which holds the description, is constructed before SetUp runs, so the text
// is there when CreateComponent reads the form. The form has no owner, hence the Free in TearDown.
class MonthCalendar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the form is built, because the calendar's time of day is compared with it.
        startedAt = MillisecondsNow();
        form = static_cast<TCalendarForm*>(CreateComponent(TCalendarForm::Class, nullptr));
        calendar = form->MonthCalendar1;
        ASSERT_NE(calendar, nullptr);
    }
    void TearDown() override { Free(form); }

    // Creates the form's windows on first use. From then on the minimum size of a month applies to
    // new bounds, so a test of the state without a window must do its work before calling this.
    TCalendarView& View()
    {
        form->HandleNeeded();
        return *calendar->View();
    }

    // A click as the windowing system delivers it, so that Qt's focus rules apply.
    void Click(QPoint at) { QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at); }

    // The grid and layout.days run in parallel, so the index of a date in one finds its rectangle
    // in the other. Only days of the displayed month count, not those of its neighbours that fill
    // up the grid. The point is relative to the view, as Click needs it.
    QPoint CentreOfDay(const TDate& date)
    {
        TCalendarView& view = View();
        const TMonthGrid grid = MonthGrid(view.DisplayedMonth(), view.FirstDayOfWeek());
        const TCalendarLayout layout = ComputeCalendarLayout(view.size(), view.fontMetrics());
        for (std::size_t i = 0; i < grid.size(); ++i)
            if (grid[i].date == date && grid[i].part == TMonthPart::Current)
                return layout.days[i].center();
        // This records a failure without stopping the test; the caller goes on with the point
        // (0,0).
        ADD_FAILURE() << "day not shown";
        return {};
    }

    TFormFixture fixture{"TCalendarForm", CalendarFormText};
    long long startedAt = 0;
    TCalendarForm* form = nullptr;
    TMonthCalendar* calendar = nullptr;
};

TEST_F(MonthCalendar, StoredDateKeepsTheTimeOfDayOfConstruction)
{
    EXPECT_EQ(DecodeDate(calendar->Date()), StoredDate);
    const long long timeOfDay = MillisecondsOfDay(DecodeTime(calendar->Date()));
    // Three seconds allow for a slow build of the form.
    EXPECT_LE(TimeDistance(timeOfDay, startedAt), 3000) << "not the stored 10:56:32";
}

TEST_F(MonthCalendar, WindowShowsTheStoredMonthAndTheRealToday)
{
    TCalendarView& view = View();
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 10}));
    EXPECT_EQ(view.Date(), StoredDate);
    EXPECT_EQ(view.Today(), Today());
    EXPECT_EQ(view.FirstDayOfWeek(), QLocale::system().firstDayOfWeek());
    EXPECT_EQ(view.geometry(), QRect(582, 5, 191, 154)) << "the stored size holds one month";
}

TEST_F(MonthCalendar, ColoursComeFromCalColorsAndThePalette)
{
    TCalendarView& view = View();
    // The mask drops the alpha byte of the view's colours, leaving red in the high byte as
    // ColorToRGB has it; clRed is therefore 0xFF0000.
    EXPECT_EQ(view.Colors().titleBackground & 0xFFFFFF, ColorToRGB(clActiveCaption));
    EXPECT_EQ(view.Colors().trailingText & 0xFFFFFF, ColorToRGB(clInactiveCaptionText));
    calendar->CalColors()->SetTitleBackColor(clRed);
    EXPECT_EQ(view.Colors().titleBackground & 0xFFFFFF, 0xFF0000u) << "a change after the window exists";
}

TEST_F(MonthCalendar, ABadDateIsRefusedAndChangesNothing)
{
    const long double before = calendar->Date();
    // One value too far in the future, one too far in the past, and one that is no number. The
    // comparison would also catch a NaN that had been stored, since NaN equals nothing.
    for (long double bad : {1.0e9L, -700000.0L, static_cast<long double>(NAN)}) {
        EXPECT_THROW(calendar->SetDate(bad), Exception);
        EXPECT_EQ(calendar->Date(), before);
    }
    EXPECT_EQ(View().Date(), StoredDate);
}

TEST_F(MonthCalendar, SettingLeftKeepsTheOtherBounds)
{
    // Called only to create the window, so that the moves below act on a real widget.
    View();
    const QWidget* panel = form->Panel1->Widget();
    // The values include one left of the form and one beyond its width of 837: neither is pulled
    // back into view.
    for (int32_t left : {585, 0, -44, 1676}) {
        SCOPED_TRACE(left);
        calendar->SetLeft(left);
        EXPECT_EQ(calendar->BoundsRect(), Bounds(left, 5, 191, 154));
        EXPECT_EQ(View().geometry(), QRect(left, 5, 191, 154));
    }
    // Qt keeps child widgets in stacking order, the lowest first, so a smaller index means the
    // calendar still lies under the panel.
    const QObjectList stacking = form->Widget()->children();
    EXPECT_LT(stacking.indexOf(&View()), stacking.indexOf(panel)) << "moving does not restack";
}

TEST_F(MonthCalendar, WithItsWindowItNeverShrinksBelowOneMonth)
{
    // The minimum depends on the font, so it is asked of the view and not written as a number.
    // Each extent is raised on its own: 10 x 300 becomes the minimum width by 300. The cases rely
    // on one month fitting into 300 x 200.
    const QSize minimum = View().MinimumMonthSize();
    struct {
        const char* name;
        int32_t width, height;
        QSize expected;
    } const cases[] = {
        {"both too small", 50, 40, minimum},
        {"too narrow", 10, 300, QSize(minimum.width(), 300)},
        {"too low", 300, 0, QSize(300, minimum.height())},
        {"large enough", 300, 200, QSize(300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calendar->SetBounds(7, 8, c.width, c.height);
        EXPECT_EQ(calendar->BoundsRect(), Bounds(7, 8, c.expected.width(), c.expected.height()));
        EXPECT_EQ(View().geometry(), QRect(QPoint(7, 8), c.expected));
    }
}

TEST_F(MonthCalendar, WithoutAWindowTheStoredBoundsAreKept)
{
    // No window exists yet, so 50 x 40 stands although it is too small for a month. View() must
    // not be called before this.
    calendar->SetBounds(7, 8, 50, 40);
    EXPECT_EQ(calendar->BoundsRect(), Bounds(7, 8, 50, 40));

    // The window is created at the stored size; unchanged bounds stay as they
    // are, and only the next real change brings in the minimum.
    const QSize minimum = View().MinimumMonthSize();
    EXPECT_EQ(View().size(), QSize(50, 40));
    calendar->SetBounds(7, 8, 50, 40);
    EXPECT_EQ(calendar->BoundsRect(), Bounds(7, 8, 50, 40)) << "unchanged bounds do nothing";
    // Only the left edge is new, yet the whole bounds are settled again, and the stored 50 x 40
    // grows to the minimum.
    calendar->SetLeft(9);
    EXPECT_EQ(calendar->BoundsRect(), Bounds(9, 8, minimum.width(), minimum.height()));
}

TEST_F(MonthCalendar, SelectingADayChangesOnlyTheDate)
{
    // The day clicked carries no time, so the time of day from construction has to be joined to it
    // again; this value checks that.
    const TTimeOfDay timeBefore = DecodeTime(calendar->Date());
    const TRect boundsBefore = calendar->BoundsRect();
    Click(CentreOfDay({2004, 10, 5}));
    EXPECT_EQ(DecodeDate(calendar->Date()), (TDate{2004, 10, 5}));
    EXPECT_EQ(DecodeTime(calendar->Date()), timeBefore);
    EXPECT_EQ(calendar->BoundsRect(), boundsBefore);
    EXPECT_EQ(form->Panel1->BoundsRect(), Bounds(500, 100, 185, 41));

    // Browsing shows another month and leaves the date where it was.
    Click(ComputeCalendarLayout(View().size(), View().fontMetrics()).nextButton.center());
    EXPECT_EQ(View().DisplayedMonth(), (TYearMonth{2004, 11}));
    EXPECT_EQ(DecodeDate(calendar->Date()), (TDate{2004, 10, 5}));
}

TEST_F(MonthCalendar, NoTabStopButAClickGivesItTheKeyboard)
{
    EXPECT_FALSE(calendar->TabStop());
    // A fatal failure inside a helper only leaves the helper; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(ShowActiveWindow(*form));
    // Had the calendar the focus already, the check after the click would prove nothing.
    ASSERT_FALSE(calendar->Focused());
    Click(CentreOfDay({2004, 10, 12}));
    EXPECT_TRUE(calendar->Focused());
}

} // namespace
