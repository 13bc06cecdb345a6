/*
 * Keeps an ordered list of pages and one active page, and mirrors both into a Qt tab bar. The list
 * and m_activePage are authoritative: the bar is refilled and resynchronised from them with its
 * signals blocked, so changes made in code do not return as user selections. Clicks arrive through
 * TabSelected and Ctrl+Tab through WidgetEvent; both lead to ChangeActivePage, which raises the
 * events around SetActivePage. Tab and page indexes are the same, hidden tabs included, so
 * InsertPage, RemovePage and MovePage all rebuild the tabs.
 */
#include "ctrls/PageControl.h"

#include "classes/Published.h"
#include "ctrls/Frame3D.h"
#include "ctrls/TabSheet.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "ui/ControlWidget.h"
#include "ui/QtColor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <string>

namespace {

constexpr std::string_view ListIndexError = "List index out of bounds (%d)";

// A classic tab: the caption with 4 pixels above and below, as Qt's
// Windows style sizes it; the selected tab reaches 2 pixels into the frame.
constexpr int32_t TabTextPadding = 8;
constexpr int32_t TabOverlap = 2;
// The frame around the page area (2 pixels) and the margin inside it.
constexpr int32_t PageInset = 4;

constexpr std::string_view TabStyleNames[] = {"tsTabs", "tsButtons", "tsFlatButtons"};
constexpr TEnumInfo TabStyleInfo{TabStyleNames};
constexpr std::string_view TabPositionNames[] = {"tpTop", "tpBottom", "tpLeft", "tpRight"};
constexpr TEnumInfo TabPositionInfo{TabPositionNames};

const TPropInfo PageControlProperties[] = {
    TabOrderProperty,
    TabStopProperty,
    ComponentProperty<&TPageControl::ActivePage, &TPageControl::SetActivePage>("ActivePage", TTabSheet::Class),
    EnumProperty<&TPageControl::Style, &TPageControl::SetStyle>("Style", TabStyleInfo),
    EnumProperty<&TPageControl::TabPosition, &TPageControl::SetTabPosition>("TabPosition", TabPositionInfo),
    BooleanProperty<&TPageControl::MultiLine, &TPageControl::SetMultiLine>("MultiLine"),
    IntegerProperty<&TPageControl::TabWidth, &TPageControl::SetTabWidth>("TabWidth"),
    IntegerProperty<&TPageControl::TabHeight, &TPageControl::SetTabHeight>("TabHeight"),
    BooleanProperty<&TPageControl::HotTrack, &TPageControl::SetHotTrack>("HotTrack"),
    MethodProperty<&TPageControl::OnChange, &TPageControl::SetOnChange>("OnChange"),
    MethodProperty<&TPageControl::OnChanging, &TPageControl::SetOnChanging>("OnChanging"),
    MethodProperty<&TControl::OnResize, &TControl::SetOnResize>("OnResize"),
};

// The classic tab control does not turn pages with the mouse wheel.
class TPageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // An ignored wheel event goes on to the parent widget, so a surrounding area can still scroll.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages; returns 0 for other keys.
int PageStep(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier) || (key.modifiers() & Qt::AltModifier))
        return 0;
    // Qt usually reports Shift+Tab as Key_Backtab; the Shift test below covers a plain Key_Tab
    // with Shift held.
    if (key.key() == Qt::Key_Backtab)
        return -1;
    if (key.key() == Qt::Key_Tab)
        return key.modifiers() & Qt::ShiftModifier ? -1 : 1;
    return 0;
}

// The far edge less the inset, never before start, so a small control gives an empty area and not
// an inverted one: start 4 and extent 3 give 4. The 64-bit subtraction keeps a very negative
// extent from overflowing.
int32_t InsetEnd(int32_t start, int32_t extent)
{
    return int32_t(std::max<int64_t>(start, int64_t(extent) - PageInset));
}

