/*
 * Ties a control to its Qt widget and keeps the two in step. Widgets are created on demand, parent
 * before children, and take over the control's state in InitializeWidget; after that, change
 * notifications pass single properties on if a widget exists. Children are held in m_controls, and
 * the windowed ones also in m_tabList, whose order is the tab order. Layout goes through Realign,
 * which runs one pass at a time and is held off while the control is loading, disabled for
 * aligning or being destroyed.
 */
#include "ui/WinControl.h"

#include "classes/Published.h"
#include "ui/ControlWidget.h"

#include <QWidget>
#include <algorithm>

// Not every windowed control publishes its place in the tab order (a status
// bar does not), so each class that does lists these two in its own table.
constinit const TPropInfo TabOrderProperty = IntegerProperty<&TWinControl::TabOrder, &TWinControl::SetTabOrder>("TabOrder");
constinit const TPropInfo TabStopProperty = BooleanProperty<&TWinControl::TabStop, &TWinControl::SetTabStop>("TabStop");

const TClassInfo TWinControl::Class{
    .name = "TWinControl",
    .parent = &TControl::Class,
};

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Children are detached, not deleted. The loop relies on SetParent(nullptr) taking the child
    // out of m_controls.
    while (!m_controls.empty())
        m_controls.back()->SetParent(nullptr);
    DestroyHandle();
}

const TClassInfo& TWinControl::ClassType() const
{
    return Class;
}

void TWinControl::InsertControl(TControl* control)
{
    m_controls.push_back(control);
    control->m_parent = this;
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed)
        return;
    m_tabList.push_back(windowed);
    // A child's widget belongs inside the parent's. If the parent has one, the child's is created
    // now; if not, any widget the child already has is dropped and made again later, together with
    // the parent's.
    if (HandleAllocated())
        windowed->HandleNeeded();
    else
        windowed->DestroyHandle();
    Realign();
}

void TWinControl::RemoveControl(TControl* control)
{
    std::erase(m_controls, control);
    control->m_parent = nullptr;
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        std::erase(m_tabList, windowed);
        windowed->DestroyHandle();
    }
    if (!HasState(csDestroying))
        Realign();
}

void TWinControl::HandleNeeded()
{
    if (HandleAllocated())
        return;
    QWidget* parentWidget = nullptr;
    if (Parent()) {
        Parent()->HandleNeeded();
        if (HandleAllocated()) // creating the parent's window created ours
            return;
        parentWidget = Parent()->Widget();
    }
    // m_widget must be set before the children's widgets are created: each child calls this
    // HandleNeeded again, and it then returns at once instead of creating a second widget.
    m_widget = CreateWidget(parentWidget);
    InitializeWidget(*m_widget);
    CreateChildHandles();
}

void TWinControl::CreateChildHandles()
{
    for (TControl* control : m_controls)
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            windowed->HandleNeeded();
}

void TWinControl::DestroyHandle()
{
    // Qt deletes child widgets together with their parent. The child controls' QPointers then turn
    // null by themselves, so their HandleAllocated() is right without a visit to each.
    delete m_widget.data();
    m_widget = nullptr;
}

QWidget* TWinControl::CreateWidget(QWidget* parentWidget)
{
    return new TControlWidget<QWidget>(*this, parentWidget);
}

void TWinControl::InitializeWidget(QWidget& widget)
{
    widget.setFont(ToQFont(*Font()));
    widget.setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::NoFocus);
    widget.setEnabled(Enabled());
    ApplyWidgetGeometry(widget);
    // A widget without a parent would open as a top-level window if made visible, so it is left
    // hidden here.
    if (Parent())
        widget.setVisible(Visible());
}

void TWinControl::ApplyWidgetGeometry(QWidget& widget)
{
    // A negative size reaches the widget as 0: a control of -5 by 20 gets a widget of 0 by 20,
    // while the control keeps its own numbers.
    widget.setGeometry(Left(), Top(), std::max(0, Width()), std::max(0, Height()));
}

void TWinControl::BoundsChanged()
{
    if (HandleAllocated())
        ApplyWidgetGeometry(*m_widget);
}

