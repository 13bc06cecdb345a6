/*
 * Keeps a form's outer bounds, its Qt window and its two scroll bars in agreement. Bounds go to
 * the window through ApplyWidgetGeometry, and window events come back through WidgetEvent into the
 * bounds and the window state, with m_followingWidget keeping the second path from feeding the
 * first. AlignControls settles the scroll states along with the children, then ApplyScrollBars
 * copies the states to the real bars, whose signals ask for a new alignment. Focus moves walk a
 * flat list of the nested tab order. The window may not exist yet, so code that can run before it
 * checks HandleAllocated or calls HandleNeeded.
 */
#include "ui/Form.h"

#include "classes/ClassesTexts.h"
#include "classes/Published.h"
#include "classes/Reader.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "ui/Application.h"
#include "ui/ControlWidget.h"
#include "ui/QtColor.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int32_t ScrollBarThickness = 16;

// These name lists follow the order of their enums in Form.h and hold no values, so a change to
// one side needs the same change on the other.
constexpr std::string_view BorderStyleNames[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
constexpr TEnumInfo BorderStyleInfo{BorderStyleNames};
constexpr std::string_view BorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
constexpr TEnumInfo BorderIconInfo{BorderIconNames};
constexpr std::string_view WindowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr TEnumInfo WindowStateInfo{WindowStateNames};
constexpr std::string_view PositionNames[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                              "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"};
constexpr TEnumInfo PositionInfo{PositionNames};

const TPropInfo FormProperties[] = {
    StringProperty<&TControl::Caption, &TControl::SetCaption>("Caption"),
    EnumProperty<&TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle>("BorderStyle", BorderStyleInfo),
    SetProperty<&TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons>("BorderIcons", BorderIconInfo),
    EnumProperty<&TCustomForm::Position, &TCustomForm::SetPosition>("Position", PositionInfo),
    EnumProperty<&TCustomForm::WindowState, &TCustomForm::SetWindowState>("WindowState", WindowStateInfo),
    BooleanProperty<&TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll>("AutoScroll"),
    BooleanProperty<&TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder>("OldCreateOrder"),
    BooleanProperty<&TCustomForm::Scaled, &TCustomForm::SetScaled>("Scaled"),
    IntegerProperty<&TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch>("PixelsPerInch"),
    IntegerProperty<&TCustomForm::TextHeight, &TCustomForm::SetTextHeight>("TextHeight"),
    ComponentProperty<&TCustomForm::ActiveControl, &TCustomForm::SetActiveControl>("ActiveControl", TWinControl::Class),
    MethodProperty<&TControl::OnResize, &TControl::SetOnResize>("OnResize"),
};

bool Shows(int32_t clientExtent, int32_t range)
{
    // The comparison is strict: content of 312 in an extent of 312 fits and needs no bar.
    return clientExtent < range;
}

TRect Offset(const TRect& r, int32_t dx, int32_t dy)
{
    return TRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

} // namespace

const TClassInfo TCustomForm::Class{
    .name = "TCustomForm",
    .parent = &TWinControl::Class,
    .properties = FormProperties,
};

const TClassInfo TForm::Class{
    .name = "TForm",
    .parent = &TCustomForm::Class,
    .construct = ConstructIn<TForm>,
};

const TClassInfo& TForm::ClassType() const
{
    return Class;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner)
{
    TControl::SetVisible(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    // This is the outer size; the frame leaves a client area of 312 by 206.
    SetBounds(0, 0, 320, 240);
    if (Screen)
        Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // Screen can be null here as in the constructor, so each side checks for itself.
    if (Screen)
        Screen->RemoveForm(this);
}

const TClassInfo& TCustomForm::ClassType() const
{
    return Class;
}

void TCustomForm::AfterConstruction()
{
    TWinControl::AfterConstruction();
    // A plain TForm loads no description. The test compares the address of the class info, so a
    // descendant must return its own from ClassType to be loaded.
    if (&ClassType() == &TForm::Class)
        return;
    // Loading holds the alignment off; the pass in Loaded runs while the
    // controls are still loading, so it raises no OnResize.
    if (!InitInheritedComponent(*this, TForm::Class))
        throw EResNotFound(Format(ClassesTexts::ResNotFound, {ClassName()}));
}

TRect TCustomForm::FrameClientRect() const
{
    // A form smaller than its frame gets an empty client area, not a negative one.
    return TRect{0, 0, std::max(0, Width() - TFrameMetrics::Left - TFrameMetrics::Right),
                 std::max(0, Height() - TFrameMetrics::Top - TFrameMetrics::Bottom)};
}

TRect TCustomForm::ClientRect() const
{
    // Each bar takes its thickness from the other direction: with both shown, a 320 by 240 form
    // has 296 by 190 left.
    TRect rect = FrameClientRect();
    if (m_vert.visible)
        rect.Right = std::max(0, rect.Right - ScrollBarThickness);
    if (m_horz.visible)
        rect.Bottom = std::max(0, rect.Bottom - ScrollBarThickness);
    return rect;
}

TRect TCustomForm::AlignRect() const
{
    // Children are laid out over the whole scrolled extent, shifted by the scroll position. With a
    // client width of 296, a range of 400 and a position of 50, the rectangle runs from -50 to
    // 350.
    TRect rect = ClientRect();
    if (m_autoScroll) {
        rect.Right = std::max(rect.Right, m_horz.range);
        rect.Bottom = std::max(rect.Bottom, m_vert.range);
    }
    return Offset(rect, -m_horz.position, -m_vert.position);
}

void TCustomForm::AlignControls(const TRect&)
{
    // The bars are settled before the controls move, so one change of the
    // client size resizes each control once.
    UpdateScrollBars();
    TWinControl::AlignControls(AlignRect());
    // Moving the children can change the extent they need. The states used for this pass are kept
    // for comparison, and a difference brings one more pass and no further ones, so the layout
    // cannot go round endlessly.
    const TScrollState horz = m_horz, vert = m_vert;
    UpdateScrollBars();
    if (horz != m_horz || vert != m_vert) {
        TWinControl::AlignControls(AlignRect());
        UpdateScrollBars();
    }
    ApplyScrollBars();
}

void TCustomForm::UpdateScrollBars()
{
    if (!m_autoScroll) {
        // Resetting the positions along with the flags makes AlignRect equal to the plain client
        // area again.
        m_horz = {};
        m_vert = {};
        return;
    }
    std::vector<TAlignItem> items;
    items.reserve(std::size_t(ControlCount()));
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* control = Controls(i);
        const TRect r = Offset(control->BoundsRect(), m_horz.position, m_vert.position);
        items.push_back({control->Align(), r, control->Visible()});
    }
    TSize range = AutoScrollRange(items);
    TRect frame = FrameClientRect();
    bool horzVisible = Shows(frame.Width(), range.cx);
    bool vertVisible = Shows(frame.Height(), range.cy);
    // A bar takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        // Take a frame of 312 by 206 and a range of 305 by 300. At first only the vertical bar is
        // needed; it leaves 296 of the width, less than 305, so the horizontal bar appears too. A
        // second pass lets a bar added late in the first one count for both directions.
        horzVisible = Shows(frame.Width() - (vertVisible ? ScrollBarThickness : 0), range.cx);
        vertVisible = Shows(frame.Height() - (horzVisible ? ScrollBarThickness : 0), range.cy);
    }
    m_horz.range = range.cx;
    m_vert.range = range.cy;
    m_horz.visible = horzVisible;
    m_vert.visible = vertVisible;
    // ClientRect reads the visible flags, so they must be stored before this call. A visible bar
    // means the range is at least the client extent, which keeps the upper limit of the clamp from
    // going below zero: range 400 and width 296 allow 0 to 104.
    TRect client = ClientRect();
    m_horz.position = horzVisible ? std::clamp(m_horz.position, 0, range.cx - client.Width()) : 0;
    m_vert.position = vertVisible ? std::clamp(m_vert.position, 0, range.cy - client.Height()) : 0;
}