bool HoldsFocus(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

// For 289 by 193 with a 21-pixel tab row, top is 21 - 2 + 4 = 23 and the area is (4, 23, 285,
// 189).
TRect PageAreaRect(int32_t width, int32_t height, int32_t tabRowHeight)
{
    int32_t left = PageInset;
    int32_t top = tabRowHeight - TabOverlap + PageInset;
    return TRect{left, top, InsetEnd(left, width), InsetEnd(top, height)};
}

const TClassInfo TPageControl::Class{
    .name = "TPageControl",
    .parent = &TWinControl::Class,
    .properties = PageControlProperties,
    .construct = ConstructIn<TPageControl>,
};

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner)
{
    SetColor(clBtnFace);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl()
{
    // The pages outlive their control when the owner frees it first.
    for (TTabSheet* page : m_pages)
        page->m_pageControl = nullptr;
    // Emptied before the window goes, so anything that runs during teardown finds no pages.
    m_pages.clear();
    if (m_activePage)
        RemoveFreeNotification(m_activePage);
    m_activePage = nullptr;
    // Done here while the members still exist, because the tab bar's handler captures this object.
    DestroyHandle();
}

const TClassInfo& TPageControl::ClassType() const
{
    return Class;
}

// The strict lookup: a bad index throws, while PageAt returns null for it.
TTabSheet* TPageControl::Pages(int index) const
{
    TTabSheet* page = PageAt(index);
    if (!page)
        throw EComponentError(Format(ListIndexError, {std::to_string(index)}));
    return page;
}

int TPageControl::IndexOfPage(const TTabSheet* page) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

TTabSheet* TPageControl::PageAt(int index) const
{
    return index >= 0 && index < PageCount() ? m_pages[std::size_t(index)] : nullptr;
}

int TPageControl::ActivePageIndex() const
{
    return IndexOfPage(m_activePage);
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(PageAt(index));
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && page->PageControl() != this)
        return;
    if (page == m_activePage)
        return;
    TTabSheet* previous = m_activePage;
    if (previous)
        RemoveFreeNotification(previous);
    // Set before ShowActivePage, which decides by this field which page to show and which tab to
    // select. The free notification lets Notification clear the pointer if the page is destroyed.
    m_activePage = page;
    if (page)
        FreeNotification(page);
    ShowActivePage(previous);
}

// The focus test has to come before any hiding, since Qt takes the focus from a widget that is
// hidden. The new page is shown before the others are hidden, so a switch between pages never
// leaves the area empty in between.
void TPageControl::ShowActivePage(TTabSheet* previous)
{
    // Focus inside the page going away stays with the tabbed area.
    if (previous && HoldsFocus(previous->Widget()) && CanFocus())
        SetFocus();
    if (m_activePage)
        m_activePage->SetVisible(true);
    for (TTabSheet* page : m_pages)
        if (page != m_activePage)
            page->SetVisible(false);
    SyncCurrentTab();
}

// Without a current page the search starts just outside the list: at -1 going forward, at count
// going back. Adding count before the second remainder wraps negative values: with 3 pages, back
// from 0 gives (-1 + 3) % 3 = 2. It takes at most count steps, so it can return current itself
// when no other tab is visible, and null when none is; with no pages the loop never divides by
// zero.
TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward) const
{
    const int count = PageCount();
    const int found = IndexOfPage(current);
    int index = found >= 0 ? found : (forward ? -1 : count);
    for (int step = 0; step < count; ++step) {
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        if (m_pages[std::size_t(index)]->TabVisible())
            return m_pages[std::size_t(index)];
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool forward)
{
    TTabSheet* page = FindNextPage(m_activePage, forward);
    // When the only visible tab is already active, no event is raised.
    if (page && page != m_activePage)
        ChangeActivePage(page);
}

// An exception from OnChanging leaves the active page as it was and skips OnChange. Code that
// calls SetActivePage directly raises neither.
void TPageControl::ChangeActivePage(TTabSheet* page)
{
    if (m_onChanging)
        m_onChanging(this);
    SetActivePage(page);
    if (m_onChange)
        m_onChange(this);
}

void TPageControl::TabSelected(int index)
{
    TTabSheet* page = PageAt(index);
    // Nothing to do when the bar reports the page that is already active.
    if (page == m_activePage)
        return;
    try {
        ChangeActivePage(page);
    } catch (...) {
        SyncCurrentTab(); // the tab bar moved on its own; keep it on the active page
        throw;
    }
}

// Appends at the end and hides the page unless it is already the active one; Realign then gives it
// its bounds.
void TPageControl::InsertPage(TTabSheet* page)
{
    m_pages.push_back(page);
    page->m_pageControl = this;
    page->SetVisible(page == m_activePage);
    RebuildTabs();
    Realign();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    std::erase(m_pages, page);
    page->m_pageControl = nullptr;
    // No neighbour takes over: removing the active page leaves none active until one is chosen.
    if (page == m_activePage) {
        RemoveFreeNotification(page);
        m_activePage = nullptr;
    }
    RebuildTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end())
        return;
    m_pages.erase(it);
    // The index counts positions after the page has been taken out: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    std::size_t position = std::size_t(std::clamp(index, 0, PageCount()));
    m_pages.insert(m_pages.begin() + std::ptrdiff_t(position), page);
    RebuildTabs();
}

