// The main window: building it from its description (widgets included) and
// one resize of it, each against doing the same with Qt calls directly on
// the same widget classes, geometry and font, on the offscreen platform;
// nothing is painted.
#include "Unit1.h"
#include "ctrls/CalendarView.h"
#include "ctrls/CtrlsUnit.h"
#include "ctrls/GridView.h"
#include "ui/Application.h"
#include "ui/FormsUnit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Steers Qt's choice of a substitute when the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Where the frame controls and the calendar stand at one client size.
struct TFrameLayout {
    QSize client;
    QRect statusBar, top, bottom, left, central, right;
    QPoint calendar;
};

// The design size, and a larger one; the calendar follows the central
// panel's width once the window has been resized.
constexpr int CalendarTop = 5;
// The parts fill the client area: 25 + 779 + 25 = 829 across and 25 + 486 + 25 + 19 = 555 down.
// The calendar's 585 is what TForm1::PanelcentralResize computes, 779 - 154 - 40.
const TFrameLayout DesignLayout{{829, 555},   {0, 536, 829, 19}, {0, 0, 829, 25},   {0, 511, 829, 25},
                                {0, 25, 25, 486}, {25, 25, 779, 486}, {804, 25, 25, 486}, {585, CalendarTop}};
// Here 25 + 950 + 25 = 1000 across, 25 + 631 + 25 + 19 = 700 down, and the calendar stands at 950
// - 154 - 40 = 756. A change to the handler's formula has to be repeated in both layouts.
const TFrameLayout LargeLayout{{1000, 700},   {0, 681, 1000, 19}, {0, 0, 1000, 25},  {0, 656, 1000, 25},
                               {0, 25, 25, 631}, {25, 25, 950, 631}, {975, 25, 25, 631}, {756, CalendarTop}};
// The large layout comes first because a new window starts at the design size; the first pass and
// each later one then bring a real change of size.
const TFrameLayout* const Layouts[] = {&LargeLayout, &DesignLayout};

// The widgets a resize moves, in either tree.
struct TFrameWidgets {
    QWidget* window;
    QWidget* statusBar;
    QWidget* top;
    QWidget* bottom;
    QWidget* left;
    QWidget* central;
    QWidget* right;
    QWidget* calendar;
};

// The same tree as TForm1's, made as a Qt programmer would make it.
class TQtMainWindow {
public:
    explicit TQtMainWindow(const QIcon& icon) : m_window(new QWidget(nullptr, Qt::Window))
    {
        QWidget* window = m_window.get();
        window->setFont(WindowFont());
        window->setWindowTitle(QStringLiteral("Form1"));
        window->setWindowIcon(icon);
        window->setAutoFillBackground(true);
        window->move(125, 130);
        window->resize(DesignLayout.client);

        m_widgets.window = window;
        m_widgets.statusBar = Panel(window, DesignLayout.statusBar);
        m_widgets.top = Panel(window, DesignLayout.top);
        m_widgets.bottom = Panel(window, DesignLayout.bottom);
        m_widgets.left = Panel(window, DesignLayout.left);
        m_widgets.central = Panel(window, DesignLayout.central);
        m_widgets.right = Panel(window, DesignLayout.right);

        QWidget* central = m_widgets.central;
        auto* calendar = new TCalendarView(central);
        calendar->SetDate({2004, 10, 22});
        calendar->setFocusPolicy(Qt::ClickFocus);
        // 582 is the calendar's place before any resize; ApplyLayout later moves it to 585 or 756.
        calendar->setGeometry(582, CalendarTop, 191, 154);
        m_widgets.calendar = calendar;

        auto* grid = new TGridView(central);
        grid->SetTitleFont(WindowFont());
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->setGeometry(6, 5, 570, 153);

        AddTabbedArea(central, QRect(6, 165, 767, 275));

        auto* button = new QPushButton(QStringLiteral("&Conectar"), central);
        button->setAutoDefault(true);
        button->setGeometry(8, 450, 75, 25);
    }

