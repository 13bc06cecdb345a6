#pragma once
// One page of a tabbed area: its tab's caption, and a face-coloured area that
// shows while it is the active page.
#include "ui/WinControl.h"

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;
    const TClassInfo& ClassType() const override;

    // The page control it belongs to: its parent, when that is one.
    TPageControl* PageControl() const { return m_pageControl; }
    void SetPageControl(TPageControl* pageControl);
    // Its place among the pages; -1 while it belongs to none.
    int PageIndex() const;
    void SetPageIndex(int index);

    // Kept for an image list; the tabs show no images.
    int32_t ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int32_t index) { m_imageIndex = index; }
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool value);

    void SetParent(TWinControl* parent) override;
    bool PaintWidget(QPainter& painter) override;

    static const TClassInfo Class;

protected:
    void CaptionChanged() override;

private:
    friend class TPageControl;

    TPageControl* m_pageControl = nullptr;
    int32_t m_imageIndex = 0;
    bool m_tabVisible = true;
};
