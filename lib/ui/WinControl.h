#pragma once
// A control with a window of its own (a Qt widget, created on demand), that
// can hold child controls, align them, and take part in the tab order.
#include "ui/Control.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QEvent;
class QPainter;

// The published TabOrder and TabStop entries, for the tables of the classes
// that publish them.
extern const TPropInfo TabOrderProperty;
extern const TPropInfo TabStopProperty;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    const TClassInfo& ClassType() const override;

    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int index) const { return m_controls.at(std::size_t(index)); }

    // The window: created with the parent's, or on demand.
    bool HandleAllocated() const { return !m_widget.isNull(); }
    void HandleNeeded();
    QWidget* Widget() const { return m_widget.data(); }
    void DestroyHandle();

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value);
    const std::vector<TWinControl*>& TabList() const { return m_tabList; }

    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    // Lays out the aligned children in AlignRect(); held off while loading
    // and while disabled.
    void Realign();
    void DisableAlign() { ++m_alignDisabled; }
    void EnableAlign();
    virtual TRect AlignRect() const { return ClientRect(); }

    void Loaded() override;
    void Invalidate() override;

    // Entries from the widget, always reached through SafeDispatch.
    virtual bool WidgetEvent(QEvent& event);
    virtual bool PaintWidget(QPainter& painter);
    virtual bool FocusNextPrevChild(bool next);

    static const TClassInfo Class;

protected:
    // Creates the widget; parentWidget is the parent's widget or null.
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    // Gives a new widget the control's state.
    virtual void InitializeWidget(QWidget& widget);
    virtual void AlignControls(const TRect& rect);
    void BoundsChanged() override;
    void Resized() override;
    void FontChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    // Geometry of the widget inside its parent's widget.
    virtual void ApplyWidgetGeometry(QWidget& widget);

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void CreateChildHandles();

    std::vector<TControl*> m_controls;
    std::vector<TWinControl*> m_tabList;
    QPointer<QWidget> m_widget;
    int m_alignDisabled = 0;
    bool m_aligning = false;
    bool m_alignPending = false;
    int m_storedTabOrder = -1;
    bool m_tabStop = false;
};