    const TFrameWidgets& Widgets() const { return m_widgets; }

private:
    static QWidget* Panel(QWidget* parent, const QRect& geometry)
    {
        auto* panel = new QWidget(parent);
        panel->setGeometry(geometry);
        return panel;
    }

    // Builds the tab control from a bare tab bar and four sibling pages inside one container, all
    // placed by hand.
    static void AddTabbedArea(QWidget* parent, const QRect& geometry)
    {
        auto* area = new QWidget(parent);
        area->setGeometry(geometry);
        auto* tabs = new QTabBar(area);
        tabs->setExpanding(false);
        tabs->setDrawBase(false);
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
        tabs->setFocusPolicy(Qt::StrongFocus);
        // Focus given to the container goes on to the tab bar.
        area->setFocusProxy(tabs);
        const int rowHeight = QFontMetrics(WindowFont()).height() + 8;
        tabs->setGeometry(0, 0, geometry.width(), rowHeight);
        // Leaves 4 pixels at the left, right and bottom, and 2 below the tab row. For the 767 wide
        // area a page is 759 wide; its lower edge is at (rowHeight + 2) + (height - rowHeight - 6)
        // = height - 4.
        const QRect pageArea(4, rowHeight + 2, geometry.width() - 8, geometry.height() - rowHeight - 6);
        for (int i = 1; i <= 4; ++i) {
            tabs->addTab(QStringLiteral("TabSheet%1").arg(i));
            auto* page = new QWidget(area);
            page->setGeometry(pageArea);
            // Just the first page shows, in step with the tab bar, which makes its first tab
            // current.
            page->setVisible(i == 1);
        }
    }

    // Owns the whole tree: the other widgets are its direct or indirect children and are deleted
    // with it. The pointers in m_widgets are borrowed and end with it too.
    std::unique_ptr<QWidget> m_window;
    TFrameWidgets m_widgets{};
};

// The braces fill TFrameWidgets by position, so this order must follow its members: Panel1 is the
// top, Panel2 the bottom, Panel3 the left and Panel4 the right. The pointers are borrowed from the
// form.
TFrameWidgets FrameWidgetsOf(const TForm1& form)
{
    return {form.Widget(),         form.StatusBar1->Widget(), form.Panel1->Widget(),
            form.Panel2->Widget(), form.Panel3->Widget(),     form.Panelcentral->Widget(),
            form.Panel4->Widget(), form.MonthCalendar1->Widget()};
}

// Plain widgets have no alignment that follows the window, so each part is placed explicitly. The
// calendar is only moved and keeps its size.
void ApplyLayout(const TFrameWidgets& widgets, const TFrameLayout& layout)
{
    widgets.window->resize(layout.client);
    widgets.statusBar->setGeometry(layout.statusBar);
    widgets.top->setGeometry(layout.top);
    widgets.bottom->setGeometry(layout.bottom);
    widgets.left->setGeometry(layout.left);
    widgets.central->setGeometry(layout.central);
    widgets.right->setGeometry(layout.right);
    widgets.calendar->move(layout.calendar);
}

// Both sides must hand Qt the same geometries, or the comparison means nothing.
bool ShowsLayout(const TFrameWidgets& widgets, const TFrameLayout& layout)
{
    return widgets.window->size() == layout.client && widgets.statusBar->geometry() == layout.statusBar
        && widgets.top->geometry() == layout.top && widgets.bottom->geometry() == layout.bottom
        && widgets.left->geometry() == layout.left && widgets.central->geometry() == layout.central
        && widgets.right->geometry() == layout.right && widgets.calendar->pos() == layout.calendar;
}

// SetBounds on the form works with the size including the window frame, while the layouts hold
// client sizes, so the frame's borders are added on both axes.
QSize OuterSize(const TFrameLayout& layout)
{
    return layout.client + QSize(TFrameMetrics::Left + TFrameMetrics::Right, TFrameMetrics::Top + TFrameMetrics::Bottom);
}