void TCustomForm::ApplyScrollBars()
{
    if (!HandleAllocated())
        return;
    QWidget* widget = Widget();
    TRect client = ClientRect();
    auto place = [&](QScrollBar*& bar, Qt::Orientation orientation, const TScrollState& state, QRect geometry) {
        if (!state.visible) {
            if (bar)
                bar->hide();
            return;
        }
        if (!bar) {
            // Bars are made the first time they are needed, owned by the window widget through
            // Qt's parent link, and afterwards only hidden.
            bar = new QScrollBar(orientation, widget);
            QObject::connect(bar, &QScrollBar::valueChanged, widget, [this, orientation](int value) {
                // Qt emits this signal from its own event handling, so the slot needs the same
                // exception barrier as the event entries.
                SafeDispatch([&] {
                    (orientation == Qt::Horizontal ? m_horz : m_vert).position = value;
                    Realign();
                });
            });
        }
        int32_t page = orientation == Qt::Horizontal ? client.Width() : client.Height();
        // Without the blocker, setRange and setValue could emit valueChanged and start another
        // alignment from inside this one.
        QSignalBlocker block(bar);
        // The range comes before the value because Qt clamps a value to the current range.
        bar->setRange(0, std::max(0, state.range - page));
        bar->setPageStep(std::max(1, page));
        bar->setValue(state.position);
        bar->setGeometry(geometry);
        // Child widgets share the same parent, so the bar is lifted above them.
        bar->raise();
        bar->show();
    };
    place(m_horzBar, Qt::Horizontal, m_horz, QRect(0, client.Bottom, client.Width(), ScrollBarThickness));
    place(m_vertBar, Qt::Vertical, m_vert, QRect(client.Right, 0, ScrollBarThickness, client.Height()));
}