void TWinControl::Resized()
{
    Realign();
    Resize();
}

void TWinControl::FontChanged()
{
    if (HandleAllocated())
        m_widget->setFont(ToQFont(*Font()));
    for (TControl* control : m_controls)
        control->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    Invalidate();
}

void TWinControl::VisibleChanged()
{
    if (HandleAllocated() && Parent())
        m_widget->setVisible(Visible());
}

void TWinControl::EnabledChanged()
{
    if (HandleAllocated())
        m_widget->setEnabled(Enabled());
}

void TWinControl::Invalidate()
{
    if (HandleAllocated())
        m_widget->update();
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->m_tabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (HasState(csLoading)) {
        m_storedTabOrder = order; // applied once the whole description is read
        return;
    }
    if (!Parent())
        return;
    auto& list = Parent()->m_tabList;
    // Taken out first, so the position counts among the other controls. With A, B, C, order 2 on A
    // leaves B, C and gives B, C, A. An order of 9 is cut to the end of the list, and a negative
    // one goes to the front.
    std::erase(list, this);
    std::size_t position = order < 0 ? 0 : std::min(std::size_t(order), list.size());
    list.insert(list.begin() + std::ptrdiff_t(position), this);
}

void TWinControl::SetTabStop(bool value)
{
    if (value == m_tabStop)
        return;
    m_tabStop = value;
    if (HandleAllocated())
        m_widget->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

// One hidden or disabled ancestor is enough to rule out focus; TabStop plays no part.
bool TWinControl::CanFocus() const
{
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    return HandleAllocated() && m_widget->hasFocus();
}

void TWinControl::SetFocus()
{
    // Focus needs a widget, so asking for it creates one, along with those of the parents.
    HandleNeeded();
    m_widget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::Realign()
{
    // Moving a child during a pass can lead back here, and m_aligning stops that recursion. A
    // refused request only leaves a flag, which EnableAlign reads when its count returns to 0.
    if (m_alignDisabled > 0 || m_aligning || HasState(csLoading | csDestroying)) {
        m_alignPending = true;
        return;
    }
    m_aligning = true;
    m_alignPending = false;
    try {
        AlignControls(AlignRect());
    } catch (...) {
        // Without this reset, one exception would block all later passes.
        m_aligning = false;
        throw;
    }
    m_aligning = false;
}

void TWinControl::EnableAlign()
{
    // Calls nest: after two DisableAlign calls the first EnableAlign lowers the count to 1 and
    // does nothing, and the second reaches 0 and lays out if a request is pending. An extra call
    // at 0 has no effect.
    if (m_alignDisabled > 0 && --m_alignDisabled == 0 && m_alignPending)
        Realign();
}

void TWinControl::AlignControls(const TRect& rect)
{
    // Most containers align nothing; a child's move lands here too.
    auto aligned = [](const TControl* control) { return control->Align() != TAlign::alNone; };
    if (std::none_of(m_controls.begin(), m_controls.end(), aligned))
        return;
    std::vector<TAlignItem> items;
    items.reserve(m_controls.size());
    for (const TControl* control : m_controls)
        items.push_back({control->Align(), control->BoundsRect(), control->Visible()});
    // The new bounds are all worked out from a snapshot before the first child moves. Results are
    // matched to children by index, so m_controls must keep its order and size during the loop.
    std::vector<TRect> bounds = AlignBounds(rect, items);
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (items[i].align != TAlign::alNone)
            m_controls[i]->SetBoundsRect(bounds[i]);
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    // -1 means nothing was stored. csLoading must be cleared by now, or SetTabOrder would only
    // store the number again and the reset below would lose it.
    if (m_storedTabOrder >= 0) {
        SetTabOrder(m_storedTabOrder);
        m_storedTabOrder = -1;
    }
    Realign();
}

bool TWinControl::WidgetEvent(QEvent&)
{
    return false;
}

bool TWinControl::PaintWidget(QPainter&)
{
    return false;
}

bool TWinControl::FocusNextPrevChild(bool)
{
    return false;
}
