#pragma once
// The Qt side of a windowed control: a widget of any Qt class whose events,
// painting and focus moves go to the control through SafeDispatch.
#include "ui/Dispatch.h"
#include "ui/WinControl.h"

#include <QPainter>
#include <QWidget>

// Finds the control behind any widget of ours.
class IControlWidget {
public:
    virtual ~IControlWidget() = default;
    virtual TWinControl* Control() const = 0;
};

TWinControl* ControlOfWidget(QWidget* widget);

template <class Base>
class TControlWidget : public Base, public IControlWidget {
public:
    template <class... Args>
    TControlWidget(TWinControl& control, Args&&... args) : Base(std::forward<Args>(args)...), m_control(&control)
    {
    }

    TWinControl* Control() const override { return m_control; }

protected:
    bool event(QEvent* event) override
    {
        bool handled = false;
        SafeDispatch([&] { handled = m_control->WidgetEvent(*event) || Base::event(event); });
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        SafeDispatch([&] {
            QPainter painter(this);
            if (!m_control->PaintWidget(painter)) {
                painter.end();
                Base::paintEvent(event);
            }
        });
    }

    bool focusNextPrevChild(bool next) override
    {
        bool handled = false;
        SafeDispatch([&] { handled = m_control->FocusNextPrevChild(next); });
        return handled || Base::focusNextPrevChild(next);
    }

private:
    TWinControl* m_control;
};