void TCustomForm::SetAutoScroll(bool value)
{
    if (value == m_autoScroll)
        return;
    m_autoScroll = value;
    Realign();
}

void TCustomForm::SetWindowState(TWindowState state)
{
    if (state == m_windowState)
        return;
    // A form without a window or not visible only records the state; ShowWidget applies it when
    // the form is shown.
    m_windowState = state;
    if (HandleAllocated() && Visible())
        ShowWidget();
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    // The notification request moves with the pointer, so that Notification can clear
    // m_activeControl when the control goes away. Null is allowed and leaves no active control.
    if (m_activeControl)
        m_activeControl->RemoveFreeNotification(this);
    m_activeControl = control;
    if (control) {
        control->FreeNotification(this);
        // While loading or before the form is shown, the choice is only remembered; the first
        // activation in WidgetEvent gives it the focus.
        if (!HasState(csLoading) && HandleAllocated() && Visible() && control->CanFocus())
            control->SetFocus();
    }
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_activeControl)
        m_activeControl = nullptr;
}

QWidget* TCustomForm::CreateWidget(QWidget*)
{
    // The parent is null whatever the caller passes, because a form is a top-level window.
    auto* widget = new TControlWidget<QWidget>(*this, nullptr, Qt::Window);
    // The control keeps using its widget after a close, so Qt must not delete it then.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    return widget;
}

void TCustomForm::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setWindowTitle(QString::fromStdString(Caption()));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    if (Application)
        Application->DecorateWindow(widget);
    ApplyScrollBars();
}

void TCustomForm::ApplyWidgetGeometry(QWidget& widget)
{
    // The bounds were just taken from the window, and writing them back could disturb a resize in
    // progress.
    if (m_followingWidget)
        return;
    TRect frame = FrameClientRect();
    // Qt positions a top-level window by its frame but sizes it by its client area, hence Left and
    // Top unchanged and the size without the frame.
    widget.move(Left(), Top());
    widget.resize(frame.Width(), frame.Height());
}

void TCustomForm::CaptionChanged()
{
    if (HandleAllocated())
        Widget()->setWindowTitle(QString::fromStdString(Caption()));
}

void TCustomForm::SetVisible(bool visible)
{
    TControl::SetVisible(visible);
    // Hiding a form that has no window needs no window; without this return, Widget() would be
    // used below with none allocated.
    if (!HandleAllocated() && !visible)
        return;
    if (visible)
        ShowWidget();
    else
        Widget()->hide();
}

void TCustomForm::Show()
{
    SetVisible(true);
}

void TCustomForm::Hide()
{
    SetVisible(false);
}

void TCustomForm::ShowWidget()
{
    HandleNeeded();
    QWidget* widget = Widget();
    // Each state has its own Qt call, so this both shows a hidden window and changes the state of
    // a visible one.
    switch (m_windowState) {
    case TWindowState::wsMaximized: widget->showMaximized(); break;
    case TWindowState::wsMinimized: widget->showMinimized(); break;
    case TWindowState::wsNormal: widget->showNormal(); break;
    }
}

void TCustomForm::Close()
{
    // No close query and no close action are bound: the form may close, and
    // closing the main form ends the application.
    if (Application && Application->MainForm() == this) {
        // The main form is not hidden here; it only asks the application to end. Any other form is
        // hidden and its object stays alive, so it can be shown again.
        Application->Terminate();
        return;
    }
    Hide();
}

