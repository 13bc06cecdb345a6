#pragma once
// A tabbed area: one row of tabs along its top edge, one tab per page in
// page order, and the active page shown in the page area below them.
#include "ui/WinControl.h"

#include <QPointer>
#include <QTabBar>
#include <vector>

class TTabSheet;

enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };
enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

// Where the pages go inside a page control of the given size whose row of
// tabs is tabRowHeight pixels high: inside the frame below the tabs, which
// the tabs overlap by two pixels.
TRect PageAreaRect(int32_t width, int32_t height, int32_t tabRowHeight);

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;
    const TClassInfo& ClassType() const override;

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet* Pages(int index) const;

    TTabSheet* ActivePage() const { return m_activePage; }
    // Shows page and hides the others; a page of another control is ignored.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    // An index outside the pages empties ActivePage.
    void SetActivePageIndex(int index);
    // The next (or previous) page with a visible tab, wrapping at both ends,
    // as the user selects it: OnChanging, then the change, then OnChange.
    void SelectNextPage(bool forward);

    // Stored; the tabs are always drawn as one row of tabs along the top.
    TTabStyle Style() const { return m_style; }
    void SetStyle(TTabStyle value) { m_style = value; }
    TTabPosition TabPosition() const { return m_tabPosition; }
    void SetTabPosition(TTabPosition value) { m_tabPosition = value; }
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool value) { m_multiLine = value; }
    int32_t TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int32_t value) { m_tabWidth = value; }
    int32_t TabHeight() const { return m_tabHeight; }
    void SetTabHeight(int32_t value) { m_tabHeight = value; }
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }

    // Raised only for changes the user makes (a tab click, Ctrl+Tab).
    TNotifyEvent OnChange() const { return m_onChange; }
    void SetOnChange(const TNotifyEvent& handler) { m_onChange = handler; }
    TNotifyEvent OnChanging() const { return m_onChanging; }
    void SetOnChanging(const TNotifyEvent& handler) { m_onChanging = handler; }

    // The tab row's height at the control's font.
    int32_t TabRowHeight() const;
    TRect PageArea() const { return PageAreaRect(Width(), Height(), TabRowHeight()); }
    // The row of tabs, while the control has its window.
    QTabBar* TabBar() const { return m_tabBar.data(); }

    bool WidgetEvent(QEvent& event) override;
    bool PaintWidget(QPainter& painter) override;

    static const TClassInfo Class;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitializeWidget(QWidget& widget) override;
    void AlignControls(const TRect& rect) override;
    void BoundsChanged() override;
    void FontChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void PageTabChanged(const TTabSheet& page);
    // -1 for a page that is not ours (or none).
    int IndexOfPage(const TTabSheet* page) const;
    // Null for an index outside the pages.
    TTabSheet* PageAt(int index) const;

    TTabSheet* FindNextPage(TTabSheet* current, bool forward) const;
    void ChangeActivePage(TTabSheet* page);
    void ShowActivePage(TTabSheet* previous);
    void TabSelected(int index);
    void RebuildTabs();
    void SyncCurrentTab();
    void LayoutTabBar();

    std::vector<TTabSheet*> m_pages;
    TTabSheet* m_activePage = nullptr;
    QPointer<QTabBar> m_tabBar;
    TTabStyle m_style = TTabStyle::tsTabs;
    TTabPosition m_tabPosition = TTabPosition::tpTop;
    bool m_multiLine = false;
    int32_t m_tabWidth = 0;
    int32_t m_tabHeight = 0;
    bool m_hotTrack = false;
    TNotifyEvent m_onChange;
    TNotifyEvent m_onChanging;
};