// Lets a unique_ptr give the form back through the library's Free, as the timed loop in
// MainFormFromDescription does.
struct TFormDeleter {
    void operator()(TForm1* form) const { Free(form); }
};
using TForm1Ptr = std::unique_ptr<TForm1, TFormDeleter>;

TForm1Ptr CreateMainForm()
{
    // The downcast holds because the component is created from TForm1's own class record.
    return TForm1Ptr(static_cast<TForm1*>(CreateComponent(TForm1::Class, Application)));
}

QIcon ProgramIcon()
{
    return Application->Window()->windowIcon();
}

// The first window of a process loads fonts and styles; neither side pays
// for that in the loop.
void WarmUp()
{
    TQtMainWindow window(ProgramIcon());
    // The temporary pointer ends with this statement, so the form is freed again before any timing
    // starts.
    CreateMainForm()->HandleNeeded();
}

void MainFormFromDescription(benchmark::State& state)
{
    WarmUp();
    for (auto _ : state) {
        TComponent* form = CreateComponent(TForm1::Class, Application);
        // Included in the pass because the Qt side also has its widgets built by the end of its
        // constructor. Free is timed as well, matching the destructor of the window there.
        static_cast<TForm1*>(form)->HandleNeeded();
        Free(form);
    }
}
BENCHMARK(MainFormFromDescription);

void MainWindowWithQt(benchmark::State& state)
{
    WarmUp();
    // Fetched once, so looking up the icon is not charged to the Qt side.
    const QIcon icon = ProgramIcon();
    for (auto _ : state) {
        TQtMainWindow window(icon);
        benchmark::DoNotOptimize(window.Widgets().window);
    }
}
BENCHMARK(MainWindowWithQt);

// Hidden, Qt only stores a geometry; shown (never on screen, so nothing is
// painted), each change sends its move and resize events as in the running
// program.
bool ShownArgument(const benchmark::State& state)
{
    return state.range(0) != 0;
}

void ShowUnpainted(QWidget& window)
{
    // Has to be set before show, or the window would really be put on the platform's screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
}

void ResizeMainForm(benchmark::State& state)
{
    TForm1Ptr form = CreateMainForm();
    form->HandleNeeded();
    if (ShownArgument(state))
        ShowUnpainted(*form->Widget());
    // Taken after HandleNeeded, when the widgets behind the controls have been asked for.
    const TFrameWidgets widgets = FrameWidgetsOf(*form);
    std::size_t step = 0;
    for (auto _ : state) {
        const QSize outer = OuterSize(*Layouts[step++ % 2]);
        // Only the outer bounds are set; the form has to place its panels and calendar itself, and
        // that is the work being timed against ApplyLayout.
        form->SetBounds(form->Left(), form->Top(), outer.width(), outer.height());
    }
    // After the loop step is the number of passes, and the last layout had index (step - 1) % 2,
    // which has the same parity as (step + 1) % 2. Three passes use indices 0, 1, 0, and (3 + 1) %
    // 2 = 0 picks the large layout again.
    if (!ShowsLayout(widgets, *Layouts[(step + 1) % 2]))
        state.SkipWithError("the form did not reach the expected layout");
}
BENCHMARK(ResizeMainForm)->ArgName("shown")->Arg(0)->Arg(1);

void ResizeWithQt(benchmark::State& state)
{
    TQtMainWindow window(ProgramIcon());
    if (ShownArgument(state))
        ShowUnpainted(*window.Widgets().window);
    std::size_t step = 0;
    for (auto _ : state)
        ApplyLayout(window.Widgets(), *Layouts[step++ % 2]);
}
BENCHMARK(ResizeWithQt)->ArgName("shown")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform the caller has already chosen. It comes before the units are
    // initialised because Qt reads the variable when its application object is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The units are started by hand, as no RunProgram does it here: forms before controls, the
    // order the program uses, and finalized in reverse after the last benchmark.
    FormsUnit.initialization();
    CtrlsUnit.initialization();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CtrlsUnit.finalization();
    FormsUnit.finalization();
    return 0;
}