void TCustomForm::ClientSizeFromWidget(int32_t width, int32_t height)
{
    int32_t outerWidth = width + TFrameMetrics::Left + TFrameMetrics::Right;
    int32_t outerHeight = height + TFrameMetrics::Top + TFrameMetrics::Bottom;
    // A resize that started in ApplyWidgetGeometry comes back as an event with the size already
    // stored, and stops here. For example, a client area of 312 by 206 gives 320 by 240 again.
    if (outerWidth == Width() && outerHeight == Height())
        return;
    m_followingWidget = true;
    SetBoundsFields(Bounds(Left(), Top(), outerWidth, outerHeight));
    m_followingWidget = false;
    Resized();
}

void TCustomForm::WindowStateFromWidget()
{
    // The field is written directly, since SetWindowState would show the window again in answer to
    // its own change. Minimized is tested first because Qt can report a window as both minimized
    // and maximized.
    Qt::WindowStates state = Widget()->windowState();
    if (state & Qt::WindowMinimized)
        m_windowState = TWindowState::wsMinimized;
    else if (state & Qt::WindowMaximized)
        m_windowState = TWindowState::wsMaximized;
    else
        m_windowState = TWindowState::wsNormal;
}

bool TCustomForm::WidgetEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Resize: {
        QSize size = static_cast<QResizeEvent&>(event).size();
        ClientSizeFromWidget(size.width(), size.height());
        return false;
    }
    case QEvent::Move:
        // Moves of a window that is not visible are not taken over, so the stored position stands
        // until it is shown. Only the position changes; the size is kept.
        if (!m_followingWidget && Widget()->isVisible())
            SetBoundsFields(Bounds(Widget()->x(), Widget()->y(), Width(), Height()));
        return false;
    case QEvent::Close:
        // Ignoring the event stops Qt from closing the window itself, and returning true keeps the
        // base class from handling the event. What happens to the window is left to Close.
        static_cast<QCloseEvent&>(event).ignore();
        Close();
        return true;
    case QEvent::WindowActivate:
        // Only the first activation chooses a control; later ones leave the focus where the user
        // had it.
        if (!m_activatedOnce) {
            m_activatedOnce = true;
            if (m_activeControl && m_activeControl->CanFocus())
                m_activeControl->SetFocus();
            else
                SelectFirst();
        }
        return false;
    case QEvent::WindowStateChange:
        WindowStateFromWidget();
        return false;
    default:
        return false;
    }
}

bool TCustomForm::FocusNextPrevChild(bool next)
{
    // The focus may be on an inner widget of a control, so the owning control is looked up. With
    // no focus widget the lookup gives null and the search starts at an end of the list.
    SelectNext(ControlOfWidget(QApplication::focusWidget()), next);
    // True even when nothing could take the focus, which keeps Qt's own focus chain from running.
    return true;
}

std::vector<TWinControl*> TCustomForm::TabOrderList() const
{
    std::vector<TWinControl*> list;
    // Depth first: a container comes before its children, and these come before its next sibling.
    // The lambda receives itself as a parameter because it cannot name itself in its own body.
    auto collect = [&](auto& self, const TWinControl& container) -> void {
        for (TWinControl* control : container.TabList()) {
            list.push_back(control);
            self(self, *control);
        }
    };
    collect(collect, *this);
    return list;
}

void TCustomForm::SelectFirst()
{
    SelectNext(nullptr, true);
}

void TCustomForm::SelectNext(TWinControl* current, bool forward)
{
    std::vector<TWinControl*> list = TabOrderList();
    if (list.empty())
        return;
    auto n = std::ptrdiff_t(list.size());
    auto found = std::find(list.begin(), list.end(), current);
    // An unknown or null control starts just outside the list, so the first step lands on the
    // first entry going forward and on the last going backward.
    std::ptrdiff_t index = found == list.end() ? (forward ? -1 : n) : found - list.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        // The added n keeps the remainder from being negative: backward from 0 in a list of 3
        // gives (-1 + 3) % 3 = 2. The n steps end on the starting control itself, so a lone tab
        // stop is found again and the loop always ends.
        index = ((forward ? index + 1 : index - 1) % n + n) % n;
        TWinControl* candidate = list[std::size_t(index)];
        if (candidate->TabStop() && candidate->CanFocus()) {
            candidate->SetFocus();
            return;
        }
    }
}