void TPageControl::PageTabChanged(const TTabSheet& page)
{
    if (!m_tabBar)
        return;
    const int index = IndexOfPage(&page);
    if (index < 0)
        return;
    // Hiding the current tab can make Qt select another; blocked signals keep that from turning
    // the page, and SyncCurrentTab then reselects the active one.
    QSignalBlocker blocker(m_tabBar.data());
    m_tabBar->setTabText(index, QString::fromStdString(page.Caption()));
    m_tabBar->setTabVisible(index, page.TabVisible());
    SyncCurrentTab();
}

void TPageControl::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Only the active pointer is dropped here; the list is changed by RemovePage.
    if (operation == TOperation::opRemove && component == m_activePage) {
        m_activePage = nullptr;
        SyncCurrentTab();
    }
}

void TPageControl::RebuildTabs()
{
    if (!m_tabBar)
        return;
    // Removing and adding tabs moves Qt's current index, and each move would otherwise reach
    // TabSelected as if the user had clicked.
    QSignalBlocker blocker(m_tabBar.data());
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(m_tabBar->count() - 1);
    for (const TTabSheet* page : m_pages) {
        int index = m_tabBar->addTab(QString::fromStdString(page->Caption()));
        m_tabBar->setTabVisible(index, page->TabVisible());
    }
    SyncCurrentTab();
}

void TPageControl::SyncCurrentTab()
{
    if (!m_tabBar)
        return;
    // May be nested in a caller's blocker: each one restores the state it found, so this one does
    // not unblock the bar early.
    QSignalBlocker blocker(m_tabBar.data());
    m_tabBar->setCurrentIndex(ActivePageIndex());
}

int32_t TPageControl::TabRowHeight() const
{
    // A font 13 pixels high gives a row of 21.
    return QFontMetrics(ToQFont(*Font())).height() + TabTextPadding;
}

void TPageControl::LayoutTabBar()
{
    if (m_tabBar)
        m_tabBar->setGeometry(0, 0, std::max(0, Width()), TabRowHeight());
}

void TPageControl::AlignControls(const TRect& rect)
{
    TWinControl::AlignControls(rect);
    if (m_pages.empty())
        return;
    const TRect area = PageArea();
    // Hidden pages get the area too, so turning to one needs no new layout. This runs after the
    // base alignment and so has the last word on page bounds.
    for (TTabSheet* page : m_pages)
        page->SetBoundsRect(area);
}

void TPageControl::BoundsChanged()
{
    TWinControl::BoundsChanged();
    LayoutTabBar();
}

void TPageControl::FontChanged()
{
    TWinControl::FontChanged();
    LayoutTabBar();
    // The row height follows the font and the page area starts below the row, so the pages have to
    // move as well.
    Realign();
}

QWidget* TPageControl::CreateWidget(QWidget* parentWidget)
{
    auto* widget = new TControlWidget<QWidget>(*this, parentWidget);
    auto* tabBar = new TPageTabBar(widget);
    tabBar->setExpanding(false);
    tabBar->setDrawBase(false);
    tabBar->setElideMode(Qt::ElideNone);
    tabBar->setUsesScrollButtons(true);
    tabBar->setFocusPolicy(Qt::StrongFocus);
    // Our own Tab handling finds the control behind the focused tab bar.
    widget->setFocusProxy(tabBar);
    // The bar is also the context object, so the connection ends with it. The bar belongs to the
    // widget, and m_tabBar, a QPointer, turns null when it is deleted.
    QObject::connect(tabBar, &QTabBar::currentChanged, tabBar,
                     [this](int index) { SafeDispatch([&] { TabSelected(index); }); });
    m_tabBar = tabBar;
    return widget;
}

void TPageControl::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    LayoutTabBar();
    // Pages inserted before the window existed get their tabs here, as RebuildTabs does nothing
    // without a bar.
    RebuildTabs();
}

bool TPageControl::WidgetEvent(QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    auto& key = static_cast<QKeyEvent&>(event);
    const int step = PageStep(key);
    if (step == 0)
        return false;
    // Claimed before any window shortcut, turned on the press.
    key.accept();
    // The same key press can arrive first as ShortcutOverride and then as KeyPress; acting on both
    // would turn two pages.
    if (event.type() == QEvent::KeyPress)
        SelectNextPage(step > 0);
    return true;
}

bool TPageControl::PaintWidget(QPainter& painter)
{
    painter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
    // Starts 2 pixels above the bottom of the tab row, where the selected tab overlaps it. The two
    // one-pixel edges below make up the 2-pixel frame that PageInset allows for.
    TRect frame{0, TabRowHeight() - TabOverlap, Width(), Height()};
    Frame3D(painter, frame, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow), 1);
    Frame3D(painter, frame, ToQColor(cl3DLight), ToQColor(clBtnShadow), 1);
    return true;
}
